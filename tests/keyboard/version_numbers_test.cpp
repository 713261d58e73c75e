/*
 * Checks the version helpers. toolVersionNumber packs an "a.b.c" text into one integer with one
 * byte per part, and formatPackedVersion turns the three low bytes back into text. ParsedVersion
 * adds an optional "+build" suffix, orders versions, and produces three texts. PackageInfoUtility
 * joins version and build number, PackageInfo::fromApplication says where they come from, and
 * productModelName maps model codes to names. Gtest parameterised suites run tables of texts
 * through the two parsers.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QVariant>

#include "keyboard/version/package_info_utility.h"
#include "keyboard/version/parsed_version.h"
#include "keyboard/version/tool_version_number.h"

using namespace korvane;

namespace {

// A text and the packed number it must give, or nullopt when it must be refused.
struct NumberCase {
    const char* text;
    std::optional<std::int64_t> expected;
};

class ToolVersionNumberTest : public ::testing::TestWithParam<NumberCase> { };

TEST_P(ToolVersionNumberTest, parsesOrRejects)
{
    EXPECT_EQ(toolVersionNumber(GetParam().text), GetParam().expected) << GetParam().text;
}

// Each part becomes one byte, so "1.2.3" gives 0x010203. Spaces at either end, a leading '+',
// leading zeros and a "0x" hex part are accepted: "1.0x10.3" gives 0x011003. Two or four parts, a
// part above 255, '-', an empty part, letters, trailing junk and a part too large for 64 bits are
// refused.
INSTANTIATE_TEST_SUITE_P(Table, ToolVersionNumberTest,
    ::testing::Values(NumberCase{"1.2.3", 0x010203}, NumberCase{" 1.2.3", 0x010203},
        NumberCase{"1.2.3 ", 0x010203}, NumberCase{"0.0.0", 0},
        NumberCase{"255.255.255", 0xFFFFFF}, NumberCase{"1.0x10.3", 0x011003},
        NumberCase{"+1.2.3", 0x010203}, NumberCase{"1.02.3", 0x010203},
        NumberCase{"1.2", std::nullopt}, NumberCase{"1.2.3.4", std::nullopt},
        NumberCase{"256.0.0", std::nullopt}, NumberCase{"-1.2.3", std::nullopt},
        NumberCase{"1..3", std::nullopt}, NumberCase{"a.b.c", std::nullopt},
        NumberCase{"", std::nullopt}, NumberCase{"1.2.3x", std::nullopt},
        NumberCase{"1.2.99999999999999999999", std::nullopt}));

// Only the low 24 bits are used: the top byte of 0xFFFFFFFF is dropped, which leaves
// "255.255.255".
TEST(FormatPackedVersion, givesThreeLowBytes)
{
    EXPECT_EQ(formatPackedVersion(0x010203), "1.2.3");
    EXPECT_EQ(formatPackedVersion(0xFFFFFFFF), "255.255.255");
    EXPECT_EQ(formatPackedVersion(0), "0.0.0");
}

// When valid is false, packed and build are not looked at.
struct ParseCase {
    const char* text;
    bool valid;
    std::int64_t packed;
    std::int64_t build;
};

class ParsedVersionParseTest : public ::testing::TestWithParam<ParseCase> { };

TEST_P(ParsedVersionParseTest, parsesOrRejects)
{
    const auto& c = GetParam();
    auto parsed = ParsedVersion::parse(c.text);
    ASSERT_EQ(parsed.has_value(), c.valid) << c.text;
    if (!parsed)
        return;
    EXPECT_EQ(parsed->packed(), c.packed);
    EXPECT_EQ(parsed->build(), c.build);
}

// Spaces are allowed around the core, the '+' and the build. A '+' needs exactly one non-negative
// decimal number after it, no suffix means build 0, and a two-part core is refused.
INSTANTIATE_TEST_SUITE_P(Table, ParsedVersionParseTest,
    ::testing::Values(ParseCase{"1.2.3+4", true, 0x010203, 4}, ParseCase{"1.2.3", true, 0x010203, 0},
        ParseCase{" 1.2.3 + 7 ", true, 0x010203, 7},
        ParseCase{"1.2.3+", false, 0, 0}, ParseCase{"1.2.3+x", false, 0, 0},
        ParseCase{"1.2.3+4+5", false, 0, 0}, ParseCase{"1.2.3+-1", false, 0, 0},
        ParseCase{"", false, 0, 0}, ParseCase{"   ", false, 0, 0},
        ParseCase{"1.2+4", false, 0, 0}));

// The packed core decides first and the build only breaks ties, so 1.2.4 is above 1.2.3+99.
// Leading zeros and a missing build compare equal to their plain forms.
TEST(ParsedVersion, ordersByPackedThenBuild)
{
    auto v = [](const char* text) { return *ParsedVersion::parse(text); };
    EXPECT_GT(v("1.2.3+5"), v("1.2.3+4"));
    EXPECT_GT(v("1.2.4"), v("1.2.3+99"));
    EXPECT_EQ(v("1.2.3"), v("1.2.3+0"));
    EXPECT_EQ(v("1.02.3"), v("1.2.3"));
    EXPECT_NE(v("1.2.3"), v("1.2.3+1"));
}

// coreText keeps the leading zero as written, and fullText always adds "+build", even for 0.
// displayText leaves out a build of 0 but shows a build of 8.
TEST(ParsedVersion, textsShowTheBuildOnlyWhenThereIsOne)
{
    auto plain = *ParsedVersion::parse("1.02.3");
    EXPECT_EQ(plain.coreText(), "1.02.3");
    EXPECT_EQ(plain.fullText(), "1.02.3+0");
    EXPECT_EQ(plain.displayText(), "1.02.3");
    auto built = *ParsedVersion::parse("1.2.3+8");
    EXPECT_EQ(built.fullText(), "1.2.3+8");
    EXPECT_EQ(built.displayText(), "1.2.3+8");
}

TEST(PackageInfoUtility, versionStringAddsTheBuildNumber)
{
    // An empty build number leaves the version text unchanged.
    EXPECT_EQ(PackageInfoUtility(PackageInfo{"Korvane Tool", "1.2.0", "17"}).versionString(), "1.2.0+17");
    EXPECT_EQ(PackageInfoUtility(PackageInfo{"Korvane Tool", "1.2.0", ""}).versionString(), "1.2.0");
}

TEST(PackageInfoUtility, versionNumberIsZeroForAnUnparsableVersion)
{
    EXPECT_EQ(PackageInfoUtility(PackageInfo{"x", "1.2.0", "17"}).versionNumber(), 0x010200);
    // "1.2" does not have three parts, so versionNumber gives 0 instead of a packed value.
    EXPECT_EQ(PackageInfoUtility(PackageInfo{"x", "1.2", "17"}).versionNumber(), 0);
}

TEST(PackageInfo, fromApplicationPrefersTheApplicationObject)
{
    // Application name, version and the buildNumber property are global to the process, so they
    // are saved and put back right after the call, before any check.
    const QString oldName = QCoreApplication::applicationName();
    const QString oldVersion = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationName("Named");
    QCoreApplication::setApplicationVersion("3.4.5");
    // The build number is read from a dynamic property named "buildNumber" on the application
    // object.
    qApp->setProperty("buildNumber", "42");
    auto info = PackageInfo::fromApplication();
    QCoreApplication::setApplicationName(oldName);
    QCoreApplication::setApplicationVersion(oldVersion);
    qApp->setProperty("buildNumber", QVariant());
    EXPECT_EQ(info, (PackageInfo{"Named", "3.4.5", "42"}));
    EXPECT_EQ(info.toString(), "PackageInfo(appName: Named, version: 3.4.5, buildNumber: 42)");
}

TEST(PackageInfo, fromApplicationFallsBackToTheBuildValues)
{
    const QString oldVersion = QCoreApplication::applicationVersion();
    // An empty application version makes fromApplication use the values built into the program.
    QCoreApplication::setApplicationVersion("");
    auto info = PackageInfo::fromApplication();
    QCoreApplication::setApplicationVersion(oldVersion);
    // The project version from the build, a proper three-part number.
    EXPECT_TRUE(toolVersionNumber(info.version).has_value()) << info.version;
    EXPECT_FALSE(info.appName.empty());
}

} // namespace

#include "files_fixtures.h"
#include "keyboard/version/product_model_name.h"

namespace {

TEST(ProductModelName, namesTheModelOfAProductCode)
{
    // Codes 2 and 1 name the two models; -1 and 3, which match neither, give an empty name.
    opstest::ensureKeyboardModels();
    EXPECT_EQ(productModelName(2), "KORVANE_US");
    EXPECT_EQ(productModelName(1), "KORVANE_JIS");
    EXPECT_EQ(productModelName(-1), "");
    EXPECT_EQ(productModelName(3), "");
}

} // namespace
