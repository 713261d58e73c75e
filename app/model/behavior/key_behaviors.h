#pragma once

#include "model/behavior/behavior.h"

namespace korvane {

class KeyPressBehavior final : public Behavior {
public:
    explicit KeyPressBehavior(KeyCode key)
        : Behavior(BehaviorType::keyPress)
        , key_(key)
    {
    }
    static std::shared_ptr<const KeyPressBehavior> of(KeyCode key) { return std::make_shared<const KeyPressBehavior>(key); }

    KeyCode key() const { return key_; }
    std::shared_ptr<const KeyPressBehavior> withKey(KeyCode key) const { return of(key); }

    std::int64_t parameter1() const override { return key_.value(); }
    std::string toString() const override { return "kp " + key_.toString(); }
    std::string keycapLabel() const override { return "kp"; }
    std::optional<KeyCode> firstKey() const override { return key_; }
    bool hasParameterError(const KorvaneSpec& spec) const override;
    std::string description(const HidKey* firstKeyEntry, const HidKey* secondKeyEntry) const override;
    std::string help() const override;

protected:
    Fields fields() const override { return {key_.code(), key_.mods(), 0, 0}; }

private:
    KeyCode key_;
};

class KeyToggleBehavior final : public Behavior {
public:
    explicit KeyToggleBehavior(KeyCode key)
        : Behavior(BehaviorType::keyToggle)
        , key_(key)
    {
    }
    static std::shared_ptr<const KeyToggleBehavior> of(KeyCode key) { return std::make_shared<const KeyToggleBehavior>(key); }

    KeyCode key() const { return key_; }
    std::shared_ptr<const KeyToggleBehavior> withKey(KeyCode key) const { return of(key); }

    std::int64_t parameter1() const override { return key_.value(); }
    std::string toString() const override { return "kt " + key_.toString(); }
    std::string keycapLabel() const override { return "kt"; }
    std::optional<KeyCode> firstKey() const override { return key_; }
    bool hasParameterError(const KorvaneSpec& spec) const override;
    std::string description(const HidKey* firstKeyEntry, const HidKey* secondKeyEntry) const override;
    std::string help() const override;

protected:
    Fields fields() const override { return {key_.code(), key_.mods(), 0, 0}; }

private:
    KeyCode key_;
};

class StickyKeyBehavior final : public Behavior {
public:
    explicit StickyKeyBehavior(KeyCode key)
        : Behavior(BehaviorType::stickyKey)
        , key_(key)
    {
    }
    static std::shared_ptr<const StickyKeyBehavior> of(KeyCode key) { return std::make_shared<const StickyKeyBehavior>(key); }

    KeyCode key() const { return key_; }
    std::shared_ptr<const StickyKeyBehavior> withKey(KeyCode key) const { return of(key); }

    std::int64_t parameter1() const override { return key_.value(); }
    std::string toString() const override { return "sk " + key_.toString(); }
    std::string keycapLabel() const override { return "sk"; }
    std::optional<KeyCode> firstKey() const override { return key_; }
    bool hasParameterError(const KorvaneSpec& spec) const override;
    std::string description(const HidKey* firstKeyEntry, const HidKey* secondKeyEntry) const override;
    std::string help() const override;

protected:
    Fields fields() const override { return {key_.code(), key_.mods(), 0, 0}; }

private:
    KeyCode key_;
};

// Sends mod while held and tap on a tap.
class ModTapBehavior final : public Behavior {
public:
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
    std::optional<KeyCode> firstKey() const override { return mod_; }
    std::optional<KeyCode> secondKey() const override { return tap_; }
    bool hasParameterError(const KorvaneSpec& spec) const override;
    std::string description(const HidKey* firstKeyEntry, const HidKey* secondKeyEntry) const override;
    std::string help() const override;

protected:
    Fields fields() const override { return {mod_.code(), mod_.mods(), tap_.code(), tap_.mods()}; }

private:
    KeyCode mod_;
    KeyCode tap_;
};

} // namespace korvane
