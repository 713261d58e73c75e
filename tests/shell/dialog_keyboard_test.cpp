// Every dialog of the program is modal for the keyboard as for the pointer: keys meant for the
// window behind reach nothing there, Tab stays inside, Escape cancels, and the dialog opens with
// the focus on its first input.
#include "../editor/key_action_fixture.h"
#include "editor/drawing/keycap_texts_source.h"
#include "editor/key_action/behavior_type_selector.h"
#include "editor/key_action/key_action_dialog.h"
#include "editor/macro_editor/edit_macro_config_dialog.h"
#include "editor/macro_editor/macro_timing_section.h"
#include "editor/macro_editor/string_to_key_press_dialog.h"
#include "model/behavior/behavior.h"
#include "settings_page_fixture.h"
#include "shell/navigation/quit_confirm_dialog.h"
#include "shell/settings_page/license_page.h"
#include "shell/update/update_check_dialog.h"
#include "shell/window/window_manager.h"
#include "ui/content_dialog.h"
#include "ui/key_navigation.h"
#include "ui/number_input_row.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace korvane;
using updatetest::PageFixture;

namespace {

// The window behind: a button that runs a command, a window shortcut, and a count of the keys the
// window itself takes.
class Behind : public QWidget {
public:
    Behind()
    {
        resize(1000, 700);
        button = new QPushButton("Load from a keyboard", this);
        connect(button, &QPushButton::clicked, this, [this] { ++commands; });
        auto* shortcut = new QShortcut(QKeySequence("Ctrl+O"), this);
        connect(shortcut, &QShortcut::activated, this, [this] { ++commands; });
        auto* letter = new QShortcut(QKeySequence("L"), this);
        connect(letter, &QShortcut::activated, this, [this] { ++commands; });
        show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(this));
        activateWindow();
        button->setFocus(Qt::OtherFocusReason);
    }

    QPushButton* button = nullptr;
    int commands = 0;
    int keys = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        ++keys;
        QWidget::keyPressEvent(event);
    }
};

QPushButton* buttonLabelled(QDialog& dialog, const QString& text)
{
    for (auto* button : dialog.findChildren<QPushButton*>())
        if (button->text() == text && button->isVisible())
            return button;
    return nullptr;
}

QDialog* openDialogOn(QWidget& window)
{
    for (auto* dialog : window.findChildren<QDialog*>())
        if (dialog->isVisible())
            return dialog;
    return nullptr;
}

// Where the keyboard's keys go: the window with the focus (a dialog that is a window of its own).
QWindow* keyboardWindow(QWidget& window)
{
    QWindow* focused = QGuiApplication::focusWindow();
    return focused ? focused : window.windowHandle();
}

bool focusInside(const QDialog& dialog)
{
    return dialog.isAncestorOf(QApplication::focusWidget());
}

struct Containers {
    korvane::testing::LoadedContainer loaded;
    PageFixture page;
    WindowManager windowManager;
};

struct DialogCase {
    const char* name;
    // Opens the dialog over the window; may return only once it is closed (a dialog of exec()).
    std::function<void(Containers&, QWidget&)> open;
    // Readies the dialog for the keys (the update check fails first).
    std::function<void(Containers&)> ready;
    // The control with the focus when the dialog opens.
    std::function<QWidget*(QDialog&)> firstInput;
};

