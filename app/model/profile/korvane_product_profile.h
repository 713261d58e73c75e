#pragma once

#include "model/profile/korvane_model_type.h"
#include "model/profile/korvane_spec.h"
#include "model/profile/usb_hid.h"

#include <cstddef>
#include <ostream>
#include <string>

namespace korvane {

// Model type, USB ids and spec of one keyboard model.
class KorvaneProductProfile {
public:
    KorvaneProductProfile(KorvaneModelType modelType, UsbHid usbHid, KorvaneSpec spec)
        : modelType_(modelType)
        , usbHid_(usbHid)
        , spec_(std::move(spec))
    {
    }

    KorvaneModelType modelType() const { return modelType_; }
    const UsbHid& usbHid() const { return usbHid_; }
    const KorvaneSpec& spec() const { return spec_; }

    bool operator==(const KorvaneProductProfile&) const = default;
    std::size_t hash() const;
    std::string toString() const;

private:
    KorvaneModelType modelType_;
    UsbHid usbHid_;
    KorvaneSpec spec_;
};

inline std::ostream& operator<<(std::ostream& out, const KorvaneProductProfile& value)
{
    return out << value.toString();
}

// The two products, created on first use and kept for the process.
const KorvaneProductProfile& usProductProfile();
const KorvaneProductProfile& jisProductProfile();

// The vendor id both products share.
inline constexpr std::int64_t korvaneVendorId = 0x37B3;

} // namespace korvane

template <>
struct std::hash<korvane::KorvaneProductProfile> {
    std::size_t operator()(const korvane::KorvaneProductProfile& value) const { return value.hash(); }
};
