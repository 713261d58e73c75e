/*
 * Tests the update check dialog, its result view, the notice decision, the notice bar and the
 * notice listener against test doubles: a release fetcher whose requests the test answers by hand,
 * a keyboard status source the test feeds, and a launcher that only records URLs. Each test builds
 * a DialogFixture, whose provider container is overridden with these doubles and with a repository
 * that uses the fake fetcher. Opening a dialog starts a request. Answering it through the fetcher
 * has the answer read on the thread pool and the outcome posted back, so assertions come after
 * answer() or waitUntil. Buttons that a phase change adds only become visible once posted events
 * are sent, which settledButtons does.
 */
#include "keyboard/version/package_info.h"
#include "shell/update/update_check.h"
#include "shell/update/update_check_dialog.h"
#include "shell/update/update_check_repository.h"
#include "shell/update/update_check_result_view.h"
#include "shell/update/update_notice.h"
#include "shell/update/update_notice_listener.h"
#include "shell/update/url_launcher.h"
#include "state/provider_container.h"
#include "ui/progress_ring.h"
#include "update_fakes.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace korvane;
using updatetest::FakeReleaseFetcher;
using updatetest::FakeStatusSource;
using updatetest::onlineKeyboard;
using updatetest::RecordingUrlLauncher;
using updatetest::waitUntil;

namespace {

// Second line of the failure text for every failure except a time-out, as the cases below pair
// them.
const QString retryHint = QStringLiteral("時間をおいて再試行してください。");
// Second line of the failure text for a fetcher time-out and for the dialog's own time limit.
const QString timeoutHint = QStringLiteral("通信がタイムアウトしました。ネットワーク接続をご確認ください。");

// Parses the shared valid document, lets the caller edit the JSON, and dumps it again.
// ordered_json keeps the key order. With no change the valid document comes back re-serialized.
// With a change such as setting download_url, only that field differs.
std::string document(const std::function<void(nlohmann::ordered_json&)>& change = {})
{
    auto json = nlohmann::ordered_json::parse(updatetest::validDocument());
    if (change)
        change(json);
    return json.dump();
}

// Returns a placeholder such as "<no headline>" instead of dereferencing null, so a missing label
// fails the EXPECT with a readable value rather than crashing the test.
QString labelText(const QWidget& root, const char* name)
{
    auto* label = root.findChild<QLabel*>(name);
    return label ? label->text() : QString("<no %1>").arg(name);
}

// Keeps only visible buttons, so buttons hidden in the current phase, or not yet shown, are left
// out. The tests index the result by position, with Cancel first.
std::vector<QPushButton*> buttons(const QWidget& dialog)
{
    std::vector<QPushButton*> result;
    for (auto* button : dialog.findChildren<QPushButton*>())
        if (button->isVisible())
            result.push_back(button);
    return result;
}

// Holds the test doubles as shared pointers so a test can still drive them after handing them to
// the container. The container gets package info 1.0.0 build 7, the status source, the launcher
// and a repository built on the fake fetcher.
struct DialogFixture {
    DialogFixture()
        : fetcher(std::make_shared<FakeReleaseFetcher>())
        , source(std::make_shared<FakeStatusSource>())
        , launcher(std::make_shared<RecordingUrlLauncher>())
        , container(ProviderOverrides()
                        .value<PackageInfo>(std::make_shared<PackageInfo>(PackageInfo{"Korvane Tool", "1.0.0", "7"}))
                        .value<KeyboardStatusSource>(source)
                        .value<UrlLauncher>(std::static_pointer_cast<UrlLauncher>(launcher))
                        .value<UpdateCheckRepository>(std::make_shared<UpdateCheckRepository>(
                            "https://docs.korvane.example/docs/download/latest.json", fetcher)))
    {
        // The window is sized and shown so that a dialog opened over it has a visible parent. The
        // card width checks run against this window.
        window.resize(800, 600);
        window.show();
    }

