/*
 * A value type for one poll result: online carries firmware and keyboard status with no error, and
 * offline carries default-constructed info plus the shared error.
 */
#include "keyboard/online/online_status.h"

#include "model/keyboard_error.h"

namespace korvane {

OnlineStatus::OnlineStatus(bool isOnline, FirmwareInfo firmwareInfo, KeyboardStatusInfo keyboardStatusInfo,
    std::shared_ptr<const KeyboardError> error)
    : isOnline_(isOnline)
    , firmwareInfo_(firmwareInfo)
    , keyboardStatusInfo_(keyboardStatusInfo)
    , error_(std::move(error))
{
}

OnlineStatus OnlineStatus::online(FirmwareInfo firmwareInfo, KeyboardStatusInfo keyboardStatusInfo)
{
    return OnlineStatus(true, firmwareInfo, keyboardStatusInfo);
}

OnlineStatus OnlineStatus::offline(std::shared_ptr<const KeyboardError> error)
{
    return OnlineStatus(false, FirmwareInfo(), KeyboardStatusInfo(), std::move(error));
}

bool OnlineStatus::operator==(const OnlineStatus& other) const
{
    // error_ compares pointers, not contents, so two offline statuses are equal only when they
    // share one error object; two online statuses with equal info are equal, since both errors are
    // null.
    return isOnline_ == other.isOnline_ && firmwareInfo_ == other.firmwareInfo_ && keyboardStatusInfo_ == other.keyboardStatusInfo_ && error_ == other.error_;
}

std::string OnlineStatus::toString() const
{
    return std::string("OnlineStatus(isOnline: ") + (isOnline_ ? "true" : "false") + ", firmwareInfo: " + firmwareInfo_.toString() + ", keyboardStatusInfo: " + keyboardStatusInfo_.toString() + ", error: " + (error_ ? error_->toString() : std::string("null")) + ")";
}

} // namespace korvane
