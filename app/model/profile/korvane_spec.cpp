/*
 * Describes one keyboard model's capacities and the behavior types it accepts, and checks a keymap
 * against them. A spec is either built with all three type lists given, or through
 * withDerivedLists, which splits the supported list by behavior code into a layer list and a macro
 * list. verifyKeymap walks the layer map and then the macro map. For each map it first confirms
 * the map holds exactly the expected indexes, then passes each binding to verifyBinding with the
 * list that fits its place. Every fault is raised through keymapError as a KeyboardError, while
 * equality, hashing and the text form cover the seven counts and the three lists in order.
 */
#include "model/profile/korvane_spec.h"

#include "log/app_logger.h"
#include "model/behavior/behavior.h"
#include "model/hash_combine.h"
#include "model/keyboard_error.h"
#include "model/keymap.h"

#include <algorithm>

namespace korvane {

namespace {

// Linear search over the list, giving false for an empty list.
bool contains(const std::vector<BehaviorType>& list, BehaviorType type)
{
    return std::find(list.begin(), list.end(), type) != list.end();
}

// Two types give "[a, b]" from each type's toString in list order, and an empty list gives "[]".
std::string typeListString(const std::vector<BehaviorType>& list)
{
    std::string text = "[";
    for (std::size_t i = 0; i < list.size(); ++i) {
        text += (i > 0 ? ", " : "") + toString(list[i]);
    }
    return text + "]";
}

// The length is the starting seed, so it takes part in the hash. Codes are then mixed in list
// order, matching the order-sensitive equality of the vectors.
std::size_t typeListHash(const std::vector<BehaviorType>& list)
{
    std::size_t seed = list.size();
    for (BehaviorType type : list) {
        hashCombine(seed, static_cast<std::size_t>(codeOf(type)));
    }
    return seed;
}

// Marked noreturn so callers can rely on control never passing a call, as verifyBinding does
// before its warning.
[[noreturn]] void keymapError(const std::string& message)
{
    throw KeyboardError(KeyboardErrorType::keymapError, message);
}

// One binding in a layer or a macro. A parameter fault only counts in strict mode; an
// unsupported type is raised in strict mode and only warned about otherwise.
void verifyBinding(const BehaviorRaw& raw, const std::vector<BehaviorType>& allowed, const KorvaneSpec& spec,
    bool strict, const std::string& errorPrefix, const std::string& warningPrefix)
{
    BehaviorPtr behavior = Behavior::fromRaw(raw);
    // Parameters are checked before the type, so in strict mode a malformed binding fails even
    // when its type is allowed. When not strict, parameter faults are not looked at at all.
    if (strict && behavior->hasParameterError(spec)) {
        keymapError(errorPrefix + raw.toString());
    }
    // An allowed type ends the check, and in non-strict mode this is the only way out without a
    // warning.
    if (contains(allowed, behavior->type())) {
        return;
    }
    if (strict) {
        keymapError(errorPrefix + raw.toString());
    }
    // Reached only when not strict. The warning shows the decoded behavior, while the errors above
    // show the raw binding.
    appLogger().warning(warningPrefix + behavior->toString());
}

} // namespace

KorvaneSpec::KorvaneSpec(std::int64_t keymapLength, std::int64_t layerCount, std::int64_t macroCount,
    std::int64_t comboCount, std::int64_t macroBindingsMax, std::int64_t comboBindingsMax, std::int64_t bleProfileCount,
    std::vector<BehaviorType> behaviorsSupported, std::vector<BehaviorType> supportedBehaviorOnLayer,
    std::vector<BehaviorType> supportedBehaviorOnMacro)
    : keymapLength_(keymapLength)
    , layerCount_(layerCount)
    , macroCount_(macroCount)
    , comboCount_(comboCount)
    , macroBindingsMax_(macroBindingsMax)
    , comboBindingsMax_(comboBindingsMax)
    , bleProfileCount_(bleProfileCount)
    , behaviorsSupported_(std::move(behaviorsSupported))
    , supportedBehaviorOnLayer_(std::move(supportedBehaviorOnLayer))
    , supportedBehaviorOnMacro_(std::move(supportedBehaviorOnMacro))
{
}

KorvaneSpec KorvaneSpec::withDerivedLists(std::int64_t keymapLength, std::int64_t layerCount, std::int64_t macroCount,
    std::int64_t comboCount, std::int64_t macroBindingsMax, std::int64_t comboBindingsMax, std::int64_t bleProfileCount,
    std::vector<BehaviorType> behaviorsSupported)
{
    // Layers take every type below the macro-only ones; macros take only key presses, the
    // empty step and the macro-only types.
    const std::int64_t firstMacroOnly = codeOf(BehaviorType::macroTap);
    std::vector<BehaviorType> onLayer;
    std::vector<BehaviorType> onMacro;
    for (BehaviorType type : behaviorsSupported) {
        const std::int64_t code = codeOf(type);
        if (code < firstMacroOnly) {
            onLayer.push_back(type);
        }
        // undefined and keyPress go to the macro list besides any layer list they qualify for. Any
        // other type coded below macroTap goes only to the layer list, while macroTap and every
        // higher code go only to the macro list; input order is kept in both.
        if (type == BehaviorType::undefined || type == BehaviorType::keyPress || code >= firstMacroOnly) {
            onMacro.push_back(type);
        }
    }
    // behaviorsSupported is read by the loop above before it is moved into the spec here, so this
    // step must stay last.
    return KorvaneSpec(keymapLength, layerCount, macroCount, comboCount, macroBindingsMax, comboBindingsMax,
        bleProfileCount, std::move(behaviorsSupported), std::move(onLayer), std::move(onMacro));
}

bool KorvaneSpec::supports(BehaviorType type) const
{
    return contains(behaviorsSupported_, type);
}
bool KorvaneSpec::supportsOnLayer(BehaviorType type) const
{
    return contains(supportedBehaviorOnLayer_, type);
}
bool KorvaneSpec::supportsOnMacro(BehaviorType type) const
{
    return contains(supportedBehaviorOnMacro_, type);
}

void KorvaneSpec::verifyKeymap(const Keymap& keymap, bool strict) const
{
    const LayerMap& layers = keymap.layerMap();
    // The size check together with the index loop below means the keys are exactly 0 to
    // layerCount-1. With three layers, a map holding 0, 1 and 5 passes the size check but fails at
    // index 2.
    if (static_cast<std::int64_t>(layers.size()) != layerCount_) {
        keymapError("layer map error.");
    }
    for (std::int64_t j = 0; j < layerCount_; ++j) {
        if (!layers.find(j)) {
            keymapError("layer index error.");
        }
    }
    // A second pass, so that every structural fault of the layer map is raised before any binding
    // is inspected.
    for (std::int64_t j = 0; j < layerCount_; ++j) {
        const std::vector<BehaviorRaw>& bindings = *layers.find(j);
        const std::string layer = std::to_string(j);
        // Each layer must hold exactly keymapLength bindings, not merely at most that many.
        if (static_cast<std::int64_t>(bindings.size()) != keymapLength_) {
            keymapError("layer(" + layer + ") binding count error.");
        }
        for (std::size_t k = 0; k < bindings.size(); ++k) {
            const std::string index = std::to_string(k);
            // The prefix names layer and position: layer 2, position 7 gives "layer(2),index(7): "
            // followed by the raw binding.
            verifyBinding(bindings[k], supportedBehaviorOnLayer_, *this, strict,
                "layer(" + layer + "),index(" + index + "): ",
                "Unsupported behavior, layer(" + layer + "), index(" + index + "): ");
        }
    }

    const MacroMap& macros = keymap.macroMap();
    if (static_cast<std::int64_t>(macros.size()) != macroCount_) {
        keymapError("macro map error.");
    }
    // The same exact-key rule as for layers, with macroCount in place of layerCount.
    for (std::int64_t u = 0; u < macroCount_; ++u) {
        if (!macros.find(u)) {
            keymapError("macro index error.");
        }
    }
    for (std::int64_t u = 0; u < macroCount_; ++u) {
        const MacroInfo& macro = *macros.find(u);
        const MacroConfig& config = macro.config();
        const std::string name = "macro(" + std::to_string(u) + ")";
        // Both ends are inclusive: 0 and macroTimeMsMax pass, while -1 or macroTimeMsMax+1 fail.
        if (config.defaultTapMs() < 0 || config.defaultTapMs() > macroTimeMsMax) {
            keymapError(name + " tap time error.");
        }
        if (config.defaultWaitMs() < 0 || config.defaultWaitMs() > macroTimeMsMax) {
            keymapError(name + " wait time error.");
        }
        const std::vector<BehaviorRaw>& bindings = macro.bindings();
        const auto count = static_cast<std::int64_t>(bindings.size());
        // The count stored in the macro's config must agree with the bindings actually present,
        // and that count must then stay within the spec's limit.
        if (config.bindingsCount() != count) {
            keymapError(name + " binding count error.");
        }
        if (count > macroBindingsMax_) {
            keymapError(name + " binding count max error.");
        }
        for (std::size_t l = 0; l < bindings.size(); ++l) {
            const std::string step = std::to_string(l);
            verifyBinding(bindings[l], supportedBehaviorOnMacro_, *this, strict, "macro binfings(" + step + ") ",
                "Unsupported behavior, macro binfings(" + step + "): ");
        }
    }
    appLogger().debug("Keymap has verified.");
}

std::size_t KorvaneSpec::hash() const
{
    // The seed depends on the type name. The seven counts are then mixed in declaration order and
    // each list through typeListHash, covering every field that operator== compares.
    std::size_t seed = hashSeed("KorvaneSpec");
    for (std::int64_t v : {keymapLength_, layerCount_, macroCount_, comboCount_, macroBindingsMax_, comboBindingsMax_,
             bleProfileCount_}) {
        hashField(seed, v);
    }
    hashCombine(seed, typeListHash(behaviorsSupported_));
    hashCombine(seed, typeListHash(supportedBehaviorOnLayer_));
    hashCombine(seed, typeListHash(supportedBehaviorOnMacro_));
    return seed;
}

std::string KorvaneSpec::toString() const
{
    return "KorvaneSpec(keymapLength: " + std::to_string(keymapLength_) + ", layerCount: " + std::to_string(layerCount_)
        + ", macroCount: " + std::to_string(macroCount_) + ", comboCount: " + std::to_string(comboCount_)
        + ", macroBindingsMax: " + std::to_string(macroBindingsMax_) + ", comboBindingsMax: "
        + std::to_string(comboBindingsMax_) + ", bleProfileCount: " + std::to_string(bleProfileCount_)
        + ", behaviorsSupported: " + typeListString(behaviorsSupported_)
        + ", supportedBehaviorOnLayer: " + typeListString(supportedBehaviorOnLayer_)
        + ", supportedBehaviorOnMacro: " + typeListString(supportedBehaviorOnMacro_) + ")";
}

} // namespace korvane