const DialogCase dialogCases[] = {
    {"confirmation", [](Containers&, QWidget& w) { showConfirmDialog(&w, "Upload", "Upload everything?"); }, {},
        [](QDialog& d) -> QWidget* { return buttonLabelled(d, "Upload"); }},
    {"discard confirmation", [](Containers&, QWidget& w) { showDiscardConfirmDialog(&w); }, {},
        [](QDialog& d) -> QWidget* { return buttonLabelled(d, "Discard and reload"); }},
    {"factory reset confirmation",
        [](Containers&, QWidget& w) { showResetConfirmDialog(&w, "Manufacture Reset", "Reset the keymap?"); }, {},
        [](QDialog& d) -> QWidget* { return buttonLabelled(d, "Cancel"); }},
    {"quit", [](Containers& c, QWidget& w) { quitConfirmDialog(&w, c.windowManager); }, {},
        [](QDialog& d) -> QWidget* { return buttonLabelled(d, "Yes"); }},
    {"update check", [](Containers& c, QWidget& w) { showUpdateCheckDialog(&w, c.page.container); },
        [](Containers& c) { c.page.fetcher->answer(404, ""); },
        [](QDialog& d) -> QWidget* { return buttonLabelled(d, "Cancel"); }},
    {"key action",
        [](Containers& c, QWidget& w) {
            showKeyActionDialog(c.loaded.container, &w, nullptr, Filter::layer, Behavior::fromRaw(BehaviorRaw()), {});
        },
        {}, [](QDialog& d) -> QWidget* { return static_cast<KeyActionDialog&>(d).typeSelector(); }},
    {"macro settings",
        [](Containers& c, QWidget& w) {
            auto* dialog = new EditMacroConfigDialog(c.loaded.container, 0, &w);
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            dialog->open();
        },
        {}, [](QDialog& d) -> QWidget* { return d.findChild<MacroWaitTimeSection*>()->numberRow()->textBox(); }},
    {"string to key presses",
        [](Containers& c, QWidget& w) {
            auto* dialog = new StringToKeyPressDialog(c.loaded.container, 32,
                std::make_shared<LoadedConfigKeycapTextsSource>(c.loaded.container), {}, &w);
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            dialog->open();
        },
        {}, [](QDialog& d) -> QWidget* { return d.findChild<QPlainTextEdit*>(); }},
    {"licences",
        [](Containers& c, QWidget& w) {
            auto* page = new LicensePage(c.page.container.read<PackageInfo>(), &w);
            page->setAttribute(Qt::WA_DeleteOnClose);
            page->open();
        },
        {}, [](QDialog& d) -> QWidget* { return static_cast<LicensePage&>(d).packageList(); }},
};

// Runs `check` while the case's dialog is open over `window`, then closes what is left open.
void whileOpen(const DialogCase& c, Containers& containers, Behind& window, const std::function<void(QDialog&)>& check)
{
    bool checked = false;
    QTimer::singleShot(0, &window, [&] {
        QDialog* dialog = nullptr;
        EXPECT_TRUE(QTest::qWaitFor([&] { return (dialog = openDialogOn(window)) != nullptr; })) << "no dialog opened";
        if (dialog) {
            if (c.ready)
                c.ready(containers);
            check(*dialog);
            if (QPointer<QDialog> open = openDialogOn(window))
                open->reject();
        }
        checked = true;
    });
    c.open(containers, window);
    EXPECT_TRUE(QTest::qWaitFor([&] { return checked; }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

TEST(DialogKeyboard, KeysSentBehindAnOpenDialogReachNothingThereAndEscapeClosesIt)
{
    installReturnPressesButtons();
    for (const auto& c : dialogCases) {
        SCOPED_TRACE(c.name);
        Containers containers;
        Behind window;
        whileOpen(c, containers, window, [&](QDialog& dialog) {
            QPointer<QDialog> open(&dialog);
            // Sent to the control behind, as to a focus left there. A dialog that is a window of its
            // own is Qt's to guard: no key of the keyboard reaches a control of a window it blocks.
            if (!dialog.isWindow()) {
                for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Space, Qt::Key_Return, Qt::Key_L})
                    QTest::keyClick(window.button, key);
                QTest::keyClick(window.button, Qt::Key_O, Qt::ControlModifier);
            }
            ASSERT_TRUE(open && open->isVisible()) << "a key behind closed the dialog";
            // Sent to the window, as the keyboard does: to whatever has the focus.
            for (int i = 0; i < 10; ++i) {
                QTest::keyClick(keyboardWindow(window), Qt::Key_Tab);
                ASSERT_TRUE(focusInside(dialog)) << "Tab " << i + 1 << " left the dialog";
            }
            QTest::keyClick(keyboardWindow(window), Qt::Key_Backtab, Qt::ShiftModifier);
            EXPECT_TRUE(focusInside(dialog)) << "Shift+Tab left the dialog";
            QTest::keyClick(keyboardWindow(window), Qt::Key_O, Qt::ControlModifier);
            EXPECT_EQ(window.commands, 0) << "a command behind the dialog ran";
            EXPECT_EQ(window.keys, 0) << "the window behind took a key";
            QTest::keyClick(keyboardWindow(window), Qt::Key_Escape);
            EXPECT_TRUE(QTest::qWaitFor([&] { return !open || !open->isVisible(); })) << "Escape left it open";
        });
        EXPECT_EQ(window.commands, 0);
    }
}

TEST(DialogKeyboard, EachDialogOpensWithTheFocusOnItsFirstInput)
{
    for (const auto& c : dialogCases) {
        SCOPED_TRACE(c.name);
        Containers containers;
        Behind window;
        whileOpen(c, containers, window, [&](QDialog& dialog) {
            QWidget* first = c.firstInput(dialog);
            ASSERT_NE(first, nullptr);
            EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == first; }))
                << "focus on " << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");
        });
    }
}

