/*
 * Checks the shipped English and Japanese text tables, read from the source tree's data folder,
 * against each other and against the compiled tables. The helpers parse the parameter schema and
 * both table files and build a text model from them. `renderFromData` then produces a key's text
 * straight from that model by following links and filling parameters from `sampleArguments`. The
 * tests count the product's key tree apart from the application's own keys, compare the key sets
 * of both languages, match the compiled schema's key order and lookup to the model, and compare
 * every compiled text, for each kind value, with the data's rendering.
 */
#include "i18n/builtin_text_tables.h"
#include "i18n/format/text_model.h"
#include "i18n/translations.h"
#include "support.h"

#include <gtest/gtest.h>

#include <set>

using namespace korvane;
using namespace korvane::textformat;

namespace {

std::string dataPath(const std::string& name)
{
    return testsupport::sourceDir() + "/app/i18n/data/" + name;
}

TableFile table(const std::string& name)
{
    // The file name is passed along so that parse faults can name the file and line.
    return parseTableFile(readFile(dataPath(name)), name);
}

TextModel shippedModel()
{
    // English is given before Japanese, so text index 0 is English and 1 is Japanese, as the
    // locale-to-index choice in the comparison test expects.
    return buildTextModel(parseSchemaFile(readFile(dataPath("parameters.txt")), "parameters.txt"), table("en.txt"),
        table("ja.txt"));
}

std::vector<std::string> keysOf(const TableFile& file)
{
    // Keys come back in file order, and a duplicated key appears twice.
    std::vector<std::string> keys;
    for (const auto& entry : file.entries)
        keys.push_back(entry.key);
    return keys;
}

// The text of a key straight from the data: links followed within the same language.
std::string renderFromData(const TextModel& model, std::size_t lang, const std::string& key, std::size_t kind,
    const TextArguments& args)
{
    const ModelKey& k = model.keys[model.indexOf(key)];
    // For a key chosen by kind, `at` throws `std::out_of_range` when `kind` is past the key's
    // per-kind texts.
    const Value& value = k.enumeration ? k.texts[lang].byKind.at(kind) : k.texts[lang].value;
    // A link stands for the whole value: the target is rendered in the same language with the same
    // kind and arguments, so a per-kind link must lead to a key that is itself chosen by kind.
    if (!value.link.empty())
        return renderFromData(model, lang, value.link, kind, args);
    std::string out;
    for (const auto& piece : value.pieces) {
        if (!piece.isParameter)
            out += piece.text;
        else if (const auto* n = args.find(piece.text)->number())
            out += std::to_string(*n);
        else
            out += *args.find(piece.text)->text();
    }
    return out;
}

// Gives each parameter a value that differs between parameters, so a text that fills the wrong
// parameter shows up. For example, number "index" gets 40 + 5 = 45, and text "unit" gets "<unit>".
TextArguments sampleArguments(const ModelKey& key, std::size_t kind)
{
    TextArguments args;
    for (const auto& parameter : key.parameters) {
        if (parameter.isKind)
            args.set("kind", TextKindArgument{static_cast<std::int64_t>(kind)});
        else if (parameter.type == ParameterType::number)
            args.set(parameter.name, 40 + static_cast<int>(parameter.name.size()));
        else
            args.set(parameter.name, "<" + parameter.name + ">");
    }
    return args;
}

} // namespace

