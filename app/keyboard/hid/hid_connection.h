#pragma once

#include <cstdint>
#include <vector>

namespace korvane {

// What a session needs of one opened HID interface.
class HidConnection {
public:
    virtual ~HidConnection() = default;
    virtual bool open() = 0;
    virtual void close() = 0;
    virtual void write(const std::vector<std::uint8_t>& bytes) = 0;
    virtual std::vector<std::uint8_t> read() = 0;
    virtual bool isOpen() const = 0;
};

} // namespace korvane
