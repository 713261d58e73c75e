#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "keyboard/protocol/hid_raw_packet.h"

namespace testprotocol {

// A packet whose leading bytes are given and the rest 0.
inline korvane::HidRawPacket packetOf(std::initializer_list<int> leading)
{
    std::vector<std::uint8_t> bytes(korvane::HidRawPacket::size, 0);
    std::size_t i = 0;
    for (int value : leading)
        bytes.at(i++) = static_cast<std::uint8_t>(value);
    return korvane::HidRawPacket(bytes);
}

} // namespace testprotocol
