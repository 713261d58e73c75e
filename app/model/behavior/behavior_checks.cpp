// Parameter checks of every behavior class.
#include "model/behavior/behaviors.h"

namespace korvane {

bool UndefinedBehavior::hasParameterError(const KorvaneSpec&) const
{
    return false;
}

bool CapsWordBehavior::hasParameterError(const KorvaneSpec&) const
{
    return false;
}

bool GraveEscapeBehavior::hasParameterError(const KorvaneSpec&) const
{
    return false;
}

bool KeyRepeatBehavior::hasParameterError(const KorvaneSpec&) const
{
    return false;
}

bool NoneBehavior::hasParameterError(const KorvaneSpec&) const
{
    return false;
}

bool SysResetBehavior::hasParameterError(const KorvaneSpec&) const
{
    return false;
}

bool BootloaderResetBehavior::hasParameterError(const KorvaneSpec&) const
{
    return false;
}

bool TransparentBehavior::hasParameterError(const KorvaneSpec&) const
{
    return false;
}

bool MacroTapBehavior::hasParameterError(const KorvaneSpec&) const
{
    return false;
}

bool MacroPressBehavior::hasParameterError(const KorvaneSpec&) const
{
    return false;
}

bool MacroReleaseBehavior::hasParameterError(const KorvaneSpec&) const
{
    return false;
}

bool MacroPauseForReleaseBehavior::hasParameterError(const KorvaneSpec&) const
{
    return false;
}

bool BacklightBehavior::hasParameterError(const KorvaneSpec&) const
{
    return false;
}

bool ExtPowerBehavior::hasParameterError(const KorvaneSpec&) const
{
    return false;
}

bool RgbUnderglowBehavior::hasParameterError(const KorvaneSpec&) const
{
    return false;
}

bool KeyPressBehavior::hasParameterError(const KorvaneSpec&) const
{
    return false;
}

bool KeyToggleBehavior::hasParameterError(const KorvaneSpec&) const
{
    return false;
}

bool StickyKeyBehavior::hasParameterError(const KorvaneSpec&) const
{
    return false;
}

bool ModTapBehavior::hasParameterError(const KorvaneSpec&) const
{
    return false;
}

bool LayerTapBehavior::hasParameterError(const KorvaneSpec&) const
{
    return false;
}

bool MomentaryLayerBehavior::hasParameterError(const KorvaneSpec&) const
{
    return false;
}

bool ToLayerBehavior::hasParameterError(const KorvaneSpec&) const
{
    return false;
}

bool ToggleLayerBehavior::hasParameterError(const KorvaneSpec&) const
{
    return false;
}

bool StickyLayerBehavior::hasParameterError(const KorvaneSpec&) const
{
    return false;
}

bool MacroBehavior::hasParameterError(const KorvaneSpec&) const
{
    return false;
}

bool MacroTapTimeBehavior::hasParameterError(const KorvaneSpec&) const
{
    return false;
}

bool MacroWaitTimeBehavior::hasParameterError(const KorvaneSpec&) const
{
    return false;
}

bool MouseKeyPressBehavior::hasParameterError(const KorvaneSpec&) const
{
    return false;
}

bool OutputsBehavior::hasParameterError(const KorvaneSpec&) const
{
    return false;
}

bool BluetoothClearBehavior::hasParameterError(const KorvaneSpec&) const
{
    return false;
}

bool BluetoothNextBehavior::hasParameterError(const KorvaneSpec&) const
{
    return false;
}

bool BluetoothPrevBehavior::hasParameterError(const KorvaneSpec&) const
{
    return false;
}

bool BluetoothClearAllBehavior::hasParameterError(const KorvaneSpec&) const
{
    return false;
}

bool BluetoothSelectBehavior::hasParameterError(const KorvaneSpec&) const
{
    return false;
}

bool BluetoothDisconnectBehavior::hasParameterError(const KorvaneSpec&) const
{
    return false;
}

} // namespace korvane
