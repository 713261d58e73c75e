/*
 * Clicks through the menu bar and the flyout action menu over a simulated keyboard, with scripted
 * file dialogs and confirmation answers, and checks texts, enabling, the questions asked and the
 * operations that result. The helpers turn a key value into a raw press behavior, apply edits
 * through LayersEditor and read keys back from the loaded config. MenuBarTest and ActionMenuTest
 * build their widget the first time it is used, inside a window the fixture keeps, so each test
 * starts with a fresh one. A test usually plugs a keyboard or downloads first, queues DialogScript
 * answers before it clicks, then calls finish before it checks the outcome.
 */
#include "menus_fixture.h"

#include "keyboard/presets/korvane_config_preset_repository.h"
#include "model/behavior/behavior.h"
#include "shell/menus/global_action_menu.h"
#include "shell/menus/global_actions.h"
#include "shell/menus/macos_menu_bar.h"
#include "shell/navigation/info_bar.h"
#include "shell/navigation/root_navigation_page.h"
#include "shell/update/update_check_dialog.h"
#include "state/layers_editor.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

using namespace korvane;
using namespace menutest;

namespace {

// Two different key values, so a place edited with keyB can be told apart from one edited with
// keyA.
constexpr std::int64_t keyA = 0x070004;
constexpr std::int64_t keyB = 0x070005;

BehaviorRaw keyPress(std::int64_t key)
{
    // The same raw form is used to write edits and to compare what is read back, so the two sides
    // match.
    return BehaviorRaw(6, 0, key, 0);
}

void edit(ProviderContainer& container, int layer, int index, std::int64_t key)
{
    // The result of fromRaw is dereferenced without a check, so the raw value must convert into a
    // behavior.
    container.read<LayersEditor>().edit(KeyPosition{layer, index}, *Behavior::fromRaw(keyPress(key)));
}

const BehaviorRaw& loadedKey(const KorvaneConfig& config, int layer, int index)
{
    return config.keymap().layerMap().at(layer).at(index);
}

class MenuBarTest : public MenusTest {
protected:
    MacosMenuBar& bar()
    {
        // Built once per test; the window that owns it sits in widgets, which TearDown clears
        // before the container goes.
        if (!bar_) {
            auto* window = keep(new QWidget);
            window->resize(900, 600);
            bar_ = new MacosMenuBar(*container, window, window);
            // A non-native bar stays a widget inside the window, so the synthetic mouse clicks
            // reach its titles even on macOS.
            bar_->setNativeMenuBar(false);
            bar_->setGeometry(0, 0, 900, 30);
            window->show();
        }
        return *bar_;
    }
    // File > Preset > `type`, clicked.
    void choosePreset(PresetType type)
    {
        // Two nested opens: the File title in the bar first, then the Preset entry inside the open
        // File menu.
        ASSERT_TRUE(openByClick(&bar(), bar().fileMenu()->menuAction(), bar().fileMenu()));
        ASSERT_TRUE(openByClick(bar().fileMenu(), bar().presetMenu()->menuAction(), bar().presetMenu()));
        clickEntry(bar().presetMenu(), bar().presetAction(type));
    }
    void choose(QMenu* menu, QAction* action)
    {
        ASSERT_TRUE(openByClick(&bar(), menu->menuAction(), menu));
        clickEntry(menu, action);
    }
    void downloadAll()
    {
        // Download All is disabled while no keyboard is online (see the enablement table), so the
        // test waits for the session first.
        ASSERT_TRUE(QTest::qWaitFor([&] { return flags().korvaneIsOnline; }, 20000));
        // Queued before the click, this accepts the confirmation that Download All asks.
        DialogScript::answerNext(true);
        choose(bar().keyboardMenu(), bar().downloadAllAction());
        finish();
        ASSERT_EQ(finishedType(), AppOperationType::loadConfigAll);
        // Cleared so that later checks of DialogScript::asked see only the questions asked after
        // this point.
        DialogScript::clear();
    }
    MenuBarEnablement shown()
    {
        auto& b = bar();
        bool presets = true;
        // True only when every preset entry is enabled.
        for (PresetType type : presetMenuOrder)
            presets = presets && b.presetAction(type)->isEnabled();
        // Field order matches the table above: save, open, presets, upload all, download all,
        // reset all.
        return {b.saveAction()->isEnabled(), b.openAction()->isEnabled(), presets, b.uploadAllAction()->isEnabled(),
            b.downloadAllAction()->isEnabled(), b.resetAllAction()->isEnabled()};
    }

