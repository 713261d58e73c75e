#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "log/log_excerpt.h"

namespace korvane {

// The names of an enumeration in declaration order, as they are stored and printed.
template <class E, std::size_t N>
struct EnumNames {
    std::string_view typeName;
    std::array<std::string_view, N> names;

    std::string name(E value) const { return std::string(names.at(std::size_t(value))); }
    // "ThemeMode.dark"
    std::string text(E value) const { return std::string(typeName) + "." + name(value); }

    std::string joined() const
    {
        std::string result;
        for (auto name : names) {
            if (!result.empty())
                result += ", ";
            result += name;
        }
        return result;
    }

    // The value whose name equals the JSON string exactly; std::invalid_argument otherwise.
    E decode(const nlohmann::ordered_json& json) const
    {
        if (json.is_string()) {
            const auto& text = json.get_ref<const std::string&>();
            for (std::size_t i = 0; i < N; ++i) {
                if (names[i] == text)
                    return E(i);
            }
        }
        const std::string shown = logExcerpt(json.is_string() ? json.get_ref<const std::string&>() : json.dump());
        throw std::invalid_argument("`" + shown + "` is not one of the supported values: " + joined());
    }
};

// Reads one enumeration field of a settings record: absent or null keeps the default.
template <class E, std::size_t N>
void decodeField(const nlohmann::ordered_json& json, const char* key, const EnumNames<E, N>& names, E& field,
    std::vector<std::string>* problems)
{
    auto found = json.find(key);
    if (found == json.end() || found->is_null())
        return;
    try {
        field = names.decode(*found);
    } catch (const std::invalid_argument& error) {
        if (!problems)
            throw;
        problems->push_back(error.what());
    }
}

} // namespace korvane
