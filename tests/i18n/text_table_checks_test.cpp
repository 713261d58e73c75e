/*
 * Tests building a text model from small inline schema and table texts. One consistent pair must
 * give keys in English order with their parameters and links. Each `FaultCase` must throw a
 * `TextFormatError` whose message contains the given part, and the table parser must name the file
 * and line of each syntax fault.
 */
#include "i18n/format/text_model.h"

#include <gtest/gtest.h>

using namespace korvane::textformat;

namespace {

// Schema lines declare a named parameter with its type, an enumeration with its values in order,
// and a key chosen by kind of an enumeration.
const char* const schemaText = "param index number\nparam key text\nenum Colour red green\nkind a.colour Colour\n";
// Covers a plain text, a link, a text with a parameter, and a kind key whose green value links to
// another kind key. `a.other` is declared as a kind only by the schema in the first test, and
// without that declaration it would fail like the `kindWithoutEnumeration` case.
const char* const goodTable = "a.plain = \"x\"\na.linked = @a.plain\na.tip = \"Edit \" {index} \" .\"\n"
                              "a.colour[red] = \"R\"\na.colour[green] = @a.other\na.other[red] = \"r\"\na.other[green] = \"g\"\n";

struct FaultCase {
    const char* name;
    const char* schema;
    const char* english;
    const char* japanese;
    // Matched as a substring of `what()`, so the real message may say more.
    const char* message; // part of the fault report
};

// `name` is not read by the test body; it only names each instantiated case.
class TextTableChecks : public ::testing::TestWithParam<FaultCase> { };

} // namespace

TEST(TextTableChecksGood, ConsistentTablesGiveKeysInEnglishOrderWithTheirParameters)
{
    // Adds the kind declaration for `a.other`, which the per-kind lines of `goodTable` need.
    const std::string schema = std::string(schemaText) + "kind a.other Colour\n";
    const TextModel model = buildTextModel(parseSchemaFile(schema, "p"), parseTableFile(goodTable, "en"),
        parseTableFile(goodTable, "ja"));
    // The per-kind lines of one key make a single key, so seven lines give five keys: a.plain,
    // a.linked, a.tip, a.colour and a.other.
    ASSERT_EQ(model.keys.size(), 5u);
    EXPECT_EQ(model.keys[2].key, "a.tip");
    ASSERT_EQ(model.keys[2].parameters.size(), 1u);
    EXPECT_EQ(model.keys[2].parameters[0].name, "index");
    ASSERT_EQ(model.keys[3].parameters.size(), 1u);
    // A kind key gets an implicit kind parameter even though its texts name none.
    EXPECT_TRUE(model.keys[3].parameters[0].isKind);
    // Index 0 is English, and byKind 1 is green because the enumeration lists red before green;
    // the link target is stored without its '@'.
    EXPECT_EQ(model.keys[3].texts[0].byKind[1].link, "a.other");
}

TEST_P(TextTableChecks, FailsWithAMessageNamingTheFault)
{
    const FaultCase& c = GetParam();
    try {
        buildTextModel(parseSchemaFile(c.schema, "parameters.txt"), parseTableFile(c.english, "en.txt"),
            parseTableFile(c.japanese, "ja.txt"));
        // `FAIL` returns at once, so reaching it means the build accepted a faulty pair.
        FAIL() << "no fault reported";
    } catch (const TextFormatError& e) {
        // Parse faults are caught here too, since `parseTableFile` also throws `TextFormatError`.
        EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, TextTableChecks,
    ::testing::Values(
        FaultCase{"missingInJapanese", "", "a.b = \"x\"\na.c = \"y\"\n", "a.b = \"x\"\n", "en.txt:2: a.c is missing from ja.txt"},
        FaultCase{"extraInJapanese", "", "a.b = \"x\"\n", "a.b = \"x\"\na.d = \"y\"\n", "ja.txt:2: a.d is missing from en.txt"},
        FaultCase{"duplicate", "", "a.b = \"x\"\na.b = \"y\"\n", "a.b = \"x\"\n", "en.txt:2: a.b is defined twice"},
        FaultCase{"unknownParameter", "", "a.b = {count}\n", "a.b = {count}\n", "unknown parameter {count}"},
        FaultCase{"otherParameters", "param index number\nparam key text\n", "a.b = {index}\n", "a.b = {key}\n",
            "ja.txt:1: a.b takes other parameters than in en.txt"},
        FaultCase{"linkToNothing", "", "a.b = @a.c\n", "a.b = @a.c\n", "links to a.c, which the table does not hold"},
        FaultCase{"linkLoop", "", "a.b = @a.c\na.c = @a.b\n", "a.b = @a.c\na.c = @a.b\n", "form a loop"},
        FaultCase{"missingKindValue", "enum E one two\nkind a.k E\n", "a.k[one] = \"1\"\n",
            "a.k[one] = \"1\"\na.k[two] = \"2\"\n", "en.txt:1: a.k[two] is missing"},
        FaultCase{"unknownKindValue", "enum E one\nkind a.k E\n", "a.k[one] = \"1\"\na.k[three] = \"3\"\n",
            "a.k[one] = \"1\"\n", "three is not a value of E"},
        FaultCase{"kindTextWithoutKind", "enum E one\nkind a.k E\n", "a.k = \"1\"\n", "a.k[one] = \"1\"\n",
            "a.k is chosen by kind (E)"},
        FaultCase{"kindWithoutEnumeration", "", "a.k[one] = \"1\"\n", "a.k[one] = \"1\"\n",
            "a.k has no enumeration"},
        FaultCase{"textAndSection", "", "a.b = \"x\"\na.b.c = \"y\"\n", "a.b = \"x\"\na.b.c = \"y\"\n",
            "a.b is both a text and a section"},
        FaultCase{"lookupOnlyMissing", "lookupOnly nothing\n", "a.b = \"x\"\n", "a.b = \"x\"\n",
            "lookup-only section nothing"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextTableSyntax, ReportsFileAndLine)
{
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"a.b \"x\"\n", "t:1: expected '='"},
        {"# note\na.b = \"x\n", "t:2: unterminated text"},
        {"a.b = \"x\\t\"\n", "unknown escape \\t"},
        {"a.b =\n", "t:1: missing text"},
        {"a.b = @a.c \"x\"\n", "nothing may follow a link"},
        {"a..b = \"x\"\n", "expected a key segment"},
    };
    for (const auto& c : cases) {
        try {
            parseTableFile(c.text, "t");
            // `ADD_FAILURE` does not return, so the remaining cases still run after one is wrongly
            // accepted.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const TextFormatError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}
