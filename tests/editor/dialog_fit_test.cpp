/*
 * Opens each editor dialog over a window held at its smallest size, first in English and then in
 * Japanese, and checks that the dialog's content fits its card. dialogCases builds every dialog on
 * a fresh container and window. whatDoesNotFit turns each layout overflow into a readable line.
 * The test waits until that list is empty or the time runs out, then compares the joined list with
 * an empty string so that every remaining problem shows in one failure message. The locale is a
 * process-wide setting, so the test sets it back to English at the end.
 */
#include "key_action_fixture.h"
#include "support/keymap_page_container.h"

#include "editor/drawing/keycap_texts_source.h"
#include "editor/drawing/mini_keyboard_map.h"
#include "editor/key_action/key_action_dialog.h"
#include "editor/macro_editor/edit_macro_config_dialog.h"
#include "editor/macro_editor/string_to_key_press_dialog.h"
#include "editor/param_editors/editor_lookups.h"
#include "i18n/translation_registry.h"
#include "model/behavior/command_behaviors.h"
#include "model/behavior/key_behaviors.h"
#include "model/behavior/layer_behaviors.h"
#include "model/edit/key_position.h"
#include "model/profile/keyboard_model.h"

#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace korvane {
namespace {

using testing::KeymapPageContainer;

// The window at its smallest.
constexpr QSize smallestWindow(400, 700);

// One dialog to check: the name used in the trace, the object name of the scroll area that holds
// its content, and a factory that builds it as a child of the given window.
struct DialogCase {
    std::string name;
    const char* scrollName;
    std::function<OverlayDialog*(KeymapPageContainer&, QWidget&)> open;
};

// With the mini map, the dialog is the one for a key on a layer (Filter::layer) and shows a mini
// keyboard at position {0, 10}. Without it, the dialog is the one for a macro step (Filter::macro)
// and gets a null map.
KeyActionDialog* keyAction(KeymapPageContainer& env, QWidget& window, BehaviorPtr behavior, bool withMiniMap)
{
    QWidget* miniMap = nullptr;
    if (withMiniMap)
        miniMap = new MiniKeyboardMap(loadedKeyboardModel(env.container)->layoutUiConfig, KeyPosition{0, 10});
    return new KeyActionDialog(env.container, miniMap, withMiniMap ? Filter::layer : Filter::macro, std::move(behavior),
        {}, &window);
}

// The list is built once on first use and kept for the process. Each entry holds only a factory,
// so every run still builds a fresh dialog.
const std::vector<DialogCase>& dialogCases()
{
    static const std::vector<DialogCase> cases{
        {"key action on a layer key", "keyActionScroll",
            [](KeymapPageContainer& env, QWidget& window) {
                return keyAction(env, window, KeyPressBehavior::of(KeyCode(0x070004, 0)), true);
            }},
        {"key action with a mod-tap", "keyActionScroll",
            [](KeymapPageContainer& env, QWidget& window) {
                return keyAction(env, window, ModTapBehavior::of(KeyCode(0x0700e1, 0), KeyCode(0x070004, 0)), true);
            }},
        {"key action with a layer-tap", "keyActionScroll",
            [](KeymapPageContainer& env, QWidget& window) {
                return keyAction(env, window, LayerTapBehavior::of(1, KeyCode(0x070004, 0)), true);
            }},
        {"key action with a mouse key", "keyActionScroll",
            [](KeymapPageContainer& env, QWidget& window) {
                return keyAction(env, window, MouseKeyPressBehavior::of(MouseEmulationCommand::leftClick), true);
            }},
        {"key action on a macro step", "keyActionScroll",
            [](KeymapPageContainer& env, QWidget& window) {
                return keyAction(env, window, KeyPressBehavior::of(KeyCode(0x070004, 0)), false);
            }},
        {"macro settings", "macroSettingsScroll",
            [](KeymapPageContainer& env, QWidget& window) { return new EditMacroConfigDialog(env.container, 0, &window); }},
        {"string to key presses", "stringToKeyPressScroll",
            [](KeymapPageContainer& env, QWidget& window) {
                // The text typed after construction gives the dialog content to lay out, so its
                // width is checked with text in place rather than with an empty box.
                auto* dialog = new StringToKeyPressDialog(env.container, 32,
                    std::make_shared<LoadedConfigKeycapTextsSource>(env.container), {}, &window);
                QTest::keyClicks(dialog->textBox(), "Hello, world!");
                return dialog;
            }},
    };
    return cases;
}

// What does not fit: each shown child lies within the card's content width, the card within the
// window's margins, the scrolled page no wider than its view with no sideways scroll bar, and no
// single-line text is shorter than its text. Empty when everything fits.
std::vector<std::string> whatDoesNotFit(OverlayDialog& dialog, const char* scrollName)
{
    std::vector<std::string> problems;
    QWidget* card = dialog.card();
    // For the 400-wide window, the widest card allowed is 400 minus windowMargin on each side.
    const int widest = smallestWindow.width() - 2 * OverlayDialog::windowMargin;
    if (card->width() > widest)
        problems.push_back("the card is " + std::to_string(card->width()) + " wide, more than " + std::to_string(widest));
    // The card's area inside both its frame and its layout's margins; each child is measured
    // against this rectangle.
    const QRect inside = card->contentsRect().marginsRemoved(card->layout()->contentsMargins());
    for (QWidget* child : card->findChildren<QWidget*>()) {
        // Hidden children and children that belong to a different top-level window are skipped,
        // since they are not laid out inside the card.
        if (!child->isVisibleTo(card) || child->window() != dialog.window())
            continue;
        // Maps the child's origin into card coordinates, so nested widgets are compared in one
        // coordinate frame.
        const QRect rect(child->mapTo(card, QPoint(0, 0)), child->size());
        const std::string what = child->metaObject()->className() + std::string(" ") + child->objectName().toStdString();
        if (rect.left() < inside.left())
            problems.push_back(what + " starts at " + std::to_string(rect.left()) + " in a card from " + std::to_string(inside.left()));
        // QRect::right() is left + width - 1, so a child exactly as wide as the inside area
        // passes.
        if (rect.right() > inside.right())
            problems.push_back(what + " reaches " + std::to_string(rect.right()) + " in a card to " + std::to_string(inside.right()));
        // Only single-line labels with text are checked, because a word-wrapped label may be
        // narrower than its one-line size hint on purpose.
        if (auto* label = qobject_cast<QLabel*>(child); label && !label->wordWrap() && !label->text().isEmpty()
            && label->sizeHint().width() > label->width())
            problems.push_back("cut: " + label->text().toStdString());
    }
    auto* scroll = card->findChild<QScrollArea*>(scrollName);
    // Without the named scroll area the width checks below cannot run, so the list is returned as
    // it stands.
    if (!scroll || !scroll->widget()) {
        problems.push_back(std::string("no scrolled content ") + scrollName);
        return problems;
    }
    if (scroll->horizontalScrollBar()->isVisible())
        problems.push_back("a sideways scroll bar");
    // A content widget wider than the viewport would need sideways scrolling even when the bar
    // itself is hidden.
    if (scroll->widget()->width() > scroll->viewport()->width())
        problems.push_back("the content is laid out " + std::to_string(scroll->widget()->width()) + " wide in a view of "
            + std::to_string(scroll->viewport()->width()));
    return problems;
}

// Joins the problems with "; " and gives an empty string when there are none, so the EXPECT_EQ
// message lists every problem at once.
std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "; ") + line;
    return text;
}

