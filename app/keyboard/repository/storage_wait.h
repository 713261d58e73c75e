#pragma once

#include <chrono>

namespace korvane {

// How long to wait for the keyboard's storage after a keymap save or delete: up to `rounds`
// status polls, `pause` apart. Tests shorten the pause.
struct StorageWait {
    std::chrono::milliseconds pause{100};
    int rounds = 50;
};

} // namespace korvane
