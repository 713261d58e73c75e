/*
 * Hashes vid and then pid from a seed tied to the type name, and prints both as "UsbHid(vid: 1,
 * pid: 2)".
 */
#include "model/profile/usb_hid.h"

#include "model/hash_combine.h"

namespace korvane {

std::size_t UsbHid::hash() const
{
    std::size_t seed = hashSeed("UsbHid");
    hashField(seed, vid_);
    hashField(seed, pid_);
    return seed;
}

std::string UsbHid::toString() const
{
    return "UsbHid(vid: " + std::to_string(vid_) + ", pid: " + std::to_string(pid_) + ")";
}

} // namespace korvane
