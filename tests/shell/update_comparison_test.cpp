/*
 * Tests compareWithLatest, which turns a parsed release document, the running tool version string
 * and the connected keyboard status into an UpdateCheckResult. A firmware entry gets a current
 * version only when its model name matches the connected keyboard's, ignoring case, and only such
 * an entry can report an update. Tool versions are compared together with their build numbers. Any
 * version that fails to parse, running or published, throws an UpdateCheckError of the format kind
 * and fails the whole comparison.
 */
#include "shell/update/update_check_error.h"
#include "shell/update/update_comparison.h"
#include "update_fakes.h"

#include <gtest/gtest.h>

using namespace korvane;
using updatetest::onlineKeyboard;

namespace {

LatestReleaseInfo latest(std::string toolVersion, std::int64_t build, std::vector<FirmwareRelease> firmware = {})
{
    // Builds a document with a fixed download link, one tool release and the given firmware
    // entries; the link must pass into the result unchanged.
    return LatestReleaseInfo{"https://docs.korvane.example/docs/download", ToolRelease{std::move(toolVersion), build},
        std::move(firmware)};
}

std::string failureOf(const std::function<void()>& run)
{
    // Returns the UpdateCheckError message after checking that its kind is format. An empty string
    // means nothing was thrown, and any other exception type escapes and fails the test.
    try {
        run();
    } catch (const UpdateCheckError& error) {
        EXPECT_EQ(error.kind(), UpdateCheckError::Kind::format);
        return error.what();
    }
    return "";
}

TEST(UpdateComparison, ToolVersionsWithBuildNumbers)
{
    struct Case {
        const char* running;
        std::string latestVersion;
        std::int64_t latestBuild;
        bool hasUpdate;
        const char* currentText;
        const char* latestText;
    };
    // Parts compare as numbers, so 1.4.0 beats 1.3.9+99, and 1.04.0 equals 1.4.0 and is no update,
    // while the text keeps the published leading zero.
    const Case cases[] = {
        {"1.0.0+7", "1.0.0", 7, false, "1.0.0+7", "1.0.0+7"},
        // The document without a build reads +0, which orders before the running +7.
        {"1.0.0+7", "1.0.0", 0, false, "1.0.0+7", "1.0.0+0"},
        {"1.0.0+7", "1.0.0", 8, true, "1.0.0+7", "1.0.0+8"},
        {"1.0.0+7", "1.0.1", 0, true, "1.0.0+7", "1.0.1+0"},
        {"1.4.0", "1.3.9", 99, false, "1.4.0+0", "1.3.9+99"},
        {"1.4.0", "1.04.0", 0, false, "1.4.0+0", "1.04.0+0"},
    };
    for (const auto& c : cases) {
        const UpdateCheckResult result = compareWithLatest(latest(c.latestVersion, c.latestBuild), c.running, {});
        EXPECT_EQ(result.tool.hasUpdate(), c.hasUpdate) << c.running << " vs " << c.latestVersion;
        EXPECT_EQ(result.hasUpdate(), c.hasUpdate);
        EXPECT_EQ(result.tool.current.fullText(), c.currentText);
        EXPECT_EQ(result.tool.latest.fullText(), c.latestText);
        EXPECT_EQ(result.tool.downloadUrl, "https://docs.korvane.example/docs/download");
    }
}

TEST(UpdateComparison, FirmwareOfTheConnectedModelOnlyIgnoringCase)
{
    // Two entries name the connected model in different case, and both get a current version;
    // connectedFirmware points at the first of them.
    const auto document = latest("1.0.0", 0,
        {{"KORVANE_US", "Korvane US", "1.2.4"}, {"korvane_jis", "Korvane JIS", "1.3.0"},
            {"Korvane_Us", "Korvane US (beta)", "2.0.0"}});
    const UpdateCheckResult result = compareWithLatest(document, "1.0.0", onlineKeyboard(2, 0x010203, "KORVANE_US"));
    ASSERT_EQ(result.firmware.size(), 3u);
    ASSERT_TRUE(result.firmware[0].current);
    EXPECT_EQ(result.firmware[0].current->fullText(), "1.2.3+0");
    EXPECT_TRUE(result.firmware[0].hasUpdate());
    EXPECT_FALSE(result.firmware[1].current);
    EXPECT_FALSE(result.firmware[1].hasUpdate()) << "another model's newer firmware is no update";
    ASSERT_TRUE(result.firmware[2].current);
    EXPECT_EQ(result.connectedFirmware(), &result.firmware[0]);
    EXPECT_EQ(result.firmware[1].displayName, "Korvane JIS");
    EXPECT_EQ(result.firmware[1].latest.fullText(), "1.3.0+0");
    EXPECT_TRUE(result.hasUpdate());
}

TEST(UpdateComparison, OfflineComparesOnlyTheTool)
{
    // Offline, no entry gets a current version, so even 9.0.0 firmware is no update and only the
    // equal tool versions decide.
    const auto document = latest("1.0.0", 0, {{"KORVANE_US", "Korvane US", "9.0.0"}, {"KORVANE_JIS", "Korvane JIS", "9.0.0"}});
    const UpdateCheckResult result = compareWithLatest(document, "1.0.0", ConnectedKeyboard{});
    ASSERT_EQ(result.firmware.size(), 2u);
    EXPECT_FALSE(result.firmware[0].current);
    EXPECT_FALSE(result.firmware[1].current);
    EXPECT_EQ(result.connectedFirmware(), nullptr);
    EXPECT_FALSE(result.hasUpdate());
}

TEST(UpdateComparison, FirmwareVersionsAsTheKeyboardReportsThem)
{
    struct Case {
        std::int64_t appVersionLeft;
        const char* published;
        const char* currentText;
        bool hasUpdate;
    };
    // The left version is packed one byte per part, so 0x010203 reads as 1.2.3 and 0x000A00 as
    // 0.10.0, which is newer than 0.9.255.
    const Case cases[] = {
        {0x010203, "1.2.3", "1.2.3", false},
        // The build suffix counts here, unlike the status card's packed comparison.
        {0x010203, "1.2.3+4", "1.2.3", true},
        {0x010203, "1.2.2+99", "1.2.3", false},
        {0x000A00, "0.9.255", "0.10.0", false},
        // No left version reported: 255.255.255, newer than anything published.
        {0xFFFFFFFF, "9.9.9", "255.255.255", false},
    };
    for (const auto& c : cases) {
        const auto document = latest("1.0.0", 0, {{"KORVANE_JIS", "Korvane JIS", c.published}});
        const UpdateCheckResult result = compareWithLatest(document, "1.0.0", onlineKeyboard(1, c.appVersionLeft, "KORVANE_JIS"));
        ASSERT_TRUE(result.firmware[0].current);
        EXPECT_EQ(result.firmware[0].current->displayText(), c.currentText);
        EXPECT_EQ(result.firmware[0].hasUpdate(), c.hasUpdate) << c.published;
    }
}

TEST(UpdateComparison, AModelWithoutNameMatchesNoEntry)
{
    const auto document = latest("1.0.0", 0, {{"KORVANE_US", "Korvane US", "1.2.4"}});
    // An empty model name matches nothing, so the entry gets no current version.
    const UpdateCheckResult result = compareWithLatest(document, "1.0.0", onlineKeyboard(9, 0x010203, ""));
    EXPECT_FALSE(result.firmware[0].current);
}

TEST(UpdateComparison, VersionsThatDoNotParseFailTheWholeCheck)
{
    const auto good = latest("1.0.0", 0, {{"KORVANE_US", "Korvane US", "1.2.4"}});
    EXPECT_EQ(failureOf([&] { compareWithLatest(good, "dev", {}); }), "Current tool version is invalid.");
    EXPECT_EQ(failureOf([&] { compareWithLatest(good, "", {}); }), "Current tool version is invalid.");
    EXPECT_EQ(failureOf([&] { compareWithLatest(latest("1.x.0", 0), "1.0.0", {}); }), "Latest tool version is invalid.");
    // A part above 255 fails like a non-number. The message says which side failed, and a firmware
    // failure also quotes the published text.
    EXPECT_EQ(failureOf([&] { compareWithLatest(latest("1.0.256", 0), "1.0.0", {}); }), "Latest tool version is invalid.");
    // One broken entry, even of another model and while offline, fails everything.
    const auto broken = latest("1.0.0", 0, {{"KORVANE_US", "Korvane US", "1.2.4"}, {"KORVANE_JIS", "Korvane JIS", "1.2"}});
    EXPECT_EQ(failureOf([&] { compareWithLatest(broken, "1.0.0", {}); }), "Latest firmware version is invalid: 1.2");
}

} // namespace
