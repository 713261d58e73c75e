#pragma once

#include "keyboard/hid/hid_keyboard_service.h"
#include "keyboard/protocol/keyboard_status_info.h"
#include "keyboard/repository/storage_wait.h"
#include "model/device_config.h"
#include "model/firmware_info.h"
#include "model/keymap.h"
#include "model/korvane_config.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace korvane {

class KeyboardSession;

// Each keyboard operation as one session with its fixed command sequence. Blocking: callers run
// it on a worker thread. Failures are KeyboardErrors; the session is closed before they leave.
class KorvaneConfigRepository {
public:
    explicit KorvaneConfigRepository(const HidKeyboardService& service, StorageWait storageWait = {});

    KorvaneConfig loadAll();
    Keymap loadKeymap(std::int64_t productCode);
    DeviceConfig loadDeviceConfig(std::int64_t productCode);
    void saveAll(const KorvaneConfig& config);
    void saveKeymap(const KorvaneConfig& config);
    void saveDeviceConfig(const KorvaneConfig& config);
    void resetAll(const KorvaneConfig& loaded);
    void resetKeymap(const KorvaneConfig& loaded);
    void resetDeviceConfig(const KorvaneConfig& loaded);
    std::pair<FirmwareInfo, KeyboardStatusInfo> readOnlineInfo();

private:
    using Work = std::function<void(KeyboardSession&)>;
    using Opener = std::function<std::unique_ptr<KeyboardSession>()>;

    // Opens, works, closes; the closing line with the elapsed time when timed.
    void inSession(const Opener& opener, const Work& work, bool timed);
    Opener single() const;
    Opener forProduct(std::int64_t productCode) const;

    // Loads one part from the keyboard of `productCode`, in a timed session once the keyboard is
    // known to be that one: `read` reads it, `check` checks it against the model the firmware
    // names (an unknown model fails there, after the read).
    template <class Part, class Read, class Check>
    Part loadPart(std::int64_t productCode, const char* what, Read read, Check check);
    Keymap readKeymap(KeyboardSession& session);
    void writeKeymap(KeyboardSession& session, const Keymap& keymap);
    void waitForIdleStorage(KeyboardSession& session);
    void logSettingsStatus(KeyboardSession& session);
    void reset(const KorvaneConfig& loaded, bool keymap, bool deviceConfig);

    const HidKeyboardService& service_;
    StorageWait storageWait_;
};

} // namespace korvane
