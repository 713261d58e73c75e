/*
 * Encodes and decodes big-endian integers and 10-byte bindings inside a 64-byte report. Each at is
 * a byte offset that callers keep in range.
 */
#pragma once

#include "sim_keyboard.h"

namespace keyboard_sim {

// Big-endian fields of the report, written from the firmware's side.
inline void put16(Report& r, int at, std::uint32_t v)
{
    // Keeps only the low 16 bits: 0x12345 writes 0x23 then 0x45.
    r[at] = static_cast<std::uint8_t>(v >> 8);
    r[at + 1] = static_cast<std::uint8_t>(v);
}

inline void put32(Report& r, int at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        r[at + i] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
}

inline std::uint16_t get16(const Report& r, int at)
{
    return static_cast<std::uint16_t>((r[at] << 8) | r[at + 1]);
}

inline std::uint32_t get32(const Report& r, int at)
{
    return (std::uint32_t(r[at]) << 24) | (std::uint32_t(r[at + 1]) << 16) | (std::uint32_t(r[at + 2]) << 8) | r[at + 3];
}

// Layout: id at +0, reserved at +1, param1 at +2 to +5, param2 at +6 to +9.
inline void putBinding(Report& r, int at, const Binding& b)
{
    r[at] = b.id;
    r[at + 1] = b.reserved;
    put32(r, at + 2, b.param1);
    put32(r, at + 6, b.param2);
}

inline Binding getBinding(const Report& r, int at)
{
    return Binding{r[at], r[at + 1], get32(r, at + 2), get32(r, at + 6)};
}

} // namespace keyboard_sim
