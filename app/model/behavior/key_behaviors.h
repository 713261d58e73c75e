/*
 * Holds the key-sending behaviors. A template covers those with one KeyCode and is instantiated
 * for key press, key toggle and sticky key, while ModTapBehavior has a hold key plus a tap key.
 * Each is immutable: the with... methods return a new object rather than change this one. Keys
 * leave as raw parameters through KeyCode::value() and as fields through code() and mods(), so one
 * key fills two field slots.
 */
#pragma once

#include "model/behavior/behavior_shape.h"

namespace korvane {

// A behavior that sends one key. Short notation: the notation and the key; keycap label: the
// notation alone.
template <BehaviorType kind, FixedText notation>
class SingleKeyBehavior final : public OneFieldBehavior<SingleKeyBehavior<kind, notation>, kind, KeyCode> {
    using Base = OneFieldBehavior<SingleKeyBehavior, kind, KeyCode>;
    using Base::field_;

public:
    using Base::Base;
    using Base::of;
    // p2 is ignored, and the key is rebuilt from its value in p1.
    static BehaviorPtr fromParameters(std::int64_t p1, std::int64_t) { return of(KeyCode::fromValue(p1)); }
    // The default is an empty KeyCode, installed when the selector switches to one of these types.
    static BehaviorPtr byDefault() { return of(KeyCode()); }

    KeyCode key() const { return field_; }
    std::shared_ptr<const SingleKeyBehavior> withKey(KeyCode key) const { return of(key); }

    std::int64_t parameter1() const override { return field_.value(); }
    std::string toString() const override { return notation.text() + " " + field_.toString(); }
    // Only the notation appears on the keycap, for example "kp", not the key.
    std::string keycapLabel() const override { return notation.text(); }
    std::optional<KeyCode> firstKey() const override { return field_; }
    // Only the key is checked; nothing depends on the keyboard spec.
    bool hasParameterError(const KorvaneSpec&) const override { return keyError(field_); }
    std::string description(const HidKey* firstKeyEntry, const HidKey*) const override
    {
        return singleKeyText(kind, field_, firstKeyEntry, Text::description);
    }
    std::string help() const override { return singleKeyText(kind, field_, nullptr, Text::help); }

protected:
    // The key's code and its mods take the first two field slots.
    Behavior::Fields fields() const override { return {field_.code(), field_.mods(), 0, 0}; }
};

using KeyPressBehavior = SingleKeyBehavior<BehaviorType::keyPress, "kp">;
using KeyToggleBehavior = SingleKeyBehavior<BehaviorType::keyToggle, "kt">;
using StickyKeyBehavior = SingleKeyBehavior<BehaviorType::stickyKey, "sk">;

// Sends mod while held and tap on a tap.
class ModTapBehavior final : public Behavior {
public:
    // Public so that std::make_shared can call it from of().
    ModTapBehavior(KeyCode mod, KeyCode tap)
        : Behavior(BehaviorType::modTap)
        , mod_(mod)
        , tap_(tap)
    {
    }
    static std::shared_ptr<const ModTapBehavior> of(KeyCode mod, KeyCode tap)
    {
        return std::make_shared<const ModTapBehavior>(mod, tap);
    }

    KeyCode mod() const { return mod_; }
    KeyCode tap() const { return tap_; }
    std::shared_ptr<const ModTapBehavior> withMod(KeyCode mod) const { return of(mod, tap_); }
    std::shared_ptr<const ModTapBehavior> withTap(KeyCode tap) const { return of(mod_, tap); }

    std::int64_t parameter1() const override { return mod_.value(); }
    std::int64_t parameter2() const override { return tap_.value(); }
    std::string toString() const override { return "mt " + mod_.toString() + " " + tap_.toString(); }
    std::string keycapLabel() const override { return "mt"; }
    // mod is reported as the first key and tap as the second, the same order as parameter1 and
    // parameter2.
    std::optional<KeyCode> firstKey() const override { return mod_; }
    std::optional<KeyCode> secondKey() const override { return tap_; }
    // Either key failing its check flags the whole behavior.
    bool hasParameterError(const KorvaneSpec&) const override { return keyError(mod_) || keyError(tap_); }
    std::string description(const HidKey* firstKeyEntry, const HidKey* secondKeyEntry) const override;
    std::string help() const override;

protected:
    // The four slots are mod code, mod mods, tap code and tap mods.
    Fields fields() const override { return {mod_.code(), mod_.mods(), tap_.code(), tap_.mods()}; }

private:
    KeyCode mod_;
    KeyCode tap_;
};

} // namespace korvane
