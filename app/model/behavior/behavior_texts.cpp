// Descriptions and help texts of every behavior type. Texts of the translation tables are
// read at each call, so they follow the locale current then; the fixed texts stay English.
#include "model/behavior/behaviors.h"
#include "model/keys/hid_key.h"

#include "i18n/translation_registry.h"
#include "i18n/translations.h"

#include <array>
#include <string>

namespace korvane {

namespace {

using T = BehaviorType;

// Every text function starts here, reading the core behavior section of the global translation
// registry.
const texts::CoreBehaviors& behaviorTexts()
{
    return globalTranslations().core().behaviors();
}

// The names of the set modifier bits in bit order, joined by " + "; empty without modifiers.
std::string modifierText(std::int64_t mods)
{
    // Index i names bit i of the modifier byte: bit 0 is Left Ctrl and bit 7 is Right Gui.
    static const std::array<const char*, 8> names{
        "Left Ctrl", "Left Shift", "Left Alt", "Left Gui", "Right Ctrl", "Right Shift", "Right Alt", "Right Gui"};
    std::string text;
    // Example: mods 0x12 sets bits 1 and 4 and gives "Left Shift + Right Ctrl". Bits above 7 are
    // never tested, so they add nothing.
    for (std::size_t bit = 0; bit < names.size(); ++bit) {
        if (mods & (std::int64_t{1} << bit))
            text += (text.empty() ? "" : " + ") + std::string(names[bit]);
    }
    return text;
}

// A key as the descriptions name it: modifiers, then the catalogue legend.
std::string keyName(const KeyCode& key, const HidKey* entry)
{
    // A key missing from the catalogue shows this placeholder instead of a legend, whatever its
    // modifiers.
    if (!entry)
        return "[KEYCODE]";
    const std::string mods = modifierText(key.mods());
    // For example, Left Shift with an entry whose symbol is A reads "Left Shift + A".
    return mods.empty() ? entry->symbol() : mods + " + " + entry->symbol();
}

// The command text tables are ordered as the commands are declared.
template <typename Kind, typename Command>
Kind textKindOf(Command command)
{
    // Relies on each text-kind enumeration listing its values in the same order as the command
    // enumeration. If either side is reordered, the code shows another command's text and reports
    // no error.
    return static_cast<Kind>(static_cast<int>(command));
}

// A type's description or help from its own translated section; `describe` reads the description.
template <class Section, class Describe>
std::string sectionText(const Section& section, Text text, Describe describe)
{
    // Only the description path calls describe, so a lambda that builds its text does no work when
    // help is asked for.
    return text == Text::help ? section.help() : describe(section);
}

// A type's fixed English description or help.
std::string fixedText(Text text, std::string description, std::string help)
{
    // The caller builds both strings even when only one of them is returned.
    return text == Text::help ? std::move(help) : std::move(description);
}

} // namespace

// Kinds without texts of their own give empty ones; only the undefined one reaches a screen
// (an empty key).
std::string constantText(BehaviorType type, Text text)
{
    const auto& t = behaviorTexts();
    const auto tooltip = [](const auto& section) { return section.tooltip(); };
    // Kinds with a translated section read its tooltip. The two reset kinds and the four
    // macro-mode kinds use the fixed English strings below.
    switch (type) {
    case T::capsWord:
        return sectionText(t.capsWord(), text, tooltip);
    case T::graveEscape:
        return sectionText(t.graveEscape(), text, tooltip);
    case T::keyRepeat:
        return sectionText(t.keyRepeat(), text, tooltip);
    case T::none:
        return sectionText(t.none(), text, tooltip);
    case T::transparent:
        return sectionText(t.transparent(), text, tooltip);
    case T::sysReset:
        return fixedText(text, "Reset the keyboard",
            "The basic reset behavior will reset the keyboard and re-run the firmware flashed to the device.");
    case T::bootloaderReset:
        return fixedText(text, "Resets the keyboard and puts it into bootloader mode",
            "The bootloader reset behavior will reset the keyboard and put it into bootloader mode, allowing you to "
            "flash a new firmware.");
    case T::macroTap:
        return fixedText(text, "Macro will press, then release",
            "The default mode; when in this mode, the macro will press, then release, each behavior in the bindings "
            "list. This mode is useful for basic keycode output to hosts, i.e. when activating a &kp behavior.");
    case T::macroPress:
        return fixedText(text, "Macro will only trigger a press",
            "In this mode, the macro will only trigger a press on each behavior in the bindings list. This is useful "
            "for holding down modifiers for some duration of a macro, e.g. &kp LALT.");
    case T::macroRelease:
        return fixedText(text, "Macro will only trigger a release",
            "In this mode, the macro will only trigger a release on each behavior in the bindings list. This is "
            "useful for releasing modifiers previously pressed earlier in the macro processing, e.g. &kp LALT.");
    case T::macroPauseForRelease:
        return fixedText(text, "Pause the macro until release",
            "The macro can be paused so that only part of the bindings list is processed when the macro is pressed, "
            "and the remainder is processed once the macro itself is released.");
    default:
        return {};
    }
}

std::string numberText(BehaviorType type, std::int64_t value, Text text)
{
    const auto& t = behaviorTexts();
    // Shared by the three layer kinds, which put the number into the tooltip's layer slot; macro
    // puts it into the macro slot instead.
    const auto layer = [value](const auto& section) { return section.tooltip({.layer = value}); };
    switch (type) {
    case T::momentaryLayer:
        return sectionText(t.momentaryLayer(), text, layer);
    case T::toLayer:
        return sectionText(t.toLayer(), text, layer);
    case T::toggleLayer:
        return sectionText(t.toggleLayer(), text, layer);
    case T::macro:
        return sectionText(
            t.macro(), text, [value](const auto& section) { return section.tooltip({.macro = value}); });
    case T::stickyLayer:
        // Sticky layer and the two macro timing kinds have no translated section, so the number is
        // spliced into English text.
        return fixedText(text,
            "Turn on layer " + std::to_string(value) + " until another key is pressed, then turn off",
            "A sticky layer stays pressed until another key is pressed. By using a sticky layer, you don't have to "
            "hold the layer key to access a layer. Instead, tap the sticky layer key to activate the layer until the "
            "next keypress.\n\nBy default, sticky layers stay pressed for a second if you don't press any other key. "
            "You can configure this with the release-after-ms setting (see below).");
    case T::macroTapTime:
        return fixedText(text, "Set the tap time to " + std::to_string(value) + " ms",
            "The tap time setting controls how long a tapped behavior is held in the bindings list.\n\n"
            "default is 30 millseconds.");
    case T::macroWaitTime:
        return fixedText(text, "Set the wait time to " + std::to_string(value) + " ms",
            "The wait time setting controls how long of a delay is introduced between behaviors in the bindings "
            "list.\n\ndefault is 15 millseconds.");
    default:
        return {};
    }
}

// The key's modifiers always come from key, while the legend comes from the catalogue entry the
// caller looked up.
std::string singleKeyText(BehaviorType type, const KeyCode& key, const HidKey* entry, Text text)
{
    const auto& t = behaviorTexts();
    switch (type) {
    case T::keyPress:
        // The key press description uses only the section's help and builds its text from the
        // catalogue entry: modifiers joined by " + ", then the symbol, then the entry's
        // description in parentheses. Without an entry it reads "Invalid key code", even when
        // modifiers are set.
        return sectionText(t.keyPress(), text, [&](const auto&) -> std::string {
            if (!entry)
                return "Invalid key code";
            const std::string mods = modifierText(key.mods());
            return (mods.empty() ? "" : mods + " + ") + entry->symbol() + " (" + entry->description() + ")";
        });
    case T::keyToggle:
        return sectionText(
            t.keyToggle(), text, [&](const auto& section) { return section.tooltip({.key = keyName(key, entry)}); });
    case T::stickyKey:
        return fixedText(text,
            "Stays pressed " + keyName(key, entry) + " until another key is pressed, then is released. ",
            "A sticky key stays pressed until another key is pressed. It is often used for 'sticky shift'. By using a "
            "sticky shift, you don't have to hold the shift key to write a capital.");
    default:
        return {};
    }
}

std::string commandBehaviorText(MouseEmulationCommand command, Text text)
{
    const auto& section = behaviorTexts().mouseKeyPress();
    // Help is the same for every mouse command. Only the description varies, chosen through the
    // command's position in declaration order.
    return text == Text::help ? section.help()
                              : section.command().tooltip({.kind = textKindOf<TextMouseButton>(command)});
}

std::string commandBehaviorText(OutputsCommand command, Text text)
{
    const auto& section = behaviorTexts().outputs();
    return text == Text::help ? section.help()
                              : section.command().tooltip({.kind = textKindOf<TextOutputsCommand>(command)});
}

std::string bluetoothText(BluetoothCommand command, std::int64_t profile, Text text)
{
    const auto& section = behaviorTexts().bluetooth();
    // The profile number goes into the tooltip together with the command; help ignores both.
    return text == Text::help
        ? section.help()
        : section.command().tooltip({.kind = textKindOf<TextBluetoothCommand>(command), .profile = profile});
}

// firstKeyEntry is paired with the hold key mod_ and secondKeyEntry with the tap key tap_. A null
// entry turns that half into the placeholder.
std::string ModTapBehavior::description(const HidKey* firstKeyEntry, const HidKey* secondKeyEntry) const
{
    return behaviorTexts().modTap().tooltip(
        {.hold = keyName(mod_, firstKeyEntry), .tap = keyName(tap_, secondKeyEntry)});
}
std::string ModTapBehavior::help() const
{
    return behaviorTexts().modTap().help();
}

// The second entry is ignored because only key_ is named; the layer goes into the tooltip as a
// number.
std::string LayerTapBehavior::description(const HidKey* firstKeyEntry, const HidKey*) const
{
    return behaviorTexts().layerTap().tooltip({.key = keyName(key_, firstKeyEntry), .layer = layer_});
}
std::string LayerTapBehavior::help() const
{
    return behaviorTexts().layerTap().help();
}

} // namespace korvane
