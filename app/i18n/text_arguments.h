#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace korvane {

// A named parameter of a typed text. It has no default, so leaving it out of
// `text({.index = 3})` does not compile: every parameter is required.
template <class T>
struct Required {
    template <class U>
    requires std::constructible_from<T, U&&>
    Required(U&& v)
        : value(std::forward<U>(v))
    {
    }
    T value;
};

// The value of a `kind` parameter: the position of an enumeration value.
struct TextKindArgument {
    std::int64_t position;
    bool operator==(const TextKindArgument&) const = default;
};

// One argument of a text read through the dotted-key lookup.
class TextArgument {
public:
    template <std::integral I>
    TextArgument(I number)
        : value_(static_cast<std::int64_t>(number))
    {
    }
    template <class E>
    requires std::is_enum_v<E>
    TextArgument(E kind)
        : value_(TextKindArgument{static_cast<std::int64_t>(kind)})
    {
    }
    TextArgument(TextKindArgument kind)
        : value_(kind)
    {
    }
    TextArgument(std::string_view text)
        : value_(std::string(text))
    {
    }
    TextArgument(const std::string& text)
        : value_(text)
    {
    }
    TextArgument(const char* text)
        : value_(std::string(text))
    {
    }

    const std::int64_t* number() const { return std::get_if<std::int64_t>(&value_); }
    const std::string* text() const { return std::get_if<std::string>(&value_); }
    const TextKindArgument* kind() const { return std::get_if<TextKindArgument>(&value_); }

private:
    std::variant<std::int64_t, std::string, TextKindArgument> value_;
};

// Named arguments: {{"index", 3}} or {{"kind", TextErrorKind::timeout}}.
class TextArguments {
public:
    TextArguments() = default;
    TextArguments(std::initializer_list<std::pair<std::string_view, TextArgument>> arguments)
    {
        for (const auto& [name, value] : arguments)
            set(name, value);
    }

    TextArguments& set(std::string_view name, TextArgument value)
    {
        for (auto& [n, v] : values_)
            if (n == name) {
                v = std::move(value);
                return *this;
            }
        values_.emplace_back(std::string(name), std::move(value));
        return *this;
    }

    const TextArgument* find(std::string_view name) const
    {
        for (const auto& [n, v] : values_)
            if (n == name)
                return &v;
        return nullptr;
    }

private:
    std::vector<std::pair<std::string, TextArgument>> values_;
};

} // namespace korvane
