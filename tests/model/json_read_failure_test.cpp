/*
 * Checks how configuration reading fails. A JSON value of the wrong kind raises
 * JsonTypeMismatchError. A map key that is not integer text raises JsonFormatError. Each case text
 * is first parsed by the library and then handed to KorvaneConfig::fromJson, and readFailure turns
 * whichever of the two errors was caught into a Failure value for comparison. Further tests check
 * that neither error type catches the other and that messages quote the field. Other tests check
 * that non-object roots fail at each reader level and that signed integer keys are accepted.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "model/json_read_error.h"
#include "model/korvane_config.h"

using namespace korvane;
using Json = nlohmann::ordered_json;

namespace {

// The only two outcomes the table distinguishes.
enum class Failure { typeMismatch,
    format };

struct FailureCase {
    const char* name;
    const char* json;
    Failure expected;
};

// Failures name the case instead of dumping its bytes.
[[maybe_unused]] void PrintTo(const FailureCase& c, std::ostream* out)
{
    *out << c.name;
}

// Which of the two failures the read raised; anything else fails the test.
Failure readFailure(const char* text)
{
    // Library parsing also happens inside this try. A library parse error is not caught here and
    // escapes the helper rather than being counted as a format failure.
    try {
        KorvaneConfig::fromJson(Json::parse(text));
    } catch (const JsonTypeMismatchError&) {
        return Failure::typeMismatch;
    } catch (const JsonFormatError&) {
        return Failure::format;
    }
    // Reached only when fromJson returned normally.
    throw std::runtime_error("read did not fail");
}

} // namespace

class JsonReadFailure : public ::testing::TestWithParam<FailureCase> { };

TEST_P(JsonReadFailure, RaisesItsKind)
{
    EXPECT_EQ(readFailure(GetParam().json), GetParam().expected);
}

// Type-mismatch rows cover scalars of the wrong kind, containers of the wrong kind, and null where
// a layer, macro, config or bindings list is required. A macro lacking config or bindings also
// counts as a type mismatch, not a format error. Format rows show that a map key must be plain
// integer text: letters, an empty key, a fraction, trailing characters and two signs all fail. The
// key 99999999999999999999 fails because it exceeds the signed 64-bit maximum of about 9.2e18.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonReadFailure,
    ::testing::Values(
        FailureCase{"intAsString", R"({"deviceConfig":{"idleTime":"12000"}})", Failure::typeMismatch},
        FailureCase{"intAsBool", R"({"firmware":{"productCode":true}})", Failure::typeMismatch},
        FailureCase{"intAsArray", R"({"firmware":{"appVersionLeft":[1]}})", Failure::typeMismatch},
        FailureCase{"boolAsNumber", R"({"deviceConfig":{"sleepEnabled":0}})", Failure::typeMismatch},
        FailureCase{"boolAsString", R"({"deviceConfig":{"sleepEnabled":"true"}})", Failure::typeMismatch},
        FailureCase{"firmwareAsArray", R"({"firmware":[]})", Failure::typeMismatch},
        FailureCase{"keymapAsString", R"({"keymap":"x"})", Failure::typeMismatch},
        FailureCase{"deviceConfigAsNumber", R"({"deviceConfig":1})", Failure::typeMismatch},
        FailureCase{"layerMapAsArray", R"({"keymap":{"layerMap":[]}})", Failure::typeMismatch},
        FailureCase{"macroMapAsNumber", R"({"keymap":{"macroMap":3}})", Failure::typeMismatch},
        FailureCase{"layerAsObject", R"({"keymap":{"layerMap":{"0":{}}}})", Failure::typeMismatch},
        FailureCase{"layerNull", R"({"keymap":{"layerMap":{"0":null}}})", Failure::typeMismatch},
        FailureCase{"layerElementNumber", R"({"keymap":{"layerMap":{"0":[{},1]}}})", Failure::typeMismatch},
        FailureCase{"layerElementNull", R"({"keymap":{"layerMap":{"0":[null]}}})", Failure::typeMismatch},
        FailureCase{"rawFieldString", R"({"keymap":{"layerMap":{"0":[{"parameter2":"1"}]}}})", Failure::typeMismatch},
        FailureCase{"macroAsArray", R"({"keymap":{"macroMap":{"0":[]}}})", Failure::typeMismatch},
        FailureCase{"macroNull", R"({"keymap":{"macroMap":{"0":null}}})", Failure::typeMismatch},
        FailureCase{"macroWithoutBindings", R"({"keymap":{"macroMap":{"0":{"config":{}}}}})", Failure::typeMismatch},
        FailureCase{"macroWithoutConfig", R"({"keymap":{"macroMap":{"0":{"bindings":[]}}}})", Failure::typeMismatch},
        FailureCase{"macroConfigNull", R"({"keymap":{"macroMap":{"0":{"config":null,"bindings":[]}}}})", Failure::typeMismatch},
        FailureCase{"macroBindingsNull", R"({"keymap":{"macroMap":{"0":{"config":{},"bindings":null}}}})", Failure::typeMismatch},
        FailureCase{"macroBindingsObject", R"({"keymap":{"macroMap":{"0":{"config":{},"bindings":{}}}}})", Failure::typeMismatch},
        FailureCase{"macroBindingOfString", R"({"keymap":{"macroMap":{"0":{"config":{},"bindings":["a"]}}}})", Failure::typeMismatch},
        FailureCase{"macroConfigField", R"({"keymap":{"macroMap":{"0":{"config":{"defaultTapMs":"30"},"bindings":[]}}}})", Failure::typeMismatch},
        FailureCase{"layerKeyText", R"({"keymap":{"layerMap":{"x":[]}}})", Failure::format},
        FailureCase{"layerKeyEmpty", R"({"keymap":{"layerMap":{"":[]}}})", Failure::format},
        FailureCase{"layerKeyFraction", R"({"keymap":{"layerMap":{"1.5":[]}}})", Failure::format},
        FailureCase{"layerKeyTrailing", R"({"keymap":{"layerMap":{"1a":[]}}})", Failure::format},
        FailureCase{"layerKeyTwoSigns", R"({"keymap":{"layerMap":{"+-1":[]}}})", Failure::format},
        FailureCase{"layerKeyOverflow", R"({"keymap":{"layerMap":{"99999999999999999999":[]}}})", Failure::format},
        FailureCase{"macroKeyText", R"({"keymap":{"macroMap":{"m":{"config":{},"bindings":[]}}}})", Failure::format}),
    [](const auto& info) { return std::string(info.param.name); });

// Each inner try catches only the wrong kind, and EXPECT_THROW then requires the right kind to
// escape it.
TEST(JsonReadFailureKinds, AreDistinctTypes)
{
    // A caller catching one kind must not catch the other.
    EXPECT_THROW(
        {
            try {
                KorvaneConfig::fromJson(Json::parse(R"({"keymap":{"layerMap":{"x":[]}}})"));
            } catch (const JsonTypeMismatchError&) {
                FAIL() << "format failure caught as type mismatch";
            }
        },
        JsonFormatError);
    EXPECT_THROW(
        {
            try {
                KorvaneConfig::fromJson(Json::parse(R"({"deviceConfig":{"idleTime":"1"}})"));
            } catch (const JsonFormatError&) {
                FAIL() << "type mismatch caught as format failure";
            }
        },
        JsonTypeMismatchError);
}

TEST(JsonReadFailureKinds, MessageNamesTheField)
{
    try {
        // The message quotes the field, lists the accepted kinds and names the JSON type found.
        // "number or null" shows that null is an accepted value for this field.
        DeviceConfig::fromJson(Json::parse(R"({"idleTime":"12000"})"));
        FAIL() << "no failure";
    } catch (const JsonTypeMismatchError& error) {
        EXPECT_STREQ(error.what(), "\"idleTime\": expected a number or null, found string");
    }
    try {
        // A format message quotes the map's name and then the offending key.
        Keymap::fromJson(Json::parse(R"({"layerMap":{"x":[]}})"));
        FAIL() << "no failure";
    } catch (const JsonFormatError& error) {
        EXPECT_STREQ(error.what(), "\"layerMap\": key is not an integer: \"x\"");
    }
}

TEST(JsonReadFailureKinds, NonObjectRootIsTypeMismatch)
{
    // A non-object value is refused at every level: the whole config as an array, a binding as
    // null, and a macro as a string.
    EXPECT_THROW(KorvaneConfig::fromJson(Json::array()), JsonTypeMismatchError);
    EXPECT_THROW(BehaviorRaw::fromJson(Json(nullptr)), JsonTypeMismatchError);
    EXPECT_THROW(MacroInfo::fromJson(Json("x")), JsonTypeMismatchError);
}

TEST(JsonReadFailureKinds, SignedLayerKeysParse)
{
    // A leading '+' is accepted and a '-' is kept, and keys come back as integers in document
    // order, so -1 comes before 2.
    const Keymap keymap = Keymap::fromJson(Json::parse(R"({"layerMap":{"-1":[],"+2":[]}})"));
    EXPECT_EQ(keymap.layerMap().keys(), (std::vector<std::int64_t>{-1, 2}));
}
