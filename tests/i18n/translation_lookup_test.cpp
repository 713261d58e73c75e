/*
 * Reads the shipped tables through `Translations` for English and Japanese in two ways. Lookup by
 * dotted key returns a `TranslationValue` that is none, a text or a function of named arguments;
 * the generated typed accessors take designated-initializer arguments. The tests cover exact key
 * matching, parameters and their checks, links within a language, texts chosen by kind, the
 * Japanese root's English fallback, and the locales a root carries.
 */
#include "i18n/translations.h"

#include <gtest/gtest.h>

using namespace korvane;

namespace {

// Both roots are built once per test and are const, so every test reads them only.
class TranslationLookup : public ::testing::Test {
protected:
    const Translations en{AppLocale::en};
    const Translations ja{AppLocale::ja};
};

std::string textOf(const TranslationRoot& root, const char* key)
{
    const TranslationValue value = root[key];
    // EXPECT rather than ASSERT, because ASSERT returns void and cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(value.isText()) << key;
    // An empty string on failure lets the calling test go on after the failure above is recorded.
    return value.isText() ? value.text() : std::string();
}

} // namespace

TEST_F(TranslationLookup, PlainTextByDottedKey)
{
    EXPECT_EQ(textOf(en, "common.widget.apply"), "Apply");
    EXPECT_EQ(textOf(ja, "common.widget.apply"), "適用する");
}

TEST_F(TranslationLookup, SectionKeysAndOtherCaseYieldNothing)
{
    // Only a full key with exact case names a text: sections, other case, a trailing dot, a deeper
    // path and the empty string all give none.
    for (const char* key : {"common.widget", "common", "Common.widget.apply", "common.widget.Apply",
             "COMMON.WIDGET.APPLY", "common.widget.apply.", "common.widget.apply.more", ""}) {
        EXPECT_TRUE(en[key].isNone()) << key;
        EXPECT_TRUE(ja[key].isNone()) << key;
    }
}

TEST_F(TranslationLookup, ParameterisedTextYieldsAFunctionOfTheSameParameters)
{
    const TranslationValue value = en["layerIndexSelectView.tooltip"];
    ASSERT_TRUE(value.isFunction());
    ASSERT_EQ(value.function().parameters().size(), 1u);
    EXPECT_EQ(value.function().parameters()[0].name, "index");
    EXPECT_EQ(value.function()({{"index", 3}}), "Edit layer 3 .");
    EXPECT_EQ(ja["layerIndexSelectView.tooltip"].function()({{"index", 3}}), "3 番目のレイヤー編集します。");
    EXPECT_EQ(en.layerIndexSelectView().tooltip({.index = 3}), "Edit layer 3 .");
    // Calling with a required parameter missing, or with text where a number is expected, throws
    // `std::invalid_argument`.
    EXPECT_THROW(value.function()({}), std::invalid_argument);
    EXPECT_THROW(value.function()({{"index", "three"}}), std::invalid_argument);
}

TEST_F(TranslationLookup, ParameterisedTextsInBothLanguages)
{
    EXPECT_EQ(en.layerIndexSelectView().tooltip({.index = 0}), "Edit layer 0 .");
    EXPECT_EQ(ja.layerIndexSelectView().tooltip({.index = 0}), "0 番目のレイヤー編集します。");
    EXPECT_EQ(en.macroIndexSelectView().tooltip({.index = 0}), "Edit macro 0 .");
    EXPECT_EQ(ja.macroIndexSelectView().tooltip({.index = 0}), "0 番目のマクロを編集します。");
    // Arguments are named by field, so their order in the braces need not follow the order in the
    // text.
    EXPECT_EQ(en.editMacroConfigDialog().title({.index = 3}), "Macro Settings #3");
    EXPECT_EQ(ja.editMacroConfigDialog().title({.index = 3}), "マクロ設定 #3");
    EXPECT_EQ(en.editMacroConfigDialog().waitTime().details({.min = 0, .max = 10000}),
        "Can be set between 0 ms and 10000 ms.");
    EXPECT_EQ(ja.editMacroConfigDialog().tapTime().details({.min = 0, .max = 10000}),
        "0 ミリ秒から 10000 ミリ秒の間で設定可能です。");
    // Text parameters are inserted as given, with no translation of their values.
    EXPECT_EQ(en.core().behaviors().modTap().tooltip({.hold = "LShift", .tap = "A"}), "LShift while held, A when tap.");
    EXPECT_EQ(ja.core().behaviors().modTap().tooltip({.hold = "LShift", .tap = "A"}), "長押しで LShift 、タップで A を送信します。");
    EXPECT_EQ(en.core().behaviors().layerTap().tooltip({.key = "Space", .layer = 2}),
        "Space on tap, swich to layer 2 while held.");
    EXPECT_EQ(ja.globalActionMenu().preset().tooltip({.preset = "macOS JIS"}), "macOS JIS 用のプリセットを読み込みます。");
    // A translated text may itself be passed as a text argument to another text.
    const std::string right = en.common().widget().right();
    EXPECT_EQ(en.configLoadPage().unitVersion({.unit = right, .version = "1.2.3"}),
        "The firmware version of the right unit is 1.2.3 .");
    EXPECT_EQ(ja.configLoadPage().unitVersion({.unit = ja.common().widget().right(), .version = "1.2.3"}),
        "右ユニットのファームウェアのバージョンは 1.2.3 です。");
}