    // Builds a dialog over the window from the container's UpdateCheck and the recording launcher.
    // Only the time-out tests pass a limit other than defaultTimeout.
    std::unique_ptr<UpdateCheckDialog> open(std::chrono::milliseconds timeout = UpdateCheckDialog::defaultTimeout)
    {
        auto dialog = std::make_unique<UpdateCheckDialog>(&window, container.read<UpdateCheck>(), *launcher, timeout);
        dialog->show();
        return dialog;
    }

    // The buttons on screen, once the ones added late have been shown.
    std::vector<QPushButton*> settledButtons(const QWidget& dialog)
    {
        QCoreApplication::sendPostedEvents();
        return buttons(dialog);
    }

    std::shared_ptr<FakeReleaseFetcher> fetcher;
    std::shared_ptr<FakeStatusSource> source;
    std::shared_ptr<RecordingUrlLauncher> launcher;
    // Declared after the three test doubles, so they are already constructed when the container's
    // overrides take them.
    ProviderContainer container;
    // Declared last, so it is destroyed before the container and the test doubles.
    QWidget window;
};

// While the check runs, the dialog shows a turning ring and a single non-accent Cancel button.
// Cancel rejects and hides the dialog, but the request keeps going and its answer still reaches
// the provider.
TEST(UpdateCheckDialog, WhileRunningShowsTheRingAndCancelClosesWithoutStoppingTheCheck)
{
    DialogFixture fixture;
    auto dialog = fixture.open();
    QStringList labels;
    for (auto* label : dialog->findChildren<QLabel*>())
        labels << label->text();
    EXPECT_TRUE(labels.contains("Check for Updates")) << labels.join("|").toStdString();
    EXPECT_EQ(dialog->phase(), UpdateCheckDialog::Phase::running);
    auto* ring = dialog->findChild<ProgressRing*>("progressRing");
    ASSERT_NE(ring, nullptr);
    // The ring sits in a box of fixed size, 120 by 64.
    EXPECT_EQ(ring->parentWidget()->size(), QSize(120, 64));
    EXPECT_TRUE(ring->turning());
    // The dialog lies over its window; its card keeps the dialog's width.
    EXPECT_LE(dialog->card()->maximumWidth(), 368);
    EXPECT_LE(dialog->card()->width(), 368);
    auto shown = fixture.settledButtons(*dialog);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->text(), "Cancel");
    EXPECT_FALSE(shown[0]->property("accent").toBool());
    // One request exists right after open(), before anything is answered.
    EXPECT_EQ(fixture.fetcher->requests, 1) << "the check starts with the dialog";

    QTest::mouseClick(shown[0], Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Rejected);

    // The answer arrives after the dialog closed. The provider still takes the value, so Cancel
    // only dismisses the view.
    fixture.fetcher->answer(200, document());
    EXPECT_TRUE(fixture.container.read<UpdateCheck>().value()) << "the closed dialog's check still lands";
}

// Every failure ends in the failed phase with the same first line and a hint chosen by kind. Only
// the fetcher's time-out gets timeoutHint. A 404 HTML page, a 200 document missing required
// fields, and a network error all get retryHint.
TEST(UpdateCheckDialog, FailuresShowTheirHint)
{
    struct Case {
        const char* name;
        std::function<void(FakeReleaseFetcher&)> answer;
        QString hint;
    };
    const Case cases[] = {
        {"404", [](auto& f) { f.answer(404, "missing", "text/html"); }, retryHint},
        {"broken document", [](auto& f) { f.answer(200, R"({"download_url":"x"})"); }, retryHint},
        {"request time-out", [](auto& f) { f.timeOut(); }, timeoutHint},
        {"network", [](auto& f) { f.fail(UpdateCheckError::Kind::network, "Host not found"); }, retryHint},
    };
    for (const auto& c : cases) {
        // A fresh fixture for each case, so request counts and provider state do not carry over
        // between cases.
        DialogFixture fixture;
        auto dialog = fixture.open();
        c.answer(*fixture.fetcher);
        EXPECT_EQ(dialog->phase(), UpdateCheckDialog::Phase::failed) << c.name;
        EXPECT_EQ(labelText(*dialog, "errorText"), "Failed to fetch version information.\n" + c.hint) << c.name;
        // Once the check has failed, the ring is removed from the dialog, not only stopped.
        EXPECT_EQ(dialog->findChild<ProgressRing*>("progressRing"), nullptr) << c.name;
        auto shown = fixture.settledButtons(*dialog);
        ASSERT_EQ(shown.size(), 1u) << c.name;
        EXPECT_EQ(shown[0]->text(), "Cancel");
        // In the failed phase, Cancel becomes the accent button.
        EXPECT_TRUE(shown[0]->property("accent").toBool()) << "the only way out is the accent button";
        QTest::mouseClick(shown[0], Qt::LeftButton);
        EXPECT_FALSE(dialog->isVisible());
    }
}

