#pragma once

#include "i18n/app_locale.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// The compiled form of a text table: plain constant data, generated from the data files.
namespace korvane {

enum class TextParamType : std::uint8_t { number,
    text,
    kind };

struct TextParam {
    std::string_view name;
    TextParamType type;
};

struct TextKindInfo {
    std::string_view enumeration;
    std::span<const std::string_view> values;
};

// What a key is, the same in every language.
struct TextKeyInfo {
    std::string_view key;
    std::span<const TextParam> params; // `kind` first for texts chosen by kind
    const TextKindInfo* kind = nullptr;
};

struct TextKeyIndexEntry {
    std::string_view key;
    std::uint16_t id;
};

struct TextSchema {
    std::span<const TextKeyInfo> keys;
    std::span<const TextKeyIndexEntry> sortedKeys; // by key, for the dotted lookup

    // Exact, case-sensitive comparison with every key.
    std::optional<std::size_t> find(std::string_view key) const;
};

struct TextPiece {
    bool isParam;
    std::string_view text; // literal, or the parameter name
};

// One text of one language: literal pieces and parameters, or a link to another key.
struct TextForm {
    enum class Type : std::uint8_t { absent,
        pieces,
        link };
    Type type = Type::absent;
    std::span<const TextPiece> pieces{};
    std::uint16_t link = 0; // key id; for texts chosen by kind, the same kind of that key
};

struct TextEntry {
    TextForm form; // texts not chosen by kind
    std::span<const TextForm> byKind; // texts chosen by kind, by value position

    const TextForm* select(std::optional<std::size_t> kind) const;
};

struct TextTable {
    AppLocale locale;
    const TextSchema* schema;
    std::span<const TextEntry> entries; // by key id; absent forms mean "not in this table"
};

} // namespace korvane
