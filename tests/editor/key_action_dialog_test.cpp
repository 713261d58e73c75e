/*
 * Tests which behavior types the key-action dialog offers and how it edits one behavior. A type
 * picked in the selector starts from that type's default. Parameter editors change the current
 * keycap while the stored keycap keeps the original. Apply hands on the current behavior only when
 * it differs from the stored one. DialogHarness builds the dialog over a container loaded for a
 * product code and records every behavior applied. Cancel, escape and a click outside all reject
 * without handing anything on. Type names stay untranslated, while the title and buttons follow
 * the locale.
 */
#include "key_action_fixture.h"

#include "editor/key_action/behavior_type_items.h"
#include "editor/key_action/behavior_type_selector.h"
#include "editor/key_action/key_action_dialog.h"
#include "editor/drawing/keycap.h"
#include "editor/param_editors/behavior_parameter_editor.h"
#include "editor/param_editors/key_editors.h"
#include "editor/param_editors/keycode_suggest_box.h"
#include "editor/param_editors/number_editors.h"
#include "editor/param_editors/number_selector.h"
#include "model/behavior/behaviors.h"
#include "i18n/translation_registry.h"
#include "ui/auto_suggest_box.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace korvane {
namespace {

using testing::chooseComboItem;
using testing::comboRowOf;
using testing::flushDeletes;
using testing::LoadedContainer;

// Maps each type to its display name, keeping the order, so lists can be compared as strings.
std::vector<std::string> namesOf(const std::vector<BehaviorType>& types)
{
    std::vector<std::string> names;
    for (BehaviorType type : types)
        names.push_back(displayName(type));
    return names;
}

// The order is by code units, so upper-case letters sort before lower-case ones: "ToLayer" comes
// before "ToggleLayer" because 'L' precedes 'g'.
const std::vector<std::string> layerTypeNames{"Bluetooth", "CapsWord", "GraveEscape", "KeyPress", "KeyRepeat",
    "KeyToggle", "LayerTap", "Macro", "ModTap", "MomentaryLayer", "MouseKeyPress", "None", "Outputs", "ToLayer",
    "ToggleLayer", "Transparent"};

TEST(BehaviorTypeItems, BothModelsOfferTheSixteenLayerTypesSortedByCodeUnitsAndOnlyKeyPressInMacros)
{
    // The model list is filled first, so keyboardModels() returns the known models.
    keyboardModelList().fill();
    for (const KeyboardModel& model : keyboardModels()) {
        SCOPED_TRACE(model.profile.spec().toString());
        EXPECT_EQ(namesOf(behaviorTypeItems(model.profile.spec(), Filter::layer)), layerTypeNames);
        EXPECT_EQ(namesOf(behaviorTypeItems(model.profile.spec(), Filter::macro)), std::vector<std::string>{"KeyPress"});
    }
}

TEST(BehaviorTypeItems, UndefinedIsDroppedAndUpperCaseSortsBeforeLowerCase)
{
    // A spec built directly whose type list includes undefined. The items drop undefined, and the
    // other three sort with "ToLayer" before "ToggleLayer".
    const auto spec = KorvaneSpec::withDerivedLists(108, 8, 8, 0, 32, 0, 5,
        {BehaviorType::undefined, BehaviorType::toggleLayer, BehaviorType::toLayer, BehaviorType::keyPress});
    EXPECT_EQ(namesOf(behaviorTypeItems(spec, Filter::layer)),
        (std::vector<std::string>{"KeyPress", "ToLayer", "ToggleLayer"}));
}

struct DialogHarness {
    // Members are initialised in declaration order (loaded, window, applied, then dialog), so the
    // container, the parent window and the applied vector exist when the dialog is built. The
    // callback appends each behavior that is applied. The second argument is the mini map widget,
    // null here.
    explicit DialogHarness(BehaviorPtr behavior, Filter filter = Filter::layer, std::int64_t productCode = testing::jisProductCode)
        : loaded(productCode)
        , dialog(
              loaded.container, nullptr, filter, std::move(behavior), [this](BehaviorPtr b) { applied.push_back(b); },
              &window)
    {
        window.resize(1000, 800);
        window.show();
        dialog.show();
    }

    // Finds the row by its text and picks it as a user would. flushDeletes then runs the deferred
    // deletions of whatever was replaced.
    void chooseType(const QString& name)
    {
        const int row = comboRowOf(dialog.typeSelector(), name);
        ASSERT_GE(row, 0) << name.toStdString();
        chooseComboItem(dialog.typeSelector(), row);
        flushDeletes();
    }

