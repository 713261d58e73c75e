#pragma once

#include "i18n/text_arguments.h"
#include "i18n/text_table.h"

#include <cstddef>
#include <span>
#include <string>
#include <variant>

namespace korvane {

class TranslationRoot;

// A parameterised text found by the dotted-key lookup, bound to the root it was found on.
class TranslationFunction {
public:
    TranslationFunction(const TranslationRoot& root, std::size_t table, std::size_t key)
        : root_(&root)
        , table_(table)
        , key_(key)
    {
    }

    // Throws std::invalid_argument when a parameter is missing or of the wrong type.
    std::string operator()(const TextArguments& arguments) const;
    std::span<const TextParam> parameters() const;

private:
    const TranslationRoot* root_;
    std::size_t table_;
    std::size_t key_;
};

// What the dotted-key lookup yields: a text, a function of named parameters, or nothing.
class TranslationValue {
public:
    TranslationValue() = default;
    explicit TranslationValue(std::string text)
        : value_(std::move(text))
    {
    }
    explicit TranslationValue(TranslationFunction function)
        : value_(std::move(function))
    {
    }

    bool isNone() const { return std::holds_alternative<std::monostate>(value_); }
    bool isText() const { return std::holds_alternative<std::string>(value_); }
    bool isFunction() const { return std::holds_alternative<TranslationFunction>(value_); }

    // Throw std::bad_variant_access when the value is of another kind.
    const std::string& text() const { return std::get<std::string>(value_); }
    const TranslationFunction& function() const { return std::get<TranslationFunction>(value_); }

private:
    std::variant<std::monostate, std::string, TranslationFunction> value_;
};

} // namespace korvane