// With a 20 ms limit and no answer, the dialog cancels the pending request itself. The fake's
// cancel callback fails that request with a time-out, so the provider ends up holding a time-out
// error.
TEST(UpdateCheckDialog, NoAnswerInTimeShowsTheTimeOutAndEndsTheRequest)
{
    DialogFixture fixture;
    QSignalSpy changed(&fixture.container.read<UpdateCheck>(), &UpdateCheck::changed);
    auto dialog = fixture.open(std::chrono::milliseconds(20));
    // Spins the event loop so the dialog's time limit can pass. Without it the phase would stay
    // running.
    ASSERT_TRUE(waitUntil([&] { return dialog->phase() != UpdateCheckDialog::Phase::running; }));
    EXPECT_EQ(dialog->phase(), UpdateCheckDialog::Phase::failed);
    EXPECT_EQ(labelText(*dialog, "errorText"), "Failed to fetch version information.\n" + timeoutHint);

    // Nothing goes on downloading after the user was told; the provider keeps the time-out.
    EXPECT_EQ(fixture.fetcher->cancelled, 1);
    EXPECT_TRUE(fixture.fetcher->pending.empty());
    // One change only: the failure delivered by the cancelled request.
    EXPECT_EQ(changed.count(), 1);
    const auto& check = fixture.container.read<UpdateCheck>();
    EXPECT_FALSE(check.value());
    ASSERT_TRUE(check.error());
    // Rethrows to inspect the stored error. An error of another type would escape the catch and
    // fail the test.
    try {
        std::rethrow_exception(check.error());
    } catch (const UpdateCheckError& error) {
        EXPECT_TRUE(error.isTimeout());
    }
    EXPECT_EQ(dialog->phase(), UpdateCheckDialog::Phase::failed) << "the dialog has decided";
}

// The answer lands well inside the 1000 ms limit. Waiting 1100 ms lets the limit pass, and the
// succeeded phase must survive it.
TEST(UpdateCheckDialog, AnAnswerInTimeIsNotOverriddenByTheTimeOut)
{
    DialogFixture fixture;
    // The answer is read on the thread pool: the limit leaves room for that on a busy machine.
    auto dialog = fixture.open(std::chrono::milliseconds(1000));
    fixture.fetcher->answer(200, document());
    QTest::qWait(1100);
    EXPECT_EQ(dialog->phase(), UpdateCheckDialog::Phase::succeeded);
}

