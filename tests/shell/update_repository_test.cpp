/*
 * Tests UpdateCheckRepository against FakeReleaseFetcher, which keeps each request in pending
 * until the test answers it, times it out or fails it. Every outcome is therefore driven by hand.
 * RepositoryFixture builds the repository with a 25 ms timeout, and fetch() records which callback
 * ran and how often. The tests cover the built address, the refusal of non-https addresses before
 * any request, the reading of a valid document, one logged line per failure with the address, and
 * decoding of the body by its content type. A last test checks NetworkReleaseFetcher::mayFollow,
 * which decides which redirect targets are followed.
 */
#include "shell/update/response_body_text.h"
#include "shell/update/update_check_error.h"
#include "shell/update/update_check_repository.h"
#include "update_fakes.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

using namespace korvane;
using updatetest::FakeReleaseFetcher;
using Level = AppLogger::Level;

namespace {

// The fake fetcher never contacts this address; the failure test compares the logged message
// against it.
const QString address = "https://docs.korvane.example/docs/download/latest.json";

struct Outcome {
    std::optional<LatestReleaseInfo> info;
    std::optional<UpdateCheckError> error;
    // calls counts both callbacks together, so any value above 1 means the repository answered
    // more than once.
    int calls = 0;
};

struct RepositoryFixture {
    // The success test checks that the 25 ms timeout reaches the fetcher unchanged.
    explicit RepositoryFixture(QString at = address)
        : fetcher(std::make_shared<FakeReleaseFetcher>())
        , repository(std::move(at), fetcher, std::chrono::milliseconds(25))
    {
    }

    void fetch()
    {
        repository.fetchLatestRelease(
            [this](const LatestReleaseInfo& info) {
                outcome.info = info;
                ++outcome.calls;
            },
            [this](std::exception_ptr error) {
                ++outcome.calls;
                outcome.error = updatetest::updateCheckError(error);
            });
    }

