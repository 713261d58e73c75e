/*
 * Tests two overlay dialogs, the macro settings dialog and the string-to-key-press dialog,
 * together with the helpers that turn text into key presses and cut text to a length. Each test
 * writes to or reads from the MacrosEditor in a KeymapPageContainer loaded from a preset config,
 * drives the dialog with QTest input, and then checks both the stored macro config and what the
 * widgets show. The string dialog hands its presses to a callback that the fixture records, and
 * deletes itself on close. The card tests wait for posted layout requests to settle, then check
 * that each card is exactly as tall as its content.
 */
#include "editor/drawing/keycap.h"
#include "editor/drawing/keycap_texts_source.h"
#include "editor/device_page/settings_expander_card.h"
#include "editor/macro_editor/macro_timing_section.h"
#include "editor/macro_editor/string_key_presses.h"
#include "key_action_fixture.h"
#include "support/keymap_page_container.h"
#include "macro_editor_fixture.h"
#include "model/keys/ascii_code_map.h"
#include "ui/number_input_row.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace korvane {
namespace {

using testing::KeymapPageContainer;

// The modifier bit that the press for a capital letter carries: for "A" the press's parameter1 is
// 0x02070004, which is this bit above the key code 0x070004.
constexpr std::int64_t leftShift = 0x02;

class MacroSettingsDialogTest : public ::testing::Test {
protected:
    MacrosEditor& macros() { return env.container.read<MacrosEditor>(); }
    // Reads the editor's state again on each call, so a check made after a click sees what the
    // dialog stored, not an earlier copy.
    MacroConfig config(int index) { return macros().state().macro(index).config(); }

    KeymapPageContainer env{"KORVANE_US_MACOS.config"};
};

TEST_F(MacroSettingsDialogTest, IsTitledWithTheZeroBasedMacroNumberAndShowsBothTimes)
{
    macros().setDefaultWaitMs(0, 40);
    EditMacroConfigDialog dialog(env.container, 0);
    EXPECT_EQ(dialog.title()->text(), "Macro Settings #0");
    EXPECT_EQ(dialog.waitSection()->title()->text(), "Wait Time");
    EXPECT_EQ(dialog.waitSection()->description()->text(),
        "Set the delay time between key actions.\nCan be set between 0 ms and 10000 ms.");
    EXPECT_EQ(dialog.tapSection()->title()->text(), "Tap Time");
    EXPECT_EQ(dialog.waitSection()->numberRow()->value(), 40);
    // Tap time was never set here, so 30 is the default the editor starts with.
    EXPECT_EQ(dialog.tapSection()->numberRow()->value(), 30);
    // The wait row is built without a slider.
    EXPECT_EQ(dialog.waitSection()->numberRow()->slider(), nullptr);
}

TEST_F(MacroSettingsDialogTest, EachDefaultButtonSetsItsOwnTimeAndLeavesTheOther)
{
    macros().setDefaultWaitMs(2, 100);
    macros().setDefaultTapMs(2, 200);
    EditMacroConfigDialog dialog(env.container, 2);
    dialog.show();

    // The wait default is 15 ms. The tap time set earlier (200) must stay as it was.
    QTest::mouseClick(dialog.waitSection()->defaultButton(), Qt::LeftButton);
    EXPECT_EQ(config(2).defaultWaitMs(), 15);
    EXPECT_EQ(config(2).defaultTapMs(), 200);
    EXPECT_EQ(dialog.waitSection()->numberRow()->textBox()->text(), "15");
    EXPECT_EQ(dialog.tapSection()->numberRow()->textBox()->text(), "200");

    QTest::mouseClick(dialog.tapSection()->defaultButton(), Qt::LeftButton);
    EXPECT_EQ(config(2).defaultTapMs(), 30);
    EXPECT_EQ(config(2).defaultWaitMs(), 15);
    EXPECT_EQ(dialog.tapSection()->numberRow()->textBox()->text(), "30");
}

// A value typed and confirmed with Return is stored at once. 20000 is clamped to 10000, and 45,
// being in range, is kept as typed.
TEST_F(MacroSettingsDialogTest, TypedTimesAreClampedToTenSecondsAndStoredAtOnce)
{
    EditMacroConfigDialog dialog(env.container, 1);
    dialog.show();
    struct Case {
        MacroTimingSection* section;
        const char* typed;
        std::int64_t stored;
    };
    for (const Case& c : {Case{dialog.waitSection(), "20000", 10000}, Case{dialog.tapSection(), "45", 45}}) {
        SCOPED_TRACE(c.typed);
        QLineEdit* box = c.section->numberRow()->textBox();
        box->selectAll();
        QTest::keyClicks(box, c.typed);
        QTest::keyClick(box, Qt::Key_Return);
        const MacroConfig stored = config(1);
        // The section's timing picks which stored field to compare, so one loop can cover both
        // sections.
        EXPECT_EQ(c.section->timing() == MacroTimingSection::Timing::wait ? stored.defaultWaitMs() : stored.defaultTapMs(),
            c.stored);
        EXPECT_EQ(box->text(), QString::number(c.stored));
    }
    // Changing the times adds no binding to the macro.
    EXPECT_EQ(config(1).bindingsCount(), 0);
}

TEST(StringKeyPresses, EachKnownCodeUnitGivesOneKeyPressAndOthersNone)
{
    struct Case {
        const char16_t* text;
        std::vector<std::int64_t> keys;
    };
    // "Ab1" gives three presses, the first shifted. A newline maps to 0x070028. Kanji give
    // nothing. The emoji's two surrogate code units are dropped, while x and y on either side are
    // kept.
    const Case cases[] = {
        {u"Ab1", {0x02070004, 0x070005, 0x07001E}},
        {u"a\nb", {0x070004, 0x070028, 0x070005}},
        {u"日本語", {}},
        {u"x😀y", {0x07001B, 0x07001C}},
    };
    for (const Case& c : cases) {
        const auto presses = keyPressesOfText(QString::fromUtf16(c.text), asciiCodeMapUs());
        ASSERT_EQ(presses.size(), c.keys.size()) << QString::fromUtf16(c.text).toStdString();
        for (std::size_t i = 0; i < presses.size(); ++i)
            EXPECT_EQ(presses[i]->parameter1(), c.keys[i]);
    }
    EXPECT_EQ(cutToLength(QStringLiteral("abcdef"), 3), "abc");
    // The emoji is two code units, so keeping three would split the pair: the cut stops at "ab"
    // instead.
    EXPECT_EQ(cutToLength(QString::fromUtf16(u"ab😀"), 3), "ab");
    EXPECT_EQ(cutToLength(QStringLiteral("ab"), 3), "ab");
}

class StringDialogTest : public ::testing::Test {
protected:
    // The preset parameter lets JisStringDialogTest reuse the fixture with the JIS config.
    explicit StringDialogTest(const char* preset = "KORVANE_US_MACOS.config")
        : env(preset)
        , texts(std::make_shared<LoadedConfigKeycapTextsSource>(env.container))
    {
    }

