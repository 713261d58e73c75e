#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "model/behavior/behavior_type.h"
#include "model/behavior_raw.h"
#include "model/keys/key_code.h"

namespace korvane {

class HidKey;
class KorvaneSpec;

// The typed form of one key or macro binding. Immutable; shared through BehaviorPtr.
class Behavior {
public:
    virtual ~Behavior() = default;

    BehaviorType type() const { return type_; }

    // The typed behavior of a raw binding: an unknown id reads as UndefinedBehavior, the
    // reserved byte is ignored. Never fails.
    static BehaviorPtr fromRaw(const BehaviorRaw& raw);
    // The typed behavior of a type and two raw parameters; never fails (see the type table).
    static BehaviorPtr create(BehaviorType type, std::int64_t parameter1, std::int64_t parameter2);

    // Raw parameters as stored on the keyboard.
    virtual std::int64_t parameter1() const { return 0; }
    virtual std::int64_t parameter2() const { return 0; }

    // Short notation for log lines, warnings and searches.
    virtual std::string toString() const = 0;
    // The short text on a keycap (other than a key press's legend).
    virtual std::string keycapLabel() const { return toString(); }
    // The keys the behavior sends, if any.
    virtual std::optional<KeyCode> firstKey() const { return std::nullopt; }
    virtual std::optional<KeyCode> secondKey() const { return std::nullopt; }

    // True when a parameter is outside what the keyboard accepts.
    virtual bool hasParameterError(const KorvaneSpec& spec) const = 0;
    // One-line text in the current language; the caller passes the catalogue entries of
    // firstKey and secondKey from the current key-name map (null when absent).
    virtual std::string description(const HidKey* firstKeyEntry, const HidKey* secondKeyEntry) const = 0;
    // The longer explanation of the behavior's kind in the current language.
    virtual std::string help() const = 0;

    // Same class and equal fields.
    bool operator==(const Behavior& other) const;
    std::size_t hash() const;

protected:
    explicit Behavior(BehaviorType type)
        : type_(type)
    {
    }

    // The fields as numbers (a key counts as code and mods), unused slots 0: what equality
    // and hash compare besides the class.
    using Fields = std::array<std::int64_t, 4>;
    virtual Fields fields() const { return {}; }

private:
    BehaviorType type_;
};

inline std::ostream& operator<<(std::ostream& out, const Behavior& behavior)
{
    return out << behavior.toString();
}

// The raw binding of a behavior, reserved written as 0.
BehaviorRaw behaviorRawFromBehavior(const Behavior& behavior);

// Value comparison of two shared behaviors; two nulls are equal.
bool sameBehavior(const BehaviorPtr& a, const BehaviorPtr& b);

// For containers keyed or compared by value.
struct BehaviorPtrHash {
    std::size_t operator()(const BehaviorPtr& behavior) const { return behavior ? behavior->hash() : 0; }
};
struct BehaviorPtrEqual {
    bool operator()(const BehaviorPtr& a, const BehaviorPtr& b) const { return sameBehavior(a, b); }
};

} // namespace korvane