    // fetcher is declared before repository, so it is already constructed when the repository's
    // initializer reads it; swapping the two would hand the repository an empty pointer.
    std::shared_ptr<FakeReleaseFetcher> fetcher;
    UpdateCheckRepository repository;
    Outcome outcome;
};

// The address must use https, end in the document path, and join the site and path without a
// doubled slash.
TEST(UpdateCheckRepository, AddressIsTheBuildsSiteAndTheDocumentPath)
{
    const QString built = UpdateCheckRepository::buildAddress();
    EXPECT_TRUE(built.startsWith("https://")) << built.toStdString();
    EXPECT_TRUE(built.endsWith("/docs/download/latest.json")) << built.toStdString();
    // A doubled slash would appear if a site ending in "/" were joined to a path that starts with
    // one.
    EXPECT_FALSE(built.contains("//docs/")) << built.toStdString();
    EXPECT_EQ(UpdateCheckRepository::defaultTimeout, std::chrono::seconds(10));
}

TEST(UpdateCheckRepository, RefusesAnAddressThatIsNoHttpsUrlBeforeAnyRequest)
{
    // Every bad address, including a bare scheme and an empty string, must fail as a format error
    // with no request and no error line.
    for (const char* bad : {"http://docs.korvane.example/docs/download/latest.json", "ftp://docs.korvane.example/x",
             "file:///etc/passwd", "https://", "not a url", ""}) {
        // Reinstalled per case so each case's log check sees only its own lines.
        auto& log = testsupport::LogCapture::install();
        RepositoryFixture fixture(bad);
        fixture.fetch();
        EXPECT_EQ(fixture.fetcher->requests, 0) << bad;
        ASSERT_TRUE(fixture.outcome.error) << bad;
        EXPECT_EQ(fixture.outcome.error->kind(), UpdateCheckError::Kind::format);
        EXPECT_STREQ(fixture.outcome.error->what(), "UPDATE_CHECK_URL is invalid.");
        EXPECT_TRUE(log.lines(Level::error).empty()) << "an invalid address is not logged";
    }
}

TEST(UpdateCheckRepository, ReadsTheDocumentOfASuccessfulAnswer)
{
    auto& log = testsupport::LogCapture::install();
    RepositoryFixture fixture;
    fixture.fetch();
    // The request stays pending until the test answers it, so no callback has run yet.
    ASSERT_EQ(fixture.fetcher->pending.size(), 1u);
    EXPECT_EQ(fixture.fetcher->pending.front().url, QUrl(address));
    EXPECT_EQ(fixture.fetcher->pending.front().timeout, std::chrono::milliseconds(25));
    EXPECT_EQ(fixture.outcome.calls, 0) << "nothing before the answer";

    // A 204 that carries a body still counts as success, and the document is read.
    fixture.fetcher->answer(204, updatetest::validDocument());
    EXPECT_EQ(fixture.outcome.calls, 1);
    ASSERT_TRUE(fixture.outcome.info);
    EXPECT_EQ(fixture.outcome.info->tool.version, "1.5.0");
    const auto debug = log.lines(Level::debug);
    ASSERT_EQ(debug.size(), 1u);
    // The raw body is logged once, at debug level.
    EXPECT_EQ(debug[0].message, "latest.json response body: " + updatetest::validDocument());
    EXPECT_TRUE(log.lines(Level::error).empty());
}

TEST(UpdateCheckRepository, EveryFailureIsLoggedWithTheAddressAndPassedOnUnchanged)
{
    struct Case {
        const char* name;
        std::function<void(FakeReleaseFetcher&)> answer;
        UpdateCheckError::Kind kind;
        const char* message;
    };
    // The 302 case shows a redirect status that reaches the repository is reported as a status
    // failure.
    const Case cases[] = {
        {"404", [](auto& f) { f.answer(404, "<html>missing</html>", "text/html"); }, UpdateCheckError::Kind::status,
            "Failed to fetch latest release info: 404"},
        {"302 not followed", [](auto& f) { f.answer(302, ""); }, UpdateCheckError::Kind::status,
            "Failed to fetch latest release info: 302"},
        {"broken document", [](auto& f) { f.answer(200, R"({"download_url": ""})"); }, UpdateCheckError::Kind::format,
            "download_url is required."},
        {"time-out", [](auto& f) { f.timeOut(); }, UpdateCheckError::Kind::timeout, "Operation canceled"},
        {"network", [](auto& f) { f.fail(UpdateCheckError::Kind::network, "Host not found"); },
            UpdateCheckError::Kind::network, "Host not found"},
    };
    // Each case gets a fresh log and fixture; the error must arrive with its kind and text
    // unchanged, and one error line must carry the address and that same text.
    for (const auto& c : cases) {
        auto& log = testsupport::LogCapture::install();
        RepositoryFixture fixture;
        fixture.fetch();
        c.answer(*fixture.fetcher);
        EXPECT_EQ(fixture.outcome.calls, 1) << c.name;
        ASSERT_TRUE(fixture.outcome.error) << c.name;
        EXPECT_EQ(fixture.outcome.error->kind(), c.kind) << c.name;
        EXPECT_STREQ(fixture.outcome.error->what(), c.message) << c.name;
        const auto errors = log.lines(Level::error);
        ASSERT_EQ(errors.size(), 1u) << c.name;
        EXPECT_EQ(errors[0].message, "Failed to fetch latest.json from: " + address.toStdString()) << c.name;
        EXPECT_EQ(errors[0].error, c.message) << c.name;
    }
}

// In these cases, UTF-8 is used for a charset naming UTF-8 or for a JSON type with no charset,
// whatever its case or trailing space; every other type, including none, decodes as ISO-8859-1.
TEST(ResponseBodyText, DecodesByTheContentType)
{
    const QByteArray utf8 = QString::fromUtf8("caf\u00e9").toUtf8(); // "café", é as two bytes
    const QString asUtf8 = QString::fromUtf8("caf\u00e9");
    // The Latin-1 reading turns the two bytes of é into two characters.
    const QString asLatin1 = QString::fromLatin1(utf8);
    struct Case {
        const char* contentType;
        QString expected;
    };
    const Case cases[] = {
        {"application/json", asUtf8},
        {"Application/JSON ", asUtf8},
        {"application/json; charset=utf-8", asUtf8},
        {"text/plain; charset=UTF8", asUtf8},
        {"text/plain; charset=\"utf-8\"", asUtf8},
        {"application/json; charset=ISO-8859-1", asLatin1},
        {"application/json; charset=latin1", asLatin1},
        {"application/json; charset=us-ascii", asLatin1},
        {"application/json; charset=windows-1252", asLatin1},
        {"text/plain", asLatin1},
        {"", asLatin1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(responseBodyText(utf8, c.contentType), c.expected) << c.contentType;
}

TEST(UpdateCheckRepository, ALatin1AnswerIsReadAsLatin1)
{
    RepositoryFixture fixture;
    fixture.fetch();
    std::string document = updatetest::validDocument();
    const std::string utf8Name = "Korvane US \xc3\xa9";
    // 11 is the length of the matched text including its closing quote, so the quote is put back
    // after the UTF-8 é.
    document.replace(document.find("Korvane US\""), 11, utf8Name + "\"");
    // text/plain without a charset makes the body decode as ISO-8859-1.
    fixture.fetcher->answer(200, document, "text/plain");
    ASSERT_TRUE(fixture.outcome.info);
    // The two bytes of é read as two ISO-8859-1 characters, each written back as UTF-8.
    EXPECT_EQ(fixture.outcome.info->firmware[0].displayName, "Korvane US \xc3\x83\xc2\xa9");
}

} // namespace

#include "network/network_release_fetcher.h"

namespace {

// Only an absolute https URL with a host is followed, and the scheme is matched in any case.
TEST(NetworkReleaseFetcher, FollowsRedirectsOnlyToHttps)
{
    struct Case {
        const char* target;
        bool follows;
    };
    const Case cases[] = {
        {"https://cdn.korvane.example/latest.json", true},
        {"HTTPS://cdn.korvane.example/latest.json", true},
        {"http://cdn.korvane.example/latest.json", false},
        {"ftp://cdn.korvane.example/latest.json", false},
        {"file:///tmp/latest.json", false},
        {"https:///latest.json", false},
        {"/docs/download/other.json", false}, // unresolved relative target
    };
    for (const auto& c : cases)
        EXPECT_EQ(NetworkReleaseFetcher::mayFollow(QUrl(c.target)), c.follows) << c.target;
}

} // namespace