    void open(int maxLength)
    {
        parent.resize(900, 700);
        parent.show();
        // The callback stores the presses it receives, so inserted stays empty unless Insert is
        // clicked.
        dialog = new StringToKeyPressDialog(
            env.container, maxLength, texts,
            [this](const std::vector<BehaviorPtr>& presses) { inserted = presses; }, &parent);
        // Once the dialog closes it deletes itself, and the QPointer then reads null, which is how
        // the tests detect that it closed.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    }

    void settle()
    {
        // Delivers posted events, including deferred deletes, before a test checks the outcome.
        QCoreApplication::sendPostedEvents();
        testing::flushDeletes();
    }

    KeymapPageContainer env;
    std::shared_ptr<KeycapTextsSource> texts;
    QWidget parent;
    QPointer<StringToKeyPressDialog> dialog;
    // Being optional, this tells "never called" apart from "called with an empty list".
    std::optional<std::vector<BehaviorPtr>> inserted;
};

TEST_F(StringDialogTest, TypingAb1WithTheUsMapGivesThreePressesTheFirstShiftedAndInsertHandsThemOn)
{
    open(32);
    // Focus starts in the text box, and Insert stays disabled until the text gives at least one
    // press.
    EXPECT_TRUE(dialog->textBox()->hasFocus());
    EXPECT_EQ(dialog->label()->text(), "Create Key Press assignment list from string");
    EXPECT_EQ(dialog->textBox()->placeholderText(), "Type a message...");
    EXPECT_FALSE(dialog->insertButton()->isEnabled());
    QTest::keyClicks(dialog->textBox(), "Ab1");
    settle();
    ASSERT_EQ(dialog->keyPresses().size(), 3u);
    ASSERT_EQ(dialog->keycaps().size(), 3u);
    // Decodes a press's parameter1 into code and modifiers.
    const auto key = [&](std::size_t i) { return KeyCode::fromValue(dialog->keyPresses()[i]->parameter1()); };
    EXPECT_EQ(key(0).code(), 0x070004);
    EXPECT_EQ(key(0).mods() & leftShift, leftShift);
    EXPECT_EQ(key(1), KeyCode(0x070005, 0));
    EXPECT_EQ(key(2), KeyCode(0x07001E, 0));
    // Each preview keycap is 50 by 50.
    EXPECT_EQ(dialog->keycaps()[0]->size(), QSize(50, 50));
    EXPECT_FALSE(dialog->keycaps()[0]->toolTip().isEmpty());
    ASSERT_TRUE(dialog->insertButton()->isEnabled());

    QTest::mouseClick(dialog->insertButton(), Qt::LeftButton);
    ASSERT_TRUE(inserted.has_value());
    ASSERT_EQ(inserted->size(), 3u);
    EXPECT_EQ((*inserted)[0]->parameter1(), 0x02070004);
    settle();
    // Inserting closes the dialog.
    EXPECT_TRUE(dialog.isNull());
}

TEST_F(StringDialogTest, TextOutsideTheMapGivesNoStepAndInsertStaysDisabled)
{
    open(32);
    // The Japanese text is sent as the text of a single key event, so the box receives it as typed
    // input.
    QTest::sendKeyEvent(QTest::Press, dialog->textBox(), Qt::Key_unknown, QString::fromUtf16(u"こんにちは"), Qt::NoModifier);
    settle();
    EXPECT_EQ(dialog->text(), QString::fromUtf16(u"こんにちは"));
    EXPECT_TRUE(dialog->keyPresses().empty());
    EXPECT_TRUE(dialog->keycaps().empty());
    EXPECT_FALSE(dialog->insertButton()->isEnabled());
}

TEST_F(StringDialogTest, SixPastedLettersWithRoomForThreeKeepTheFirstThreeWithTheCaretAtTheEnd)
{
    open(3);
    QGuiApplication::clipboard()->setText("abcdef");
    // Pasting six letters into room for three keeps "abc", leaves the caret at the end and selects
    // nothing. A further keystroke is then refused.
    dialog->textBox()->paste();
    settle();
    EXPECT_EQ(dialog->text(), "abc");
    EXPECT_EQ(dialog->textBox()->textCursor().position(), 3);
    EXPECT_FALSE(dialog->textBox()->textCursor().hasSelection());
    EXPECT_EQ(dialog->keycaps().size(), 3u);
    QTest::keyClicks(dialog->textBox(), "g");
    EXPECT_EQ(dialog->text(), "abc");
}

TEST_F(StringDialogTest, WithNoRoomTheBoxTakesNoInput)
{
    // A length of zero makes the box read-only, so typed keys never reach the text.
    open(0);
    EXPECT_TRUE(dialog->textBox()->isReadOnly());
    QTest::keyClicks(dialog->textBox(), "abc");
    EXPECT_TRUE(dialog->text().isEmpty());
    EXPECT_FALSE(dialog->insertButton()->isEnabled());
}

TEST_F(StringDialogTest, CancelOrAClickOutsideAfterTypingInsertsNothing)
{
    // Both ways out are run in one test. open() replaces the dialog each time, and inserted must
    // stay unset after both.
    for (bool cancel : {true, false}) {
        SCOPED_TRACE(cancel);
        open(32);
        QTest::keyClicks(dialog->textBox(), "hello");
        ASSERT_TRUE(dialog->insertButton()->isEnabled());
        if (cancel)
            QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
        else
            QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(2, 2));
        settle();
        EXPECT_TRUE(dialog.isNull());
        EXPECT_FALSE(inserted.has_value());
    }
}

class JisStringDialogTest : public StringDialogTest {
protected:
    JisStringDialogTest()
        : StringDialogTest("KORVANE_JIS_MACOS.config")
    {
    }
};

TEST_F(JisStringDialogTest, UsesTheJisCharacterMapOfAJisModel)
{
    open(32);
    QTest::keyClicks(dialog->textBox(), "@");
    ASSERT_EQ(dialog->keyPresses().size(), 1u);
    // The JIS map's press for "@" is expected. The next line shows it differs from the US one, so
    // the check would fail if the US map were in use.
    EXPECT_EQ(dialog->keyPresses()[0]->parameter1(), *asciiCodeMapJis().find(U'@'));
    EXPECT_NE(*asciiCodeMapJis().find(U'@'), *asciiCodeMapUs().find(U'@'));
}

// Both dialogs lie over a window with room to spare: the card is as tall as its content, not as the
// window, and follows the content when it grows or shrinks.
class MacroDialogCardTest : public StringDialogTest {
protected:
    // A taller parent leaves room to spare, so a card stretched to the window would fail the
    // height check.
    MacroDialogCardTest() { parent.resize(900, 760); }

