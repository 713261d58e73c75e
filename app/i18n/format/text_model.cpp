/*
 * Turns the parsed English and Japanese tables plus the schema into one checked model. Entries are
 * first grouped per key and per kind value, and grouping faults are thrown at once, since every
 * later check reads the groups. Both tables are then checked for missing kind values, unknown
 * parameters, bad links, keys held by only one language, schema keys neither table holds and keys
 * that are also section prefixes; these faults are collected and thrown together. Last, each key
 * in English order gets its texts per language and a parameter list gathered by following links,
 * and both languages must use the same parameter set.
 */
#include "i18n/format/text_model.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace korvane::textformat {

namespace {

// The entries of one key in one file: `single` for a plain text, `byKind` keyed by enumeration
// value for a text chosen by kind. Both point into the TableFile's entries, so that file must
// outlive the grouping; firstLine is the line of the key's first entry.
struct GroupedKey {
    const Entry* single = nullptr;
    std::map<std::string, const Entry*> byKind;
    int firstLine = 0;
};

// `order` keeps keys in the order they first appear in the file, since the map sorts them by name.
struct GroupedTable {
    std::vector<std::string> order;
    std::map<std::string, GroupedKey> keys;
};

// Collects every message so that one run reports all faults, not only the first.
class Faults {
public:
    void add(std::string message) { messages_.push_back(std::move(message)); }
    void throwIfAny() const
    {
        if (messages_.empty())
            return;
        std::string all;
        for (const auto& m : messages_)
            all += m + "\n";
        // Drops the last newline; the loop above ran at least once, so `all` is not empty here.
        all.pop_back();
        throw TextFormatError(all);
    }

private:
    std::vector<std::string> messages_;
};

std::string at(const TableFile& file, int line)
{
    return file.name + ":" + std::to_string(line) + ": ";
}

GroupedTable group(const TableFile& file, const Schema& schema, Faults& faults)
{
    GroupedTable table;
    for (const auto& entry : file.entries) {
        // A key seen again reuses its group; only its first entry sets its place in `order` and
        // its firstLine.
        auto [it, added] = table.keys.try_emplace(entry.key);
        GroupedKey& key = it->second;
        if (added) {
            table.order.push_back(entry.key);
            key.firstLine = entry.line;
        }
        const auto kindIt = schema.kindOf.find(entry.key);
        // An entry without [value] is a fault when the schema chooses the key by kind or when the
        // key already has any entry; otherwise it becomes the single text.
        if (!entry.kind) {
            if (kindIt != schema.kindOf.end())
                faults.add(at(file, entry.line) + entry.key + " is chosen by kind (" + kindIt->second + "): write " + entry.key + "[value] = ...");
            else if (key.single || !key.byKind.empty())
                faults.add(at(file, entry.line) + entry.key + " is defined twice");
            else
                key.single = &entry;
            continue;
        }
        if (kindIt == schema.kindOf.end()) {
            faults.add(at(file, entry.line) + entry.key + " has no enumeration in the parameters file");
            continue;
        }
        const auto& values = schema.enumeration(kindIt->second)->values;
        if (std::find(values.begin(), values.end(), *entry.kind) == values.end())
            faults.add(at(file, entry.line) + *entry.kind + " is not a value of " + kindIt->second);
        else if (!key.byKind.emplace(*entry.kind, &entry).second)
            faults.add(at(file, entry.line) + entry.key + "[" + *entry.kind + "] is defined twice");
    }
    return table;
}

void checkValue(const Value& value, const TableFile& file, int line, const Schema& schema, const GroupedTable& table,
    bool inKindText, Faults& faults)
{
    for (const auto& piece : value.pieces)
        if (piece.isParameter && !schema.parameters.count(piece.text))
            faults.add(at(file, line) + "unknown parameter {" + piece.text + "}");
    // Links are checked for existence and for matching kind-ness: a plain text may link only to a
    // plain text, and a kind text only to a kind text.
    if (value.link.empty())
        return;
    if (!table.keys.count(value.link)) {
        faults.add(at(file, line) + "links to " + value.link + ", which the table does not hold");
        return;
    }
    const bool targetIsKind = schema.kindOf.count(value.link) != 0;
    if (targetIsKind != inKindText)
        faults.add(at(file, line) + "links to " + value.link + (inKindText ? ", which is not chosen by kind" : ", which is chosen by kind"));
}

// Parameters used by a value, following links; fills `order` by first use.
void collectParameters(const std::string& key, const GroupedTable& table, const Schema& schema,
    std::vector<std::string>& order, std::set<std::string>& visiting, const TableFile& file,
    Faults& faults)
{
    // `visiting` holds the keys on the current link chain; meeting one again, as in a -> b -> a,
    // is reported and the chain is cut here.
    if (!visiting.insert(key).second) {
        faults.add(file.name + ": the links through " + key + " form a loop");
        return;
    }
    const auto it = table.keys.find(key);
    // This runs only after the earlier checks threw on missing keys and link targets, so the find
    // succeeds for every link followed.
    if (it != table.keys.end()) {
        std::vector<const Entry*> entries;
        if (it->second.single)
            entries.push_back(it->second.single);
        for (const auto& [kind, entry] : it->second.byKind)
            entries.push_back(entry);
        // Kind values in enumeration order, so the parameter order does not depend on map order.
        std::sort(entries.begin(), entries.end(), [](const Entry* a, const Entry* b) { return a->line < b->line; });
        for (const Entry* entry : entries) {
            // Only declared parameters count, each once, in order of first use; unknown ones were
            // reported by checkValue.
            for (const auto& piece : entry->value.pieces)
                if (piece.isParameter && schema.parameters.count(piece.text) && std::find(order.begin(), order.end(), piece.text) == order.end())
                    order.push_back(piece.text);
            if (!entry->value.link.empty())
                collectParameters(entry->value.link, table, schema, order, visiting, file, faults);
        }
    }
    // Erasing on the way out lets two branches reach the same target without it counting as a
    // loop.
    visiting.erase(key);
}

// Relies on the earlier checks: a plain key has its single entry and a kind key has every
// enumeration value, so the .at() finds each; byKind is filled in enumeration order, so a value's
// position is its index.
LanguageText languageText(const GroupedKey& key, const Enumeration* enumeration)
{
    LanguageText text;
    text.line = key.firstLine;
    if (!enumeration) {
        text.value = key.single->value;
        return text;
    }
    for (const auto& value : enumeration->values)
        text.byKind.push_back(key.byKind.at(value)->value);
    return text;
}

void checkStructure(const std::vector<std::string>& keys, const Schema& schema, Faults& faults)
{
    const std::set<std::string> keySet(keys.begin(), keys.end());
    std::set<std::string> topLevel;
    for (const auto& key : keys) {
        // For key a.b.c this tries the prefixes a and a.b; either being a key itself is a fault.
        for (auto dot = key.find('.'); dot != std::string::npos; dot = key.find('.', dot + 1))
            if (keySet.count(key.substr(0, dot)))
                faults.add(key.substr(0, dot) + " is both a text and a section");
        if (const auto dot = key.find('.'); dot != std::string::npos)
            topLevel.insert(key.substr(0, dot));
    }
    // Each lookup-only section must be the first segment of some dotted key.
    for (const auto& section : schema.lookupOnly)
        if (!topLevel.count(section))
            faults.add("lookup-only section " + section + " is not a top-level section of the tables");
}

} // namespace

