#pragma once

#include <memory>
#include <string>

#include "keyboard/protocol/keyboard_status_info.h"
#include "model/firmware_info.h"

namespace korvane {

class KeyboardError;

// The result of one online poll: what the keyboard reported, or why it was not found.
class OnlineStatus {
public:
    OnlineStatus() = default;
    OnlineStatus(bool isOnline, FirmwareInfo firmwareInfo, KeyboardStatusInfo keyboardStatusInfo,
        std::shared_ptr<const KeyboardError> error = nullptr);

    static OnlineStatus online(FirmwareInfo firmwareInfo, KeyboardStatusInfo keyboardStatusInfo);
    static OnlineStatus offline(std::shared_ptr<const KeyboardError> error);

    bool isOnline() const { return isOnline_; }
    const FirmwareInfo& firmwareInfo() const { return firmwareInfo_; }
    const KeyboardStatusInfo& keyboardStatusInfo() const { return keyboardStatusInfo_; }
    const std::shared_ptr<const KeyboardError>& error() const { return error_; }

    // The error counts by identity: two polls that failed alike are still two statuses.
    bool operator==(const OnlineStatus& other) const;
    std::string toString() const;

private:
    bool isOnline_ = false;
    FirmwareInfo firmwareInfo_;
    KeyboardStatusInfo keyboardStatusInfo_;
    std::shared_ptr<const KeyboardError> error_;
};

} // namespace korvane
