// Descriptions and help texts of every behavior class.
#include "model/behavior/behaviors.h"

namespace korvane {

std::string UndefinedBehavior::description(const HidKey*, const HidKey*) const
{
    return {};
}

std::string UndefinedBehavior::help() const
{
    return {};
}

std::string CapsWordBehavior::description(const HidKey*, const HidKey*) const
{
    return {};
}

std::string CapsWordBehavior::help() const
{
    return {};
}

std::string GraveEscapeBehavior::description(const HidKey*, const HidKey*) const
{
    return {};
}

std::string GraveEscapeBehavior::help() const
{
    return {};
}

std::string KeyRepeatBehavior::description(const HidKey*, const HidKey*) const
{
    return {};
}

std::string KeyRepeatBehavior::help() const
{
    return {};
}

std::string NoneBehavior::description(const HidKey*, const HidKey*) const
{
    return {};
}

std::string NoneBehavior::help() const
{
    return {};
}

std::string SysResetBehavior::description(const HidKey*, const HidKey*) const
{
    return {};
}

std::string SysResetBehavior::help() const
{
    return {};
}

std::string BootloaderResetBehavior::description(const HidKey*, const HidKey*) const
{
    return {};
}

std::string BootloaderResetBehavior::help() const
{
    return {};
}

std::string TransparentBehavior::description(const HidKey*, const HidKey*) const
{
    return {};
}

std::string TransparentBehavior::help() const
{
    return {};
}

std::string MacroTapBehavior::description(const HidKey*, const HidKey*) const
{
    return {};
}

std::string MacroTapBehavior::help() const
{
    return {};
}

std::string MacroPressBehavior::description(const HidKey*, const HidKey*) const
{
    return {};
}

std::string MacroPressBehavior::help() const
{
    return {};
}

std::string MacroReleaseBehavior::description(const HidKey*, const HidKey*) const
{
    return {};
}

std::string MacroReleaseBehavior::help() const
{
    return {};
}

std::string MacroPauseForReleaseBehavior::description(const HidKey*, const HidKey*) const
{
    return {};
}

std::string MacroPauseForReleaseBehavior::help() const
{
    return {};
}

std::string BacklightBehavior::description(const HidKey*, const HidKey*) const
{
    return {};
}

std::string BacklightBehavior::help() const
{
    return {};
}

std::string ExtPowerBehavior::description(const HidKey*, const HidKey*) const
{
    return {};
}

std::string ExtPowerBehavior::help() const
{
    return {};
}

std::string RgbUnderglowBehavior::description(const HidKey*, const HidKey*) const
{
    return {};
}

std::string RgbUnderglowBehavior::help() const
{
    return {};
}

std::string KeyPressBehavior::description(const HidKey*, const HidKey*) const
{
    return {};
}

std::string KeyPressBehavior::help() const
{
    return {};
}

std::string KeyToggleBehavior::description(const HidKey*, const HidKey*) const
{
    return {};
}

std::string KeyToggleBehavior::help() const
{
    return {};
}

std::string StickyKeyBehavior::description(const HidKey*, const HidKey*) const
{
    return {};
}

std::string StickyKeyBehavior::help() const
{
    return {};
}

std::string ModTapBehavior::description(const HidKey*, const HidKey*) const
{
    return {};
}

std::string ModTapBehavior::help() const
{
    return {};
}

std::string LayerTapBehavior::description(const HidKey*, const HidKey*) const
{
    return {};
}

std::string LayerTapBehavior::help() const
{
    return {};
}

std::string MomentaryLayerBehavior::description(const HidKey*, const HidKey*) const
{
    return {};
}

std::string MomentaryLayerBehavior::help() const
{
    return {};
}

std::string ToLayerBehavior::description(const HidKey*, const HidKey*) const
{
    return {};
}

std::string ToLayerBehavior::help() const
{
    return {};
}

std::string ToggleLayerBehavior::description(const HidKey*, const HidKey*) const
{
    return {};
}

std::string ToggleLayerBehavior::help() const
{
    return {};
}

std::string StickyLayerBehavior::description(const HidKey*, const HidKey*) const
{
    return {};
}

std::string StickyLayerBehavior::help() const
{
    return {};
}

std::string MacroBehavior::description(const HidKey*, const HidKey*) const
{
    return {};
}

std::string MacroBehavior::help() const
{
    return {};
}

std::string MacroTapTimeBehavior::description(const HidKey*, const HidKey*) const
{
    return {};
}

std::string MacroTapTimeBehavior::help() const
{
    return {};
}

std::string MacroWaitTimeBehavior::description(const HidKey*, const HidKey*) const
{
    return {};
}

std::string MacroWaitTimeBehavior::help() const
{
    return {};
}

std::string MouseKeyPressBehavior::description(const HidKey*, const HidKey*) const
{
    return {};
}

std::string MouseKeyPressBehavior::help() const
{
    return {};
}

std::string OutputsBehavior::description(const HidKey*, const HidKey*) const
{
    return {};
}

std::string OutputsBehavior::help() const
{
    return {};
}

std::string BluetoothClearBehavior::description(const HidKey*, const HidKey*) const
{
    return {};
}

std::string BluetoothClearBehavior::help() const
{
    return {};
}

std::string BluetoothNextBehavior::description(const HidKey*, const HidKey*) const
{
    return {};
}

std::string BluetoothNextBehavior::help() const
{
    return {};
}

std::string BluetoothPrevBehavior::description(const HidKey*, const HidKey*) const
{
    return {};
}

std::string BluetoothPrevBehavior::help() const
{
    return {};
}

std::string BluetoothClearAllBehavior::description(const HidKey*, const HidKey*) const
{
    return {};
}

std::string BluetoothClearAllBehavior::help() const
{
    return {};
}

std::string BluetoothSelectBehavior::description(const HidKey*, const HidKey*) const
{
    return {};
}

std::string BluetoothSelectBehavior::help() const
{
    return {};
}

std::string BluetoothDisconnectBehavior::description(const HidKey*, const HidKey*) const
{
    return {};
}

std::string BluetoothDisconnectBehavior::help() const
{
    return {};
}

} // namespace korvane
