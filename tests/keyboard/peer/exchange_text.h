#pragma once

#include "simulator.h"

#include <string>
#include <vector>

namespace testlink {

// One exchange as a line: the request's bytes and the answer's ("-" for none), in hex.
inline std::string exchangeText(const keyboard_sim::Exchange& e)
{
    static const char digits[] = "0123456789abcdef";
    auto hex = [](const keyboard_sim::Report& report) {
        std::string text;
        for (auto b : report) {
            text += digits[b >> 4];
            text += digits[b & 15];
        }
        return text;
    };
    return std::to_string(e.keyboard) + " " + hex(e.request) + " " + (e.response ? hex(*e.response) : "-");
}

inline std::vector<std::string> exchangeTexts(const std::vector<keyboard_sim::Exchange>& exchanges)
{
    std::vector<std::string> out;
    for (const auto& e : exchanges)
        out.push_back(exchangeText(e));
    return out;
}

} // namespace testlink