TEST_F(TranslationLookup, LinkedTextsReadTheTargetOfTheSameLanguage)
{
    EXPECT_EQ(ja.common().widget().appQuit().title(), "閉じる");
    EXPECT_EQ(textOf(ja, "common.widget.appQuit.title"), "閉じる");
    EXPECT_EQ(en.common().widget().appQuit().title(), "Quit");
    EXPECT_EQ(textOf(en, "deviceConfigCommandBar.dialog.button"), "Manufacture Reset");
    EXPECT_EQ(textOf(ja, "deviceConfigCommandBar.dialog.button"), "初期値に戻す");
    for (const Translations* t : {&en, &ja}) {
        // These keys are links in the data, so both sides read the same target text in each
        // language.
        EXPECT_EQ(t->deviceConfigCommandBar().dialog().button(), t->keymapCommandBar().reset().button());
        EXPECT_EQ(t->keymapCommandBar().dialog().button(), t->keymapCommandBar().reset().button());
        const auto& keyboard = t->globalActionMenu().keyboard();
        EXPECT_EQ(keyboard.upload().dialog().button(), keyboard.upload().label());
        EXPECT_EQ(keyboard.download().dialog().button(), keyboard.download().label());
        EXPECT_EQ(keyboard.reset().dialog().button(), keyboard.reset().label());
        EXPECT_EQ(t->core().behaviors().graveEscape().tooltip(), t->core().behaviors().graveEscape().help());
    }
    // A link may exist in one language only: Japanese links the transparent tooltip to its help,
    // while English gives the two different texts.
    EXPECT_EQ(ja.core().behaviors().transparent().tooltip(), ja.core().behaviors().transparent().help());
    EXPECT_NE(en.core().behaviors().transparent().tooltip(), en.core().behaviors().transparent().help());
    EXPECT_EQ(ja.core().behaviors().capsWord().tooltip(), ja.core().behaviors().capsWord().help());
    EXPECT_EQ(ja.core().behaviors().keyRepeat().tooltip(), ja.core().behaviors().keyRepeat().help());
    EXPECT_EQ(en.core().behaviors().keyRepeat().tooltip(), "Repeats last key pressed.");
}

TEST_F(TranslationLookup, KindTextsSelectByValue)
{
    EXPECT_EQ(en.core().error({.kind = TextErrorKind::deviceBusy}), "The keyboard is busy.");
    EXPECT_EQ(ja.core().error({.kind = TextErrorKind::deviceOpenError}), "キーボードとの接続に失敗しました");
    const TranslationValue error = ja["core.error"];
    ASSERT_TRUE(error.isFunction());
    EXPECT_EQ(error.function()({{"kind", TextErrorKind::timeout}}), "キーボードとの通信中にタイムアウトが発生しました。");
    // A plain number is not accepted as a kind argument.
    EXPECT_THROW(error.function()({{"kind", 3}}), std::invalid_argument); // a number is no kind
    // A kind value outside the enumeration is also rejected, not clamped to a valid value.
    EXPECT_THROW(error.function()({{"kind", static_cast<TextErrorKind>(16)}}), std::invalid_argument);

    // The trailing underscore in `auto_` belongs to the enum value's name.
    EXPECT_EQ(en.platformNotation({.kind = TextKeyNotation::auto_}), "Auto");
    EXPECT_EQ(ja.platformNotation({.kind = TextKeyNotation::auto_}), "自動判別");
    EXPECT_EQ(ja.keyboardLayoutType({.kind = TextKeyboardLayout::jis}), "JIS");
    EXPECT_EQ(ja.themeMode({.kind = TextThemeMode::system}), "システムのテーマに合わせる");
    EXPECT_EQ(en.accentColorMode({.kind = TextAccentColorMode::manual}), "User Setting");
    EXPECT_EQ(ja.core().behaviors().mouseKeyPress().command().tooltip({.kind = TextMouseButton::back}),
        "マウスボタン4(ほとんどのアプリケーションで「戻る」アクション)");
}

