/*
 * Tests the device settings page over a simulated US keyboard: how stored idle and sleep
 * milliseconds show as clamped whole seconds, and how typed and slid values reach the editor. It
 * covers how the sleep switch and the expander cards behave. It also covers how upload, download,
 * factory reset, a model mismatch and a locale change drive the command bar and the editor state.
 * Most tests load the configuration with loadAll before building the page, so the page starts from
 * the loaded values.
 */
#include "device_page_fixture.h"

#include "editor/device_page/battery_section.h"
#include "editor/device_page/device_config_command_bar.h"
#include "editor/device_page/device_config_editor_page.h"
#include "editor/device_page/settings_expander_card.h"
#include "editor/model_label/edited_model_label.h"
#include "state/dirty_flags.h"
#include "i18n/translation_registry.h"
#include "ui/number_input_row.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <QToolButton>

using namespace korvane;
using devicepagetest::DevicePageTest;

namespace {

// One conversion case: stored milliseconds and the idle and sleep seconds expected on screen.
struct SecondsCase {
    std::int64_t ms;
    int idle;
    int sleep;
};

} // namespace

TEST(DevicePageSeconds, storedMillisecondsShowAsWholeSecondsWithinTheLimits)
{
    // Idle clamps to 5..60 seconds and sleep to 300..7200, dropping part seconds: 600999 ms gives
    // 600 s of sleep, while 61000 ms is 61 s, above the idle maximum.
    const SecondsCase cases[] = {
        {3000, 5, 300}, // below both minimums
        {10500, 10, 300}, // part seconds are dropped
        {61000, 60, 300}, // above the idle maximum
        {600999, 60, 600},
        {7200000, 60, 7200},
        {8000000, 60, 7200}, // above the sleep maximum
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BatterySection::idleSeconds(c.ms), c.idle) << c.ms;
        EXPECT_EQ(BatterySection::sleepSeconds(c.ms), c.sleep) << c.ms;
    }
}

TEST_F(DevicePageTest, aStoredIdleTimeBelowTheMinimumShowsTheMinimumAndWritesNothing)
{
    // The simulator holds values outside both limits before the load reads them.
    keyboard().settings.idleMs = 3000;
    keyboard().settings.sleepMs = 8000000;
    loadAll();
    DeviceConfigEditorPage page(*container);
    // The 8000000 ms sleep time shows as the 7200 s maximum.
    EXPECT_EQ(page.batterySection()->idleRow()->value(), 5);
    EXPECT_EQ(page.batterySection()->idleRow()->textBox()->text(), "5");
    EXPECT_EQ(page.batterySection()->sleepRow()->value(), 7200);
    // The editor keeps the stored 3000 ms; only the row shows the clamped 5 s, so nothing becomes
    // dirty.
    EXPECT_EQ(editor().state().edit().idleTime(), 3000);
    EXPECT_FALSE(editor().state().isDirty());
    EXPECT_FALSE(page.commandBar()->showsDirtyBadge());
}

TEST_F(DevicePageTest, typedAndSlidIdleSecondsReachTheEditorAsMillisecondsWithinTheLimits)
{
    loadAll();
    DeviceConfigEditorPage page(*container);
    NumberInputRow* idle = page.batterySection()->idleRow();
    struct Typed {
        QString text;
        std::int64_t ms;
    };
    // Typed seconds become milliseconds clamped the same way: 99 reaches 60000 and 1 reaches 5000.
    for (const Typed& t : {Typed{"20", 20000}, Typed{"99", 60000}, Typed{"1", 5000}, Typed{"60", 60000}}) {
        idle->textBox()->setText(t.text);
        idle->submit();
        EXPECT_EQ(editor().state().edit().idleTime(), t.ms) << t.text.toStdString();
    }
    // The slider takes seconds too: 30 becomes 30000 ms.
    idle->slideTo(30);
    EXPECT_EQ(editor().state().edit().idleTime(), 30000);
    EXPECT_TRUE(editor().state().isDirty());
    EXPECT_TRUE(page.commandBar()->showsDirtyBadge());
    EXPECT_TRUE(page.commandBar()->discardButton()->isEnabled());

    // The editor's value comes back to the row, e.g. after Discard.
    page.commandBar()->discardButton()->click();
    // Discard restores the loaded idle time, shown as 10 s.
    EXPECT_EQ(idle->value(), 10);
    EXPECT_FALSE(page.commandBar()->discardButton()->isEnabled());
    EXPECT_FALSE(page.commandBar()->showsDirtyBadge());
}