TEST(DialogsAtTheSmallestWindow, ContentFitsTheCardsWidthAndScrollsOnlyDownwardsInBothLanguages)
{
    // Japanese texts differ in width from English ones, so each dialog is laid out in both
    // languages.
    for (AppLocale locale : {AppLocale::en, AppLocale::ja}) {
        TranslationRegistry::instance().setLocale(locale);
        for (const DialogCase& c : dialogCases()) {
            SCOPED_TRACE(c.name + (locale == AppLocale::ja ? " (Japanese)" : " (English)"));
            // A fresh container, window and dialog for each case, so no case inherits the layout
            // or config state of another.
            KeymapPageContainer env("KORVANE_US_MACOS.config");
            QWidget window;
            window.resize(smallestWindow);
            window.show();
            // The window must be exposed before the dialog opens, or the sizes it reports would
            // not yet match 400 x 700.
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
            OverlayDialog* dialog = c.open(env, window);
            // WA_DeleteOnClose lets reject() free the dialog. flushDeletes then runs that deferred
            // deletion before env and window go out of scope at the end of the iteration.
            dialog->setAttribute(Qt::WA_DeleteOnClose);
            dialog->open();
            // A size change climbs the widgets one posted layout request at a time, and reflows
            // follow: what is still left when the time is up is reported.
            static_cast<void>(QTest::qWaitFor([&] { return whatDoesNotFit(*dialog, c.scrollName).empty(); }, 20000));
            EXPECT_EQ(joined(whatDoesNotFit(*dialog, c.scrollName)), "");
            dialog->reject();
            testing::flushDeletes();
        }
    }
    // Sets the process-wide locale back so that tests run after this one see English.
    TranslationRegistry::instance().setLocale(AppLocale::en);
}

} // namespace
} // namespace korvane