// The status source delivers a keyboard with appVersionLeft 0x010203 before the dialog opens, and
// the view shows it as current firmware 1.2.3. The document's tool entry is set to 1.0.0 build 7,
// equal to the package, so the headline says the version is the latest.
TEST(UpdateCheckDialog, SuccessShowsTheResultAndOpensTheDownloadPageWithoutClosing)
{
    DialogFixture fixture;
    fixture.source->deliver(onlineKeyboard(2, 0x010203));
    auto dialog = fixture.open();
    // Matches the package's 1.0.0+7. The untouched firmware entry for KORVANE_US is 1.2.3, equal
    // to the current version, so nothing is newer.
    fixture.fetcher->answer(200, document([](auto& j) {
        j["tool"]["macos"]["version"] = "1.0.0";
        j["tool"]["macos"]["build"] = 7;
    }));
    ASSERT_EQ(dialog->phase(), UpdateCheckDialog::Phase::succeeded);
    EXPECT_EQ(labelText(*dialog, "headline"), "You are using the latest version.");
    EXPECT_EQ(labelText(*dialog, "toolTitle"), "Korvane Tool");
    EXPECT_EQ(labelText(*dialog, "toolCurrent"), "Current Version: 1.0.0+7");
    EXPECT_EQ(labelText(*dialog, "toolLatest"), "Latest Version: 1.0.0+7");
    EXPECT_EQ(labelText(*dialog, "firmwareName"), "Korvane US");
    EXPECT_EQ(labelText(*dialog, "firmwareCurrent"), "Current Version: 1.2.3");
    EXPECT_EQ(labelText(*dialog, "firmwareLatest"), "Latest Version: 1.2.3");

    auto shown = fixture.settledButtons(*dialog);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->text(), "Cancel");
    EXPECT_FALSE(shown[0]->property("accent").toBool());
    EXPECT_EQ(shown[1]->text(), "Open Download Page");
    EXPECT_TRUE(shown[1]->property("accent").toBool());
    // The accent button hands the document's download_url to the launcher, and the dialog stays
    // open.
    QTest::mouseClick(shown[1], Qt::LeftButton);
    ASSERT_EQ(fixture.launcher->opened.size(), 1u);
    EXPECT_EQ(fixture.launcher->opened[0], QUrl("https://docs.korvane.example/docs/download"));
    EXPECT_TRUE(dialog->isVisible()) << "the download page leaves the dialog open";
    QTest::mouseClick(shown[0], Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
}

// The check succeeds for each of these links, a plain http URL, a file URL, a javascript scheme
// and a bare word, but clicking the download button records nothing in the launcher.
TEST(UpdateCheckDialog, ADownloadLinkThatIsNotHttpsIsNotOpened)
{
    for (const char* link : {"http://docs.korvane.example/docs/download", "file:///Applications/Calculator.app",
             "javascript:alert(1)", "korvane-tool"}) {
        DialogFixture fixture;
        auto dialog = fixture.open();
        fixture.fetcher->answer(200, document([&](auto& j) { j["download_url"] = link; }));
        ASSERT_EQ(dialog->phase(), UpdateCheckDialog::Phase::succeeded) << link;
        auto* download = dialog->findChild<QPushButton*>("downloadButton");
        ASSERT_NE(download, nullptr);
        QTest::mouseClick(download, Qt::LeftButton);
        EXPECT_TRUE(fixture.launcher->opened.empty()) << link;
    }
}

// Opened from a child widget, the dialog is parented to the child's window, and it is modal and
// shown. Rejecting it schedules its deletion.
TEST(UpdateCheckDialog, ShownOverTheWindowThroughTheProviders)
{
    DialogFixture fixture;
    auto* child = new QWidget(&fixture.window);
    QPointer<UpdateCheckDialog> dialog = showUpdateCheckDialog(child, fixture.container);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->parentWidget(), &fixture.window);
    EXPECT_TRUE(dialog->isModal());
    EXPECT_TRUE(dialog->isVisible());
    dialog->reject();
    // Runs the pending deleteLater calls, so the QPointer can see that the dialog is gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(dialog) << "the dialog deletes itself when closed";
}

