/*
 * Tests parseLatestRelease by breaking one rule at a time in the shared valid document and
 * checking the kind of UpdateCheckError it throws. For format errors the exact message is checked
 * too, while type errors are checked by kind only. Each case edits the parsed JSON through JSON
 * pointers, dumps it, and passes the text to the parser through read(), which turns the outcome
 * into an Outcome. Further tests cover which rule wins when several break, the fields the parser
 * keeps, optional fields, lenient build numbers, and text that is not JSON.
 */
#include "shell/update/latest_release_parser.h"
#include "shell/update/update_check_error.h"
#include "update_fakes.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

using namespace korvane;
using Json = nlohmann::ordered_json;
using Kind = UpdateCheckError::Kind;

namespace {

Json document()
{
    return Json::parse(updatetest::validDocument());
}

// The outcome of reading a document: the error's kind and message, or none when it passed.
struct Outcome {
    std::optional<Kind> kind;
    std::string message;
};

// Returns an empty kind when parsing passes. Exceptions of other types are not caught and
// propagate out of the test.
Outcome read(const Json& json)
{
    try {
        parseLatestRelease(json.dump());
        return {};
    } catch (const UpdateCheckError& error) {
        return {error.kind(), error.what()};
    }
}

struct BrokenCase {
    const char* name;
    std::function<void(Json&)> breakIt;
    Kind kind;
    const char* message; // empty for a type failure, whose text is not the table's
};

// Splits the pointer into parent and last token and erases that key from the parent. For example,
// /firmware/0/model erases model from the first firmware item. The parent must be an object.
void drop(Json& json, const char* pointer)
{
    const Json::json_pointer path(pointer);
    json[path.parent_pointer()].erase(path.back());
}

// Runs FailsWithItsRule once for each BrokenCase in the suite below.
class BrokenDocument : public ::testing::TestWithParam<BrokenCase> { };

// Breaks one rule in a valid document and expects that rule's error kind, plus its exact message
// for a format error.
TEST_P(BrokenDocument, FailsWithItsRule)
{
    Json json = document();
    GetParam().breakIt(json);
    const Outcome outcome = read(json);
    // An empty kind means the parser accepted the broken document.
    ASSERT_TRUE(outcome.kind) << "the document passed";
    EXPECT_EQ(*outcome.kind, GetParam().kind) << outcome.message;
    if (GetParam().kind == Kind::format) {
        EXPECT_EQ(outcome.message, GetParam().message);
    }
}

// SET assigns through a JSON pointer and DROP erases through drop(). Both yield captureless
// lambdas that fit the std::function in BrokenCase.
#define SET(pointer, value) [](Json& j) { j[Json::json_pointer(pointer)] = value; }
#define DROP(pointer) [](Json& j) { drop(j, pointer); }

// The name generator turns each case's name into its test name. gtest needs these names to be
// unique and made only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    EveryRule, BrokenDocument,
    ::testing::Values(
        BrokenCase{"DocumentIsList", [](Json& j) { j = Json::array({1}); }, Kind::format, "latest.json must be JSON object."},
        BrokenCase{"DocumentIsText", [](Json& j) { j = "latest"; }, Kind::format, "latest.json must be JSON object."},
        BrokenCase{"UpdatedAtNumber", SET("/updated_at", 20260131), Kind::type, ""},
        BrokenCase{"DownloadUrlMissing", DROP("/download_url"), Kind::format, "download_url is required."},
        BrokenCase{"DownloadUrlEmpty", SET("/download_url", ""), Kind::format, "download_url is required."},
        BrokenCase{"DownloadUrlNull", SET("/download_url", nullptr), Kind::format, "download_url is required."},
        BrokenCase{"DownloadUrlNumber", SET("/download_url", 5), Kind::type, ""},
        BrokenCase{"ToolMissing", DROP("/tool"), Kind::format, "tool object is required."},
        BrokenCase{"ToolIsList", SET("/tool", Json::array()), Kind::format, "tool object is required."},
        BrokenCase{"WindowsMissing", DROP("/tool/windows"), Kind::format, "tool.windows object is required."},
        BrokenCase{"MacosIsText", SET("/tool/macos", "1.5.0"), Kind::format, "tool.macos object is required."},
        BrokenCase{"FirmwareMissing", DROP("/firmware"), Kind::format, "firmware array is required."},
        BrokenCase{"FirmwareIsObject", SET("/firmware", Json::object()), Kind::format, "firmware array is required."},
        BrokenCase{"FirmwareItemText", SET("/firmware/1", "x"), Kind::format, "firmware item must be object."},
        BrokenCase{"FirmwareModelMissing", DROP("/firmware/0/model"), Kind::format, "firmware[].model is required."},
        BrokenCase{"FirmwareDisplayNameEmpty", SET("/firmware/1/display_name", ""), Kind::format,
            "firmware[].display_name is required."},
        BrokenCase{"FirmwareVersionMissing", DROP("/firmware/0/version"), Kind::format, "firmware[].version is required."},
        BrokenCase{"FirmwareVersionNumber", SET("/firmware/0/version", 1.2), Kind::type, ""},
        BrokenCase{"FirmwareFileNameMissing", DROP("/firmware/1/file_name"), Kind::format,
            "firmware[].file_name is required."},
        BrokenCase{"FirmwareShaEmpty", SET("/firmware/0/sha256", ""), Kind::format, "firmware[].sha256 is required."},
        BrokenCase{"WindowsVersionMissing", DROP("/tool/windows/version"), Kind::format, "tool.version is required."},
        BrokenCase{"MacosVersionEmpty", SET("/tool/macos/version", ""), Kind::format, "tool.version is required."},
        BrokenCase{"MacosVersionList", SET("/tool/macos/version", Json::array()), Kind::type, ""},
        BrokenCase{"WindowsBuildNegative", SET("/tool/windows/build", -1), Kind::format,
            "tool.build must be zero or positive."},
        BrokenCase{"MacosBuildNegativeText", SET("/tool/macos/build", " -3 "), Kind::format,
            "tool.build must be zero or positive."},
        BrokenCase{"ArchitecturesMissing", DROP("/tool/windows/architectures"), Kind::format,
            "tool.architectures object is required."},
        BrokenCase{"ArchitecturesList", SET("/tool/macos/architectures", Json::array()), Kind::format,
            "tool.architectures object is required."},
        BrokenCase{"ArchitectureEntryText", SET("/tool/windows/architectures/x64", "zip"), Kind::format,
            "architecture entry must be an object."},
        BrokenCase{"ArchitectureFileNameMissing", DROP("/tool/macos/architectures/universal/file_name"), Kind::format,
            "architecture file_name is required."},
        BrokenCase{"ArchitectureShaEmpty", SET("/tool/windows/architectures/x64/sha256", ""), Kind::format,
            "architecture sha256 is required."},
        BrokenCase{"ArchitectureShaNumber", SET("/tool/macos/architectures/universal/sha256", 7), Kind::type, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// When several rules break, the first in the readers' order decides.
TEST(LatestReleaseDocument, ChecksInTheReadersOrder)
{
    // Each case breaks two rules, and the expected message is that of the rule the parser checks
    // first.
    struct Case {
        const char* name;
        std::function<void(Json&)> breakIt;
        const char* message;
    };
    const Case cases[] = {
        {"url before tool", [](Json& j) { drop(j, "/download_url"); drop(j, "/tool"); }, "download_url is required."},
        {"tool objects before firmware array", [](Json& j) { drop(j, "/tool/macos"); drop(j, "/firmware"); },
            "tool.macos object is required."},
        {"firmware items before the tool entries",
            [](Json& j) { drop(j, "/firmware/1/sha256"); drop(j, "/tool/windows/version"); },
            "firmware[].sha256 is required."},
        {"an item's fields in the table's order",
            [](Json& j) { drop(j, "/firmware/0/sha256"); drop(j, "/firmware/0/display_name"); },
            "firmware[].display_name is required."},
        {"windows before macos",
            [](Json& j) { j["tool"]["windows"]["build"] = -2; drop(j, "/tool/macos/version"); },
            "tool.build must be zero or positive."},
        {"version before build before architectures",
            [](Json& j) { j["tool"]["macos"]["build"] = -2; drop(j, "/tool/macos/architectures"); },
            "tool.build must be zero or positive."},
    };
    for (const auto& c : cases) {
        Json json = document();
        c.breakIt(json);
        // Only the message is compared; it names the rule that was reported.
        EXPECT_EQ(read(json).message, c.message) << c.name;
    }
}

TEST(LatestReleaseDocument, ReadsTheFieldsItUses)
{
    // The valid document's macos entry is the tool the parser returns: version 1.5.0 with build
    // "3" read as 3. Firmware keeps the model's case as written and the version string unchanged,
    // as in 1.2.4+2.
    const LatestReleaseInfo info = parseLatestRelease(updatetest::validDocument());
    EXPECT_EQ(info.downloadUrl, "https://docs.korvane.example/docs/download");
    EXPECT_EQ(info.tool, (ToolRelease{"1.5.0", 3}));
    // The version and the build are joined with a plus sign.
    EXPECT_EQ(info.tool.versionString(), "1.5.0+3");
    ASSERT_EQ(info.firmware.size(), 2u);
    EXPECT_EQ(info.firmware[0], (FirmwareRelease{"KORVANE_US", "Korvane US", "1.2.3"}));
    EXPECT_EQ(info.firmware[1], (FirmwareRelease{"korvane_jis", "Korvane JIS", "1.2.4+2"}));
}

TEST(LatestReleaseDocument, OptionalFieldsMayBeAbsentOrNull)
{
    // Without schema_version, with a null updated_at and with an empty firmware list, the document
    // still passes.
    Json json = document();
    drop(json, "/schema_version");
    json["updated_at"] = nullptr;
    json["firmware"] = Json::array();
    // The message is printed only when the document fails, to show which rule it broke.
    EXPECT_FALSE(read(json).kind) << read(json).message;

    json = document();
    json["schema_version"] = Json::object(); // read and ignored, whatever it holds
    // A missing updated_at is accepted as well as a null one.
    drop(json, "/updated_at");
    EXPECT_FALSE(read(json).kind) << read(json).message;
}

// Numbers are kept as they are. Strings are trimmed and may carry a sign or a hex prefix, so "
// 0x10 " gives 16 and "+5" gives 5. Other text, floats, booleans, null and arrays give 0. Negative
// builds are format errors, as covered in the suite above.
TEST(LatestReleaseDocument, BuildNumberIsLenient)
{
    struct Case {
        Json build;
        std::int64_t expected;
    };
    const Case cases[] = {
        {12, 12},
        {"7", 7},
        {" 0x10 ", 16},
        {"+5", 5},
        {"abc", 0},
        {"", 0},
        {2.5, 0},
        {true, 0},
        {nullptr, 0},
        {Json::array({3}), 0},
    };
    for (const auto& c : cases) {
        Json json = document();
        json["tool"]["macos"]["build"] = c.build;
        EXPECT_EQ(parseLatestRelease(json.dump()).tool.build, c.expected) << c.build.dump();
    }
    Json json = document();
    drop(json, "/tool/macos/build");
    // A missing build reads as 0, and versionString then drops the build, giving "1.5.0" rather
    // than "1.5.0+0".
    EXPECT_EQ(parseLatestRelease(json.dump()).tool.build, 0);
    EXPECT_EQ(parseLatestRelease(json.dump()).tool.versionString(), "1.5.0");
}

TEST(LatestReleaseDocument, TextThatIsNoJsonIsAFormatFailure)
{
    // Empty text, broken JSON and an HTML page all fail with a format error.
    for (const char* text : {"", "{not json", "<html>404</html>"}) {
        try {
            parseLatestRelease(text);
            // Reached only when parsing did not throw.
            ADD_FAILURE() << "passed: " << text;
        } catch (const UpdateCheckError& error) {
            EXPECT_EQ(error.kind(), Kind::format) << text;
        }
    }
}

} // namespace