TEST_F(DevicePageTest, theSleepSwitchEnablesTheSleepRowWhichKeepsTheStoredTime)
{
    loadAll();
    DeviceConfigEditorPage page(*container);
    BatterySection* battery = page.batterySection();
    // 905 s lies within the sleep limits, so the editor stores 905000 ms.
    battery->sleepRow()->textBox()->setText("905");
    battery->sleepRow()->submit();
    EXPECT_EQ(editor().state().edit().sleepTime(), 905000);
    EXPECT_TRUE(battery->sleepSwitch()->isChecked());
    EXPECT_EQ(battery->sleepState()->text(), "On");
    EXPECT_TRUE(battery->sleepRow()->isEnabled());

    // Switching sleep off disables the row without changing its value, so switching back on finds
    // 905 again.
    battery->sleepSwitch()->click();
    EXPECT_FALSE(editor().state().edit().sleepEnabled());
    EXPECT_EQ(battery->sleepState()->text(), "Off");
    EXPECT_FALSE(battery->sleepRow()->slider()->isEnabled());
    EXPECT_TRUE(battery->sleepRow()->textBox()->isReadOnly());
    // The field and the row's label look disabled too, not only the slider.
    EXPECT_FALSE(battery->sleepRow()->textBox()->isEnabled());
    EXPECT_FALSE(battery->sleepLabel()->isEnabled());
    EXPECT_EQ(battery->sleepRow()->textBox()->text(), "905");
    EXPECT_EQ(battery->sleepRow()->value(), 905);

    battery->sleepSwitch()->click();
    EXPECT_TRUE(editor().state().edit().sleepEnabled());
    EXPECT_FALSE(battery->sleepRow()->textBox()->isReadOnly());
    EXPECT_TRUE(battery->sleepRow()->slider()->isEnabled());
    EXPECT_TRUE(battery->sleepRow()->textBox()->isEnabled());
    EXPECT_TRUE(battery->sleepLabel()->isEnabled());
    EXPECT_EQ(battery->sleepState()->text(), "On");
}

TEST_F(DevicePageTest, sleepCardOpensOnlyWhenSleepIsEnabledAtItsFirstBuild)
{
    // Sleep is off in the simulator, so the page's first build closes the sleep card.
    keyboard().settings.sleepOn = false;
    loadAll();
    DeviceConfigEditorPage page(*container);
    // The idle card opens whatever the sleep setting.
    EXPECT_TRUE(page.batterySection()->idleCard()->isOpen());
    EXPECT_FALSE(page.batterySection()->sleepCard()->isOpen());
    // Turning sleep on does not reopen it; the chevron does.
    page.batterySection()->sleepSwitch()->click();
    EXPECT_FALSE(page.batterySection()->sleepCard()->isOpen());
    page.batterySection()->sleepCard()->chevron()->click();
    EXPECT_TRUE(page.batterySection()->sleepCard()->isOpen());
}

TEST_F(DevicePageTest, eachVisitOpensTheSleepCardOnlyWhenTheConfigurationLoadedThenHasSleepEnabled)
{
    // Built ahead, before any load, while sleep has its default "on"; shown once where nothing
    // paints it and hidden again, as the router does.
    QWidget host;
    host.resize(900, 700);
    host.show();
    auto* page = new DeviceConfigEditorPage(*container, &host);
    page->show();
    page->hide();
    SettingsExpanderCard* sleep = page->batterySection()->sleepCard();
    SettingsExpanderCard* idle = page->batterySection()->idleCard();

    struct Visit {
        bool sleepOn;
        const char* why;
    };
    // Each visit loads again with sleep set as listed and then shows the page; the sleep card's
    // open state must follow that load each time, and the idle card always opens.
    for (const Visit& visit : {Visit{false, "first visit after a load with sleep off"}, Visit{true, "sleep on again"},
             Visit{false, "a later visit with sleep off"}}) {
        SCOPED_TRACE(visit.why);
        keyboard().settings.sleepOn = visit.sleepOn;
        loadAll();
        page->show();
        EXPECT_EQ(sleep->isOpen(), visit.sleepOn);
        // The card's content must be visible within the card, not only flagged open.
        EXPECT_EQ(sleep->content()->isVisibleTo(sleep), visit.sleepOn);
        EXPECT_TRUE(idle->isOpen());
        // While the page is shown the cards keep what the user made of them.
        sleep->chevron()->click();
        idle->chevron()->click();
        // The wait's result is ignored; the checks after it report any failure.
        static_cast<void>(QTest::qWaitFor([&] { return sleep->isOpen() != visit.sleepOn && !idle->isOpen(); }, 20000));
        EXPECT_EQ(sleep->isOpen(), !visit.sleepOn);
        EXPECT_FALSE(idle->isOpen());
        // Hiding ends the visit, so the next show follows the next load.
        page->hide();
    }
}