    MacosMenuBar* bar_ = nullptr;
};

TEST(MenuEnabling, FollowsTheFlagsInBothMenus)
{
    struct Case {
        const char* name;
        SessionFlags flags;
        MenuBarEnablement bar;
        ActionMenuEnablement flyout;
    };
    // online, loaded, mismatch, busy, editOnly
    const std::vector<Case> cases{
        {"no keyboard, nothing loaded", {false, false, false, false, false},
            {false, true, true, false, false, false}, {true, false, true, true, false, false, true, false}},
        {"keyboard, nothing loaded", {true, false, false, false, false},
            {false, true, true, false, true, false}, {true, false, true, true, true, false, true, false}},
        {"keyboard, loaded", {true, true, false, false, false},
            {true, true, true, true, true, true}, {true, true, true, true, true, true, true, true}},
        {"another model connected", {true, true, true, false, true},
            {true, true, true, false, true, false}, {true, true, true, true, true, false, true, false}},
        {"busy", {true, true, false, true, false},
            {false, false, false, false, false, false}, {false, true, true, true, true, true, true, true}},
        {"loaded offline", {false, true, false, false, false},
            {true, true, true, false, false, false}, {true, true, true, true, false, true, true, true}},
    };
    // Both pure mappings are checked for each row; for example "busy" turns off all six bar
    // entries, while in the flyout only the first field is false.
    for (const auto& c : cases) {
        EXPECT_EQ(menuBarEnablement(c.flags), c.bar) << c.name;
        EXPECT_EQ(actionMenuEnablement(c.flags), c.flyout) << c.name;
    }
}

TEST_F(MenuBarTest, HoldsTheMenusGroupsAndTextsWithoutShortcuts)
{
    std::vector<QString> titles;
    // Any mnemonic ampersand is stripped, so "&File" compares equal to "File".
    for (QAction* menu : bar().actions())
        titles.push_back(QString(menu->text()).remove('&'));
    EXPECT_EQ(titles, (std::vector<QString>{"File", "Keyboard", "Window", "Help"}));
#ifdef Q_OS_MACOS
    // Quit is expected in File only outside macOS.
    EXPECT_EQ(entryTexts(bar().fileMenu()), (std::vector<QString>{"Save", "Open", "|", "Preset"}));
#else
    EXPECT_EQ(entryTexts(bar().fileMenu()), (std::vector<QString>{"Save", "Open", "|", "Preset", "|", "Quit"}));
#endif
    EXPECT_EQ(entryTexts(bar().presetMenu()),
        (std::vector<QString>{"Windows JIS", "Windows US", "|", "macOS JIS", "macOS US"}));
    EXPECT_EQ(entryTexts(bar().keyboardMenu()), (std::vector<QString>{"Upload All", "Download All", "|", "Reset All"}));
    EXPECT_EQ(entryTexts(bar().windowMenu()), (std::vector<QString>{"Minimize", "Maximize"}));
    EXPECT_EQ(entryTexts(bar().helpMenu()), (std::vector<QString>{"Check for Updates", "|", "Docs"}));
    // No entry in any of the five menus may carry a keyboard shortcut.
    for (QMenu* menu : {bar().fileMenu(), bar().presetMenu(), bar().keyboardMenu(), bar().windowMenu(), bar().helpMenu()}) {
        for (QAction* action : menu->actions())
            EXPECT_TRUE(action->shortcut().isEmpty()) << action->text().toStdString();
    }
}

TEST_F(MenuBarTest, EnablingFollowsTheSessionAndIsRebuiltOnlyWhenTheFlagsChange)
{
    // An empty list leaves no keyboard on the bus, and plug waits until a status reports offline.
    plug({});
    EXPECT_EQ(shown(), (MenuBarEnablement{false, true, true, false, false, false})) << "no keyboard, nothing loaded";

    plug({keyboard_sim::Model::us});
    EXPECT_EQ(shown(), (MenuBarEnablement{false, true, true, false, true, false})) << "keyboard, nothing loaded";
    // Read after the last flag change, so a further poll with the same online state must leave the
    // count unchanged.
    const int rebuilds = bar().enablingRebuilds();
    ASSERT_TRUE(poll(true));
    EXPECT_EQ(bar().enablingRebuilds(), rebuilds) << "a poll with the same flags";

    // A JIS preset edited while a US keyboard is connected.
    choosePreset(PresetType::macosJis);
    finish();
    // A JIS preset over a connected US keyboard must mark the session editOnly, and the bar then
    // matches the "another model connected" row.
    ASSERT_TRUE(flags().editOnly);
    EXPECT_EQ(shown(), (MenuBarEnablement{true, true, true, false, true, false})) << "editOnly";

    // Keeps the next file dialog's future unfinished, so Open stays running and the session
    // reports busy.
    dialogs->hold();
    choose(bar().fileMenu(), bar().openAction());
    ASSERT_TRUE(flags().disableOperation);
    EXPECT_EQ(shown(), (MenuBarEnablement{false, false, false, false, false, false})) << "busy";
    // The Help entries stay enabled while the other commands are blocked.
    EXPECT_TRUE(bar().checkForUpdatesAction()->isEnabled());
    EXPECT_TRUE(bar().docsAction()->isEnabled());
    // A disabled entry does nothing when clicked.
    const int opens = dialogs->opens;
    // A second click on the disabled Open must not reach the file dialogs, so the opens counter
    // stays the same.
    choose(bar().fileMenu(), bar().openAction());
    EXPECT_EQ(dialogs->opens, opens);
    // Answers the held dialog with no path, which ends the operation so finish can return.
    dialogs->release();
    finish();
}

TEST_F(MenuBarTest, OpenAsksFirstOnlyWithEditsAndCancelKeepsEverything)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("backup.config");
    // Starts from a loaded config with no edits, so the first Open has nothing to discard and asks
    // nothing.
    downloadAll();
    const KorvaneConfig fromKeyboard = *loaded();