// The tooltip takes kind and profile; for clear and clearAll it links to the help text, which
// takes only kind, so the profile has no effect on those kinds.
TEST_F(TranslationLookup, BluetoothTooltipTakesProfileAndLinksSomeKindsToHelp)
{
    for (const Translations* t : {&en, &ja}) {
        const auto& command = t->core().behaviors().bluetooth().command();
        for (auto kind : {TextBluetoothCommand::clear, TextBluetoothCommand::clearAll})
            EXPECT_EQ(command.tooltip({.kind = kind, .profile = 2}), command.help({.kind = kind}));
    }
    const auto& enCommand = en.core().behaviors().bluetooth().command();
    EXPECT_EQ(enCommand.tooltip({.kind = TextBluetoothCommand::select, .profile = 2}), "Select the bluetooth profile 2");
    // For next, the profile argument 0 is required by the signature but does not appear in the
    // text.
    EXPECT_EQ(enCommand.tooltip({.kind = TextBluetoothCommand::next, .profile = 0}), "Switch to the next bluetooth profile");
    const auto& jaCommand = ja.core().behaviors().bluetooth().command();
    EXPECT_EQ(jaCommand.tooltip({.kind = TextBluetoothCommand::next, .profile = 0}), "次のプロファイルに切り替え");
    EXPECT_EQ(jaCommand.tooltip({.kind = TextBluetoothCommand::disconnect, .profile = 4}), "プロファイル 4 とのペアリングを切断");
    const TranslationValue tooltip = en["core.behaviors.bluetooth.command.tooltip"];
    ASSERT_TRUE(tooltip.isFunction());
    // Profile 9 is passed but does not appear in the clearAll text.
    EXPECT_EQ(tooltip.function()({{"kind", TextBluetoothCommand::clearAll}, {"profile", 9}}),
        "Clear bond information between the keyboard and host for all profiles.");
    // Parameters belong to the key, not to the chosen kind, so profile is required even when the
    // text for that kind does not use it.
    EXPECT_THROW(tooltip.function()({{"kind", TextBluetoothCommand::clearAll}}), std::invalid_argument);
}

TEST_F(TranslationLookup, OutputsTooltipEqualsHelpForEveryKind)
{
    for (const Translations* t : {&en, &ja})
        for (auto kind : {TextOutputsCommand::toggle, TextOutputsCommand::usb, TextOutputsCommand::ble}) {
            const auto& command = t->core().behaviors().outputs().command();
            // Checked for every kind in both languages, so a tooltip that stops linking to its
            // help shows up.
            EXPECT_EQ(command.tooltip({.kind = kind}), command.help({.kind = kind}));
        }
    EXPECT_EQ(en.core().behaviors().outputs().command().tooltip({.kind = TextOutputsCommand::usb}),
        "Prefer sending to USB.");
}

TEST_F(TranslationLookup, ShellTexts)
{
    // The English menu label equals the dialog title, while the Japanese label adds an ellipsis,
    // as the next two checks show.
    EXPECT_EQ(en.updateCheck().menu().label(), en.updateCheck().dialog().title());
    EXPECT_EQ(ja.updateCheck().menu().label(), "更新の確認…");
    EXPECT_EQ(ja.updateCheck().dialog().title(), "更新の確認");
    EXPECT_EQ(en.updateCheck().dialog().tool(), "Korvane Tool");
    EXPECT_EQ(ja.updateCheck().dialog().tool(), "Korvane Tool");
    EXPECT_EQ(textOf(ja, "aboutDialog.title"), "Korvane Toolについて");
    EXPECT_EQ(textOf(en, "settingsAppLocale.locale.title"), "Locale");
    EXPECT_EQ(ja.keyboardEventTestPage().debugOnly(), "この機能は現在利用できません。");
}

TEST_F(TranslationLookup, RootsCarryTheirLocalesAndSectionsAreKept)
{
    EXPECT_EQ(en.locale(), AppLocale::en);
    // The Japanese root carries two tables: its own first, then English as the fallback.
    ASSERT_EQ(ja.rootInfos().size(), 2u);
    EXPECT_EQ(ja.rootInfo().locale, AppLocale::ja);
    EXPECT_EQ(ja.rootInfos()[1].locale, AppLocale::en);
    // A section accessor returns the same object on each call, so references to sections stay
    // valid.
    EXPECT_EQ(&en.core().behaviors(), &en.core().behaviors());
    EXPECT_EQ(englishFlatTranslationLookup(ja, "common.widget.apply").text(), "Apply");
    // The flat lookups read one language's table bound to the given root; an English root has no
    // Japanese table, so that lookup is none.
    EXPECT_EQ(japaneseFlatTranslationLookup(ja, "common.widget.apply").text(), "適用する");
    EXPECT_TRUE(japaneseFlatTranslationLookup(en, "common.widget.apply").isNone());
    // The English entry bound to the Japanese root resolves its link to the Japanese target.
    EXPECT_EQ(englishFlatTranslationLookup(ja, "common.widget.appQuit.title").text(), "閉じる");
}
