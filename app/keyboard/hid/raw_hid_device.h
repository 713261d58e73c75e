#pragma once

#include "keyboard/hid/hid_connection.h"
#include "keyboard/hid/hid_timing.h"

#include <atomic>
#include <mutex>
#include <string>

namespace korvane {

// One listed HID interface and its connection: opened once by path, closed once.
class RawHidDevice : public HidConnection {
public:
    RawHidDevice(int vendorId, int productId, std::string serialNumber, std::string productString,
        std::string path, int usagePage, int usage, HidTiming timing = {});
    ~RawHidDevice() override;

    const int vendorId;
    const int productId;
    const std::string serialNumber;
    const std::string productString;
    const std::string path;
    const int usagePage;
    const int usage;

    bool open() override;
    void close() override;
    void write(const std::vector<std::uint8_t>& bytes) override;
    std::vector<std::uint8_t> read() override;
    bool isOpen() const override { return open_.load(); }
    bool hasHandle() const;

    std::string toString() const;

private:
    HidTiming timing_;
    mutable std::mutex callMutex_; // close may come from another thread while a loop polls
    void* handle_ = nullptr;
    std::atomic<bool> open_{false};
};

} // namespace korvane
