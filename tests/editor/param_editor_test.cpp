/*
 * Drives the behavior parameter editors as the key-action dialog does. An EditorHarness builds a
 * BehaviorParameterEditor over a loaded configuration, records every change the editor reports and
 * feeds it back through setBehavior. Each test picks a behavior, checks which concrete editor
 * appears, then types, clicks, ticks or chooses combo items. It then compares the harness's
 * current behavior with the expected one, including modifier bitmasks and numbers. Keycode
 * suggestions are checked against the key-name map the configuration selects, and a fixture runs
 * tests under Japanese to check which texts translate.
 */
#include "key_action_fixture.h"

#include "editor/param_editors/behavior_parameter_editor.h"
#include "editor/param_editors/command_editors.h"
#include "editor/param_editors/key_editors.h"
#include "editor/param_editors/keycode_suggest_box.h"
#include "editor/param_editors/layer_tap_editor.h"
#include "editor/param_editors/macro_time_editor.h"
#include "editor/param_editors/mod_tap_editor.h"
#include "editor/param_editors/modifier_selector.h"
#include "editor/param_editors/number_editors.h"
#include "editor/param_editors/number_selector.h"
#include "model/behavior/behaviors.h"
#include "model/keys/key_catalogue.h"
#include "ui/auto_suggest_box.h"
#include "ui/expander.h"
#include "i18n/translation_registry.h"
#include "ui/icon_glyph.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QToolButton>

#include <gtest/gtest.h>

namespace korvane {
namespace {

using testing::chooseComboItem;
using testing::flushDeletes;
using testing::LoadedContainer;

// The editor as the dialog drives it: every change is shown again, as the dialog does.
struct EditorHarness {
    // Members are initialised in declaration order. So `current` copies the behavior before
    // `editor` receives the moved argument, and `loaded`, `current` and `changes` all exist before
    // the editor's callback can run.
    explicit EditorHarness(BehaviorPtr behavior, std::int64_t productCode = testing::usProductCode)
        : loaded(productCode)
        , current(behavior)
        , editor(loaded.container, std::move(behavior), [this](BehaviorPtr next) {
            current = next;
            changes.push_back(next);
            editor.setBehavior(next);
        })
    {
        // The editor is shown so that clicks, key events and visibility checks act on real,
        // visible widgets.
        editor.show();
    }

    template <class T>
    T* shown() const
    {
        // Returns null when no editor is shown or when it is of another type, so EXPECT_NE(...,
        // nullptr) checks the concrete editor class.
        return dynamic_cast<T*>(editor.editor());
    }

