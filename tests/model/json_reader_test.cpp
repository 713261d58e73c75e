/*
 * Tests readJson, a reader that checks limits and builds the same ordered_json value the library's
 * own parser builds. Matching means the same key order, the same integer, unsigned or float kind
 * for numbers, and the first place with the last value for repeated keys. Malformed text fails
 * with the library's parse_error. Text larger than the byte limit, or nested deeper than 64
 * levels, fails with JsonLimitError. The last test checks Keymap::fromJson's cap on entries per
 * layer or macro map.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "model/json_read_error.h"
#include "model/json_reader.h"
#include "model/keymap.h"

using namespace korvane;
using Json = nlohmann::ordered_json;

namespace {

// The single field is the byte limit, as the size-limit test shows. 1 << 24 is 16,777,216 bytes,
// ample for the 100,000-key texts built here.
const JsonReadLimits roomy{1 << 24};

// {"0":0,"1":0,...} with `count` keys.
std::string manyKeys(int count, const std::string& key = "")
{
    // Values are always the index. manyKeys(3) gives {"0":0,"1":1,"2":2}, and manyKeys(3, "k")
    // gives {"k":0,"k":1,"k":2}.
    std::string text = "{";
    for (int i = 0; i < count; ++i)
        text += (i ? ",\"" : "\"") + (key.empty() ? std::to_string(i) : key) + "\":" + std::to_string(i);
    return text + "}";
}

TEST(JsonReader, GivesWhatTheLibrarysOwnParserGives)
{
    const char* texts[] = {
        "{}",
        "[]",
        "null",
        "12",
        "-3.5",
        "\"text \\u00e9\"",
        R"({"b":1,"a":2,"c":{"z":[1,2.0,-3,18446744073709551615],"y":null,"x":true}})",
        R"({"toolVersion":"1.0.0","config":{"keymap":{"layerMap":{"1":[],"0":[{"id":1,"parameter1":12000.9}]}}}})",
        // A repeated key keeps its first place and its last value, nested objects included.
        R"({"a":1,"b":2,"a":3,"c":{"k":1,"k":{"deep":[1]}},"b":[4]})",
        R"([{"x":1,"x":2,"x":3},{"y":1}])",
    };
    for (const char* text : texts) {
        const Json ours = readJson(text, roomy);
        const Json library = Json::parse(text);
        // Comparing the dumped text as well as the values catches differences in key order and
        // number formatting, such as 2.0 against 2.
        EXPECT_EQ(ours.dump(), library.dump()) << text;
        EXPECT_EQ(ours, library) << text;
    }
}

TEST(JsonReader, KeepsKeyOrderAndIntegerOrFractionOfNumbers)
{
    // 2.0 must stay a float, and 18446744073709551615, which is 2^64 - 1, fits only the unsigned
    // kind.
    const Json json = readJson(R"({"z":1,"m":2.0,"a":-7,"big":18446744073709551615})", roomy);
    std::string keys;
    for (const auto& [key, value] : json.items())
        keys += key;
    EXPECT_EQ(keys, "zmabig");
    EXPECT_TRUE(json["z"].is_number_integer());
    EXPECT_TRUE(json["m"].is_number_float());
    EXPECT_TRUE(json["a"].is_number_integer());
    EXPECT_TRUE(json["big"].is_number_unsigned());
    EXPECT_EQ(json.dump(), R"({"z":1,"m":2.0,"a":-7,"big":18446744073709551615})");
}

TEST(JsonReader, ManyKeysAndManyRepeatsOfOneKey)
{
    const Json distinct = readJson(manyKeys(100000), roomy);
    ASSERT_EQ(distinct.size(), 100000u);
    EXPECT_EQ(distinct.begin().key(), "0");
    EXPECT_EQ((--distinct.end()).key(), "99999");

    // Every entry repeats one key: one entry is left, with the last value.
    const Json repeated = readJson(manyKeys(100000, "k"), roomy);
    ASSERT_EQ(repeated.size(), 1u);
    EXPECT_EQ(repeated["k"], 99999);
}

TEST(JsonReader, MalformedTextFailsAsTheLibrarysParseError)
{
    // The inputs are empty text, an unclosed object, a missing value, a trailing comma, text after
    // the value, and a string holding a byte that is never valid in UTF-8.
    for (const char* text : {"", "{", "{\"a\":}", "[1,]", "{\"a\":1}x", "\"\xff\""})
        EXPECT_THROW(readJson(text, roomy), nlohmann::json::parse_error) << text;
}

TEST(JsonReader, RefusesTextOverItsLimitsBeforeBuildingIt)
{
    const std::string text = manyKeys(1000);
    // A limit equal to the text size is accepted and one byte less is refused. The message
    // includes the actual size in bytes.
    EXPECT_NO_THROW(readJson(text, JsonReadLimits{text.size()}));
    try {
        readJson(text, JsonReadLimits{text.size() - 1});
        ADD_FAILURE() << "text over the size limit was read";
    } catch (const JsonLimitError& error) {
        EXPECT_NE(std::string(error.what()).find(std::to_string(text.size()) + " bytes"), std::string::npos)
            << error.what();
    }

    // nested(n) builds n array levels, so nested(2) is "[[]]".
    const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_NO_THROW(readJson(nested(64), roomy));
    EXPECT_THROW(readJson(nested(65), roomy), JsonLimitError);
    // Deep enough to overflow the stack of anything recursive that later touches it.
    EXPECT_THROW(readJson(nested(500000), roomy), JsonLimitError);
    // The enclosing object counts as a level too, so 64 arrays inside it make 65 levels and are
    // refused.
    EXPECT_THROW(readJson("{\"a\":" + nested(64) + "}", roomy), JsonLimitError);
}

TEST(KeymapJson, AtMostOneEntryPerLayerOrMacroNumberOfTheWire)
{
    // Builds a keymap JSON text whose chosen map has count entries keyed 0 to count - 1. Layers
    // are empty arrays and macros are empty macros.
    const auto keymap = [](const char* map, std::size_t count) {
        std::string entries;
        for (std::size_t i = 0; i < count; ++i)
            entries += (i ? "," : "") + ("\"" + std::to_string(i) + "\":") + (std::string(map) == "layerMap" ? "[]" : R"({"config":{},"bindings":[]})");
        return readJson("{\"" + std::string(map) + "\":{" + entries + "}}", roomy);
    };
    for (const char* map : {"layerMap", "macroMap"}) {
        // Exactly maxMapEntries entries are accepted, and one more is a format error, for both
        // maps.
        EXPECT_NO_THROW(Keymap::fromJson(keymap(map, Keymap::maxMapEntries))) << map;
        EXPECT_THROW(Keymap::fromJson(keymap(map, Keymap::maxMapEntries + 1)), JsonFormatError) << map;
    }
}

} // namespace