// Beside the product's key tree, the tables hold texts of this application's own: the notice of a
// settings file that was not read, and the detail of a keyboard the system does not let the user open.
TEST(TextData, EachLanguageHoldsTheKeyTreeOfTheProduct)
{
    const std::string ownSection = "settingsFile.";
    const std::string namesSection = "controlNames.";
    for (const char* name : {"en.txt", "ja.txt"}) {
        SCOPED_TRACE(name);
        std::vector<std::string> product;
        std::set<std::string> own;
        // The conditional operator sorts each key: any key under either prefix, or the one named
        // core key, goes to `own`, and every other key goes to `product`.
        for (const auto& key : keysOf(table(name)))
            key.starts_with(ownSection) || key.starts_with(namesSection) || key == "core.hidAccessDenied"
                ? void(own.insert(key))
                : product.push_back(key);
        // The counts cover the product's keys only, so adding an application key does not change
        // the expected numbers.
        const KeyTreeCounts counts = countKeyTree(product);
        EXPECT_EQ(counts.topLevelSections, 25u);
        EXPECT_EQ(counts.sections, 106u);
        EXPECT_EQ(counts.keys, 193u);
        // A new application-owned key must be added both here and to the prefix test above, or it
        // is counted as a product key.
        EXPECT_EQ(own, (std::set<std::string>{"settingsFile.notRead.title", "settingsFile.notRead.reason", "settingsFile.notRead.sessionOnly", "core.hidAccessDenied", "controlNames.keyCell", "controlNames.macroStep", "controlNames.refresh", "controlNames.searchKeys", "controlNames.clearSearch", "controlNames.clear"}));
    }
}

TEST(TextData, BothLanguagesHoldTheSameKeys)
{
    const auto en = keysOf(table("en.txt"));
    const auto ja = keysOf(table("ja.txt"));
    // Sets ignore order and duplicates; duplicates are rejected separately when the model is
    // built.
    EXPECT_EQ(std::set<std::string>(en.begin(), en.end()), std::set<std::string>(ja.begin(), ja.end()));
}

TEST(TextData, CompiledTablesHoldTheKeysOfTheData)
{
    const TextModel model = shippedModel();
    const TextSchema& schema = builtinTextSchema();
    // This is an ASSERT so that the loop below never indexes past the shorter list.
    ASSERT_EQ(schema.keys.size(), model.keys.size());
    for (std::size_t i = 0; i < model.keys.size(); ++i) {
        EXPECT_EQ(schema.keys[i].key, model.keys[i].key);
        EXPECT_EQ(schema.find(model.keys[i].key), i);
    }
}

// Every text of both compiled tables, read through the typed path's lookup, equals the data's text.
TEST(TextData, CompiledTextsEqualTheDataInBothLanguages)
{
    const TextModel model = shippedModel();
    for (AppLocale locale : {AppLocale::en, AppLocale::ja}) {
        const Translations translations(locale);
        // Japanese is index 1, matching the order in which `shippedModel` passes the tables.
        const std::size_t lang = locale == AppLocale::ja ? 1 : 0;
        for (std::size_t i = 0; i < model.keys.size(); ++i) {
            const ModelKey& key = model.keys[i];
            SCOPED_TRACE(key.key + " " + toString(locale));
            // A key that is not chosen by kind is rendered once, with kind 0, which
            // `sampleArguments` ignores when there is no kind parameter.
            const std::size_t kinds = key.enumeration ? key.enumeration->values.size() : 1;
            for (std::size_t kind = 0; kind < kinds; ++kind) {
                const TextArguments args = sampleArguments(key, kind);
                EXPECT_EQ(translations.text(i, args), renderFromData(model, lang, key.key, kind, args));
            }
        }
    }
}

TEST(TextData, LineBreaksAndQuotesAreDecoded)
{
    const Translations en(AppLocale::en);
    EXPECT_EQ(en.core().error({.kind = TextErrorKind::deviceNotFound}),
        "Failed to read the keyboard.\nPlease connect the USB cable to the left unit.");
    EXPECT_EQ(en.core().behaviors().graveEscape().help(),
        "Esc normally, but ` when GUI isactive or ~ when Shift is active.");
    // In table syntax the value holds three pieces: a quoted text with the escapes \" and \\, the
    // parameter {index}, and a quoted "\n" escape.
    const auto parsed = parseTableFile(R"(a.b = "say \"hi\"\\" {index} "\n")", "t");
    ASSERT_EQ(parsed.entries.size(), 1u);
    const auto& pieces = parsed.entries[0].value.pieces;
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].text, "say \"hi\"\\");
    EXPECT_TRUE(pieces[1].isParameter);
    // The C++ "\n" is one newline character, so the table's two-character escape was decoded.
    EXPECT_EQ(pieces[2].text, "\n");
}
