#pragma once

#include "model/keyboard_error.h"

#include <string>

namespace korvane {

// The detail of a keyboard the system would not let this user open (no udev rule gives access to
// its hidraw node): what to install and where the README says how.
class HidAccessDenied final : public KeyboardErrorDetail {
public:
    explicit HidAccessDenied(std::string path)
        : path_(std::move(path))
    {
    }

    const std::string& path() const { return path_; }
    std::string text() const override;

private:
    std::string path_;
};

} // namespace korvane
