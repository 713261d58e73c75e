/*
 * Lookups over the compiled tables: a key's id by binary search, and an entry's form for an
 * optional kind.
 */
#include "i18n/text_table.h"

#include <algorithm>

namespace korvane {

std::optional<std::size_t> TextSchema::find(std::string_view key) const
{
    // Binary search; sortedKeys must be sorted in std::string_view order.
    const auto it = std::lower_bound(sortedKeys.begin(), sortedKeys.end(), key,
        [](const TextKeyIndexEntry& entry, std::string_view k) { return entry.key < k; });
    if (it == sortedKeys.end() || it->key != key)
        return std::nullopt;
    return it->id;
}

const TextForm* TextEntry::select(std::optional<std::size_t> kind) const
{
    const TextForm* form = nullptr;
    if (!kind)
        form = &this->form;
    else if (*kind < byKind.size())
        form = &byKind[*kind];
    // A kind past byKind, or an absent form, yields nullptr.
    return form && form->type != TextForm::Type::absent ? form : nullptr;
}

} // namespace korvane