// Alt and a letter, a menu's key, shut while a dialog is open, picks no entry of the key-action
// dialog's type box by that letter; the letter alone still does.
TEST(DialogKeyboard, AltAndALetterPicksNoEntryOfAChoiceBox)
{
    const DialogCase& keyAction = *std::find_if(std::begin(dialogCases), std::end(dialogCases),
        [](const DialogCase& c) { return std::string(c.name) == "key action"; });
    Containers containers;
    Behind window;
    whileOpen(keyAction, containers, window, [&](QDialog& dialog) {
        auto* box = dialog.findChild<BehaviorTypeSelector*>();
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == box; }));
        const int before = box->currentIndex();
        for (const Qt::Key letter : {Qt::Key_K, Qt::Key_F, Qt::Key_H, Qt::Key_W, Qt::Key_M, Qt::Key_T})
            QTest::keyClick(box, letter, Qt::AltModifier);
        EXPECT_EQ(box->currentIndex(), before) << "now " << box->currentText().toStdString();
        QTest::keyClick(box, Qt::Key_K);
        EXPECT_NE(box->currentIndex(), before) << "the letter alone picked nothing: the check above proves nothing";
    });
}

// Return does what the focused or default button does: a plain confirmation confirms, a factory
// reset cancels, the failed update check closes.
TEST(DialogKeyboard, ReturnPressesTheButtonThatHasTheFocus)
{
    struct Case {
        const char* name;
        std::function<bool(QWidget&)> ask;
        bool answer;
    };
    const Case cases[] = {
        {"confirmation", [](QWidget& w) { return showConfirmDialog(&w, "Upload", "Upload everything?"); }, true},
        {"factory reset", [](QWidget& w) { return showResetConfirmDialog(&w, "Manufacture Reset", "Reset?"); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Behind window;
        QTimer::singleShot(0, &window, [&] {
            ASSERT_TRUE(QTest::qWaitFor([&] { return openDialogOn(window) != nullptr; }));
            QTest::keyClick(window.windowHandle(), Qt::Key_Return);
        });
        EXPECT_EQ(c.ask(window), c.answer);
    }

    PageFixture page;
    Behind window;
    UpdateCheckDialog* dialog = showUpdateCheckDialog(&window, page.container);
    QPointer<UpdateCheckDialog> open(dialog);
    page.fetcher->answer(404, "");
    ASSERT_EQ(dialog->phase(), UpdateCheckDialog::Phase::failed);
    // Its buttons were made anew: the focus goes to the new one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return focusInside(*dialog); }));
    QTest::keyClick(window.windowHandle(), Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !open || !open->isVisible(); }));
}

// In the main window Return presses the focused button as Space does.
TEST(DialogKeyboard, ReturnPressesAFocusedButtonOfTheWindow)
{
    installReturnPressesButtons();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        SCOPED_TRACE(key);
        Behind window;
        QTest::keyClick(window.windowHandle(), key);
        EXPECT_EQ(window.commands, 1);
    }
}
