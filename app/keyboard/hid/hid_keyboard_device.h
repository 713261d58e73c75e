/*
 * A plain record of one listed keyboard interface: the identifying fields copied from the
 * enumeration, plus the shared connection used to open, write and read it. toString prints every
 * field except the connection, with ids in decimal.
 */
#pragma once

#include "keyboard/hid/hid_connection.h"

#include <memory>
#include <string>

namespace korvane {

// One listed keyboard interface as the upper layers see it.
struct HidKeyboardDevice {
    int usagePage = 0;
    int usage = 0;
    int vid = 0;
    int pid = 0;
    std::string serialNumber;
    std::string productName;
    std::string path;
    std::shared_ptr<HidConnection> connection;

    std::string toString() const
    {
        return "HidKeyboardDevice(usagePage: " + std::to_string(usagePage) + ", usage: " + std::to_string(usage)
            + ", vid: " + std::to_string(vid) + ", pid: " + std::to_string(pid) + ", serialNumber: " + serialNumber
            + ", productName: " + productName + ", path: " + path + ")";
    }
};

} // namespace korvane