    // Without edits: the file dialog at once.
    choose(bar().fileMenu(), bar().openAction());
    // No path is queued, so the dialog returns none and nothing is loaded; only the dialog count
    // is checked.
    finish();
    EXPECT_TRUE(DialogScript::asked().empty());
    EXPECT_EQ(dialogs->opens, 1);

    edit(*container, 0, 37, keyA);
    // Declining must stop before the file dialog: the edit stays and the loaded config still
    // equals the download.
    DialogScript::answerNext(false);
    choose(bar().fileMenu(), bar().openAction());
    ASSERT_EQ(DialogScript::asked().size(), 1u);
    EXPECT_EQ(DialogScript::asked().back(), "The state being edited will be discarded. Discard and reload?");
    EXPECT_EQ(dialogs->opens, 1) << "declined: no dialog";
    EXPECT_TRUE(dirty());
    EXPECT_EQ(*loaded(), fromKeyboard);

    DialogScript::answerNext(true);
    choose(bar().fileMenu(), bar().openAction());
    finish();
    // The accepted run also has no queued path, so it checks only that the dialog was reached.
    EXPECT_EQ(dialogs->opens, 2) << "accepted: the dialog";
}

TEST_F(MenuBarTest, SaveThenOpenReadsBackTheSavedConfiguration)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("backup.config");
    downloadAll();
    // Makes the state dirty, so the save must also clear that flag.
    edit(*container, 0, 37, keyA);

    dialogs->answer(path);
    choose(bar().fileMenu(), bar().saveAction());
    finish();
    ASSERT_EQ(finishedType(), AppOperationType::saveToFile);
    EXPECT_TRUE(DialogScript::asked().empty()) << "Save asks nothing";
    ASSERT_TRUE(QFile::exists(path));
    // After the save, the loaded config carries the edit.
    const KorvaneConfig saved = *loaded();
    EXPECT_EQ(loadedKey(saved, 0, 37), keyPress(keyA));
    EXPECT_FALSE(dirty());

    // A second, unsaved edit makes Open ask first; after accepting, loading the file must restore
    // exactly the saved config and drop that edit.
    edit(*container, 1, 2, keyB);
    DialogScript::answerNext(true);
    dialogs->answer(path);
    choose(bar().fileMenu(), bar().openAction());
    finish();
    ASSERT_EQ(finishedType(), AppOperationType::loadFile);
    EXPECT_EQ(*loaded(), saved);
    EXPECT_FALSE(dirty());
}