TEST_F(DevicePageTest, autoSleepSwitchIsOnAndCannotBeOperated)
{
    // No load here: the switch is fixed on before any configuration exists.
    DeviceConfigEditorPage page(*container);
    QCheckBox* autoSleep = page.batterySection()->autoSleepSwitch();
    EXPECT_TRUE(autoSleep->isChecked());
    EXPECT_FALSE(autoSleep->isEnabled());
    // Clicking a disabled box does nothing, so the check stays and the editor stays clean.
    autoSleep->click();
    EXPECT_TRUE(autoSleep->isChecked());
    EXPECT_FALSE(editor().state().isDirty());
}

TEST_F(DevicePageTest, uploadWritesTheEditedSettingsToTheKeyboard)
{
    loadAll();
    DeviceConfigEditorPage page(*container);
    BatterySection* battery = page.batterySection();
    // Idle 25 s, sleep 900 s and sleep off are all edited before the upload.
    battery->idleRow()->textBox()->setText("25");
    battery->idleRow()->submit();
    battery->sleepRow()->textBox()->setText("900");
    battery->sleepRow()->submit();
    battery->sleepSwitch()->click();
    ASSERT_TRUE(page.commandBar()->uploadButton()->isEnabled());
    // The click starts the operation at once, so the checks right after see it running.
    page.commandBar()->uploadButton()->click();
    // The running operation disables every command until it ends.
    EXPECT_TRUE(controller().state().isLoading());
    EXPECT_FALSE(page.commandBar()->uploadButton()->isEnabled());
    EXPECT_FALSE(page.commandBar()->downloadButton()->isEnabled());
    EXPECT_FALSE(page.commandBar()->discardButton()->isEnabled());
    EXPECT_FALSE(page.commandBar()->resetButton()->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !controller().state().isLoading(); }, 60000));
    QCoreApplication::sendPostedEvents();
    // The simulator now holds 25 s and 900 s as 25000 and 900000 ms with sleep off, and the page
    // shows the uploaded values.
    EXPECT_EQ(keyboard().settings, (keyboard_sim::DeviceSettings{25000, 900000, false}));
    EXPECT_FALSE(editor().state().isDirty());
    EXPECT_FALSE(page.commandBar()->showsDirtyBadge());
    EXPECT_TRUE(page.commandBar()->uploadButton()->isEnabled());
    EXPECT_EQ(battery->idleRow()->value(), 25);
    EXPECT_FALSE(battery->sleepSwitch()->isChecked());
    // Upload asks no question.
    EXPECT_TRUE(DialogScript::asked().empty());
}

TEST_F(DevicePageTest, downloadAsksFirstOnlyWhenTheSettingsAreDirty)
{
    loadAll();
    DeviceConfigEditorPage page(*container);
    QToolButton* download = page.commandBar()->downloadButton();

    download->click(); // unchanged: no question
    EXPECT_TRUE(controller().state().isLoading());
    EXPECT_TRUE(DialogScript::asked().empty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !controller().state().isLoading(); }, 60000));

    editor().setIdleTime(40000);
    // With unsaved edits, a no to the question keeps the edit and starts nothing.
    DialogScript::answerNext(false);
    download->click();
    EXPECT_EQ(DialogScript::asked().size(), 1u);
    EXPECT_FALSE(controller().state().isLoading());
    EXPECT_EQ(editor().state().edit().idleTime(), 40000);

    // A yes starts the download, which replaces the edit with the keyboard's 10000 ms.
    DialogScript::answerNext(true);
    download->click();
    EXPECT_EQ(DialogScript::asked().size(), 2u);
    EXPECT_TRUE(controller().state().isLoading());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !controller().state().isLoading(); }, 60000));
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(editor().state().edit().idleTime(), 10000);
    EXPECT_FALSE(editor().state().isDirty());
}

