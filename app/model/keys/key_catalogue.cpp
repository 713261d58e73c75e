/*
 * Builds the key catalogues for US and JIS layouts on Windows and macOS. A base list is made once
 * from letter arithmetic, the two row tables and F1 to F24. Each other variant starts from it (JIS
 * macOS starts from US macOS), passes replacement rows that share codes with base entries to
 * withReplaced, and for JIS drops two codes with without. Every catalogue is a function-local
 * static built on its first call.
 */
#include "model/keys/key_catalogue.h"

#include <string_view>

namespace korvane {

namespace {

// One row of the tables below; a null sublegend is a key without a shifted legend,
// names are the firmware aliases separated by ", ".
struct KeyRow {
    std::int64_t code;
    // symbol and description must not be null, since toKey builds std::string from them; only
    // sublegend may be nullptr.
    const char* symbol;
    const char* sublegend;
    // Free text that hidKeyMatchesQuery searches word by word, bracketed names included.
    const char* description;
    // A string_view, since a std::string could not sit in these constexpr tables; splitNames
    // copies the pieces out.
    std::string_view names;
};

// Splits on the exact two-character separator ", ". "NUMBER_1, N1" gives {"NUMBER_1", "N1"}, an
// empty view gives no names, and a trailing separator adds no empty name.
std::vector<std::string> splitNames(std::string_view names)
{
    std::vector<std::string> result;
    while (!names.empty()) {
        auto cut = names.find(", ");
        // With cut at npos, substr takes the whole remainder, so the last name needs no special
        // case.
        result.emplace_back(names.substr(0, cut));
        // When no separator remains, the rest was the last name and the loop ends.
        names = cut == std::string_view::npos ? std::string_view() : names.substr(cut + 2);
    }
    return result;
}

HidKey toKey(const KeyRow& row)
{
    // A null sublegend becomes nullopt rather than an empty string, so HidKey::toString prints it
    // as null.
    return HidKey(row.code, row.symbol, row.sublegend ? std::optional<std::string>(row.sublegend) : std::nullopt,
        splitNames(row.names), row.description);
}

// Between the letters and F1.
constexpr KeyRow kSymbolAndEditingKeys[] = {
    {0x07001E, "1", "!", "1 and ! [Exclamation]", "NUMBER_1, N1"},
    {0x07001F, "2", "@", "2 and @ [At Sign]", "NUMBER_2, N2"},
    {0x070020, "3", "#", "3 and # [Hash / Pound]", "NUMBER_3, N3"},
    {0x070021, "4", "$", "4 and $ [Dollar]", "NUMBER_4, N4"},
    {0x070022, "5", "%", "5 and % [Percent]", "NUMBER_5, N5"},
    {0x070023, "6", "^", "6 and ^ [Caret]", "NUMBER_6, N6"},
    {0x070024, "7", "&", "7 and & [Ampersand]", "NUMBER_7, N7"},
    {0x070025, "8", "*", "8 and * [Asterisk / Star]", "NUMBER_8, N8"},
    {0x070026, "9", "(", "9 and ( [Left Parenthesis]", "NUMBER_9, N9"},
    {0x070027, "0", ")", "0 and ) [Right Parenthesis]", "NUMBER_0, N0"},
    {0x07002E, "=", "+", "= [Equal] and + [Plus]", "EQUAL"},
    {0x07002D, "-", "_", "- [Minus] and _ [Underscore]", "MINUS"},
    {0x070038, "/", "?", "/ [Slash] and ? [Question Mark]", "SLASH, FSLH"},
    {0x070031, "\\", "|", "\\ [Backslash] and | [Pipe]", "BACKSLASH, BSLH"},
    {0x070033, ";", ":", "; [Semicolon] and : [Colon]", "SEMICOLON, SEMI"},
    {0x02070033, ":", nullptr, ": [Colon]", "COLON"},
    {0x070034, "'", "\"", "' [Apostrophe] and \" [Quote (Double)]", "SINGLE_QUOTE, SQT, APOSTROPHE, APOS"},
    {0x070036, ",", "<", ", [Comma] and < [Less Than]", "COMMA"},
    {0x070037, ".", ">", ". [Period] and > [Greater Than]", "PERIOD, DOT"},
    {0x07002F, "[", "{", "[ [Left Bracket] and { [Left Brace]", "LEFT_BRACKET, LBKT"},
    {0x070030, "]", "}", "] [Right Bracket] and } [Right Brace]", "RIGHT_BRACKET, RBKT"},
    {0x070035, "`", "~", "` [Grave Accent] and ~ [Tilde]", "GRAVE, GRV"},
    {0x070032, "#", "~", "Non-US # [Hash / Pound] and ~ [Tilde]", "NON_US_HASH, NUHS"},
    {0x070029, "Esc", nullptr, "Escape", "ESCAPE, ESC"},
    {0x070028, "Enter", nullptr, "Return (Enter)", "RETURN, ENTER, RET"},
    {0x07002C, "Space", nullptr, "Space", "SPACE"},
    {0x07002B, "Tab", nullptr, "Tab", "TAB"},
    {0x07002A, "Back", nullptr, "Backspace", "BACKSPACE, BSPC"},
    {0x07004C, "Del", nullptr, "Delete", "DELETE, DEL"},
    {0x070049, "Ins", nullptr, "Insert", "INSERT, INS"},
    {0x07004A, "Home", nullptr, "Home", "HOME"},
    {0x07004D, "End", nullptr, "End", "END"},
    {0x07004B, "PgUp", nullptr, "Page Up", "PAGE_UP, PG_UP"},
    {0x07004E, "PgDw", nullptr, "Page Down", "PAGE_DOWN, PG_DOWN"},
    {0x070052, "↑", nullptr, "↑ [Up Arrow]", "UP_ARROW, UP"},
    {0x070051, "↓", nullptr, "↓ [Down Arrow]", "DOWN_ARROW, DOWN"},
    {0x070050, "←", nullptr, "← [Left Arrow]", "LEFT_ARROW, LEFT"},
    {0x07004F, "→", nullptr, "→ [Right Arrow]", "RIGHT_ARROW, RIGHT"},
    {0x070065, "App", nullptr, "Application (Context Menu)", "K_APPLICATION, K_APP, K_CONTEXT_MENU, K_CMENU"},
    {0x0700E1, "Shift", nullptr, "Left Shift", "LEFT_SHIFT, LSHIFT, LSHFT, LS(code)"},
    {0x0700E5, "Shift", nullptr, "Right Shift", "RIGHT_SHIFT, RSHIFT, RSHFT, RS(code)"},
    {0x0700E0, "Ctrl", nullptr, "Left Control", "LEFT_CONTROL, LCTRL, LC(code)"},
    {0x0700E4, "Ctrl", nullptr, "Right Control", "RIGHT_CONTROL, RCTRL, RC(code)"},
    {0x0700E2, "Alt", nullptr, "Left Alt", "LEFT_ALT, LALT, LA(code)"},
    {0x0700E6, "Alt", nullptr, "Right Alt", "RIGHT_ALT, RALT, RA(code)"},
    {0x0700E3, "GUI", nullptr, "Left GUI (Windows / Command / Meta)",
        "LEFT_GUI, LGUI, LG(code), LEFT_WIN, LWIN, LEFT_COMMAND, LCMD, LEFT_META, LMETA"},
    {0x0700E7, "GUI", nullptr, "Right GUI (Windows / Command / Meta)",
        "RIGHT_GUI, RGUI, RG(code), RIGHT_WIN, RWIN, RIGHT_COMMAND, RCMD, RIGHT_META, RMETA"},
    {0x070039, "Caps", nullptr, "Caps Lock", "CAPSLOCK, CAPS, CLCK"},
    {0x070047, "Scroll Lock", nullptr, "Scroll Lock", "SCROLLLOCK, SLCK"},
};

// After F24.
constexpr KeyRow kInternationalKeypadAndConsumerKeys[] = {
    {0x070087, "\\", "_", "ろ (International 1)", "INTERNATIONAL_1, INT1, INT_RO"},
    {0x070088, "かな", nullptr, "かな (International 2)", "INTERNATIONAL_2, INT2, INT_KATAKANAHIRAGANA, INT_KANA"},
    {0x070089, "¥", nullptr, "¥ (International 3)", "INTERNATIONAL_3, INT3, INT_YEN"},
    {0x07008A, "変換", nullptr, "変換 (International 4)", "INTERNATIONAL_4, INT4, INT_HENKAN"},
    {0x07008B, "無変換", nullptr, "無変換 (International 5)", "INTERNATIONAL_5, INT5, INT_MUHENKAN"},
    {0x070090, "한/영", nullptr, "한/영 (Language 1)", "LANGUAGE_1, LANG1, LANG_HANGEUL"},
    {0x070091, "한자", nullptr, "한자 (Language 2)", "LANGUAGE_2, LANG2, LANG_HANJA"},
    {0x070092, "カタカナ", nullptr, "カタカナ (Language 3)", "LANGUAGE_3, LANG3, LANG_KATAKANA"},
    {0x070093, "ひらがな", nullptr, "ひらがな (Language 4)", "LANGUAGE_4, LANG4, LANG_HIRAGANA"},
    {0x070094, "半角/全角", nullptr, "半角/全角 (Language 5)", "LANGUAGE_5, LANG5, LANG_ZENKAKUHANKAKU"},
    {0x070046, "Print Screen", nullptr, "Print Screen", "PRINTSCREEN, PSCRN"},
    {0x070048, "Pause", nullptr, "Pause / Break", "PAUSE_BREAK"},
    {0x070053, "Num Lock", nullptr, "Numlock and Clear (Keypad)", "KP_NUMLOCK, KP_NUM, KP_NLCK"},
    {0x070058, "Enter", nullptr, "Enter (Keypad)", "KP_ENTER"},
    {0x070059, "1", nullptr, "1 (Keypad)", "KP_NUMBER_1, KP_N1"},
    {0x07005A, "2", nullptr, "2 (Keypad)", "KP_NUMBER_2, KP_N2"},
    {0x07005B, "3", nullptr, "3 (Keypad)", "KP_NUMBER_3, KP_N3"},
    {0x07005C, "4", nullptr, "4 (Keypad)", "KP_NUMBER_4, KP_N4"},
    {0x07005D, "5", nullptr, "5 (Keypad)", "KP_NUMBER_5, KP_N5"},
    {0x07005E, "6", nullptr, "6 (Keypad)", "KP_NUMBER_6, KP_N6"},
    {0x07005F, "7", nullptr, "7 (Keypad)", "KP_NUMBER_7, KP_N7"},
    {0x070060, "8", nullptr, "8 (Keypad)", "KP_NUMBER_8, KP_N8"},
    {0x070061, "9", nullptr, "9 (Keypad)", "KP_NUMBER_9, KP_N9"},
    {0x070062, "0", nullptr, "0 (Keypad)", "KP_NUMBER_0, KP_N0"},
    {0x070057, "+", nullptr, "+ [Plus] (Keypad)", "KP_PLUS"},
    {0x070056, "-", nullptr, "- [Minus] (Keypad)", "KP_MINUS, KP_SUBTRACT"},
    {0x070055, "*", nullptr, "* [Multiply] (Keypad)", "KP_MULTIPLY, KP_ASTERISK"},
    {0x070054, "/", nullptr, "/ [Divide] (Keypad)", "KP_DIVIDE, KP_SLASH"},
    {0x070063, ".", nullptr, ". [Dot] (Keypad)", "KP_DOT"},
    {0x0C00E9, "VolUp", nullptr, "Volume Up (Consumer)", "C_VOLUME_UP, C_VOL_UP"},
    {0x0C00EA, "VolDw", nullptr, "Volume Down (Consumer)", "C_VOLUME_DOWN, C_VOL_DN"},
    {0x0C00E2, "Mute", nullptr, "Mute (Consumer)", "C_MUTE"},
    {0x0C006F, "Increase Brightness", nullptr, "Increase Brightness (Consumer)", "C_BRIGHTNESS_INC, C_BRI_INC, C_BRI_UP"},
    {0x0C0070, "Decrease Brightness", nullptr, "Decrease Brightness (Consumer)", "C_BRIGHTNESS_DEC, C_BRI_DEC, C_BRI_DN"},
    {0x0C00B0, "Play", nullptr, "Play (Consumer)", "C_PLAY"},
    {0x0C00CD, "Play / Pause", nullptr, "Play / Pause (Consumer)", "C_PLAY_PAUSE, C_PP"},
    {0x0C00B1, "Pause", nullptr, "Pause (Consumer)", "C_PAUSE"},
    {0x0C00B5, "Next", nullptr, "Next (Consumer)", "C_NEXT"},
    {0x0C00B6, "Prev", nullptr, "Previous (Consumer)", "C_PREVIOUS, C_PREV"},
    {0x0C00B3, "Fast Forward", nullptr, "Fast Forward (Consumer)", "C_FAST_FORWARD, C_FF"},
    {0x0C00B4, "Rewind", nullptr, "Rewind (Consumer)", "C_REWIND, C_RW"},
    {0x0C0221, "Search", nullptr, "Search (Consumer AC)", "C_AC_SEARCH"},
    {0x0C029F, "Desktop Show All Windows", nullptr, "Desktop Show All Windows (Consumer AC)",
        "C_AC_DESKTOP_SHOW_ALL_WINDOWS"},
    {0x0C02A2, "Desktop Show All Apps", nullptr, "Desktop Show All Applications (Consumer AC)",
        "C_AC_DESKTOP_SHOW_ALL_APPLICATIONS"},
    {0x0C029D, "Next Keyboard Layout", nullptr, "AC Next Keyboard Layout Select (Apple Globe) (Consumer AC)",
        "C_AC_NEXT_KEYBOARD_LAYOUT_SELECT"},
};

// These rows carry the same codes and names as the Alt, GUI and Next Keyboard Layout rows of the
// base list, but with macOS legends; the names are repeated in full, not inherited.
constexpr KeyRow kMacOsReplacements[] = {
    {0x0700E2, "Option", nullptr, "Left Option", "LEFT_ALT, LALT, LA(code)"},
    {0x0700E6, "Option", nullptr, "Right Option", "RIGHT_ALT, RALT, RA(code)"},
    {0x0700E3, "Command", nullptr, "Left Command",
        "LEFT_GUI, LGUI, LG(code), LEFT_WIN, LWIN, LEFT_COMMAND, LCMD, LEFT_META, LMETA"},
    {0x0700E7, "Command", nullptr, "Right Command",
        "RIGHT_GUI, RGUI, RG(code), RIGHT_WIN, RWIN, RIGHT_COMMAND, RCMD, RIGHT_META, RMETA"},
    {0x0C029D, "Globe", nullptr, "Globe", "C_AC_NEXT_KEYBOARD_LAYOUT_SELECT"},
};

// JIS legends on the US usages; the firmware names stay those of the US key.
constexpr KeyRow kJisReplacements[] = {
    {0x07001F, "2", "\"", "2 and \" [Quote (Double)]", "NUMBER_2, N2"},
    {0x070023, "6", "&", "6 and & [Ampersand]", "NUMBER_6, N6"},
    {0x070024, "7", "'", "7 and ' [Apostrophe]", "NUMBER_7, N7"},
    {0x070025, "8", "(", "8 and ( [Left Parenthesis]", "NUMBER_8, N8"},
    {0x070026, "9", ")", "9 and ) [Right Parenthesis]", "NUMBER_9, N9"},
    {0x070027, "0", nullptr, "0", "NUMBER_0, N0"},
    {0x070035, "E/J", nullptr, "Hankaku / Zenkaku", "GRAVE"},
    {0x07002D, "-", "=", "- [Minus] and = [Equal]", "MINUS"},
    {0x07002E, "^", "~", "^ [Caret] and ~ [Tilde]", "EQUAL"},
    {0x07002F, "@", "`", "@ [At Sign] and ` [Grave Accent]", "LEFT_BRACKET, LBKT"},
    {0x070030, "[", "{", "[ [Left Bracket] and { [Left Brace]", "RIGHT_BRACKET, RBKT"},
    {0x070032, "]", "}", "] [Right Bracket] and } [Right Brace]", "NON_US_HASH, NUHS"},
    {0x070033, ";", "+", "; [Semicolon] and + [Plus]", "SEMICOLON, SEMI"},
    {0x070034, ":", "*", ": [Colon] and * [Asterisk]", "SINGLE_QUOTE, SQT, APOSTROPHE, APOS"},
    {0x070087, "\\", "_", "\\ [Backslash] and _ [Underscore] (International 1)", "INTERNATIONAL_1, INT1, INT_RO"},
    {0x070089, "¥", "|", "¥ [Yen] and | [Pipe] (International 3)", "INTERNATIONAL_3, INT3, INT_YEN"},
};

// Puts macOS JIS legends on the two Language codes, keeping the base rows' firmware names.
constexpr KeyRow kJisMacOsReplacements[] = {
    {0x070091, "英数", nullptr, "英数", "LANGUAGE_2, LANG2, LANG_HANJA"},
    {0x070090, "かな", nullptr, "かな", "LANGUAGE_1, LANG1, LANG_HANGEUL"},
};

// Keys a JIS keyboard does not have.
constexpr std::int64_t kBackslash = 0x070031;
// The code of the ": [Colon]" row of kSymbolAndEditingKeys; kBackslash is that table's backslash
// row.
constexpr std::int64_t kShiftedColon = 0x02070033;

// Turns a whole replacement table into HidKeys in table order, reserving exactly N.
template <std::size_t N>
std::vector<HidKey> toKeys(const KeyRow (&rows)[N])
{
    std::vector<HidKey> keys;
    keys.reserve(N);
    for (const auto& row : rows)
        keys.push_back(toKey(row));
    return keys;
}

// Names keys F<first> to F<last> with consecutive codes, and uses "Fn" as the symbol, the only
// name and the description. For 13 to 24 starting at 0x070068, F13 is 0x070068 and F24 is
// 0x070073.
void appendFunctionKeys(std::vector<HidKey>& keys, int first, int last, std::int64_t firstCode)
{
    for (int n = first; n <= last; ++n) {
        std::string name = "F" + std::to_string(n);
        keys.emplace_back(firstCode + (n - first), name, std::nullopt, std::vector<std::string>{name}, name);
    }
}

// The list runs letters, kSymbolAndEditingKeys, F1 to F24, then
// kInternationalKeypadAndConsumerKeys. The reserve of 144 matches 26 + 49 + 24 + 45 rows; it is
// only a capacity hint, so adding rows stays correct.
KeyNameMap buildBase()
{
    std::vector<HidKey> keys;
    keys.reserve(144);
    // 'A' gets 0x070004 and each later letter one more, so 'Q' is 0x070014. The symbol is the
    // capital and the description reads "q and Q"; the word "and" is skipped by the query matcher.
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        std::string capital(1, letter);
        std::string small(1, static_cast<char>(letter - 'A' + 'a'));
        keys.emplace_back(0x070004 + (letter - 'A'), capital, std::nullopt, std::vector<std::string>{capital},
            small + " and " + capital);
    }
    for (const auto& row : kSymbolAndEditingKeys)
        keys.push_back(toKey(row));
    // F1 to F12 take 0x07003A to 0x070045; F13 onward restart at 0x070068, not right after F12.
    appendFunctionKeys(keys, 1, 12, 0x07003A);
    appendFunctionKeys(keys, 13, 24, 0x070068);
    for (const auto& row : kInternationalKeypadAndConsumerKeys)
        keys.push_back(toKey(row));
    return KeyNameMap(std::move(keys));
}

} // namespace

