#pragma once

#include <string>

#include "keyboard/online/online_status.h"
#include "keyboard/online/session_flags.h"

namespace korvane {

// The last online status and the flags derived from it, the loaded configuration and the
// running operation.
struct SessionStatus {
    OnlineStatus online;
    SessionFlags flags;

    bool operator==(const SessionStatus&) const = default;
    std::string toString() const
    {
        return "SessionStatus(online: " + online.toString() + ", flags: " + flags.toString() + ")";
    }
};

} // namespace korvane
