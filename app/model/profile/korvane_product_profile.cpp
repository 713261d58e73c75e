/*
 * Builds the US and JIS product profiles. Each takes its model type, a USB id pair under the
 * shared vendor id, and a spec made by korvaneSpec. The file also gives the profile its hash and
 * string form. Each profile is a function-local static built on first use and returned by
 * reference after that.
 */
#include "model/profile/korvane_product_profile.h"

#include "model/hash_combine.h"

namespace korvane {

namespace {

// Both products share one spec; only the model type and the product id differ.
KorvaneSpec korvaneSpec()
{
    using T = BehaviorType;
    // korvaneSpec runs once per profile, so each profile holds its own copy of an equal spec. Both
    // profiles then differ only in model type and product id.
    return KorvaneSpec::withDerivedLists(108, 8, 8, 0, 32, 0, 5,
        {T::bluetooth, T::capsWord, T::graveEscape, T::keyPress, T::keyRepeat, T::keyToggle, T::layerTap, T::macro,
            T::modTap, T::momentaryLayer, T::mouseKeyPress, T::none, T::outputs, T::transparent, T::toLayer,
            T::toggleLayer, T::undefined});
}

} // namespace

const KorvaneProductProfile& usProductProfile()
{
    static const KorvaneProductProfile profile(KorvaneModelType::us, UsbHid(korvaneVendorId, 0xE6BC), korvaneSpec());
    return profile;
}

const KorvaneProductProfile& jisProductProfile()
{
    static const KorvaneProductProfile profile(KorvaneModelType::jis, UsbHid(korvaneVendorId, 0xE6BA), korvaneSpec());
    return profile;
}

std::size_t KorvaneProductProfile::hash() const
{
    std::size_t seed = hashSeed("KorvaneProductProfile");
    // The model type is hashed through its product code rather than its enum position, as the
    // model-type header requires.
    hashField(seed, codeOf(modelType_));
    // The USB ids and the spec follow in declaration order, matching toString.
    hashCombine(seed, usbHid_.hash());
    hashCombine(seed, spec_.hash());
    return seed;
}

std::string KorvaneProductProfile::toString() const
{
    return "KorvaneProductProfile(modelType: " + korvane::toString(modelType_) + ", usbHid: " + usbHid_.toString()
        + ", spec: " + spec_.toString() + ")";
}

} // namespace korvane