const KeyNameMap& hidKeyNamesBase()
{
    // Built on the first call and shared as the starting point of every variant below.
    static const KeyNameMap map = buildBase();
    return map;
}

const KeyNameMap& hidKeyNamesUsWindows()
{
    // Returns the very same object as hidKeyNamesBase.
    return hidKeyNamesBase();
}

const KeyNameMap& hidKeyNamesUsMacOs()
{
    // Derived from the base with the five kMacOsReplacements rows, whose codes all occur in the
    // base list.
    static const KeyNameMap map = hidKeyNamesBase().withReplaced(toKeys(kMacOsReplacements));
    return map;
}

const KeyNameMap& hidKeyNamesJisWindows()
{
    // The JIS rows are applied to the base, then the backslash and shifted-colon entries are
    // dropped; neither dropped code appears in kJisReplacements. The JIS rows also cover 0x070087
    // and 0x070089 from the international table.
    static const KeyNameMap map
        = hidKeyNamesBase().withReplaced(toKeys(kJisReplacements)).without({kBackslash, kShiftedColon});
    return map;
}

const KeyNameMap& hidKeyNamesJisMacOs()
{
    // Starts from the US macOS catalogue, so the Option, Command and Globe legends carry over. The
    // JIS rows and the two JIS macOS rows share no code, and the same two codes are then dropped
    // as for JIS Windows.
    static const KeyNameMap map = hidKeyNamesUsMacOs()
                                      .withReplaced(toKeys(kJisReplacements))
                                      .withReplaced(toKeys(kJisMacOsReplacements))
                                      .without({kBackslash, kShiftedColon});
    return map;
}

} // namespace korvane