    static int wantedHeight(OverlayDialog& shown)
    {
        QWidget* card = shown.card();
        QLayout* layout = card->layout();
        // Asks for height-for-width when the layout supports it, since the card's width is fixed
        // at 600.
        return layout->hasHeightForWidth() ? layout->totalHeightForWidth(card->width()) : layout->totalSizeHint().height();
    }

    // A size change climbs one widget per posted layout request: waits until the card has changed as
    // `changed` says and come to the height of its content.
    static void settleLayouts(
        OverlayDialog& shown, const std::function<bool()>& changed = [] { return true; })
    {
        ASSERT_NE(shown.card()->layout(), nullptr);
        // A timeout is not treated as a failure here; the expectations that follow report any
        // mismatch.
        static_cast<void>(QTest::qWaitFor([&] {
            const QRect card = shown.card()->geometry();
            // Allows 3 px on height and 1 px on vertical centring for rounding between layout
            // passes.
            return changed() && std::abs(card.height() - wantedHeight(shown)) <= 3 && card.width() == 600
                && std::abs(card.center().y() - shown.rect().center().y()) <= 1;
        }));
    }

    static void expectFitsItsContent(OverlayDialog& shown)
    {
        QWidget* card = shown.card();
        ASSERT_NE(card->layout(), nullptr);
        const int wanted = wantedHeight(shown);
        EXPECT_NEAR(card->height(), wanted, 3);
        // The card must stay shorter than the window minus both margins, so it is not filling the
        // window.
        EXPECT_LT(card->height(), shown.height() - 2 * OverlayDialog::windowMargin);
        EXPECT_EQ(card->width(), 600);
        EXPECT_NEAR(card->geometry().center().y(), shown.rect().center().y(), 1);
    }
};

TEST_F(MacroDialogCardTest, SettingsCardFitsItsSectionsWithTheTitleAtTheTopAndShrinksWhenASectionCloses)
{
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));
    EditMacroConfigDialog settings(env.container, 2, &parent);
    settings.open();
    settleLayouts(settings);
    {
        SCOPED_TRACE("both sections open");
        expectFitsItsContent(settings);
    }
    QWidget* card = settings.card();
    // The title sits at the layout's top margin: no space is added above it.
    EXPECT_NEAR(settings.title()->mapTo(card, QPoint(0, 0)).y(), card->layout()->contentsMargins().top(), 2);
    const std::vector<MacroTimingSection*> sections{settings.waitSection(), settings.tapSection()};
    for (MacroTimingSection* section : sections) {
        // Each section must be as tall as its own hint, which shows the card gives it no extra
        // space.
        const int wanted = section->hasHeightForWidth() ? section->heightForWidth(section->width()) : section->sizeHint().height();
        EXPECT_NEAR(section->height(), wanted, 2) << "a section is stretched";
    }

    const int open = card->height();
    QToolButton* chevron = settings.waitSection()->expander()->chevron();
    ASSERT_NE(chevron, nullptr);
    // Clicking the wait section's chevron closes it, and the card must then shrink to fit again.
    testing::clickAt(&parent, testing::centreIn(&parent, chevron));
    settleLayouts(settings, [&] { return card->height() < open; });
    EXPECT_LT(card->height(), open);
    SCOPED_TRACE("wait section closed");
    expectFitsItsContent(settings);
}

TEST_F(MacroDialogCardTest, StringCardFitsItsContentAndGrowsWithTheKeycaps)
{
    open(32);
    settleLayouts(*dialog);
    {
        SCOPED_TRACE("empty");
        expectFitsItsContent(*dialog);
    }
    const int empty = dialog->card()->height();
    // These 32 characters, spaces included, all map to presses and fill the length of 32, adding
    // enough keycap rows to grow the card by more than 100 px.
    QTest::keyClicks(dialog->textBox(), "the quick brown fox jumps over t");
    settleLayouts(*dialog, [&] { return dialog->card()->height() > empty + 100; });
    ASSERT_EQ(dialog->keyPresses().size(), 32u);
    EXPECT_GT(dialog->card()->height(), empty + 100);
    SCOPED_TRACE("32 keycaps");
    expectFitsItsContent(*dialog);
}

} // namespace
} // namespace korvane
