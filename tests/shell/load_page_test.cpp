/*
 * Drives the load page against the simulated keyboard and checks what it shows. Each fixture test
 * builds a provider container over in-memory preferences, a fake release fetcher, dialogs that
 * always close and the simulator, then shows a ConfigLoadPage. It then waits on the event loop
 * until the status card, unit chips, info bars and load choices reflect the simulator's answer.
 * Tests using HeldPoll hand the page a status stream whose poll blocks until the test opens it, so
 * the page can be inspected before its first status and compared after it. The tests without a
 * fixture at the end check UnitStatusChip's value functions and buildKeyboardInfoBars over tables
 * of cases.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <cerrno>
#include <chrono>
#include <thread>

#include "i18n/translation_registry.h"
#include "i18n/translations.h"
#include "keyboard/online/online_status_stream.h"
#include "keyboard/online/session_status_notifier.h"
#include "keyboard/operations/app_async_operation_controller.h"
#include "keyboard/operations/editor_sync_handler.h"
#include "keyboard/operations/keyboard_repository_provider.h"
#include "keyboard/files/file_dialogs.h"
#include "keyboard/hid/hid_keyboard_service.h"
#include "keyboard/version/package_info.h"
#include "model/behavior/behavior.h"
#include "model/keyboard_error.h"
#include "model/profile/keyboard_model.h"
#include "shell/load_page/config_load_choices.h"
#include "shell/load_page/config_load_page.h"
#include "shell/load_page/connection_status_card.h"
#include "shell/load_page/keyboard_info_bars.h"
#include "shell/load_page/keyboard_status_view.h"
#include "shell/load_page/online_status_keyboard_source.h"
#include "shell/load_page/unit_status_chip.h"
#include "shell/load_page/width_switch.h"
#include "shell/update/update_check_repository.h"
#include "shell/update/update_check_result.h"
#include "shell/update/url_launcher.h"
#include "simulator.h"
#include "state/korvane_config_notifier.h"
#include "state/layers_editor.h"
#include "state/provider_container.h"
#include "state/settings/in_memory_preference_store.h"
#include "ui/content_dialog.h"
#include "ui/status_chip.h"
#include "ui/ui_theme.h"
#include "update_fakes.h"

#include <QLabel>
#include <QScrollBar>
#include <QToolButton>
#include <QPointer>
#include <QToolButton>

#include <future>

using namespace korvane;
using keyboard_sim::Simulator;
using updatetest::waitUntil;

namespace {

// Every open dialog is closed without a choice; counts how often it was shown.
class ClosedFileDialogs final : public FileDialogs {
public:
    // Returns a future that is already finished and holds an empty optional, so a caller sees a
    // cancelled dialog without any event-loop turn; unlike opening, saving is not counted.
    QFuture<std::optional<QString>> chooseSaveLocation(const FileTypeGroup&, const QString&) override
    {
        return QtFuture::makeReadyFuture(std::optional<QString>());
    }
    QFuture<std::optional<QString>> chooseFileToOpen(const FileTypeGroup&) override
    {
        // Counted before answering, so a test can tell that the page reached the open dialog even
        // though nothing was chosen.
        ++opens;
        return QtFuture::makeReadyFuture(std::optional<QString>());
    }
    // Number of chooseFileToOpen calls on this object; it is never reset, and each test gets a
    // fresh fixture and so a fresh object.
    int opens = 0;
};

// Refuses every URL by returning false, so no link the page or update check tries to open leaves
// the test.
class NoUrls final : public UrlLauncher {
public:
    bool open(const QUrl&) override { return false; }
};

// The load page over the whole application state and the simulated keyboard.
class LoadPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The model list is filled before any page exists, so the simulator's model can be
        // resolved to a name such as the one the first test expects.
        keyboardModelList().fill();
        Simulator::instance().reset({keyboard_sim::Model::us});
    }
    void TearDown() override
    {
        // The page is built over the container, so it is destroyed first. Then scripted dialog
        // answers are dropped and the simulator is put back to one US keyboard for the next test.
        page.reset();
        container.reset();
        DialogScript::clear();
        Simulator::instance().reset({keyboard_sim::Model::us});
    }

    // `stream` stands in for the simulator's poll; then the page is shown without waiting for it.
    void build(int width = 800, std::shared_ptr<OnlineStatusStream> stream = nullptr)
    {
        // Only a test-supplied stream is overridden; without one, the container makes its own
        // stream, which polls the simulator.
        ProviderOverrides streamOverride;
        if (stream)
            streamOverride.value<OnlineStatusStream>(stream);
        // Each value<T> registers one shared instance and each factory<T> a builder taking the
        // container. The dialogs and fetcher are fixture members, so tests can read their counters
        // after the page has used them.
        container = std::make_unique<ProviderContainer>(std::move(
            streamOverride
                .value<PreferenceStore>(std::make_shared<InMemoryPreferenceStore>())
                .value<PackageInfo>(std::make_shared<PackageInfo>(PackageInfo{"Korvane Tool", "1.0.0", "1"}))
                .value<UrlLauncher>(std::make_shared<NoUrls>())
                .value<FileDialogs>(dialogs)
                .factory<KeyboardStatusSource>([](ProviderContainer& c) { return new OnlineStatusKeyboardSource(c); })
                .value<UpdateCheckRepository>(std::make_shared<UpdateCheckRepository>(
                    "https://docs.korvane.example/docs/download/latest.json", fetcher))
                .factory<KeyboardRepositoryProvider>([](ProviderContainer& c) {
                    return new KeyboardRepositoryProvider(c.read<HidKeyboardService>(),
                        StorageWait{std::chrono::milliseconds(1), 50});
                })));
        // Reading EditorSyncHandler here makes the container build it before the page is made.
        container->read<EditorSyncHandler>();
        page = std::make_unique<ConfigLoadPage>(*container);
        page->resize(width, 700);
        page->show();
        // A held stream has not answered yet and the caller wants the page in that state, so build
        // returns at once.
        if (stream)
            return;
        // Otherwise build waits for the real stream's first answer and delivers the events it
        // posted, so the test starts on an updated page. A failing ASSERT here returns from build
        // only, not from the test.
        ASSERT_TRUE(waitUntil([&] { return container->read<OnlineStatusStream>().latest().has_value(); }));
        QCoreApplication::sendPostedEvents();
    }

    // Dereferences without a check, so it is only valid after build.
    ConnectionStatusCard& card() { return *page->statusCard(); }
    // The chip of the layout shown now (both layouts are built).
    UnitStatusChip* chip(const char* name)
    {
        // Both layouts exist, so the search starts at the switch's current child; searching the
        // whole page could return the hidden layout's chip. Returns null before the switch exists.
        auto* chips = page->findChild<WidthSwitch*>("unitChips");
        return chips ? chips->child()->findChild<UnitStatusChip*>(name) : nullptr;
    }
    QString labelIn(QWidget* parent, const char* name)
    {
        auto* label = parent ? parent->findChild<QLabel*>(name) : nullptr;
        return label ? label->text() : QString("<none>");
    }
    std::vector<QString> infoBarTitles()
    {
        std::vector<QString> titles;
        // Titles come in the order findChildren returns the bars.
        for (auto* bar : page->findChildren<LoadPageInfoBar*>())
            titles.push_back(bar->title());
        return titles;
    }

    // Created with the fixture, before build, so the very instances handed to the container stay
    // reachable from the test.
    std::shared_ptr<ClosedFileDialogs> dialogs = std::make_shared<ClosedFileDialogs>();
    std::shared_ptr<updatetest::FakeReleaseFetcher> fetcher = std::make_shared<updatetest::FakeReleaseFetcher>();
    std::unique_ptr<ProviderContainer> container;
    std::unique_ptr<ConfigLoadPage> page;
};

TEST_F(LoadPageTest, connectedKeyboardShowsOnlineBothBatteriesAndFirmwareFromTheSimulator)
{
    // Left battery 63 keeps the accent colour; right battery 15 falls in the band of 10 to 19,
    // which the table test below gives the same colour as the expectation here.
    Simulator::instance().keyboard(0).batteryLeft = 63;
    Simulator::instance().keyboard(0).batteryRight = 15;
    // 0x010203 on both units gives "1.2.3" in each tooltip, and equal versions raise no info bar.
    Simulator::instance().keyboard(0).appVersionLeft = 0x010203;
    Simulator::instance().keyboard(0).appVersionRight = 0x010203;
    build();

    // Waits on the chip's label because the chip may update in a later turn than the one build
    // waited for.
    ASSERT_TRUE(waitUntil([&] { return card().onlineChip()->label() == "Online"; }));
    EXPECT_EQ(card().onlineChip()->color(), QColor(0x10, 0x7c, 0x10));
    // Nothing has been loaded or edited, so the card has no Edited chip.
    EXPECT_EQ(card().editedChip(), nullptr);
    EXPECT_EQ(card().statusView()->outcome(), "connected");
    EXPECT_EQ(labelIn(page.get(), "modelName"), "KORVANE_US");

    UnitStatusChip* left = chip("leftUnitChip");
    UnitStatusChip* right = chip("rightUnitChip");
    ASSERT_TRUE(left && right);
    EXPECT_EQ(labelIn(left, "batteryText"), "63");
    EXPECT_EQ(labelIn(right, "batteryText"), "15");
    EXPECT_EQ(left->color(), UiTheme::current().accent());
    EXPECT_EQ(right->color(), QColor(0xe8, 0x11, 0x23));
    EXPECT_EQ(left->position(), SplitCardSide::left);
    EXPECT_EQ(right->position(), SplitCardSide::right);
    EXPECT_EQ(left->versionTooltip(), "The firmware version of the left unit is 1.2.3 .");
    EXPECT_EQ(right->versionTooltip(), "The firmware version of the right unit is 1.2.3 .");
    EXPECT_TRUE(infoBarTitles().empty());

    // At the default width of 800 the choices stand side by side; the narrow-width test puts that
    // limit at 680.
    EXPECT_TRUE(page->choices()->keyboardButton()->isEnabled());
    EXPECT_TRUE(page->choices()->fileButton()->isEnabled());
    EXPECT_TRUE(page->choices()->sideBySide());
}

TEST_F(LoadPageTest, aPollWithTheSameAnswerKeepsTheShownViewAndANewAnswerReplacesIt)
{
    Simulator::instance().keyboard(0).batteryLeft = 63;
    build();
    auto& stream = container->read<OnlineStatusStream>();
    int polls = 0;
    // The page is the context object, so this lambda is disconnected when the page is destroyed,
    // before `polls` goes out of scope.
    QObject::connect(&stream, &Notifier::changed, page.get(), [&polls] { ++polls; });
    // Polls once more and returns false if no change signal comes within waitUntil's limit.
    const auto pollAgain = [&] {
        const int before = polls;
        stream.refresh();
        return waitUntil([&] { return polls > before; });
    };
    // QPointer clears itself when the view is deleted, which is how the test tells a kept view
    // from a replaced one.
    QPointer<ConnectedKeyboardView> shown = page->findChild<ConnectedKeyboardView*>();
    ASSERT_TRUE(shown);

    ASSERT_TRUE(pollAgain());
    QCoreApplication::sendPostedEvents();
    // Same battery, same answer: the very same view object is still shown.
    EXPECT_EQ(page->findChild<ConnectedKeyboardView*>(), shown.data());
    EXPECT_EQ(labelIn(chip("leftUnitChip"), "batteryText"), "63");

    Simulator::instance().keyboard(0).batteryLeft = 20;
    ASSERT_TRUE(pollAgain());
    QCoreApplication::sendPostedEvents();
    // Battery 63 to 20 is a new answer, so the old view was deleted and a new one shows 20.
    EXPECT_TRUE(shown.isNull());
    EXPECT_EQ(labelIn(chip("leftUnitChip"), "batteryText"), "20");
    EXPECT_EQ(card().statusView()->outcome(), "connected");
}

// A new answer's view is on screen in the turn the answer comes, as the online chip is: a frame
// painted before the next turn showed "Online" over an empty card.
TEST_F(LoadPageTest, aNewAnswersViewShowsInTheTurnTheAnswerComes)
{
    Simulator::instance().keyboard(0).batteryLeft = 63;
    build();
    auto& stream = container->read<OnlineStatusStream>();
    ASSERT_TRUE(page->findChild<ConnectedKeyboardView*>());
    int polls = 0;
    bool shownAtOnce = false;
    // Heard after the status view, which connected first.
    QObject::connect(&stream, &Notifier::changed, page.get(), [&] {
        ++polls;
        auto* shown = page->findChild<ConnectedKeyboardView*>();
        // Visibility is sampled inside the signal, before any later turn could show the view.
        shownAtOnce = shown && shown->isVisible();
    });
    Simulator::instance().keyboard(0).batteryLeft = 20;
    stream.refresh();
    ASSERT_TRUE(waitUntil([&] { return polls > 0 && labelIn(chip("leftUnitChip"), "batteryText") == "20"; }));
    EXPECT_TRUE(shownAtOnce);
}

TEST_F(LoadPageTest, unitsWithDifferentFirmwareAndAMissingRightUnitAreWarned)
{
    // Left stays 0x010203 while right becomes 0x010100, so the versions differ and the differ
    // warning is the only bar.
    Simulator::instance().keyboard(0).appVersionRight = 0x010100;
    build();
    ASSERT_TRUE(waitUntil([&] { return card().statusView()->outcome() == "connected"; }));
    EXPECT_EQ(infoBarTitles(), std::vector<QString>{QString::fromStdString(globalTranslations().configLoadPage().warn().differVersion())});

    // A right version of 0xFFFFFFFF is shown as a missing right unit; the refresh button polls
    // again without waiting for the stream's own timing.
    Simulator::instance().keyboard(0).appVersionRight = 0xFFFFFFFF;
    card().refreshButton()->click();
    ASSERT_TRUE(waitUntil([&] { return chip("rightUnitChip") && chip("rightUnitChip")->rightUnitMissing(); }));
    UnitStatusChip* right = chip("rightUnitChip");
    EXPECT_EQ(right->color(), QColor(0xf7, 0x63, 0x0c));
    EXPECT_EQ(labelIn(right, "unitOffline"), "Offline");
    EXPECT_EQ(labelIn(right, "noRightUnit"), "The right unit is not connected.");
    // The battery bar is absent from the missing unit's chip, not just hidden.
    EXPECT_EQ(right->findChild<QWidget*>("batteryBar"), nullptr);
    // An unknown right version is no difference.
    EXPECT_TRUE(infoBarTitles().empty());
    // The refresh also asked for the latest versions at once.
    EXPECT_GE(fetcher->requests, 1);
}

TEST_F(LoadPageTest, noKeyboardShowsOfflineWithTheErrorAndOnlyTheFileChoice)
{
    // An empty model list leaves no keyboard at all, so the poll fails with deviceNotFound.
    Simulator::instance().reset({});
    build();
    ASSERT_TRUE(waitUntil([&] { return card().statusView()->outcome() == "offline"; }));
    EXPECT_EQ(card().onlineChip()->label(), "Offline");
    EXPECT_EQ(card().onlineChip()->color(), QColor(0xe8, 0x11, 0x23));
    EXPECT_EQ(infoBarTitles(),
        std::vector<QString>{QString::fromStdString(KeyboardError(KeyboardErrorType::deviceNotFound).localizedMessage())});
    // The error appears only as an info bar title, with no separate not-connected label.
    EXPECT_EQ(page->findChild<QLabel*>("deviceNotConnected"), nullptr);
    EXPECT_FALSE(page->choices()->keyboardButton()->isEnabled());
    EXPECT_TRUE(page->choices()->fileButton()->isEnabled());
}

// A keyboard the system will not open for this user: under the error's message stands what to
// install, in the language shown; an error without detail shows none.
TEST_F(LoadPageTest, aKeyboardThatMayNotBeOpenedShowsTheUdevRuleUnderTheError)
{
    // Opening the simulated device fails with EACCES, which the page reports as a generic HID
    // error title with the access detail beneath.
    Simulator::instance().keyboard(0).faults.openFails = true;
    Simulator::instance().keyboard(0).faults.openErrno = EACCES;
    build();
    const auto detail = [&] { return labelIn(page.get(), "infoBarDetail"); };
    ASSERT_TRUE(waitUntil([&] { return card().statusView()->outcome() == "offline"; }));
    EXPECT_EQ(infoBarTitles(), std::vector<QString>{"An HID error occurred."});
    EXPECT_EQ(detail(), "The system does not let this user open the keyboard (/dev/hidraw-sim1).\nInstall the udev "
                        "rule 70-korvane-keyboard.rules as the README's section \"Linux: keyboard access\" shows, "
                        "then unplug and replug the keyboard.");

    bool switched = false;
    // setLocale reports the switch through its callback, which the test waits for before reading
    // the translated text.
    TranslationRegistry::instance().setLocale(AppLocale::ja, [&](AppLocale) { switched = true; });
    ASSERT_TRUE(waitUntil([&] { return switched; }));
    // The expected Japanese text is built from the same translation with the same device path
    // rather than written out.
    const QString japanese = QString::fromStdString(globalTranslations().core().hidAccessDenied({.path = "/dev/hidraw-sim1"}));
    EXPECT_TRUE(japanese.contains("70-korvane-keyboard.rules"));
    // At once, not at the next poll: the view's rebuild is posted by the switch.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(detail(), japanese);
    // Switched back to English so the rest of this test and later tests read English strings.
    switched = false;
    TranslationRegistry::instance().setLocale(AppLocale::en, [&](AppLocale) { switched = true; });
    ASSERT_TRUE(waitUntil([&] { return switched; }));

    // Removing the keyboard changes the error to deviceNotFound, which carries no detail, so the
    // detail label disappears.
    Simulator::instance().reset({});
    card().refreshButton()->click();
    ASSERT_TRUE(waitUntil([&] {
        return infoBarTitles() == std::vector<QString>{QString::fromStdString(KeyboardError(KeyboardErrorType::deviceNotFound).localizedMessage())};
    }));
    EXPECT_EQ(detail(), "<none>");
}

TEST_F(LoadPageTest, loadButtonLoadsTheSimulatorsConfiguration)
{
    keyboard_sim::SimKeyboard& sim = Simulator::instance().keyboard(0);
    // Device settings and two bindings (layer 0 key 37, layer 2 key 5) are changed so the loaded
    // configuration differs from a default one.
    sim.settings = keyboard_sim::DeviceSettings{20000, 900000, false};
    sim.keymap.layers[0][37] = keyboard_sim::Binding{6, 0, 0x070004, 0};
    sim.keymap.layers[2][5] = keyboard_sim::Binding{12, 0, 3, 0};
    build();
    ASSERT_TRUE(waitUntil([&] { return page->choices()->keyboardButton()->isEnabled(); }));

    page->choices()->keyboardButton()->click();
    // Checked right after click with no event turn between, so the controller must enter loading
    // synchronously.
    EXPECT_TRUE(container->read<AppAsyncOperationController>().state().isLoading());
    const auto& loaded = container->read<KorvaneConfigNotifier>().state();
    // A full load reads every layer from the simulated device, hence the 60-second limit.
    ASSERT_TRUE(waitUntil([&] { return loaded.has_value(); }, 60000));
    EXPECT_EQ(loaded->firmware(), FirmwareInfo(2, 0x00010200, 0x00010200));
    EXPECT_EQ(loaded->deviceConfig(), DeviceConfig(20000, 900000, false));
    const auto& layers = loaded->keymap().layerMap();
    // Eight layers, each compared key by key with the simulator's bindings; the second BehaviorRaw
    // argument is always 0 in the expectation.
    ASSERT_EQ(layers.size(), 8u);
    for (int layer = 0; layer < 8; ++layer) {
        const auto& bindings = layers.at(layer);
        ASSERT_EQ(bindings.size(), sim.keymap.layers[layer].size());
        for (std::size_t key = 0; key < bindings.size(); ++key) {
            const keyboard_sim::Binding& expected = sim.keymap.layers[layer][key];
            // ASSERT stops at the first differing binding, and the message names its layer and
            // key.
            ASSERT_EQ(bindings[key], BehaviorRaw(expected.id, 0, expected.param1, expected.param2))
                << "layer " << layer << " key " << key;
        }
    }
}

TEST_F(LoadPageTest, loadFromKeyboardWithEditsAsksFirstAndCancelKeepsEverything)
{
    build();
    ASSERT_TRUE(waitUntil([&] { return page->choices()->keyboardButton()->isEnabled(); }));
    page->choices()->keyboardButton()->click();
    ASSERT_TRUE(waitUntil([&] { return container->read<KorvaneConfigNotifier>().state().has_value(); }, 60000));
    // The loaded state can exist before the operation ends, so the test also waits until loading
    // is over.
    ASSERT_TRUE(waitUntil([&] { return !container->read<AppAsyncOperationController>().state().isLoading(); }));
    // Delivers the posted events so the editors are filled from the load before the edit below.
    QCoreApplication::sendPostedEvents();
    const KorvaneConfig before = *container->read<KorvaneConfigNotifier>().state();
    // Changing one binding on layer 0 makes the state differ from what was loaded, and the card
    // shows the Edited chip.
    container->read<LayersEditor>().edit(KeyPosition{0, 37}, *Behavior::fromRaw(BehaviorRaw(6, 0, 0x070005, 0)));
    ASSERT_TRUE(waitUntil([&] { return card().editedChip() != nullptr; }));
    EXPECT_EQ(card().editedChip()->label(), "Edited");

    // The next confirmation is answered false, which cancels the load from the keyboard.
    DialogScript::answerNext(false);
    page->choices()->keyboardButton()->click();
    // Exactly one question was asked, and cancelling leaves no loading, the same configuration and
    // the Edited chip.
    EXPECT_EQ(DialogScript::asked().size(), 1u);
    EXPECT_FALSE(container->read<AppAsyncOperationController>().state().isLoading());
    EXPECT_EQ(*container->read<KorvaneConfigNotifier>().state(), before);
    EXPECT_NE(card().editedChip(), nullptr);

    // Opening a file asks nothing first; the file dialog itself is the way back.
    page->choices()->fileButton()->click();
    EXPECT_EQ(DialogScript::asked().size(), 1u);
    EXPECT_TRUE(waitUntil([&] { return dialogs->opens == 1; }));
}

// In a window of the minimum width (the page 352 wide beside the pane) the page keeps its side
// margins of 24 and, with the "Edited" chip, still needs no sideways scroll: the refresh button
// stays whole inside the card. In both languages.
TEST_F(LoadPageTest, atTheMinimumWidthTheEditedChipFitsWithinMarginsOf24)
{
    // Each locale gets its own page and container, both destroyed at the end of the round.
    for (AppLocale locale : {AppLocale::en, AppLocale::ja}) {
        SCOPED_TRACE(locale == AppLocale::en ? "en" : "ja");
        // Called without a callback and not waited for; the page is built after the switch.
        TranslationRegistry::instance().setLocale(locale);
        build(352);
        ASSERT_TRUE(waitUntil([&] { return page->choices()->keyboardButton()->isEnabled(); }));
        page->choices()->keyboardButton()->click();
        ASSERT_TRUE(waitUntil([&] { return container->read<KorvaneConfigNotifier>().state().has_value(); }, 60000));
        ASSERT_TRUE(waitUntil([&] { return !container->read<AppAsyncOperationController>().state().isLoading(); }));
        // The editors are filled from the load in a turn after it ends.
        ASSERT_TRUE(waitUntil([&] { return !container->read<LayersEditor>().state().editMap().empty(); }));
        container->read<LayersEditor>().edit(KeyPosition{0, 37}, *Behavior::fromRaw(BehaviorRaw(6, 0, 0x070005, 0)));
        ASSERT_TRUE(waitUntil([&] { return card().editedChip() != nullptr && card().editedChip()->isVisible(); }));

        QWidget* viewport = page->viewport();
        auto* refresh = card().findChild<QToolButton*>("refreshButton");
        ASSERT_NE(refresh, nullptr);
        const auto cardInView = [&] { return QRect(card().mapTo(viewport, QPoint(0, 0)), card().size()); };
        // Laid out in posted turns: judged once the card stands 24 from both sides.
        static_cast<void>(QTest::qWaitFor([&] {
            return cardInView().left() == 24 && viewport->width() - 1 - cardInView().right() == 24;
        },
            20000));
        EXPECT_EQ(page->horizontalScrollBar()->maximum(), 0) << "no sideways scroll";
        EXPECT_EQ(cardInView().left(), 24);
        EXPECT_EQ(viewport->width() - 1 - cardInView().right(), 24);
        // Each part's rectangle, mapped into card coordinates, must lie wholly inside the card's
        // own rectangle.
        for (QWidget* part : {static_cast<QWidget*>(refresh), static_cast<QWidget*>(card().editedChip())})
            EXPECT_TRUE(card().rect().contains(QRect(part->mapTo(&card(), QPoint(0, 0)), part->size())))
                << part->objectName().toStdString();
        // build assigns the new container before the new page, so without these resets the old
        // container would be destroyed while the old page still used it.
        page.reset();
        container.reset();
    }
    TranslationRegistry::instance().setLocale(AppLocale::en);
}

TEST_F(LoadPageTest, theCardsTitleStaysOnOneLineWhereItFitsAndWrapsWholeWhereItDoesNot)
{
    // At 1300 wide the card's title has room for one line.
    build(1300);
    auto* title = card().findChild<QLabel*>("onlineStatusTitle");
    ASSERT_NE(title, nullptr);
    const QFontMetrics metrics(title->font());
    EXPECT_GE(title->width(), metrics.horizontalAdvance(title->text())) << "as wide as its text";
    // Less than two line spacings high means one line.
    EXPECT_LT(title->height(), 2 * metrics.lineSpacing()) << "one line";

    // At the window's minimum width there is no room for it on one line: wrapped, and shown whole.
    page->resize(352, 700);
    // The result is dropped; the expectation below checks that the title did become narrower than
    // its text.
    static_cast<void>(QTest::qWaitFor([&] { return title->width() < metrics.horizontalAdvance(title->text()); }, 20000));
    EXPECT_LT(title->width(), metrics.horizontalAdvance(title->text()));
    // At least as high as its wrapped text needs, so no line is cut off.
    EXPECT_GE(title->height(), title->heightForWidth(title->width()));
    EXPECT_TRUE(card().rect().contains(title->geometry()));
}

TEST_F(LoadPageTest, narrowWidthsStackTheChipsAndTheChoices)
{
    build();
    ASSERT_TRUE(waitUntil([&] { return card().statusView()->outcome() == "connected"; }));
    // Sizes the page so that the switch gets exactly `width`.
    const auto widen = [&](WidthSwitch* target, int width) {
        // Widens or narrows the page by the gap between the switch's width and the target, for up
        // to four tries; for example, a switch 400 wide in an 800 page aimed at 420 resizes the
        // page to 820. Returns the width reached.
        for (int attempt = 0; attempt < 4 && target->width() != width; ++attempt) {
            page->resize(page->width() + width - target->width(), 3000);
            QCoreApplication::sendPostedEvents();
        }
        return target->width();
    };
    auto* chips = page->findChild<WidthSwitch*>("unitChips");
    ASSERT_NE(chips, nullptr);
    // 420 keeps the wide layout and 419 switches to stacked chips, so the limit is exactly 420.
    ASSERT_EQ(widen(chips, 420), 420);
    EXPECT_TRUE(chips->wide());
    EXPECT_EQ(chip("leftUnitChip")->position(), SplitCardSide::left);
    ASSERT_EQ(widen(chips, 419), 419);
    EXPECT_FALSE(chips->wide());
    EXPECT_EQ(chip("leftUnitChip")->position(), SplitCardSide::standalone);
    EXPECT_EQ(chip("rightUnitChip")->position(), SplitCardSide::standalone);
    // Swapped on a shown page, the stacked chips are shown.
    EXPECT_TRUE(chip("leftUnitChip")->isVisible());
    EXPECT_TRUE(chip("rightUnitChip")->isVisible());

    auto* choices = page->findChild<WidthSwitch*>("choicesSwitch");
    // Likewise the choices stand side by side at 680 and stack at 679.
    ASSERT_EQ(widen(choices, 680), 680);
    EXPECT_TRUE(page->choices()->sideBySide());
    ASSERT_EQ(widen(choices, 679), 679);
    EXPECT_FALSE(page->choices()->sideBySide());
    EXPECT_TRUE(page->choices()->keyboardButton()->isVisible());
    EXPECT_TRUE(page->choices()->fileButton()->isVisible());
}

namespace {

// A poll that answers only once the test opens it.
struct HeldPoll {
    // The future is taken once when the object is made and shared, so the poll lambda can hold its
    // own copy and wait on it.
    std::promise<void> open;
    std::shared_future<void> opened = open.get_future().share();

    std::shared_ptr<OnlineStatusStream> stream(std::function<OnlineStatusStream::OnlineInfo()> answer)
    {
        return std::make_shared<OnlineStatusStream>(
            [opened = opened, answer = std::move(answer)] {
                opened.wait();
                return answer();
            },
            std::chrono::hours(1));
    }
};

// Every pending layout request, also those the handled ones post: what the next frame shows.
void settleLayouts()
{
    // Sends only layout requests, for every receiver, so the geometry matches what the next frame
    // would paint without delivering other events.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

} // namespace

// The first frame of a shown load page does not wait for the status view to be built: a status
// that arrives before the page has painted is built right after that frame, in the room kept.
TEST_F(LoadPageTest, aStatusArrivingBeforeTheFirstFrameIsBuiltAfterIt)
{
    HeldPoll poll;
    // The answer reports product 2, version 1.2.3 on both units, and the status values 1000, 80
    // and 70.
    build(800, poll.stream([]() -> OnlineStatusStream::OnlineInfo {
        return {FirmwareInfo(2, 0x010203, 0x010203), KeyboardStatusInfo(1000, 80, 70)};
    }));
    poll.open.set_value();
    // Posted events only: the answer comes in, the window system's expose (and so the first
    // frame) does not.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Only posted events are sent, with 1 ms sleeps and a 20-second deadline, so the answer
    // arrives but the window's expose does not.
    while (!container->read<OnlineStatusStream>().latest() && std::chrono::steady_clock::now() < deadline) {
        QCoreApplication::sendPostedEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(container->read<OnlineStatusStream>().latest().has_value());
    // The answer is there, yet the view is still "empty", because it is built only after the first
    // frame.
    EXPECT_EQ(card().statusView()->outcome(), "empty");

    // Waiting for the expose lets the first frame happen, after which the status view is built as
    // connected.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    EXPECT_TRUE(waitUntil([&] { return card().statusView()->outcome() == "connected"; }));
}

// The load buttons stand where they will stay from the first frame on: the first poll's answer,
// connected or not, fills the room kept for it instead of pushing the buttons down under the pointer.
TEST_F(LoadPageTest, theLoadButtonsDoNotMoveWhenTheFirstStatusArrives)
{
    // Builds a poll answer with left version 1.2.3 and left battery 80, and the right version and
    // battery given.
    const auto connected = [](std::int64_t rightVersion, std::int64_t rightBattery) {
        return [=]() -> OnlineStatusStream::OnlineInfo {
            return {FirmwareInfo(2, 0x010203, rightVersion), KeyboardStatusInfo(1000, 80, rightBattery)};
        };
    };
    const struct {
        const char* what;
        std::function<OnlineStatusStream::OnlineInfo()> answer;
        const char* outcome;
    } answers[] = {
        {"connected", connected(0x010203, 70), "connected"},
        {"right unit missing", connected(0xFFFFFFFF, 255), "connected"},
        {"no keyboard", []() -> OnlineStatusStream::OnlineInfo { throw KeyboardError(KeyboardErrorType::deviceNotFound); },
            "offline"},
    };
    // At 410 the page is narrower than both the 420 chip limit and the 680 choice limit, so the
    // stacked layouts are checked too.
    for (const int width : {800, 410}) {
        for (const auto& answer : answers) {
            const std::string what = std::string(answer.what) + " at width " + std::to_string(width);
            // A fresh HeldPoll per round, since a promise can be fulfilled only once.
            HeldPoll poll;
            build(width, poll.stream(answer.answer));
            ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get())) << what;
            // True when the session's online flag and the keyboard button's enabled state both
            // equal `online` and both buttons are visible.
            const auto choicesShown = [&](bool online) {
                return container->read<SessionStatusNotifier>().state().flags.korvaneIsOnline == online && page->choices()->keyboardButton()->isEnabled() == online && page->choices()->keyboardButton()->isVisible() && page->choices()->fileButton()->isVisible();
            };
            // Before the poll opens the session is offline and the view is "empty"; positions are
            // taken here as the baseline.
            ASSERT_TRUE(waitUntil([&] { return choicesShown(false); })) << what;
            settleLayouts();
            ASSERT_EQ(card().statusView()->outcome(), "empty") << what;
            const auto place = [&](LoadChoiceButton* button) { return QRect(button->mapTo(page.get(), QPoint()), button->size()); };
            const QRect keyboardBefore = place(page->choices()->keyboardButton());
            const QRect fileBefore = place(page->choices()->fileButton());

            poll.open.set_value();
            // Only the connected outcome enables loading from the keyboard.
            const bool online = std::string(answer.outcome) == "connected";
            ASSERT_TRUE(waitUntil([&] { return card().statusView()->outcome() == answer.outcome && choicesShown(online); }))
                << what;
            settleLayouts();
            EXPECT_EQ(place(page->choices()->keyboardButton()), keyboardBefore) << what;
            EXPECT_EQ(place(page->choices()->fileButton()), fileBefore) << what;
            // Page before container, for the same reason as in the locale loop above.
            page.reset();
            container.reset();
        }
    }
}

TEST(UnitStatusChipValues, batteryColourTextFillAndIconFollowTheLevel)
{
    const QColor red(0xe8, 0x11, 0x23), orange(0xf7, 0x63, 0x0c), grey(0x25, 0x24, 0x23);
    const QColor accent = UiTheme::current().accent();
    struct Case {
        std::int64_t level;
        QColor color;
        QString text;
        double fill;
        int bars;
    };
    // By the rows, levels 0 to 19 take one colour, 20 to 49 another and 50 and up the accent. The
    // fill is level/100 capped at 1.0, so 150 fills fully. Bars step 0, 1, 2, 3, 4, 6, 7 at 0, 10,
    // 20, 35, 50, 80, 100, with no row giving 5. Level 255 reads "--", fills nothing and gives -1
    // bars.
    const Case cases[] = {
        {0, red, "0", 0.0, 0},
        {9, red, "9", 0.09, 0},
        {10, red, "10", 0.10, 1},
        {19, red, "19", 0.19, 1},
        {20, orange, "20", 0.20, 2},
        {34, orange, "34", 0.34, 2},
        {35, orange, "35", 0.35, 3},
        {49, orange, "49", 0.49, 3},
        {50, accent, "50", 0.50, 4},
        {79, accent, "79", 0.79, 4},
        {80, accent, "80", 0.80, 6},
        {99, accent, "99", 0.99, 6},
        {100, accent, "100", 1.0, 7},
        {150, accent, "150", 1.0, 7},
        {255, grey, "--", 0.0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // False says the right unit is present; only then does the level choose the colour.
        EXPECT_EQ(UnitStatusChip::chipColor(false, c.level), c.color);
        EXPECT_EQ(UnitStatusChip::batteryText(c.level), c.text);
        EXPECT_DOUBLE_EQ(UnitStatusChip::fillFraction(c.level), c.fill);
        EXPECT_EQ(UnitStatusChip::batteryIconBars(c.level), c.bars);
    }
    // A missing right unit is orange whatever its level.
    EXPECT_EQ(UnitStatusChip::chipColor(true, 90), orange);
    EXPECT_EQ(UnitStatusChip::firmwareText(0x010203), "1.2.3");
    // 0x010203 reads "1.2.3", while 0xFFFFFFFF, the unknown version, reads "xx.xx.xx".
    EXPECT_EQ(UnitStatusChip::firmwareText(0xFFFFFFFF), "xx.xx.xx");
}

TEST(KeyboardInfoBars, eachBarOnlyWhenItsConditionHolds)
{
    keyboardModelList().fill();
    const auto& warn = globalTranslations().configLoadPage().warn();
    const QString update = QString::fromStdString(warn.firmwareUpdateAvailable());
    const QString mismatch = QString::fromStdString(warn.notMatchedModel());
    const QString differ = QString::fromStdString(warn.differVersion());
    // Builds an online status for the given product and versions, with both batteries at 80.
    const auto online = [](std::int64_t product, std::int64_t left, std::int64_t right) {
        return OnlineStatus::online(FirmwareInfo(product, left, right), KeyboardStatusInfo(0, 80, 80));
    };
    // A latest release of 1.2.4 is newer than the keyboard's 1.2.3, so it raises the update bar.
    const FirmwareUpdate newer{"KORVANE US", ParsedVersion("1.2.4", 0x010204, 0), ParsedVersion("1.2.4", 0x010204, 0),
        "https://docs.korvane.example/fw"};
    // Same version as the keyboard, differing only in the third ParsedVersion argument, which the
    // table expects to raise no bar.
    const FirmwareUpdate buildOnly{"KORVANE US", ParsedVersion("1.2.3", 0x010203, 0), ParsedVersion("1.2.3", 0x010203, 4),
        "https://docs.korvane.example/fw"};
    // The two loaded configurations differ in product, 1 or 2; the online status in the cases
    // reports product 2.
    const KorvaneConfig jisLoaded = KorvaneConfig().withFirmware(FirmwareInfo(1, 0x010203, 0x010203));
    const KorvaneConfig usLoaded = KorvaneConfig().withFirmware(FirmwareInfo(2, 0x010203, 0x010203));
    struct Case {
        const char* name;
        KorvaneConfig config;
        OnlineStatus status;
        const FirmwareUpdate* entry;
        std::vector<QString> titles;
    };
    // An empty loaded configuration never raises the model mismatch, and an unknown left version
    // suppresses the update bar. When all three hold, the bars come as update, mismatch, differ.
    const Case cases[] = {
        {"all well", usLoaded, online(2, 0x010203, 0x010203), nullptr, {}},
        {"newer firmware", KorvaneConfig(), online(2, 0x010203, 0x010203), &newer, {update}},
        {"only a build suffix newer", KorvaneConfig(), online(2, 0x010203, 0x010203), &buildOnly, {}},
        {"left version unknown", KorvaneConfig(), online(2, 0xFFFFFFFF, 0xFFFFFFFF), &newer, {}},
        {"nothing loaded is no mismatch", KorvaneConfig(), online(1, 0x010203, 0x010203), nullptr, {}},
        {"other model loaded", jisLoaded, online(2, 0x010203, 0x010203), nullptr, {mismatch}},
        {"units differ", KorvaneConfig(), online(2, 0x010203, 0x010100), nullptr, {differ}},
        {"right unknown", KorvaneConfig(), online(2, 0x010203, 0xFFFFFFFF), nullptr, {}},
        {"all three in order", jisLoaded, online(2, 0x010203, 0x010100), &newer, {update, mismatch, differ}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<QString> titles;
        for (const KeyboardInfoBar& bar : buildKeyboardInfoBars(c.config, c.status, c.entry))
            titles.push_back(bar.title);
        EXPECT_EQ(titles, c.titles);
    }
    // A single update bar is info severity, and its content is the release name, a colon and the
    // latest version's display text.
    const auto bars = buildKeyboardInfoBars(KorvaneConfig(), online(2, 0x010203, 0x010203), &newer);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0].severity, InfoBarSeverity::info);
    EXPECT_EQ(bars[0].content, "KORVANE US: " + QString::fromStdString(newer.latest.displayText()));
}

} // namespace