// The tool's latest 1.1.0 is newer than 1.0.0+7, so that label is highlighted in highlightColor.
// The only firmware entry has no current version, so no firmware section is built. In the second
// view, the tool is equal and firmware 1.2.3+4 is newer than 1.2.3, which still gives the
// new-version headline.
TEST(UpdateCheckResultView, NewerVersionsAreHighlightedAndOfflineHasNoFirmware)
{
    const auto version = [](const char* text) { return *ParsedVersion::parse(text); };
    UpdateCheckResult result{ToolUpdate{version("1.0.0+7"), version("1.1.0"), "https://x.example"},
        {FirmwareUpdate{"Korvane JIS", std::nullopt, version("2.0.0"), "https://x.example"}}};
    UpdateCheckResultView offline(result);
    EXPECT_EQ(labelText(offline, "headline"), "A new version is available.");
    // A version parsed without a build shows as +0: 1.1.0 is shown as 1.1.0+0.
    EXPECT_EQ(labelText(offline, "toolLatest"), "Latest Version: 1.1.0+0");
    EXPECT_TRUE(offline.findChild<QLabel*>("toolLatest")->property("highlighted").toBool());
    EXPECT_EQ(offline.findChild<QLabel*>("toolLatest")->palette().color(QPalette::WindowText),
        UpdateCheckResultView::highlightColor());
    EXPECT_FALSE(offline.findChild<QLabel*>("toolCurrent")->property("highlighted").toBool());
    EXPECT_EQ(offline.findChild<QLabel*>("firmwareTitle"), nullptr);
    EXPECT_EQ(offline.findChild<FirmwareUpdateView*>(), nullptr);
    EXPECT_LE(offline.maximumWidth(), 520);

    // The result is reused. The firmware list now holds the JIS entry without a current version
    // and the US entry with one.
    result.tool.latest = version("1.0.0+7");
    result.firmware.push_back(FirmwareUpdate{"Korvane US", version("1.2.3"), version("1.2.3+4"), "https://x.example"});
    UpdateCheckResultView online(result);
    EXPECT_EQ(labelText(online, "headline"), "A new version is available.") << "the firmware is newer";
    EXPECT_FALSE(online.findChild<QLabel*>("toolLatest")->property("highlighted").toBool());
    EXPECT_EQ(labelText(online, "firmwareTitle"), "Firmware");
    // Of the two firmware entries, only the one with a current version gets a view.
    ASSERT_EQ(online.findChildren<FirmwareUpdateView*>().size(), 1) << "only entries with a current version";
    EXPECT_EQ(labelText(online, "firmwareLatest"), "Latest Version: 1.2.3+4");
    EXPECT_TRUE(online.findChild<QLabel*>("firmwareLatest")->property("highlighted").toBool());
}

// take() answers true only for the first result that has an update. An up-to-date first result
// decides as well, so no notice is shown afterwards. A failure decides nothing, so a later newer
// result can still show the notice.
TEST(UpdateNoticeDecision, OnlyTheFirstResultDecides)
{
    struct Case {
        const char* name;
        std::vector<std::function<void(FakeReleaseFetcher&)>> answers;
        std::vector<bool> shows;
    };
    const auto upToDate = [](FakeReleaseFetcher& f) {
        // The macos tool becomes 1.0.0 with build "3", which is older than the package's 1.0.0+7.
        // The firmware list is emptied, so nothing is newer.
        f.answer(200, document([](auto& j) { j["tool"]["macos"]["version"] = "1.0.0"; j["firmware"] = nlohmann::ordered_json::array(); }));
    };
    // The unchanged document has a macos tool of 1.5.0+3, which is newer than 1.0.0+7.
    const auto newer = [](FakeReleaseFetcher& f) { f.answer(200, document()); };
    // A 500 status with an empty body is a failed check.
    const auto failed = [](FakeReleaseFetcher& f) { f.answer(500, ""); };
    const Case cases[] = {
        {"newer first", {newer, newer}, {true, false}},
        {"up to date first", {upToDate, newer}, {false, false}},
        {"a failure decides nothing", {failed, newer, newer}, {false, true, false}},
    };
    for (const auto& c : cases) {
        DialogFixture fixture;
        auto& updateCheck = fixture.container.read<UpdateCheck>();
        UpdateNoticeDecision decision;
        // Before any check has finished, there is no value, so nothing is decided.
        EXPECT_FALSE(decision.take(updateCheck)) << "no value yet";
        for (std::size_t i = 0; i < c.answers.size(); ++i) {
            // Each round starts a new check, which the next line answers through the fetcher.
            updateCheck.checkWithStatus(ConnectedKeyboard{});
            c.answers[i](*fixture.fetcher);
            EXPECT_EQ(decision.take(updateCheck), c.shows[i]) << c.name << " #" << i;
        }
        // After every case the decision counts as made, even in the up-to-date case where no
        // notice was shown.
        EXPECT_TRUE(decision.updateNoticeShown()) << c.name;
    }
    // Each notice is shown for 12 seconds.
    EXPECT_EQ(UpdateNoticeDecision::displayTime, std::chrono::seconds(12));
}

