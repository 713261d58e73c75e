#pragma once

#include "keyboard/hid/hid_keyboard_device.h"
#include "keyboard/hid/hid_keyboard_service.h"
#include "keyboard/hid/hid_lock_permit.h"
#include "keyboard/protocol/hid_raw_packet.h"
#include "keyboard/protocol/keyboard_request.h"
#include "keyboard/protocol/keyboard_status_info.h"
#include "keyboard/protocol/keymap_settings_status.h"
#include "keyboard/protocol/keymap_spec_info.h"
#include "keyboard/protocol/protocol.h"
#include "keyboard/protocol/settings_status.h"
#include "model/device_config.h"
#include "model/firmware_info.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace korvane {

class Mutex;

// One use of the keyboard: found, locked, opened, packets one at a time, closed and unlocked.
// Runs on a worker thread; every failure the user may see is a KeyboardError.
class KeyboardSession {
public:
    // The single keyboard of a known product.
    static std::unique_ptr<KeyboardSession> open(const HidKeyboardService& service);
    // The first keyboard with this USB product id.
    static std::unique_ptr<KeyboardSession> openForProduct(const HidKeyboardService& service, std::int64_t productId);

    // Closes on destruction when the owner did not (a failure path that skipped close).
    ~KeyboardSession();
    KeyboardSession(const KeyboardSession&) = delete;
    KeyboardSession& operator=(const KeyboardSession&) = delete;

    // Closes the device and releases the lock, the latter also when closing fails.
    void close();

    // Sends the request and lets it parse the answer; an unparsable answer is only logged.
    void execute(KeyboardRequest& request);
    HidRawPacket transfer(const HidRawPacket& packet);

    // The handshake: protocol version, firmware with its model, keymap spec.
    void verifyKeyboard(std::optional<std::int64_t> expectedProductCode = std::nullopt);

    Protocol protocolVersion();
    FirmwareInfo firmwareInfo();
    KeymapSpecInfo keymapSpec();
    KeyboardStatusInfo keyboardStatus();
    DeviceConfig deviceConfig();
    KeymapSettingsStatus keymapSettingsStatus();
    SettingsStatus settingsStatus();

    const HidKeyboardDevice& device() const { return device_; }
    std::string toString() const { return device_.toString(); }

private:
    explicit KeyboardSession(HidKeyboardDevice device);
    static std::unique_ptr<KeyboardSession> openDevice(HidKeyboardDevice device);

    HidKeyboardDevice device_;
    bool closed_ = false;
};

} // namespace korvane
