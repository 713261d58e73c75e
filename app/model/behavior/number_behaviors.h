#pragma once

#include "model/behavior/behavior_shape.h"

namespace korvane {

// A behavior with one number (a layer, a macro, a time), kept as read; the parameter check
// reports one out of range. Short notation: the notation and the number; keycap label: the
// label and the number in parentheses.
template <BehaviorType kind, Number number, FixedText notation, FixedText label>
class NumberBehavior final
    : public OneFieldBehavior<NumberBehavior<kind, number, notation, label>, kind, std::int64_t> {
    using Base = OneFieldBehavior<NumberBehavior, kind, std::int64_t>;
    using Base::field_;

public:
    using Base::Base;
    using Base::of;
    static BehaviorPtr fromParameters(std::int64_t p1, std::int64_t) { return of(p1); }
    static BehaviorPtr byDefault() { return of(0); }

    // The number under the name of what it counts.
    std::int64_t layer() const requires(number == Number::layer) { return field_; }
    std::int64_t macroIndex() const requires(number == Number::macroIndex) { return field_; }
    std::int64_t ms() const requires(number == Number::ms) { return field_; }
    auto withLayer(std::int64_t layer) const requires(number == Number::layer) { return of(layer); }
    auto withMacroIndex(std::int64_t macroIndex) const requires(number == Number::macroIndex) { return of(macroIndex); }
    auto withMs(std::int64_t ms) const requires(number == Number::ms) { return of(ms); }

    std::int64_t parameter1() const override { return field_; }
    std::string toString() const override { return notation.text() + std::to_string(field_); }
    std::string keycapLabel() const override { return label.text() + "(" + std::to_string(field_) + ")"; }
    bool hasParameterError(const KorvaneSpec& spec) const override { return numberError(number, field_, spec); }
    std::string description(const HidKey*, const HidKey*) const override
    {
        return numberText(kind, field_, Text::description);
    }
    std::string help() const override { return numberText(kind, field_, Text::help); }

protected:
    Behavior::Fields fields() const override { return {field_, 0, 0, 0}; }
};

} // namespace korvane
