// Parameter checks of every behavior class: whether the keyboard would accept the parameters.
#include "model/behavior/behaviors.h"
#include "model/keys/key_catalogue.h"
#include "model/profile/korvane_spec.h"

namespace korvane {

namespace {

// A key is accepted when its modifiers fit the modifier byte and its usage is a known key.
bool keyError(const KeyCode& key) { return key.mods() > 255 || !isKnownKeyUsage(key.code()); }

// Layers, macros and profiles are numbered from 0 up to one below the spec's count.
bool outside(std::int64_t value, std::int64_t count) { return value < 0 || value > count - 1; }

bool layerError(std::int64_t layer, const KorvaneSpec& spec) { return outside(layer, spec.layerCount()); }

bool timeError(std::int64_t ms) { return ms < 0 || ms > macroTimeMsMax; }

} // namespace

bool UndefinedBehavior::hasParameterError(const KorvaneSpec&) const { return false; }
bool CapsWordBehavior::hasParameterError(const KorvaneSpec&) const { return false; }
bool GraveEscapeBehavior::hasParameterError(const KorvaneSpec&) const { return false; }
bool KeyRepeatBehavior::hasParameterError(const KorvaneSpec&) const { return false; }
bool NoneBehavior::hasParameterError(const KorvaneSpec&) const { return false; }
bool SysResetBehavior::hasParameterError(const KorvaneSpec&) const { return false; }
bool BootloaderResetBehavior::hasParameterError(const KorvaneSpec&) const { return false; }
bool TransparentBehavior::hasParameterError(const KorvaneSpec&) const { return false; }
bool MacroTapBehavior::hasParameterError(const KorvaneSpec&) const { return false; }
bool MacroPressBehavior::hasParameterError(const KorvaneSpec&) const { return false; }
bool MacroReleaseBehavior::hasParameterError(const KorvaneSpec&) const { return false; }
bool MacroPauseForReleaseBehavior::hasParameterError(const KorvaneSpec&) const { return false; }
bool BacklightBehavior::hasParameterError(const KorvaneSpec&) const { return false; }
bool ExtPowerBehavior::hasParameterError(const KorvaneSpec&) const { return false; }
bool RgbUnderglowBehavior::hasParameterError(const KorvaneSpec&) const { return false; }
bool MouseKeyPressBehavior::hasParameterError(const KorvaneSpec&) const { return false; }
bool OutputsBehavior::hasParameterError(const KorvaneSpec&) const { return false; }
bool BluetoothClearBehavior::hasParameterError(const KorvaneSpec&) const { return false; }
bool BluetoothNextBehavior::hasParameterError(const KorvaneSpec&) const { return false; }
bool BluetoothPrevBehavior::hasParameterError(const KorvaneSpec&) const { return false; }
bool BluetoothClearAllBehavior::hasParameterError(const KorvaneSpec&) const { return false; }

bool KeyPressBehavior::hasParameterError(const KorvaneSpec&) const { return keyError(key_); }
bool KeyToggleBehavior::hasParameterError(const KorvaneSpec&) const { return keyError(key_); }
bool StickyKeyBehavior::hasParameterError(const KorvaneSpec&) const { return keyError(key_); }

bool ModTapBehavior::hasParameterError(const KorvaneSpec&) const { return keyError(mod_) || keyError(tap_); }

bool LayerTapBehavior::hasParameterError(const KorvaneSpec& spec) const
{
    return layerError(layer(), spec) || keyError(key());
}

bool MomentaryLayerBehavior::hasParameterError(const KorvaneSpec& spec) const { return layerError(layer(), spec); }
bool ToLayerBehavior::hasParameterError(const KorvaneSpec& spec) const { return layerError(layer(), spec); }
bool ToggleLayerBehavior::hasParameterError(const KorvaneSpec& spec) const { return layerError(layer(), spec); }
bool StickyLayerBehavior::hasParameterError(const KorvaneSpec& spec) const { return layerError(layer(), spec); }

bool MacroBehavior::hasParameterError(const KorvaneSpec& spec) const
{
    return outside(macroIndex(), spec.macroCount());
}

bool MacroTapTimeBehavior::hasParameterError(const KorvaneSpec&) const { return timeError(ms()); }
bool MacroWaitTimeBehavior::hasParameterError(const KorvaneSpec&) const { return timeError(ms()); }

bool BluetoothSelectBehavior::hasParameterError(const KorvaneSpec& spec) const
{
    return outside(profile(), spec.bleProfileCount());
}

bool BluetoothDisconnectBehavior::hasParameterError(const KorvaneSpec& spec) const
{
    return outside(profile(), spec.bleProfileCount());
}

} // namespace korvane
