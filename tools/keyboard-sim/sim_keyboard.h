#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace keyboard_sim {

using Report = std::array<std::uint8_t, 64>;

enum class Model { jis,
    us };

// One binding as the firmware keeps it.
struct Binding {
    std::uint8_t id = 0;
    std::uint8_t reserved = 0;
    std::uint32_t param1 = 0;
    std::uint32_t param2 = 0;
    bool operator==(const Binding&) const = default;
};

struct Macro {
    std::uint8_t count = 0;
    std::uint16_t tapMs = 30;
    std::uint16_t waitMs = 15;
    std::array<Binding, 32> steps{};
    bool operator==(const Macro&) const = default;
};

struct DeviceSettings {
    std::uint32_t idleMs = 10000;
    std::uint32_t sleepMs = 600000;
    bool sleepOn = true;
    bool operator==(const DeviceSettings&) const = default;
};

constexpr int layerCount = 8;
constexpr int keymapLength = 108;
constexpr int macroCount = 8;
constexpr int macroStepsMax = 32;

struct Keymap {
    std::array<std::array<Binding, keymapLength>, layerCount> layers{};
    std::array<Macro, macroCount> macros{};
    bool operator==(const Keymap&) const = default;
};

// What the keyboard reports about its keymap; a fault may change any field.
struct ReportedSpec {
    std::uint8_t rows = 6, cols = 18, keymapLength = 108, layers = 8, macros = 8, combos = 0;
    std::uint8_t macroBindingsMax = 32, comboBindingsMax = 0, bleProfiles = 5;
};

// Ways of misbehaving; all off by default. Exchange numbers count requests since the last reset.
struct Faults {
    std::optional<std::uint16_t> vendorId; // another vendor
    std::optional<std::uint16_t> productId; // a product no profile knows
    std::optional<std::uint16_t> usage; // the vendor interface under another usage
    std::optional<std::uint16_t> protocolVersion;
    std::optional<int> productCode; // firmware reports another product code
    std::optional<ReportedSpec> spec;
    std::optional<std::uint8_t> wrongEchoFor; // this command answers with a corrupted byte 0
    bool wrongSubCode = false; // getKeyboardInfo answers another variant
    std::optional<std::uint8_t> wrongCountFor; // getLayer/getMacro repeat another count
    std::optional<int> silentFrom; // no answer from this exchange on
    std::optional<int> readErrorAt; // hid_read fails while awaiting this exchange's answer
    std::optional<int> writeErrorAt; // hid_write fails for this exchange
    std::optional<int> shortReadAt; // only half of this exchange's answer arrives
    bool stallWrites = false; // hid_write accepts nothing
    int readChunk = 0; // > 0: answers arrive in pieces of this size
    int writeChunk = 0; // > 0: hid_write takes at most this many bytes
    bool openFails = false;
    int openErrno = 0; // with openFails: the system's reason (errno), as hidraw
        // reports it; 0: a failure the system gives no reason for
    bool nonblockingFails = false;
    int busyPolls = 2; // status polls that answer busy after save/delete
};

// The firmware side of one keyboard: its state and its answer to each request.
class SimKeyboard {
public:
    explicit SimKeyboard(Model model);

    Model model() const { return model_; }
    std::uint16_t vendorId() const;
    std::uint16_t productId() const;
    std::uint8_t productCode() const;

    // Answers one 64-byte request; anything the firmware objects to is added to violations.
    Report answer(const Report& request, std::vector<std::string>& violations);

    static Keymap factoryKeymap();

    // The live keymap (what reads see), the one in storage and the device settings.
    Keymap keymap;
    std::optional<Keymap> stored;
    DeviceSettings settings;
    std::uint32_t appVersionLeft = 0x00010200;
    std::uint32_t appVersionRight = 0x00010200;
    std::uint8_t batteryLeft = 87;
    std::uint8_t batteryRight = 84;
    std::uint32_t upTimeMs = 123456;
    Faults faults;
    int busyRemaining = 0;
    int saves = 0;
    int deletes = 0;

    // Power cycle: the live keymap comes back from storage (or the factory map).
    void replug();

private:
    void readBindings(const Report& request, Report& response, const Binding* first, int size,
        std::vector<std::string>& violations) const;
    bool writeBindings(const Report& request, Binding* first, int size, std::vector<std::string>& violations);
    ReportedSpec spec() const;

    Model model_;
};

} // namespace keyboard_sim