// The bar shows the new-version title, and each click on Check emits checkRequested once.
TEST(UpdateNoticeBar, TitleAndCheckAction)
{
    UpdateNoticeBar bar;
    EXPECT_EQ(labelText(bar, "title"), "A new version is available.");
    auto* check = bar.findChild<QPushButton*>("checkButton");
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->text(), "Check");
    QSignalSpy requested(&bar, &UpdateNoticeBar::checkRequested);
    QTest::mouseClick(check, Qt::LeftButton);
    EXPECT_EQ(requested.count(), 1);
}

} // namespace

namespace {

// The listener picks up a result that already existed when it was built, calls the show callback
// with the bar and a 12 second display time, and never shows a second notice. The bar's Check
// button opens the update dialog over the window.
TEST(UpdateNoticeListener, ShowsTheFirstResultWithAnUpdateOnceAndItsCheckOpensTheDialog)
{
    DialogFixture fixture;
    auto& updateCheck = fixture.container.read<UpdateCheck>();
    // A result that arrived before the shell: read after the first frame.
    updateCheck.checkWithStatus(ConnectedKeyboard{});
    fixture.fetcher->answer(200, document());

    std::vector<std::pair<UpdateNoticeBar*, std::chrono::milliseconds>> shown;
    auto* listener = new UpdateNoticeListener(&fixture.window, fixture.container, [&](UpdateNoticeBar* bar, auto time) {
        shown.emplace_back(bar, time);
    });
    // The callback is not called while the listener is being constructed; it comes from a later
    // turn of the event loop.
    EXPECT_TRUE(shown.empty()) << "not within the current frame";
    ASSERT_TRUE(waitUntil([&] { return !shown.empty(); }));
    EXPECT_TRUE(listener->updateNoticeShown());
    EXPECT_EQ(shown[0].second, std::chrono::seconds(12));

    updateCheck.checkWithStatus(ConnectedKeyboard{});
    fixture.fetcher->answer(200, document());
    // A notice is shown in a posted call after the result.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(shown.size(), 1u) << "at most once in the life of the shell";

    // Clicking Check on the notice bar opens the dialog as a child of the window.
    QTest::mouseClick(shown[0].first->findChild<QPushButton*>("checkButton"), Qt::LeftButton);
    auto* dialog = fixture.window.findChild<UpdateCheckDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    // Closes the dialog so the test ends without a modal window left open.
    dialog->reject();
}

// The listener is created with the shell as its first argument, and no pointer to it is kept. The
// shell is destroyed from the changed signal, before the listener's posted call runs, and the
// callback must never run after that.
TEST(UpdateNoticeListener, NothingAfterTheShellIsGone)
{
    DialogFixture fixture;
    int shown = 0;
    auto shell = std::make_unique<QWidget>();
    new UpdateNoticeListener(shell.get(), fixture.container, [&](UpdateNoticeBar*, auto) { ++shown; });
    auto& updateCheck = fixture.container.read<UpdateCheck>();
    // The shell goes with the result, before the frame after it: the answer is read on the pool,
    // so the test cannot step in between otherwise.
    QObject::connect(&updateCheck, &UpdateCheck::changed, [&] { shell.reset(); });
    updateCheck.checkWithStatus(ConnectedKeyboard{});
    fixture.fetcher->answer(200, document());
    // The shell is reset only in the changed handler, so a live shell here means the result never
    // arrived.
    ASSERT_FALSE(shell) << "no result arrived";
    QCoreApplication::sendPostedEvents();
    // The posted call has run, but the shell was already gone, so no notice was shown.
    EXPECT_EQ(shown, 0);
}

} // namespace
