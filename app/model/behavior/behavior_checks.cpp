// Parameter checks: whether the keyboard would accept a behavior's parameters.
#include "model/behavior/behaviors.h"
#include "model/keys/key_catalogue.h"
#include "model/profile/korvane_spec.h"

namespace korvane {

namespace {

// Layers, macros and profiles are numbered from 0 up to one below the spec's count.
bool outside(std::int64_t value, std::int64_t count)
{
    return value < 0 || value > count - 1;
}

} // namespace

// A key is accepted when its modifiers fit the modifier byte and its usage is a known key.
bool keyError(const KeyCode& key)
{
    return key.mods() > 255 || !isKnownKeyUsage(key.code());
}

bool numberError(Number number, std::int64_t value, const KorvaneSpec& spec)
{
    switch (number) {
    case Number::layer:
        return outside(value, spec.layerCount());
    case Number::macroIndex:
        return outside(value, spec.macroCount());
    case Number::ms:
        return value < 0 || value > macroTimeMsMax;
    }
    return false;
}

bool profileError(std::int64_t profile, const KorvaneSpec& spec)
{
    return outside(profile, spec.bleProfileCount());
}

bool LayerTapBehavior::hasParameterError(const KorvaneSpec& spec) const
{
    return numberError(Number::layer, layer_, spec) || keyError(key_);
}

} // namespace korvane