TEST_F(DevicePageTest, manufactureResetAsksAndThenRestoresTheFactorySettings)
{
    // Non-default settings, so the reset visibly changes them.
    keyboard().settings = keyboard_sim::DeviceSettings{20000, 1200000, false};
    loadAll();
    DeviceConfigEditorPage page(*container);
    // A no only asks: the keyboard keeps its settings.
    DialogScript::answerNext(false);
    page.commandBar()->resetButton()->click();
    ASSERT_EQ(DialogScript::asked().size(), 1u);
    EXPECT_EQ(DialogScript::asked().front(),
        "Reset the device settings of the currently connected keyboard to the initial factory defaults.");
    EXPECT_FALSE(controller().state().isLoading());
    EXPECT_EQ(keyboard().settings, (keyboard_sim::DeviceSettings{20000, 1200000, false}));

    DialogScript::answerNext(true);
    page.commandBar()->resetButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !controller().state().isLoading(); }, 60000));
    QCoreApplication::sendPostedEvents();
    // A default DeviceSettings is the factory state, shown as 10 s idle, 600 s sleep and sleep on.
    EXPECT_EQ(keyboard().settings, keyboard_sim::DeviceSettings{});
    EXPECT_EQ(page.batterySection()->idleRow()->value(), 10);
    EXPECT_EQ(page.batterySection()->sleepRow()->value(), 600);
    EXPECT_TRUE(page.batterySection()->sleepSwitch()->isChecked());
}

TEST_F(DevicePageTest, onAModelMismatchOnlyDiscardStaysAvailableAndOnlyWhileDirty)
{
    loadAll();
    DeviceConfigEditorPage page(*container);
    DeviceConfigCommandBar* bar = page.commandBar();
    EXPECT_TRUE(bar->uploadButton()->isEnabled());
    EXPECT_TRUE(bar->downloadButton()->isEnabled());
    EXPECT_TRUE(bar->resetButton()->isEnabled());
    EXPECT_FALSE(bar->discardButton()->isEnabled());
    EXPECT_FALSE(page.modelLabel()->showsMismatch());

    // A JIS keyboard answers while the US configuration stays loaded, so the session turns
    // edit-only and every keyboard command disables.
    connectOtherModel();
    EXPECT_TRUE(flags().editOnly);
    EXPECT_FALSE(bar->uploadButton()->isEnabled());
    EXPECT_FALSE(bar->downloadButton()->isEnabled());
    EXPECT_FALSE(bar->resetButton()->isEnabled());
    EXPECT_FALSE(bar->discardButton()->isEnabled());
    // An edit makes discard available; upload stays off.
    page.batterySection()->idleRow()->slideTo(45);
    EXPECT_TRUE(bar->discardButton()->isEnabled());
    EXPECT_FALSE(bar->uploadButton()->isEnabled());

    EXPECT_EQ(page.modelLabel()->name(), "KORVANE_US");
    EXPECT_TRUE(page.modelLabel()->showsMismatch());
    EXPECT_EQ(page.modelLabel()->toolTip(),
        "The connected keyboard differs from the model you are editing.Some operations on the keyboard are restricted.");
}

TEST_F(DevicePageTest, modelLabelReadsNotLoadedUntilAConfigurationIsLoaded)
{
    EditedModelLabel label(*container);
    EXPECT_EQ(label.name(), "Not loaded");
    EXPECT_FALSE(label.showsMismatch());
    EXPECT_TRUE(label.toolTip().isEmpty());
    // The label follows the loaded configuration without being rebuilt.
    loadAll();
    EXPECT_EQ(label.name(), "KORVANE_US");
    EXPECT_FALSE(label.showsMismatch());
}

TEST_F(DevicePageTest, aChangeOfLocaleRetitlesThePageAndKeepsTheCardsAsTheyWere)
{
    loadAll();
    DeviceConfigEditorPage page(*container);
    // The idle card is closed and the idle time changed before the locale changes, to show the
    // change resets neither.
    page.batterySection()->idleCard()->setOpen(false);
    editor().setIdleTime(30000);
    setLocale(AppLocale::ja);
    // Gathers the battery section's label texts while Japanese is active.
    const QStringList japanese = [&] {
        QStringList texts;
        for (auto* label : page.batterySection()->findChildren<QLabel*>())
            texts << label->text();
        return texts;
    }();
    // Switched back to English before checking, so the later checks read the English texts.
    setLocale(AppLocale::en);
    EXPECT_TRUE(japanese.contains(QString::fromUtf8("バッテリー"))) << japanese.join("|").toStdString();
    EXPECT_EQ(page.commandBar()->uploadButton()->text(), "Upload");
    EXPECT_FALSE(page.batterySection()->idleCard()->isOpen());
    EXPECT_TRUE(page.batterySection()->sleepCard()->isOpen());
    // The edited 30000 ms still shows as 30 s after both locale changes.
    EXPECT_EQ(page.batterySection()->idleRow()->value(), 30);
}
