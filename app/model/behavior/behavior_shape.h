#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>

#include "model/behavior/behavior.h"
#include "model/behavior/behavior_commands.h"

namespace korvane {

// What sets the types of one shape apart is written into their class names as template
// arguments; this carries a text there.
template <std::size_t size>
struct FixedText {
    constexpr FixedText(const char (&text)[size]) { std::copy_n(text, size, chars); }
    std::string text() const { return std::string(chars, size - 1); }

    char chars[size]{};
};

// The one shared constant of a behavior class without fields.
template <class T>
const std::shared_ptr<const T>& sharedInstance()
{
    static const std::shared_ptr<const T> instance = std::make_shared<const T>();
    return instance;
}

// What the behaviors with one field have alike: their type, the field and how one is made.
template <class Self, BehaviorType kind, class Field>
class OneFieldBehavior : public Behavior {
public:
    static constexpr BehaviorType behaviorType = kind;

    explicit OneFieldBehavior(Field field)
        : Behavior(kind)
        , field_(field)
    {
    }
    static std::shared_ptr<const Self> of(Field field) { return std::make_shared<const Self>(field); }

protected:
    Field field_;
};

// What the number of a one-number behavior counts; it decides the check and the field's name.
enum class Number { layer,
    macroIndex,
    ms };

// The parameter checks of the shapes (behavior_checks.cpp).
bool keyError(const KeyCode& key);
bool numberError(Number number, std::int64_t value, const KorvaneSpec& spec);
bool profileError(std::int64_t profile, const KorvaneSpec& spec);

// The texts of the shapes' types in the current language (behavior_texts.cpp): the one-line
// description or the help text.
enum class Text { description,
    help };
std::string constantText(BehaviorType type, Text text);
std::string numberText(BehaviorType type, std::int64_t value, Text text);
std::string singleKeyText(BehaviorType type, const KeyCode& key, const HidKey* entry, Text text);
std::string commandBehaviorText(MouseEmulationCommand command, Text text);
std::string commandBehaviorText(OutputsCommand command, Text text);
std::string bluetoothText(BluetoothCommand command, std::int64_t profile, Text text);

} // namespace korvane
