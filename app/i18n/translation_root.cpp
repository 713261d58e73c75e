/*
 * Renders the texts of schema-numbered keys from a stack of tables that share one schema: the
 * root's own locale first, then its fallbacks. render checks the arguments against the key's
 * declared parameters and picks a kind position when the key varies by kind. It then takes the
 * first form found from a starting table onward; a link restarts at table 0 for the linked key,
 * one depth deeper. The dotted-key lookups wrap a held entry as finished text when it takes no
 * parameters, or else as a TranslationFunction bound to this root and table.
 */
#include "i18n/translation_root.h"

#include <stdexcept>

namespace korvane {

namespace {

// Deeper than any chain of links in the tables; only a faulty hand-made table gets here.
constexpr int maxLinkDepth = 16;

// Every declared parameter must be present with its declared type; extra arguments are not
// rejected.
void checkArguments(const TextKeyInfo& info, const TextArguments& arguments)
{
    for (const TextParam& param : info.params) {
        const TextArgument* argument = arguments.find(param.name);
        const std::string where = " of " + std::string(info.key);
        if (!argument)
            throw std::invalid_argument("missing parameter " + std::string(param.name) + where);
        const bool fits = (param.type == TextParamType::number && argument->number()) || (param.type == TextParamType::text && argument->text()) || (param.type == TextParamType::kind && argument->kind());
        if (!fits)
            throw std::invalid_argument("parameter " + std::string(param.name) + where + " has the wrong type");
    }
}

std::optional<std::size_t> kindPosition(const TextKeyInfo& info, const TextArguments& arguments)
{
    if (!info.kind)
        return std::nullopt;
    const auto position = arguments.find("kind")->kind()->position;
    // A position outside the enumeration is rejected rather than used as an index: for a
    // three-value kind, only 0 to 2 pass and 3 throws.
    if (position < 0 || static_cast<std::size_t>(position) >= info.kind->values.size())
        throw std::invalid_argument("kind " + std::to_string(position) + " is not a value of " + std::string(info.kind->enumeration));
    return static_cast<std::size_t>(position);
}

} // namespace

TranslationRoot::TranslationRoot(std::vector<TranslationRootInfo> infos)
    : infos_(std::move(infos))
{
    // All tables must share the first table's schema object and hold one entry per key, so a key
    // id indexes any table's entries directly.
    if (infos_.empty())
        throw std::invalid_argument("a translation root needs a table");
    for (const auto& info : infos_)
        if (!info.table || info.table->schema != infos_.front().table->schema || info.table->entries.size() != info.table->schema->keys.size())
            throw std::invalid_argument("the tables of a translation root must share one key set");
}

TranslationValue TranslationRoot::operator[](std::string_view key) const
{
    // Tables are tried in order, so a key held by the locale's own table shadows the same key in a
    // fallback.
    for (std::size_t table = 0; table < infos_.size(); ++table)
        if (TranslationValue value = lookupIn(table, key); !value.isNone())
            return value;
    return {};
}

TranslationValue TranslationRoot::lookupIn(std::size_t table, std::string_view key) const
{
    const auto id = schema().find(key);
    if (!id)
        return {};
    const TextEntry& entry = infos_.at(table).table->entries[*id];
    const TextKeyInfo& info = schema().keys[*id];
    // An entry counts as held when its plain form or any of its per-kind forms is present.
    bool held = entry.form.type != TextForm::Type::absent;
    for (const TextForm& form : entry.byKind)
        held = held || form.type != TextForm::Type::absent;
    if (!held)
        return {};
    if (info.params.empty())
        return TranslationValue(textFrom(table, *id, {}));
    return TranslationValue(TranslationFunction(*this, table, *id));
}

std::string TranslationRoot::text(std::size_t key, const TextArguments& arguments) const
{
    return render(0, key, arguments, 0);
}

std::string TranslationRoot::textFrom(std::size_t table, std::size_t key, const TextArguments& arguments) const
{
    return render(table, key, arguments, 0);
}

std::string TranslationRoot::resolve(std::size_t key, const TextArguments& arguments, int depth) const
{
    // Links restart at table 0, so a link found in a fallback table still resolves through the
    // locale's own table first.
    return render(0, key, arguments, depth);
}

std::string TranslationRoot::render(std::size_t table, std::size_t key, const TextArguments& arguments,
    int depth) const
{
    if (key >= schema().keys.size())
        throw std::out_of_range("no text number " + std::to_string(key));
    const TextKeyInfo& info = schema().keys[key];
    // Depth counts the links followed, so a chain of 16 links renders and the 17th throws; a loop
    // such as A to B to A ends here.
    if (depth > maxLinkDepth)
        throw std::logic_error("the links through " + std::string(info.key) + " form a loop");
    checkArguments(info, arguments);
    const auto kind = kindPosition(info, arguments);
    for (std::size_t t = table; t < infos_.size(); ++t) {
        // A table whose entry has no form for this kind is skipped in favour of the next table.
        const TextForm* form = infos_[t].table->entries[key].select(kind);
        if (!form)
            continue;
        if (form->type == TextForm::Type::link)
            return resolve(form->link, arguments, depth + 1);
        std::string out;
        for (const TextPiece& piece : form->pieces) {
            if (!piece.isParam) {
                out += piece.text;
                continue;
            }
            const TextArgument* argument = arguments.find(piece.text);
            // Numbers are written with std::to_string; an argument that is neither a number nor
            // text, such as a kind, throws here.
            if (const auto* number = argument ? argument->number() : nullptr)
                out += std::to_string(*number);
            else if (const auto* text = argument ? argument->text() : nullptr)
                out += *text;
            else
                throw std::invalid_argument("no value for " + std::string(piece.text) + " of " + std::string(info.key));
        }
        return out;
    }
    // This is reached only when no table from the starting one onward has a form for the key.
    throw std::out_of_range("no table holds the text " + std::string(info.key));
}

std::string TranslationFunction::operator()(const TextArguments& arguments) const
{
    // Renders from the table the value was found in, not from table 0.
    return root_->textFrom(table_, key_, arguments);
}

std::span<const TextParam> TranslationFunction::parameters() const
{
    return root_->schema().keys[key_].params;
}

} // namespace korvane
