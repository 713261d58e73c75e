// Descriptions and help texts of every behavior class. Texts of the translation tables are
// read at each call, so they follow the locale current then; the fixed texts stay English.
#include "model/behavior/behaviors.h"
#include "model/keys/hid_key.h"

#include "i18n/translation_registry.h"
#include "i18n/translations.h"

#include <array>
#include <string>

namespace korvane {

namespace {

const texts::CoreBehaviors& behaviorTexts() { return globalTranslations().core().behaviors(); }

// The names of the set modifier bits in bit order, joined by " + "; empty without modifiers.
std::string modifierText(std::int64_t mods)
{
    static const std::array<const char*, 8> names{
        "Left Ctrl", "Left Shift", "Left Alt", "Left Gui", "Right Ctrl", "Right Shift", "Right Alt", "Right Gui"};
    std::string text;
    for (std::size_t bit = 0; bit < names.size(); ++bit) {
        if (mods & (std::int64_t{1} << bit)) {
            text += (text.empty() ? "" : " + ") + std::string(names[bit]);
        }
    }
    return text;
}

// A key as the descriptions name it: modifiers, then the catalogue legend.
std::string keyText(const KeyCode& key, const HidKey* entry)
{
    if (!entry) {
        return "[KEYCODE]";
    }
    const std::string mods = modifierText(key.mods());
    return mods.empty() ? entry->symbol() : mods + " + " + entry->symbol();
}

template <typename Kind, typename Command>
Kind textKindOf(Command command)
{
    return static_cast<Kind>(static_cast<int>(command));
}

std::string bluetoothDescription(BluetoothCommand command, std::int64_t profile)
{
    return behaviorTexts().bluetooth().command().tooltip(
        {.kind = textKindOf<TextBluetoothCommand>(command), .profile = profile});
}

} // namespace

// Kinds without texts of their own; only the undefined one reaches a screen (an empty key).
std::string UndefinedBehavior::description(const HidKey*, const HidKey*) const { return {}; }
std::string UndefinedBehavior::help() const { return {}; }
std::string BacklightBehavior::description(const HidKey*, const HidKey*) const { return {}; }
std::string BacklightBehavior::help() const { return {}; }
std::string ExtPowerBehavior::description(const HidKey*, const HidKey*) const { return {}; }
std::string ExtPowerBehavior::help() const { return {}; }
std::string RgbUnderglowBehavior::description(const HidKey*, const HidKey*) const { return {}; }
std::string RgbUnderglowBehavior::help() const { return {}; }

std::string CapsWordBehavior::description(const HidKey*, const HidKey*) const
{
    return behaviorTexts().capsWord().tooltip();
}
std::string CapsWordBehavior::help() const { return behaviorTexts().capsWord().help(); }

std::string GraveEscapeBehavior::description(const HidKey*, const HidKey*) const
{
    return behaviorTexts().graveEscape().tooltip();
}
std::string GraveEscapeBehavior::help() const { return behaviorTexts().graveEscape().help(); }

std::string KeyRepeatBehavior::description(const HidKey*, const HidKey*) const
{
    return behaviorTexts().keyRepeat().tooltip();
}
std::string KeyRepeatBehavior::help() const { return behaviorTexts().keyRepeat().help(); }

std::string NoneBehavior::description(const HidKey*, const HidKey*) const { return behaviorTexts().none().tooltip(); }
std::string NoneBehavior::help() const { return behaviorTexts().none().help(); }

std::string TransparentBehavior::description(const HidKey*, const HidKey*) const
{
    return behaviorTexts().transparent().tooltip();
}
std::string TransparentBehavior::help() const { return behaviorTexts().transparent().help(); }

std::string SysResetBehavior::description(const HidKey*, const HidKey*) const { return "Reset the keyboard"; }
std::string SysResetBehavior::help() const
{
    return "The basic reset behavior will reset the keyboard and re-run the firmware flashed to the device.";
}

std::string BootloaderResetBehavior::description(const HidKey*, const HidKey*) const
{
    return "Resets the keyboard and puts it into bootloader mode";
}
std::string BootloaderResetBehavior::help() const
{
    return "The bootloader reset behavior will reset the keyboard and put it into bootloader mode, allowing you to "
           "flash a new firmware.";
}

std::string MacroTapBehavior::description(const HidKey*, const HidKey*) const
{
    return "Macro will press, then release";
}
std::string MacroTapBehavior::help() const
{
    return "The default mode; when in this mode, the macro will press, then release, each behavior in the bindings "
           "list. This mode is useful for basic keycode output to hosts, i.e. when activating a &kp behavior.";
}

std::string MacroPressBehavior::description(const HidKey*, const HidKey*) const
{
    return "Macro will only trigger a press";
}
std::string MacroPressBehavior::help() const
{
    return "In this mode, the macro will only trigger a press on each behavior in the bindings list. This is useful "
           "for holding down modifiers for some duration of a macro, e.g. &kp LALT.";
}

std::string MacroReleaseBehavior::description(const HidKey*, const HidKey*) const
{
    return "Macro will only trigger a release";
}
std::string MacroReleaseBehavior::help() const
{
    return "In this mode, the macro will only trigger a release on each behavior in the bindings list. This is "
           "useful for releasing modifiers previously pressed earlier in the macro processing, e.g. &kp LALT.";
}

std::string MacroPauseForReleaseBehavior::description(const HidKey*, const HidKey*) const
{
    return "Pause the macro until release";
}
std::string MacroPauseForReleaseBehavior::help() const
{
    return "The macro can be paused so that only part of the bindings list is processed when the macro is pressed, "
           "and the remainder is processed once the macro itself is released.";
}

std::string KeyPressBehavior::description(const HidKey* firstKeyEntry, const HidKey*) const
{
    if (!firstKeyEntry) {
        return "Invalid key code";
    }
    const std::string mods = modifierText(key_.mods());
    return (mods.empty() ? "" : mods + " + ") + firstKeyEntry->symbol() + " (" + firstKeyEntry->description() + ")";
}
std::string KeyPressBehavior::help() const { return behaviorTexts().keyPress().help(); }

std::string KeyToggleBehavior::description(const HidKey* firstKeyEntry, const HidKey*) const
{
    const std::string key = keyText(key_, firstKeyEntry);
    return behaviorTexts().keyToggle().tooltip({.key = key});
}
std::string KeyToggleBehavior::help() const { return behaviorTexts().keyToggle().help(); }

std::string StickyKeyBehavior::description(const HidKey* firstKeyEntry, const HidKey*) const
{
    return "Stays pressed " + keyText(key_, firstKeyEntry) + " until another key is pressed, then is released. ";
}
std::string StickyKeyBehavior::help() const
{
    return "A sticky key stays pressed until another key is pressed. It is often used for 'sticky shift'. By using a "
           "sticky shift, you don't have to hold the shift key to write a capital.";
}

std::string ModTapBehavior::description(const HidKey* firstKeyEntry, const HidKey* secondKeyEntry) const
{
    const std::string hold = keyText(mod_, firstKeyEntry);
    const std::string tap = keyText(tap_, secondKeyEntry);
    return behaviorTexts().modTap().tooltip({.hold = hold, .tap = tap});
}
std::string ModTapBehavior::help() const { return behaviorTexts().modTap().help(); }

std::string LayerTapBehavior::description(const HidKey* firstKeyEntry, const HidKey*) const
{
    const std::string key = keyText(this->key(), firstKeyEntry);
    return behaviorTexts().layerTap().tooltip({.key = key, .layer = layer()});
}
std::string LayerTapBehavior::help() const { return behaviorTexts().layerTap().help(); }

std::string MomentaryLayerBehavior::description(const HidKey*, const HidKey*) const
{
    return behaviorTexts().momentaryLayer().tooltip({.layer = layer()});
}
std::string MomentaryLayerBehavior::help() const { return behaviorTexts().momentaryLayer().help(); }

std::string ToLayerBehavior::description(const HidKey*, const HidKey*) const
{
    return behaviorTexts().toLayer().tooltip({.layer = layer()});
}
std::string ToLayerBehavior::help() const { return behaviorTexts().toLayer().help(); }

std::string ToggleLayerBehavior::description(const HidKey*, const HidKey*) const
{
    return behaviorTexts().toggleLayer().tooltip({.layer = layer()});
}
std::string ToggleLayerBehavior::help() const { return behaviorTexts().toggleLayer().help(); }

std::string StickyLayerBehavior::description(const HidKey*, const HidKey*) const
{
    return "Turn on layer " + std::to_string(layer()) + " until another key is pressed, then turn off";
}
std::string StickyLayerBehavior::help() const
{
    return "A sticky layer stays pressed until another key is pressed. By using a sticky layer, you don't have to "
           "hold the layer key to access a layer. Instead, tap the sticky layer key to activate the layer until the "
           "next keypress.\n\nBy default, sticky layers stay pressed for a second if you don't press any other key. "
           "You can configure this with the release-after-ms setting (see below).";
}

std::string MacroBehavior::description(const HidKey*, const HidKey*) const
{
    return behaviorTexts().macro().tooltip({.macro = macroIndex()});
}
std::string MacroBehavior::help() const { return behaviorTexts().macro().help(); }

std::string MacroTapTimeBehavior::description(const HidKey*, const HidKey*) const
{
    return "Set the tap time to " + std::to_string(ms()) + " ms";
}
std::string MacroTapTimeBehavior::help() const
{
    return "The tap time setting controls how long a tapped behavior is held in the bindings list.\n\n"
           "default is 30 millseconds.";
}

std::string MacroWaitTimeBehavior::description(const HidKey*, const HidKey*) const
{
    return "Set the wait time to " + std::to_string(ms()) + " ms";
}
std::string MacroWaitTimeBehavior::help() const
{
    return "The wait time setting controls how long of a delay is introduced between behaviors in the bindings "
           "list.\n\ndefault is 15 millseconds.";
}

std::string MouseKeyPressBehavior::description(const HidKey*, const HidKey*) const
{
    return behaviorTexts().mouseKeyPress().command().tooltip({.kind = textKindOf<TextMouseButton>(command())});
}
std::string MouseKeyPressBehavior::help() const { return behaviorTexts().mouseKeyPress().help(); }

std::string OutputsBehavior::description(const HidKey*, const HidKey*) const
{
    return behaviorTexts().outputs().command().tooltip({.kind = textKindOf<TextOutputsCommand>(command())});
}
std::string OutputsBehavior::help() const { return behaviorTexts().outputs().help(); }

// The whole bluetooth family shares one help text; the description names the command.
std::string BluetoothClearBehavior::description(const HidKey*, const HidKey*) const
{
    return bluetoothDescription(command(), 0);
}
std::string BluetoothClearBehavior::help() const { return behaviorTexts().bluetooth().help(); }

std::string BluetoothNextBehavior::description(const HidKey*, const HidKey*) const
{
    return bluetoothDescription(command(), 0);
}
std::string BluetoothNextBehavior::help() const { return behaviorTexts().bluetooth().help(); }

std::string BluetoothPrevBehavior::description(const HidKey*, const HidKey*) const
{
    return bluetoothDescription(command(), 0);
}
std::string BluetoothPrevBehavior::help() const { return behaviorTexts().bluetooth().help(); }

std::string BluetoothClearAllBehavior::description(const HidKey*, const HidKey*) const
{
    return bluetoothDescription(command(), 0);
}
std::string BluetoothClearAllBehavior::help() const { return behaviorTexts().bluetooth().help(); }

std::string BluetoothSelectBehavior::description(const HidKey*, const HidKey*) const
{
    return bluetoothDescription(command(), profile());
}
std::string BluetoothSelectBehavior::help() const { return behaviorTexts().bluetooth().help(); }

std::string BluetoothDisconnectBehavior::description(const HidKey*, const HidKey*) const
{
    return bluetoothDescription(command(), profile());
}
std::string BluetoothDisconnectBehavior::help() const { return behaviorTexts().bluetooth().help(); }

} // namespace korvane