    LoadedContainer loaded;
    QWidget window;
    std::vector<BehaviorPtr> applied;
    KeyActionDialog dialog;
};

TEST(KeyActionDialog, OpenedOnTheAllZeroBindingShowsThePlaceholderNoParametersAndNoApply)
{
    // Undefined gives no selection (-1), the placeholder text, no parameter editor and a disabled
    // Apply, while Cancel stays enabled.
    DialogHarness harness(UndefinedBehavior::instance());
    auto* selector = harness.dialog.typeSelector();
    EXPECT_EQ(selector->currentIndex(), -1);
    EXPECT_EQ(selector->placeholderText(), "Please set the key action.");
    EXPECT_EQ(selector->currentText(), "");
    EXPECT_EQ(harness.dialog.parameterEditor()->editor(), nullptr);
    EXPECT_FALSE(harness.dialog.applyButton()->isEnabled());
    EXPECT_TRUE(harness.dialog.cancelButton()->isEnabled());
    EXPECT_EQ(harness.dialog.applyButton()->text(), "Apply");
    EXPECT_EQ(harness.dialog.cancelButton()->text(), "Cancel");
}

TEST(KeyActionDialog, OffersTheSixteenTypesOnLayersAndOnlyKeyPressInMacros)
{
    DialogHarness layer(KeyPressBehavior::of(KeyCode(0x070004, 0)));
    std::vector<std::string> shown;
    for (int row = 0; row < layer.dialog.typeSelector()->count(); ++row)
        shown.push_back(layer.dialog.typeSelector()->itemText(row).toStdString());
    EXPECT_EQ(shown, layerTypeNames);
    EXPECT_EQ(layer.dialog.typeSelector()->currentText(), "KeyPress");

    DialogHarness macro(KeyPressBehavior::of(KeyCode(0x070004, 0)), Filter::macro);
    ASSERT_EQ(macro.dialog.typeSelector()->count(), 1);
    EXPECT_EQ(macro.dialog.typeSelector()->itemText(0), "KeyPress");
}

TEST(KeyActionDialog, ChoosingTheShownTypeKeepsTheParameters)
{
    // Picking the type already shown keeps both the editor and the behavior. Apply stays off
    // because nothing differs from the stored behavior.
    const auto stored = ModTapBehavior::of(KeyCode(0x0700E1, 0), KeyCode(0x070004, 0x02));
    DialogHarness harness(stored);
    auto* editorBefore = harness.dialog.parameterEditor()->editor();
    harness.chooseType("ModTap");
    EXPECT_TRUE(sameBehavior(harness.dialog.current(), stored));
    EXPECT_EQ(harness.dialog.parameterEditor()->editor(), editorBefore);
    EXPECT_FALSE(harness.dialog.applyButton()->isEnabled());
}

TEST(KeyActionDialog, SwitchingAwayAndBackStartsTheTypeFromItsDefault)
{
    DialogHarness harness(ModTapBehavior::of(KeyCode(0x0700E1, 0), KeyCode(0x070004, 0x02)));
    // Leaving ModTap for KeyPress and coming back gives a ModTap with empty key codes. That
    // differs from the stored behavior, so Apply turns on.
    harness.chooseType("KeyPress");
    EXPECT_TRUE(sameBehavior(harness.dialog.current(), KeyPressBehavior::of(KeyCode())));
    harness.chooseType("ModTap");
    EXPECT_TRUE(sameBehavior(harness.dialog.current(), ModTapBehavior::of(KeyCode(), KeyCode())));
    EXPECT_TRUE(harness.dialog.applyButton()->isEnabled());
    EXPECT_EQ(harness.dialog.typeSelector()->currentText(), "ModTap");
}

TEST(KeyActionDialog, DefaultsOfChosenTypes)
{
    struct Case {
        QString name;
        BehaviorPtr expected;
    };
    // The default for each type: Bluetooth starts at clear, MouseKeyPress at left click, Outputs
    // at toggle. Each case gets a fresh harness opened on undefined.
    const std::vector<Case> cases{
        {"LayerTap", LayerTapBehavior::of(0, KeyCode())},
        {"MomentaryLayer", MomentaryLayerBehavior::of(0)},
        {"Macro", MacroBehavior::of(0)},
        {"Bluetooth", BluetoothClearBehavior::instance()},
        {"MouseKeyPress", MouseKeyPressBehavior::of(MouseEmulationCommand::leftClick)},
        {"Outputs", OutputsBehavior::of(OutputsCommand::toggle)},
        {"Transparent", TransparentBehavior::instance()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        DialogHarness harness(UndefinedBehavior::instance());
        harness.chooseType(c.name);
        EXPECT_TRUE(sameBehavior(harness.dialog.current(), c.expected)) << harness.dialog.current()->toString();
        EXPECT_TRUE(sameBehavior(harness.dialog.currentKeycap()->behavior(), c.expected));
        // The help label shows the help text of the default behavior.
        EXPECT_EQ(harness.dialog.helpLabel()->text().toStdString(), c.expected->help());
    }
}

TEST(KeyActionDialog, ApplyHandsOnExactlyTheLastBehaviorShownAndCloses)
{
    DialogHarness harness(MomentaryLayerBehavior::of(1));
    auto* editor = dynamic_cast<LayerNumberEditor*>(harness.dialog.parameterEditor()->editor());
    ASSERT_NE(editor, nullptr);
    // Two picks in a row; only the last, layer 6, may reach the callback, while the stored keycap
    // keeps mo(1).
    chooseComboItem(editor->selector()->comboBox(), 4);
    chooseComboItem(editor->selector()->comboBox(), 6);
    EXPECT_TRUE(sameBehavior(harness.dialog.currentKeycap()->behavior(), MomentaryLayerBehavior::of(6)));
    EXPECT_EQ(harness.dialog.currentKeycap()->content().label, "mo(6)");
    EXPECT_EQ(harness.dialog.storedKeycap()->content().label, "mo(1)");
    // Replaced keycaps leave the screen at once, before they are deleted.
    const auto keycaps = harness.dialog.findChildren<Keycap*>();
    // Of all Keycap children, only the stored and current keycaps are visible; the replaced ones
    // were hidden before their deferred deletion.
    EXPECT_EQ(std::count_if(keycaps.begin(), keycaps.end(), [](Keycap* k) { return k->isVisible(); }), 2);
    QTest::mouseClick(harness.dialog.applyButton(), Qt::LeftButton);
    ASSERT_EQ(harness.applied.size(), 1u);
    EXPECT_TRUE(sameBehavior(harness.applied[0], MomentaryLayerBehavior::of(6)));
    // Apply calls the callback exactly once, then accepts and hides the dialog.
    EXPECT_EQ(harness.dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(harness.dialog.isVisible());
}

TEST(KeyActionDialog, EditingBackToTheStoredValueDisablesApplyAgain)
{
    DialogHarness harness(MacroBehavior::of(2));
    auto* editor = dynamic_cast<MacroNumberEditor*>(harness.dialog.parameterEditor()->editor());
    ASSERT_NE(editor, nullptr);
    // Picking 5 turns Apply on, and going back to the stored 2 turns it off. A click on the
    // disabled Apply hands on nothing, and the dialog stays open.
    chooseComboItem(editor->selector()->comboBox(), 5);
    EXPECT_TRUE(harness.dialog.applyButton()->isEnabled());
    chooseComboItem(editor->selector()->comboBox(), 2);
    EXPECT_FALSE(harness.dialog.applyButton()->isEnabled());
    QTest::mouseClick(harness.dialog.applyButton(), Qt::LeftButton);
    EXPECT_TRUE(harness.applied.empty());
    EXPECT_TRUE(harness.dialog.isVisible());
}

TEST(KeyActionDialog, CancelEscapeAndAClickOutsideCloseWithoutHandingOnAnything)
{
    struct Closer {
        const char* name;
        std::function<void(KeyActionDialog&)> close;
    };
    // Each closer gets a fresh harness whose behavior was changed twice, so Apply is enabled and
    // closing must still hand on nothing and reject. The click at (5, 5) lands on the dialog
    // outside its centred card.
    const std::vector<Closer> closers{
        {"cancel", [](KeyActionDialog& d) { QTest::mouseClick(d.cancelButton(), Qt::LeftButton); }},
        {"escape", [](KeyActionDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        {"click outside", [](KeyActionDialog& d) { QTest::mouseClick(&d, Qt::LeftButton, {}, QPoint(5, 5)); }},
    };
    for (const Closer& closer : closers) {
        SCOPED_TRACE(closer.name);
        DialogHarness harness(KeyPressBehavior::of(KeyCode(0x070004, 0)));
        harness.chooseType("Transparent");
        harness.chooseType("MomentaryLayer");
        ASSERT_TRUE(harness.dialog.applyButton()->isEnabled());
        closer.close(harness.dialog);
        EXPECT_TRUE(harness.applied.empty());
        EXPECT_EQ(harness.dialog.result(), QDialog::Rejected);
        EXPECT_FALSE(harness.dialog.isVisible());
    }
}

TEST(KeyActionDialog, AClickOnTheCardDoesNotClose)
{
    DialogHarness harness(KeyPressBehavior::of(KeyCode(0x070004, 0)));
    // A click 3 px inside the card's top-left corner must not close the dialog. The card is also
    // at most 600 px wide and centred horizontally.
    const QPoint inCard = harness.dialog.card()->geometry().topLeft() + QPoint(3, 3);
    QTest::mouseClick(&harness.dialog, Qt::LeftButton, {}, inCard);
    EXPECT_TRUE(harness.dialog.isVisible());
    EXPECT_LE(harness.dialog.card()->width(), 600);
    EXPECT_EQ(harness.dialog.card()->geometry().center().x(), harness.dialog.rect().center().x());
}

TEST(KeyActionDialog, AKeyChosenInTheSuggestBoxShowsOnTheNewKeycap)
{
    DialogHarness harness(KeyPressBehavior::of(KeyCode(0x070004, 0x01)), Filter::layer, testing::usProductCode);
    auto* editor = dynamic_cast<KeyPressEditor*>(harness.dialog.parameterEditor()->editor());
    ASSERT_NE(editor, nullptr);
    AutoSuggestBox* box = editor->field()->suggestBox()->box();
    // Typing "Enter" filters the suggestions, and Down then Return picks the first one. The new
    // key keeps the stored key's second value (0x01), and the current keycap shows a modifier.
    QTest::keyClicks(box->lineEdit(), "Enter");
    ASSERT_GE(box->suggestionCount(), 1);
    ASSERT_EQ(box->suggestionAt(0).label, "Enter");
    QTest::keyClick(box->popup(), Qt::Key_Down);
    QTest::keyClick(box->popup(), Qt::Key_Return);
    EXPECT_TRUE(sameBehavior(harness.dialog.current(), KeyPressBehavior::of(KeyCode(0x070028, 0x01))));
    EXPECT_EQ(harness.dialog.currentKeycap()->content().legend, "Enter");
    EXPECT_TRUE(harness.dialog.currentKeycap()->content().hasModifier);
    EXPECT_EQ(harness.dialog.storedKeycap()->content().legend, "A");
    // The typed text stays while the box is shown.
    EXPECT_EQ(box->text(), "Enter");
}

TEST(KeyActionDialog, TheMiniMapStandsBeforeTheKeycaps)
{
    LoadedContainer loaded;
    QWidget window;
    window.resize(900, 700);
    auto* miniMap = new QLabel("map");
    // A QLabel is passed as the mini map widget. The dialog must place it left of the stored
    // keycap, which in turn sits left of the current keycap.
    KeyActionDialog dialog(loaded.container, miniMap, Filter::layer, KeyPressBehavior::of(KeyCode()), {}, &window);
    // The dialog lies over its window, so it shows with it.
    window.show();
    dialog.show();
    EXPECT_TRUE(miniMap->isVisible());
    EXPECT_LT(miniMap->mapTo(&dialog, QPoint()).x(), dialog.storedKeycap()->mapTo(&dialog, QPoint()).x());
    EXPECT_LT(dialog.storedKeycap()->mapTo(&dialog, QPoint()).x(), dialog.currentKeycap()->mapTo(&dialog, QPoint()).x());
}

TEST(KeyActionDialog, WithoutAKnownModelTheSelectorOffersNothing)
{
    // Product code 77 matches no known model, so the selector offers no types and has no
    // selection.
    LoadedContainer loaded(77);
    QWidget window;
    KeyActionDialog dialog(loaded.container, nullptr, Filter::layer, KeyPressBehavior::of(KeyCode()), {}, &window);
    EXPECT_EQ(dialog.typeSelector()->count(), 0);
    EXPECT_EQ(dialog.typeSelector()->currentIndex(), -1);
}

TEST(KeyActionDialog, ShowHelperDeletesTheDialogWhenItCloses)
{
    LoadedContainer loaded;
    QWidget window;
    window.resize(900, 700);
    window.show();
    int calls = 0;
    // The helper builds and shows the dialog. After cancel and the deferred deletions, the
    // QPointer is null and the callback never ran.
    QPointer<KeyActionDialog> dialog = showKeyActionDialog(loaded.container, &window, nullptr, Filter::macro,
        KeyPressBehavior::of(KeyCode()), [&](BehaviorPtr) { ++calls; });
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    flushDeletes();
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(calls, 0);
}

} // namespace
} // namespace korvane

namespace korvane {
namespace {

TEST(KeyActionDialog, TheTitleAndActionsFollowTheLanguageButTypeNamesDoNot)
{
    // Japanese is set only for the inner block. The harness is scoped so it is destroyed before
    // the locale goes back to English. Item 0 must still read "Bluetooth".
    TranslationRegistry::instance().setLocale(AppLocale::ja);
    {
        DialogHarness harness(UndefinedBehavior::instance());
        const auto labels = harness.dialog.findChildren<QLabel*>();
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
            [](QLabel* l) { return l->text() == QString::fromUtf8("キー動作設定"); }));
        EXPECT_NE(harness.dialog.applyButton()->text(), "Apply");
        EXPECT_EQ(harness.dialog.typeSelector()->itemText(0), "Bluetooth");
    }
    TranslationRegistry::instance().setLocale(AppLocale::en);
}

} // namespace
} // namespace korvane
