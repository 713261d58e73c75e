#pragma once

namespace korvane {

// Whether the picker's search box holds text; the box sets it on every change.
class SearchTextEntried {
public:
    bool state() const { return state_; }
    void set(bool entered) { state_ = entered; }

private:
    bool state_ = false;
};

} // namespace korvane