TEST_F(MenuBarTest, KeyboardCommandsAskAndStartNothingWhenDeclined)
{
    downloadAll();
    struct Case {
        QAction* action;
        const char* content;
        AppOperationType type;
    };
    // Each case pairs a Keyboard entry with the question it must ask and the operation it must
    // start once accepted.
    const std::vector<Case> cases{
        {bar().uploadAllAction(), "Upload all settings being edited to the connected keyboard.", AppOperationType::flushConfigAll},
        {bar().downloadAllAction(), "Download all settings from the connected keyboard.", AppOperationType::loadConfigAll},
        {bar().resetAllAction(), "Reset all settings of the connected keyboard to the initial factory defaults.",
            AppOperationType::manufactoryResetAll},
    };
    for (const auto& c : cases) {
        DialogScript::clear();
        // Edited again on each pass, because the previous pass's accepted command leaves no edits
        // to keep.
        edit(*container, 0, 10, keyA);
        // Snapshot of the simulator's request count: a declined command must send nothing to the
        // keyboard.
        const auto requests = keyboard_sim::Simulator::instance().requestCount(0);
        DialogScript::answerNext(false);
        choose(bar().keyboardMenu(), c.action);
        ASSERT_EQ(DialogScript::asked().size(), 1u);
        EXPECT_EQ(DialogScript::asked().front(), c.content);
        EXPECT_FALSE(operations().state().isLoading());
        EXPECT_EQ(keyboard_sim::Simulator::instance().requestCount(0), requests) << c.content;
        EXPECT_TRUE(dirty()) << "declined: the edits stay";

        DialogScript::answerNext(true);
        choose(bar().keyboardMenu(), c.action);
        finish();
        EXPECT_EQ(finishedType(), c.type) << c.content;
    }
}

TEST_F(MenuBarTest, UploadAllThenDownloadAllShowsTheEditsAndResetAllRestoresTheFactory)
{
    downloadAll();
    edit(*container, 0, 37, keyA);
    edit(*container, 3, 5, keyB);
    DialogScript::answerNext(true);
    choose(bar().keyboardMenu(), bar().uploadAllAction());
    finish();
    ASSERT_EQ(finishedType(), AppOperationType::flushConfigAll);

    // An edit not uploaded is gone after the download; the uploaded ones are back.
    edit(*container, 2, 2, keyA);
    // The download replaces the loaded config, so only the edits that were uploaded come back.
    downloadAll();
    EXPECT_EQ(loadedKey(*loaded(), 0, 37), keyPress(keyA));
    EXPECT_EQ(loadedKey(*loaded(), 3, 5), keyPress(keyB));
    EXPECT_NE(loadedKey(*loaded(), 2, 2), keyPress(keyA));
    EXPECT_FALSE(dirty());

    DialogScript::answerNext(true);
    choose(bar().keyboardMenu(), bar().resetAllAction());
    finish();
    ASSERT_EQ(finishedType(), AppOperationType::manufactoryResetAll);
    // After the reset, both the simulated keyboard and the loaded config must equal the factory
    // keymap and default settings.
    EXPECT_EQ(keyboard().keymap, keyboard_sim::SimKeyboard::factoryKeymap());
    EXPECT_EQ(keyboard().settings, keyboard_sim::DeviceSettings{});
    EXPECT_NE(loadedKey(*loaded(), 0, 37), keyPress(keyA));
    EXPECT_EQ(loaded()->deviceConfig(), DeviceConfig());
}

TEST_F(MenuBarTest, APresetEntryLoadsItsPresetAfterTheDiscardQuestion)
{
    const KorvaneConfigPresetRepository& presets = container->read<KorvaneConfigPresetRepository>();
    choosePreset(PresetType::windowsUs);
    finish();
    EXPECT_TRUE(DialogScript::asked().empty()) << "nothing edited: no question";
    ASSERT_EQ(finishedType(), AppOperationType::loadFile);
    // Loaded straight from the repository so the result can be compared with what the menu loaded.
    QFuture<KorvaneConfig> windowsUs = presets.load(PresetType::windowsUs);
    ASSERT_TRUE(QTest::qWaitFor([&] { return windowsUs.isFinished(); }, 20000));
    EXPECT_EQ(*loaded(), windowsUs.result());

    edit(*container, 0, 0, keyA);
    // Declined, so the Windows US config must stay loaded and the edit must remain.
    DialogScript::answerNext(false);
    choosePreset(PresetType::macosJis);
    EXPECT_EQ(DialogScript::asked().size(), 1u);
    EXPECT_EQ(*loaded(), windowsUs.result());
    EXPECT_TRUE(dirty());

    DialogScript::answerNext(true);
    choosePreset(PresetType::macosJis);
    finish();
    QFuture<KorvaneConfig> macosJis = presets.load(PresetType::macosJis);
    ASSERT_TRUE(QTest::qWaitFor([&] { return macosJis.isFinished(); }, 20000));
    EXPECT_EQ(*loaded(), macosJis.result());
    EXPECT_FALSE(dirty());
}

