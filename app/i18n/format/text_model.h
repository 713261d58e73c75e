#pragma once

#include "i18n/format/text_table_file.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace korvane::textformat {

struct ModelParameter {
    std::string name;
    bool isKind = false; // the `kind` parameter; its type is the key's enumeration
    ParameterType type = ParameterType::text;
};

// One language's text for a key: one value, or one value per enumeration value.
struct LanguageText {
    Value value;
    std::vector<Value> byKind;
    int line = 0;
};

struct ModelKey {
    std::string key;
    const Enumeration* enumeration = nullptr; // set for texts chosen by kind
    std::vector<ModelParameter> parameters; // `kind` first, then in order of first use in English
    std::array<LanguageText, 2> texts; // English, Japanese
};

// Both tables, checked against each other and against the schema.
struct TextModel {
    Schema schema;
    std::vector<ModelKey> keys; // in the order of the English file

    std::size_t indexOf(const std::string& key) const;
};

// Every fault found is listed in the thrown TextFormatError, one a line.
TextModel buildTextModel(Schema schema, const TableFile& english, const TableFile& japanese);

// Counts of the key tree: dotted keys, sections (every proper prefix of a key), top-level sections.
struct KeyTreeCounts {
    std::size_t keys = 0;
    std::size_t sections = 0;
    std::size_t topLevelSections = 0;
};
KeyTreeCounts countKeyTree(const std::vector<std::string>& keys);

} // namespace korvane::textformat