std::size_t TextModel::indexOf(const std::string& key) const
{
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i].key == key)
            return i;
    throw std::out_of_range("no text " + key);
}

TextModel buildTextModel(Schema schema, const TableFile& english, const TableFile& japanese)
{
    Faults faults;
    const std::array<const TableFile*, 2> files{&english, &japanese};
    std::array<GroupedTable, 2> tables{group(english, schema, faults), group(japanese, schema, faults)};
    faults.throwIfAny();

    for (std::size_t lang = 0; lang < 2; ++lang) {
        const TableFile& file = *files[lang];
        const GroupedTable& table = tables[lang];
        for (const auto& key : table.order) {
            const GroupedKey& grouped = table.keys.at(key);
            const auto kindIt = schema.kindOf.find(key);
            if (kindIt != schema.kindOf.end())
                for (const auto& value : schema.enumeration(kindIt->second)->values)
                    if (!grouped.byKind.count(value))
                        faults.add(at(file, grouped.firstLine) + key + "[" + value + "] is missing");
            if (grouped.single)
                checkValue(grouped.single->value, file, grouped.single->line, schema, table, false, faults);
            for (const auto& [kind, entry] : grouped.byKind)
                checkValue(entry->value, file, entry->line, schema, table, true, faults);
        }
        // Both directions are checked, so a key held by only one file is reported at that file's
        // line.
        const GroupedTable& other = tables[1 - lang];
        for (const auto& key : table.order)
            if (!other.keys.count(key))
                faults.add(at(file, table.keys.at(key).firstLine) + key + " is missing from " + files[1 - lang]->name);
    }
    for (const auto& [key, enumeration] : schema.kindOf)
        if (!tables[0].keys.count(key) && !tables[1].keys.count(key))
            faults.add("the parameters file names " + key + ", which neither table holds");
    // Only English keys are checked here; keys held only in Japanese were already reported as
    // missing.
    checkStructure(tables[0].order, schema, faults);
    faults.throwIfAny();

    // The schema moves into the model, so modelKey.enumeration below points into the model's own
    // copy.
    TextModel model{std::move(schema), {}};
    for (const auto& key : tables[0].order) {
        ModelKey modelKey;
        modelKey.key = key;
        const auto kindIt = model.schema.kindOf.find(key);
        if (kindIt != model.schema.kindOf.end()) {
            modelKey.enumeration = model.schema.enumeration(kindIt->second);
            modelKey.parameters.push_back({"kind", true, ParameterType::text});
        }
        std::array<std::vector<std::string>, 2> used;
        for (std::size_t lang = 0; lang < 2; ++lang) {
            std::set<std::string> visiting;
            collectParameters(key, tables[lang], model.schema, used[lang], visiting, *files[lang], faults);
            modelKey.texts[lang] = languageText(tables[lang].keys.at(key), modelKey.enumeration);
        }
        // Compared as sets, so the same parameters in another order pass; the model's list follows
        // English first use.
        if (std::set<std::string>(used[0].begin(), used[0].end()) != std::set<std::string>(used[1].begin(), used[1].end()))
            faults.add(at(japanese, modelKey.texts[1].line) + key + " takes other parameters than in " + english.name);
        for (const auto& name : used[0])
            modelKey.parameters.push_back({name, false, model.schema.parameters.at(name)});
        model.keys.push_back(std::move(modelKey));
    }
    faults.throwIfAny();
    return model;
}

// For keys menu.file.open, menu.quit and title this gives 3 keys, 2 sections (menu, menu.file) and
// 1 top-level section (menu).
KeyTreeCounts countKeyTree(const std::vector<std::string>& keys)
{
    std::set<std::string> sections;
    std::set<std::string> topLevel;
    for (const auto& key : keys) {
        for (auto dot = key.find('.'); dot != std::string::npos; dot = key.find('.', dot + 1))
            sections.insert(key.substr(0, dot));
        if (const auto dot = key.find('.'); dot != std::string::npos)
            topLevel.insert(key.substr(0, dot));
    }
    return {std::set<std::string>(keys.begin(), keys.end()).size(), sections.size(), topLevel.size()};
}

} // namespace korvane::textformat