TEST_F(MenuBarTest, HelpOpensTheUpdateCheckAndTheDocs)
{
    choose(bar().helpMenu(), bar().docsAction());
    ASSERT_EQ(launcher->opened.size(), 1u);
    // The Docs entry hands one URL to the launcher, whose path must be the root.
    EXPECT_EQ(launcher->opened.front().path(), "/");

    choose(bar().helpMenu(), bar().checkForUpdatesAction());
    UpdateCheckDialog* dialog = nullptr;
    // The dialog is found by scanning all widgets, because choosing the entry returns no handle to
    // it.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        // Dialogs live inside their window, covering it.
        for (QWidget* widget : QApplication::allWidgets())
            if ((dialog = qobject_cast<UpdateCheckDialog*>(widget)) && dialog->isVisible())
                return true;
        return false;
    },
        2000));
    dialog->close();
}

class ActionMenuTest : public MenusTest {
protected:
    GlobalActionMenu& menu()
    {
        if (!menu_) {
            auto* window = keep(new QWidget);
            window->resize(400, 400);
            // Placed at (180, 300) in a 400 by 400 window, which leaves room for the flyout to be
            // centred on the button.
            menu_ = new GlobalActionMenu(*container, window);
            menu_->move(180, 300);
            window->show();
        }
        return *menu_;
    }
    GlobalActionMenu* menu_ = nullptr;
};

TEST_F(ActionMenuTest, FlyoutHoldsSubmenusWithIconsAndTooltips)
{
    plug({keyboard_sim::Model::us});
    // A click on the button itself opens the flyout.
    QTest::mouseClick(&menu(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu().flyout()->isVisible(); }, 20000));
    EXPECT_EQ(entryTexts(menu().flyout()), (std::vector<QString>{"File", "Preset", "|", "Keyboard", "|", "Check for Updates"}));
    EXPECT_EQ(entryTexts(menu().fileMenu()), (std::vector<QString>{"Save", "Open"}));
    EXPECT_EQ(entryTexts(menu().presetMenu()), (std::vector<QString>{"Windows JIS", "Windows US", "|", "macOS JIS", "macOS US"}));
    EXPECT_EQ(entryTexts(menu().keyboardMenu()), (std::vector<QString>{"Upload All", "Download All", "|", "Reset All"}));
    // Centred on the button.
    const QRect button(menu().mapToGlobal(QPoint(0, 0)), menu().size());
    // Allows 2 pixels of rounding between the flyout centre and the button centre.
    EXPECT_NEAR(menu().flyout()->geometry().center().x(), button.center().x(), 2);

    const std::vector<std::pair<QAction*, QString>> tooltips{
        {menu().saveAction(), "Save all settings being edited to a file."},
        {menu().openAction(), "Restore all settings from a saved file."},
        {menu().presetAction(PresetType::macosUs), "Load the preset for macOS US."},
        {menu().uploadAllAction(), "Upload all settings being edited to the keyboard."},
        {menu().downloadAllAction(), "Download all settings from the keyboard."},
        {menu().resetAllAction(), "Reset all settings of the keyboard to the initial factory defaults."},
    };
    for (const auto& [action, tooltip] : tooltips)
        EXPECT_EQ(action->toolTip(), tooltip);
    // Every non-separator entry in the flyout and in its three submenus must have an icon.
    for (QMenu* sub : {menu().flyout(), menu().fileMenu(), menu().presetMenu(), menu().keyboardMenu()})
        for (QAction* action : sub->actions()) {
            if (!action->isSeparator()) {
                EXPECT_FALSE(action->icon().isNull()) << action->text().toStdString();
            }
        }
    EXPECT_FALSE(menu().icon().isNull());
    menu().flyout()->close();
}