    LoadedContainer loaded;
    BehaviorPtr current;
    std::vector<BehaviorPtr> changes;
    // Declared last, so it is destroyed first, before the container and the members its callback
    // writes to.
    BehaviorParameterEditor editor;
};

// Text beyond ASCII arrives as an input method would send it: one key event carrying the text.
void typeText(QLineEdit* edit, const QString& text)
{
    // Key_unknown with the text attached delivers a whole composed string, such as kana, in one
    // event.
    QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_unknown, text, Qt::NoModifier);
}

// Types the text, moves down the list to the key with this code and presses Enter.
void typeAndChoose(KeycodeSuggestBox* suggest, const QString& text, std::int64_t code)
{
    AutoSuggestBox* box = suggest->box();
    QTest::keyClicks(box->lineEdit(), text);
    // Suggestions are filtered as the text is typed, so the list is read only after keyClicks.
    const auto& suggested = suggest->suggested();
    const auto found = std::find_if(suggested.begin(), suggested.end(), [&](const HidKey* key) { return key->code() == code; });
    ASSERT_NE(found, suggested.end()) << text.toStdString();
    // The first Down enters the list on row 0, and the loop adds one Down per row before the
    // target. For a key at index 2 that makes three Downs in all.
    QTest::keyClick(box->popup(), Qt::Key_Down);
    for (auto row = suggested.begin(); row != found; ++row)
        QTest::keyClick(box->popup(), Qt::Key_Down);
    QTest::keyClick(box->popup(), Qt::Key_Return);
}

// Clicks the box's indicator, where a user ticks it (the box is wider than its text).
void tick(QCheckBox* box)
{
    // The click goes 8 px from the left edge, on the indicator, at half the box's height.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

// The parameter editors directly inside the box, replaced ones gone.
int editorsIn(const BehaviorParameterEditor& box)
{
    int count = 0;
    // Only direct children are counted, so widgets nested inside an editor do not add to the
    // total. A replaced editor still attached would make it 2.
    for (QObject* child : box.children())
        count += dynamic_cast<ParameterEditor*>(child) != nullptr;
    return count;
}

TEST(ParameterEditors, TypesWithoutParametersShowNothing)
{
    for (BehaviorType type : {BehaviorType::undefined, BehaviorType::backlight, BehaviorType::extPower,
             BehaviorType::rgbUnderglow, BehaviorType::capsWord, BehaviorType::graveEscape, BehaviorType::keyRepeat,
             BehaviorType::none, BehaviorType::sysReset, BehaviorType::bootloaderReset, BehaviorType::transparent,
             BehaviorType::macroTap, BehaviorType::macroPress, BehaviorType::macroRelease,
             BehaviorType::macroPauseForRelease}) {
        SCOPED_TRACE(nameOf(type));
        EditorHarness harness(defaultBehavior(type));
        // A null editor means the area holds no parameter widgets for these types.
        EXPECT_EQ(harness.editor.editor(), nullptr);
        // Empty, the area still takes the width of its place, up to 500.
        EXPECT_EQ(harness.editor.maximumWidth(), 500);
    }
}

TEST(ParameterEditors, EachParameterTypeGetsItsEditor)
{
    // Each type must map to its own editor class. A null from shown<T> means another editor or
    // none.
    EXPECT_NE(EditorHarness(KeyPressBehavior::of(KeyCode())).shown<KeyPressEditor>(), nullptr);
    EXPECT_NE(EditorHarness(KeyToggleBehavior::of(KeyCode())).shown<KeyToggleEditor>(), nullptr);
    EXPECT_NE(EditorHarness(StickyKeyBehavior::of(KeyCode())).shown<StickyKeyEditor>(), nullptr);
    EXPECT_NE(EditorHarness(ModTapBehavior::of(KeyCode(), KeyCode())).shown<ModTapEditor>(), nullptr);
    EXPECT_NE(EditorHarness(LayerTapBehavior::of(0, KeyCode())).shown<LayerTapEditor>(), nullptr);
    // All four layer kinds share one layer-number editor.
    for (BehaviorType type :
        {BehaviorType::momentaryLayer, BehaviorType::toLayer, BehaviorType::toggleLayer, BehaviorType::stickyLayer})
        EXPECT_NE(EditorHarness(defaultBehavior(type)).shown<LayerNumberEditor>(), nullptr) << nameOf(type);
    EXPECT_NE(EditorHarness(MacroBehavior::of(0)).shown<MacroNumberEditor>(), nullptr);
    EXPECT_NE(EditorHarness(BluetoothNextBehavior::instance()).shown<BluetoothCommandEditor>(), nullptr);
    EXPECT_NE(EditorHarness(OutputsBehavior::of(OutputsCommand::usb)).shown<OutputsEditor>(), nullptr);
    EXPECT_NE(EditorHarness(MouseKeyPressBehavior::of(MouseEmulationCommand::mb4)).shown<MouseKeyPressEditor>(), nullptr);
    // Tap time and wait time share the time editor.
    EXPECT_NE(EditorHarness(MacroTapTimeBehavior::of(30)).shown<MacroTimeEditor>(), nullptr);
    EXPECT_NE(EditorHarness(MacroWaitTimeBehavior::of(15)).shown<MacroTimeEditor>(), nullptr);
}

TEST(KeycodeSuggestBox, FindsKeysByLegendSublegendAndDescriptionWords)
{
    struct Case {
        const char* query;
        std::int64_t expected;
    };
    // Each query must find its key somewhere in the suggestions, not necessarily first. The
    // trailing comment names which text of the key the query matches.
    const std::vector<Case> cases{
        {"Enter", 0x070028}, // legend
        {"ent", 0x070028}, // part of the legend
        {"<", 0x070036}, // sublegend
        {"return", 0x070028}, // description word
        {"backs", 0x07002A}, // description word start
        {"less", 0x070036}, // bracketed name in the description
        {"exc", 0x07001E}, // bracketed name: exclamation
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        int chosen = 0;
        // The callback records the code of the chosen key, so the key presses below can be checked
        // against the list's first row.
        KeycodeSuggestBox box(std::make_shared<const KeyNameMap>(hidKeyNamesBase()), std::nullopt, std::nullopt,
            [&](const HidKey& key) { chosen = static_cast<int>(key.code()); });
        box.show();
        QTest::keyClicks(box.box()->lineEdit(), c.query);
        const auto& suggested = box.suggested();
        ASSERT_FALSE(suggested.empty());
        EXPECT_TRUE(std::any_of(suggested.begin(), suggested.end(),
            [&](const HidKey* key) { return key->code() == c.expected; }));
        // Fewer suggestions than map entries shows that the query actually filtered the list.
        EXPECT_LT(suggested.size(), hidKeyNamesBase().size());
        EXPECT_EQ(box.box()->suggestionCount(), static_cast<int>(suggested.size()));
        // Each suggestion shows the legend and, beside it, the description.
        EXPECT_EQ(box.box()->suggestionAt(0).label.toStdString(), suggested.front()->symbol());
        EXPECT_EQ(box.box()->suggestionAt(0).detail.toStdString(), suggested.front()->description());
        // One Down selects row 0 and Return commits it, which reports the front suggestion to the
        // callback.
        QTest::keyClick(box.box()->popup(), Qt::Key_Down);
        QTest::keyClick(box.box()->popup(), Qt::Key_Return);
        EXPECT_EQ(chosen, suggested.front()->code());
    }
}

TEST(KeycodeSuggestBox, AnEmptyTextSuggestsTheWholeMapInItsOrderWithTheDefaultTexts)
{
    const auto keys = std::make_shared<const KeyNameMap>(hidKeyNamesJisMacOs());
    KeycodeSuggestBox box(keys, std::nullopt, std::nullopt, {});
    // With empty text every entry of the map is suggested, in map order, as the front check
    // confirms.
    ASSERT_EQ(box.suggested().size(), keys->size());
    EXPECT_EQ(box.suggested().front()->code(), keys->entries().front().code());
    EXPECT_EQ(box.box()->lineEdit()->placeholderText(), "Type a Keycode");
    EXPECT_TRUE(box.findChild<QLabel*>() && box.findChild<QLabel*>()->text() == "Key code");
    // A query matching nothing leaves the list empty.
    QTest::keyClicks(box.box()->lineEdit(), "zzzzq");
    EXPECT_TRUE(box.suggested().empty());
    // Select-all then Backspace empties the field, which must bring the whole map back.
    QTest::keyClick(box.box()->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box.box()->lineEdit(), Qt::Key_Backspace);
    EXPECT_EQ(box.box()->text(), "");
    EXPECT_EQ(box.suggested().size(), keys->size());
}

TEST(KeycodeSuggestBox, SuggestsFromTheKeyNamesOfTheLoadedModel)
{
    // 0x070090 is "かな" only on the JIS macOS map, which a JIS model with default settings selects.
    EditorHarness jis(KeyPressBehavior::of(KeyCode()), testing::jisProductCode);
    auto* box = jis.shown<KeyPressEditor>()->field()->suggestBox();
    typeText(box->box()->lineEdit(), "かな");
    EXPECT_TRUE(std::any_of(box->suggested().begin(), box->suggested().end(),
        [](const HidKey* key) { return key->code() == 0x070090; }));

    // The US product code loads a different key-name map, where the same typed text must not
    // suggest that code.
    EditorHarness us(KeyPressBehavior::of(KeyCode()), testing::usProductCode);
    auto* usBox = us.shown<KeyPressEditor>()->field()->suggestBox();
    typeText(usBox->box()->lineEdit(), "かな");
    EXPECT_TRUE(std::none_of(usBox->suggested().begin(), usBox->suggested().end(),
        [](const HidKey* key) { return key->code() == 0x070090; }));
}

TEST(KeycodeSuggestBox, TheKeySettingsChooseTheNamesSuggested)
{
    struct Case {
        const char* settings;
        const char* legend;
    };
    const std::vector<Case> cases{
        {R"({"keyboardLayoutType":"us","platform":"windows"})", "GUI"},
        {R"({"keyboardLayoutType":"us","platform":"macOs"})", "Command"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        // Both cases use the same JIS product and differ only in the settings stored under
        // "appKeyboard". So the settings alone change the legend of code 0x0700E3.
        LoadedContainer loaded(testing::jisProductCode, {{"appKeyboard", c.settings}});
        BehaviorParameterEditor editor(loaded.container, KeyPressBehavior::of(KeyCode()), {});
        // The cast relies on a key-press behavior showing a KeyPressEditor, as
        // EachParameterTypeGetsItsEditor checks.
        auto* box = dynamic_cast<KeyPressEditor*>(editor.editor())->field()->suggestBox();
        const auto& all = box->suggested();
        const auto gui = std::find_if(all.begin(), all.end(), [](const HidKey* key) { return key->code() == 0x0700E3; });
        ASSERT_NE(gui, all.end());
        EXPECT_EQ((*gui)->symbol(), c.legend);
    }
}

TEST(KeyEditor, KeyZeroStartsEmptyAndClosedAndModifiersOpenTheExpander)
{
    EditorHarness plain(KeyPressBehavior::of(KeyCode()));
    auto* field = plain.shown<KeyPressEditor>()->field();
    // KeyCode() has key zero, which shows as an empty field.
    EXPECT_EQ(field->suggestBox()->box()->text(), "");
    EXPECT_FALSE(field->modifiers()->expander()->isExpanded());
    // The collapsed expander hides its content, so the checkboxes are not visible until the header
    // is clicked.
    EXPECT_TRUE(field->modifiers()->expander()->content()->isHidden());
    EXPECT_EQ(field->modifiers()->expander()->headerButton()->text(), "Select Modifiers");

    // 0x22 is 0b00100010, so bits 1 and 5 are set. A non-zero mask opens the expander and ticks
    // exactly those two boxes.
    EditorHarness shifted(KeyPressBehavior::of(KeyCode(0x070004, 0x22)));
    auto* modifiers = shifted.shown<KeyPressEditor>()->field()->modifiers();
    EXPECT_TRUE(modifiers->expander()->isExpanded());
    const std::vector<QString> names{
        "Left Ctrl", "Left Shift", "Left Alt", "Left Gui", "Right Ctrl", "Right Shift", "Right Alt", "Right Gui"};
    // Bit n of the mask corresponds to checkbox n, in the order of the names listed.
    for (int bit = 0; bit < 8; ++bit) {
        EXPECT_EQ(modifiers->checkBox(bit)->text(), names[bit]);
        EXPECT_EQ(modifiers->checkBox(bit)->isChecked(), bit == 1 || bit == 5) << bit;
    }
}

TEST(KeyEditor, AChosenKeyKeepsTheModifiersAndATickKeepsTheKey)
{
    EditorHarness harness(KeyToggleBehavior::of(KeyCode(0, 0x01)));
    auto* field = harness.shown<KeyToggleEditor>()->field();
    // Choosing a key keeps the existing modifier mask 0x01.
    typeAndChoose(field->suggestBox(), "Esc", 0x070029);
    EXPECT_TRUE(sameBehavior(harness.current, KeyToggleBehavior::of(KeyCode(0x070029, 0x01))));
    // Ticking bit 1 adds 0x02, so 0x01 becomes 0x03.
    tick(field->modifiers()->checkBox(1));
    EXPECT_TRUE(sameBehavior(harness.current, KeyToggleBehavior::of(KeyCode(0x070029, 0x03))));
    // Unticking bit 0 clears 0x01, so 0x03 becomes 0x02.
    tick(field->modifiers()->checkBox(0));
    EXPECT_TRUE(sameBehavior(harness.current, KeyToggleBehavior::of(KeyCode(0x070029, 0x02))));
    // The editor stayed in place, so its typed text did too.
    EXPECT_EQ(harness.shown<KeyToggleEditor>()->field(), field);
    EXPECT_EQ(field->suggestBox()->box()->text(), "Esc");
    // There is one change per action: the chosen key and the two ticks.
    EXPECT_EQ(harness.changes.size(), 3u);
}

TEST(KeyEditor, StickyKeyBuildsAStickyKey)
{
    EditorHarness harness(StickyKeyBehavior::of(KeyCode(0x0700E1, 0)));
    ModifierSelector* modifiers = harness.shown<StickyKeyEditor>()->field()->modifiers();
    // Mask 0 leaves the expander closed, so its header is clicked first; tick needs the box to be
    // visible.
    ASSERT_FALSE(modifiers->expander()->isExpanded());
    QTest::mouseClick(modifiers->expander()->headerButton(), Qt::LeftButton);
    ASSERT_TRUE(modifiers->checkBox(7)->isVisible());
    // Bit 7 adds 0x80 while the key code stays as it was.
    tick(modifiers->checkBox(7));
    EXPECT_TRUE(sameBehavior(harness.current, StickyKeyBehavior::of(KeyCode(0x0700E1, 0x80))));
}

TEST(ModTapEditor, EachKeyChangesAloneWithItsOwnTexts)
{
    EditorHarness harness(ModTapBehavior::of(KeyCode(0x0700E0, 0), KeyCode(0x070004, 0x02)));
    auto* editor = harness.shown<ModTapEditor>();
    EXPECT_EQ(editor->modField()->suggestBox()->box()->lineEdit()->placeholderText(), "Type a Mod Keycode");
    EXPECT_EQ(editor->tapField()->suggestBox()->box()->lineEdit()->placeholderText(), "Type a Tap Keycode");
    EXPECT_EQ(editor->modField()->suggestBox()->findChild<QLabel*>()->text(), "Mod Keycode");
    EXPECT_EQ(editor->tapField()->suggestBox()->findChild<QLabel*>()->text(), "Tap Keycode");
    // The tap key's mask 0x02 opens its expander, while the mod key's mask 0 leaves its expander
    // closed.
    EXPECT_TRUE(editor->tapField()->modifiers()->expander()->isExpanded());
    EXPECT_FALSE(editor->modField()->modifiers()->expander()->isExpanded());

    typeAndChoose(editor->modField()->suggestBox(), "Tab", 0x07002B);
    // Changing the mod key leaves the tap key and its modifiers untouched.
    EXPECT_TRUE(sameBehavior(harness.current, ModTapBehavior::of(KeyCode(0x07002B, 0), KeyCode(0x070004, 0x02))));
    // Unticking bit 1 of the tap key clears its 0x02 mask to 0.
    tick(editor->tapField()->modifiers()->checkBox(1));
    EXPECT_TRUE(sameBehavior(harness.current, ModTapBehavior::of(KeyCode(0x07002B, 0), KeyCode(0x070004, 0))));
    // The mod key's expander starts closed, so it is opened before ticking bit 2, which gives mod
    // modifiers 0x04.
    QTest::mouseClick(editor->modField()->modifiers()->expander()->headerButton(), Qt::LeftButton);
    tick(editor->modField()->modifiers()->checkBox(2));
    EXPECT_TRUE(sameBehavior(harness.current, ModTapBehavior::of(KeyCode(0x07002B, 0x04), KeyCode(0x070004, 0))));
}

TEST(LayerTapEditor, LayerAndKeyChangeApart)
{
    EditorHarness harness(LayerTapBehavior::of(2, KeyCode(0x07002C, 0x01)));
    auto* editor = harness.shown<LayerTapEditor>();
    // The combo text equals the layer number, so choosing item 5 gives layer 5.
    EXPECT_EQ(editor->layerSelector()->comboBox()->currentText(), "2");
    chooseComboItem(editor->layerSelector()->comboBox(), 5);
    EXPECT_TRUE(sameBehavior(harness.current, LayerTapBehavior::of(5, KeyCode(0x07002C, 0x01))));
    typeAndChoose(editor->suggestBox(), "Enter", 0x070028);
    EXPECT_TRUE(sameBehavior(harness.current, LayerTapBehavior::of(5, KeyCode(0x070028, 0x01))));
    // Bit 4 adds 0x10 to the existing 0x01, giving 0x11, while layer 5 and the key are kept.
    tick(editor->modifiers()->checkBox(4));
    EXPECT_TRUE(sameBehavior(harness.current, LayerTapBehavior::of(5, KeyCode(0x070028, 0x11))));
    // The key and modifier changes did not reset the layer selection.
    EXPECT_EQ(editor->layerSelector()->comboBox()->currentText(), "5");
}

TEST(NumberSelector, AnOutOfRangeNumberShowsThePlaceholderAndTheWarningUntilOneIsChosen)
{
    struct Case {
        const char* name;
        BehaviorPtr behavior;
        QString placeholder;
        int count;
        BehaviorPtr afterChoosing3;
    };
    // Each starting number lies outside the selector's items. Layers and macros offer 8 items, so
    // 8 and 11 are out of range; profiles offer 5, so 5 is out.
    const std::vector<Case> cases{
        {"layer", MomentaryLayerBehavior::of(8), "Select layer number", 8, MomentaryLayerBehavior::of(3)},
        {"layer tap", LayerTapBehavior::of(11, KeyCode(0x070004, 0)), "Select layer number", 8,
            LayerTapBehavior::of(3, KeyCode(0x070004, 0))},
        {"macro", MacroBehavior::of(8), "Select macro number", 8, MacroBehavior::of(3)},
        {"profile", BluetoothSelectBehavior::of(5), "Select profile number", 5, BluetoothSelectBehavior::of(3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditorHarness harness(c.behavior);
        auto* selector = harness.editor.editor()->findChild<NumberSelector*>();
        ASSERT_NE(selector, nullptr);
        QComboBox* combo = selector->comboBox();
        EXPECT_EQ(combo->count(), c.count);
        // Index -1 means no item is selected, which is when the placeholder text shows.
        EXPECT_EQ(combo->currentIndex(), -1);
        EXPECT_EQ(combo->placeholderText(), c.placeholder);
        EXPECT_FALSE(selector->warningIcon()->isHidden());
        EXPECT_EQ(selector->warningIcon()->glyph(), IconGlyph::warning);
        EXPECT_EQ(selector->warningIcon()->color(), QColor(0xFF, 0xEB, 0x3B));
        // Item 3 has text "3", so choosing it sets the number to 3 and keeps any key of a layer
        // tap. It also hides the warning.
        chooseComboItem(combo, 3);
        EXPECT_TRUE(sameBehavior(harness.current, c.afterChoosing3)) << harness.current->toString();
        EXPECT_EQ(combo->currentText(), "3");
        EXPECT_TRUE(selector->warningIcon()->isHidden());
    }
}

TEST(LayerNumberEditor, KeepsTheLayerKind)
{
    for (BehaviorType type : {BehaviorType::toLayer, BehaviorType::toggleLayer, BehaviorType::stickyLayer}) {
        SCOPED_TRACE(nameOf(type));
        // Layer 1 is within range, so no warning shows.
        EditorHarness harness(Behavior::create(type, 1, 0));
        auto* editor = harness.shown<LayerNumberEditor>();
        EXPECT_TRUE(editor->selector()->warningIcon()->isHidden());
        // The kind of layer behavior survives choosing another number.
        chooseComboItem(editor->selector()->comboBox(), 7);
        EXPECT_TRUE(sameBehavior(harness.current, Behavior::create(type, 7, 0)));
    }
}

TEST(BluetoothCommandEditor, CommandsStartAtProfileZeroAndOnlySelectAndDisconnectShowTheProfile)
{
    EditorHarness harness(BluetoothSelectBehavior::of(3));
    auto* editor = harness.shown<BluetoothCommandEditor>();
    QComboBox* combo = editor->comboBox();
    const QStringList labels{"Clear Profile", "Next Profile", "Previous Profile", "Select Profile",
        "Clear All Profiles", "Disconnect"};
    // The command list is fixed at these six entries in this order, and the indexes chosen below
    // refer to it.
    ASSERT_EQ(combo->count(), labels.size());
    for (int row = 0; row < labels.size(); ++row)
        EXPECT_EQ(combo->itemText(row), labels[row]);
    EXPECT_EQ(combo->currentText(), "Select Profile");
    EXPECT_FALSE(editor->profileSelector()->isHidden());
    EXPECT_EQ(editor->profileSelector()->comboBox()->currentText(), "3");

    // Index 5 is Disconnect. Switching commands starts the profile at 0 rather than carrying over
    // the earlier 3.
    chooseComboItem(combo, 5);
    EXPECT_TRUE(sameBehavior(harness.current, BluetoothDisconnectBehavior::of(0)));
    EXPECT_TRUE(editor->profileSelector()->isVisibleTo(editor));
    EXPECT_EQ(editor->profileSelector()->comboBox()->currentText(), "0");
    EXPECT_EQ(editor->helpLabel()->text(), "Disconnect from the 0-indexed profile by number, if it's currently "
                                           "connected and inactive; must include a number as an argument in the "
                                           "keymap to work correctly.");

    // Index 1 is Next Profile, which takes no number. So the profile selector hides, and the help
    // text follows the command.
    chooseComboItem(combo, 1);
    EXPECT_TRUE(sameBehavior(harness.current, BluetoothNextBehavior::instance()));
    EXPECT_FALSE(editor->profileSelector()->isVisibleTo(editor));
    EXPECT_EQ(editor->helpLabel()->text(),
        "Switch to the next profile, cycling through to the first one when the end is reached.");

    // Back to Select Profile; then item 4 of the profile combo sets profile 4.
    chooseComboItem(combo, 3);
    chooseComboItem(editor->profileSelector()->comboBox(), 4);
    EXPECT_TRUE(sameBehavior(harness.current, BluetoothSelectBehavior::of(4)));
}

TEST(OutputsAndMouseEditors, ChoicesBuildTheCommandAndTheHelpFollows)
{
    EditorHarness outputs(OutputsBehavior::of(OutputsCommand::toggle));
    auto* outputsEditor = outputs.shown<OutputsEditor>();
    EXPECT_EQ(outputsEditor->comboBox()->itemText(0), "Output toggle");
    EXPECT_EQ(outputsEditor->helpLabel()->text(), "Toggle between USB and BLE.");
    // Index 2 is BLE. Both the combo text and the help text follow the chosen command.
    chooseComboItem(outputsEditor->comboBox(), 2);
    EXPECT_TRUE(sameBehavior(outputs.current, OutputsBehavior::of(OutputsCommand::ble)));
    EXPECT_EQ(outputsEditor->comboBox()->currentText(), "BLE");
    EXPECT_EQ(outputsEditor->helpLabel()->text(), "Prefer sending to the current bluetooth profile.");

    EditorHarness mouse(MouseKeyPressBehavior::of(MouseEmulationCommand::leftClick));
    auto* mouseEditor = mouse.shown<MouseKeyPressEditor>();
    const QStringList labels{"Left click", "Right click", "Middle click", "MB4", "MB5"};
    for (int row = 0; row < labels.size(); ++row)
        EXPECT_EQ(mouseEditor->comboBox()->itemText(row), labels[row]);
    // Items 3 and 4, MB4 and MB5, produce the behaviors built from codes 8 and 16.
    chooseComboItem(mouseEditor->comboBox(), 3);
    EXPECT_TRUE(sameBehavior(mouse.current, MouseKeyPressBehavior::fromCode(8)));
    EXPECT_EQ(mouseEditor->helpLabel()->text(), "Mouse emulation - 'back' actions in most applications");
    chooseComboItem(mouseEditor->comboBox(), 4);
    EXPECT_TRUE(sameBehavior(mouse.current, MouseKeyPressBehavior::fromCode(16)));
}

TEST(MacroTimeEditor, TheSliderStoresWholeMillisecondsAndShowsThem)
{
    EditorHarness harness(MacroTapTimeBehavior::of(30));
    auto* editor = harness.shown<MacroTimeEditor>();
    EXPECT_EQ(editor->valueLabel()->text(), "30 ms");
    // The slider counts stepsPerMs steps per millisecond, up to 10000 ms.
    EXPECT_EQ(editor->slider()->maximum(), 10000 * MacroTimeEditor::stepsPerMs);
    // 1234.7 ms on the slider.
    editor->slider()->setValue(12347);
    // Whole milliseconds are kept by truncation, so 1234.7 ms is stored as 1234, not rounded to
    // 1235.
    EXPECT_TRUE(sameBehavior(harness.current, MacroTapTimeBehavior::of(1234)));
    EXPECT_EQ(editor->valueLabel()->text(), "1234 ms");
    // The slider keeps its fractional position instead of snapping to the stored whole millisecond
    // when the behavior is shown again.
    EXPECT_EQ(editor->slider()->value(), 12347);

    EditorHarness wait(MacroWaitTimeBehavior::of(15));
    auto* waitEditor = wait.shown<MacroTimeEditor>();
    // The slider needs focus to receive the key. End moves it to its maximum, which is stored as
    // 10000 ms.
    waitEditor->slider()->setFocus();
    QTest::keyClick(waitEditor->slider(), Qt::Key_End);
    EXPECT_TRUE(sameBehavior(wait.current, MacroWaitTimeBehavior::of(10000)));
    EXPECT_EQ(waitEditor->valueLabel()->text(), "10000 ms");
}

TEST(BehaviorParameterEditor, ATypeChangePutsAFreshEditorInPlace)
{
    EditorHarness harness(KeyPressBehavior::of(KeyCode(0x070004, 0x01)));
    auto* before = harness.shown<KeyPressEditor>();
    // Text typed into the old editor must not carry over to the new one.
    QTest::keyClicks(before->field()->suggestBox()->box()->lineEdit(), "Sp");
    // A behavior of another type replaces the editor instead of updating it.
    harness.editor.setBehavior(KeyToggleBehavior::of(KeyCode()));
    // Pending deletions are processed here so the count below sees only editors still attached.
    flushDeletes();
    auto* after = harness.shown<KeyToggleEditor>();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->field()->suggestBox()->box()->text(), "");
    EXPECT_FALSE(after->field()->modifiers()->expander()->isExpanded());
    EXPECT_EQ(editorsIn(harness.editor), 1);
}

TEST(BehaviorParameterEditor, ANewlyLoadedConfigurationRebuildsTheEditor)
{
    EditorHarness harness(KeyPressBehavior::of(KeyCode()), testing::usProductCode);
    auto* before = harness.editor.editor();
    // Reloading the container with another product code rebuilds the editor even though the
    // behavior is unchanged.
    harness.loaded.load(testing::jisProductCode);
    flushDeletes();
    ASSERT_NE(harness.editor.editor(), nullptr);
    // A different pointer shows that a new editor object replaced the old one.
    EXPECT_NE(harness.editor.editor(), before);
    EXPECT_EQ(editorsIn(harness.editor), 1);
}

} // namespace
} // namespace korvane

namespace korvane {
namespace {

// Restores English whatever the test does.
struct JapaneseTexts : ::testing::Test {
    // Every test of this fixture runs under Japanese.
    void SetUp() override { TranslationRegistry::instance().setLocale(AppLocale::ja); }
    // gtest runs TearDown after a failed assertion too, so English is restored for later tests.
    void TearDown() override { TranslationRegistry::instance().setLocale(AppLocale::en); }
};

TEST_F(JapaneseTexts, HelpTextsFollowTheLanguageWhileLabelsStayEnglish)
{
    EditorHarness outputs(OutputsBehavior::of(OutputsCommand::toggle));
    auto* editor = outputs.shown<OutputsEditor>();
    // Help texts come from the translation, while the combo items stay English.
    EXPECT_EQ(editor->helpLabel()->text(), QString::fromUtf8("USBとBLEを切り替えます。"));
    EXPECT_EQ(editor->comboBox()->itemText(0), "Output toggle");

    EditorHarness bluetooth(BluetoothSelectBehavior::of(0));
    const auto labels = bluetooth.editor.editor()->findChildren<QLabel*>();
    // The Command and Profile labels stay English under Japanese as well.
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](QLabel* l) { return l->text() == "Command"; }));
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](QLabel* l) { return l->text() == "Profile"; }));
}

} // namespace
} // namespace korvane
