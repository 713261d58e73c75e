#pragma once

#include "i18n/app_locale.h"
#include "i18n/text_arguments.h"
#include "i18n/text_table.h"
#include "i18n/translation_value.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

class TranslationRoot;

// The locale of a root and its table, whose flat key lookup answers for that locale.
struct TranslationRootInfo {
    AppLocale locale;
    const TextTable* table;
};

// The texts of one locale: its own table first, then the tables it falls back to. Linked texts
// are read from this root, so an English link on the Japanese root gives the Japanese target.
class TranslationRoot {
public:
    explicit TranslationRoot(std::vector<TranslationRootInfo> infos);
    TranslationRoot(const TranslationRoot&) = delete;
    TranslationRoot& operator=(const TranslationRoot&) = delete;
    virtual ~TranslationRoot() = default;

    AppLocale locale() const { return infos_.front().locale; }
    const TranslationRootInfo& rootInfo() const { return infos_.front(); }
    std::span<const TranslationRootInfo> rootInfos() const { return infos_; }
    const TextSchema& schema() const { return *infos_.front().table->schema; }

    // The dotted-key lookup: each table's flat lookup in turn, bound to this root.
    TranslationValue operator[](std::string_view key) const;
    // One table's flat lookup, bound to this root: nothing when the table does not hold the key.
    TranslationValue lookupIn(std::size_t table, std::string_view key) const;

    // The text of a key from the first table that holds it. Throws std::invalid_argument for
    // missing or mistyped parameters and std::out_of_range when no table holds the text.
    std::string text(std::size_t key, const TextArguments& arguments = {}) const;
    std::string textFrom(std::size_t table, std::size_t key, const TextArguments& arguments) const;

private:
    std::string render(std::size_t table, std::size_t key, const TextArguments& arguments, int depth) const;
    std::string resolve(std::size_t key, const TextArguments& arguments, int depth) const;

    std::vector<TranslationRootInfo> infos_;
};

} // namespace korvane