TEST_F(ActionMenuTest, OwnEnablingAndTheKeyboardEntryFollowTheConnection)
{
    // Offline, the Keyboard submenu entry is hidden and a disabled offline entry is shown in its
    // place.
    plug({});
    EXPECT_TRUE(menu().isEnabled());
    EXPECT_FALSE(menu().saveAction()->isEnabled());
    EXPECT_TRUE(menu().openAction()->isEnabled());
    EXPECT_FALSE(menu().keyboardSubmenuEntry()->isVisible());
    EXPECT_TRUE(menu().keyboardOfflineEntry()->isVisible());
    EXPECT_FALSE(menu().keyboardOfflineEntry()->isEnabled());

    plug({keyboard_sim::Model::us});
    EXPECT_TRUE(menu().keyboardSubmenuEntry()->isVisible());
    EXPECT_FALSE(menu().keyboardOfflineEntry()->isVisible());
    EXPECT_TRUE(menu().downloadAllAction()->isEnabled());
    // Nothing is loaded yet, so Upload All and Reset All stay disabled while Download All is
    // enabled.
    EXPECT_FALSE(menu().uploadAllAction()->isEnabled());
    EXPECT_FALSE(menu().resetAllAction()->isEnabled());

    // Choosing an entry closes the flyout, then runs the menu bar's action with its question.
    QTest::mouseClick(&menu(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return menu().flyout()->isVisible(); }, 20000));
    ASSERT_TRUE(openByClick(menu().flyout(), menu().keyboardSubmenuEntry(), menu().keyboardMenu()));
    DialogScript::answerNext(true);
    clickEntry(menu().keyboardMenu(), menu().downloadAllAction());
    // The flyout must already be closed by the time the confirmation has been asked.
    EXPECT_FALSE(menu().flyout()->isVisible());
    EXPECT_EQ(DialogScript::asked().front(), "Download all settings from the connected keyboard.");
    finish();
    ASSERT_EQ(finishedType(), AppOperationType::loadConfigAll);
    EXPECT_TRUE(menu().saveAction()->isEnabled());
    EXPECT_TRUE(menu().uploadAllAction()->isEnabled());
    EXPECT_TRUE(menu().resetAllAction()->isEnabled());

    dialogs->hold();
    // Started directly, with the dialog held, to see the whole button disabled while an operation
    // runs.
    operations().loadFromFile();
    EXPECT_FALSE(menu().isEnabled()) << "the whole button while an operation runs";
    dialogs->release();
    finish();
    EXPECT_TRUE(menu().isEnabled());
}

} // namespace

namespace {

TEST_F(MenusTest, SaveFromTheShellsMenuBarReportsItsOutcomeInTheInfoBars)
{
    QTemporaryDir dir;
    RootNavigationPage& page = *keep(new RootNavigationPage(*container, new QWidget));
    page.resize(1000, 700);
    page.show();
    // Loading a preset gives a loaded config without a keyboard, which per the "loaded offline"
    // row enables Save.
    operations().loadFromPreset(PresetType::macosUs);
    finish();
    MacosMenuBar* bar = page.menuBar();
    ASSERT_NE(bar, nullptr);
    const auto barTitle = [&] {
        auto* shown = qobject_cast<InfoBar*>(page.infoBars().current());
        return shown ? shown->title() : QString("<none>");
    };

    // The dialog closed without a choice: the error bar, and nothing written.
    ASSERT_TRUE(openByClick(bar, bar->fileMenu()->menuAction(), bar->fileMenu()));
    // No path is queued, so the save dialog returns none, which must show the canceled message and
    // write nothing.
    clickEntry(bar->fileMenu(), bar->saveAction());
    finish();
    EXPECT_EQ(barTitle(), "The file operation was canceled.");

    const QString path = dir.filePath("backup.config");
    dialogs->answer(path);
    ASSERT_TRUE(openByClick(bar, bar->fileMenu()->menuAction(), bar->fileMenu()));
    clickEntry(bar->fileMenu(), bar->saveAction());
    finish();
    EXPECT_EQ(barTitle(), "Success!");
    EXPECT_TRUE(QFile::exists(path));
}

} // namespace
