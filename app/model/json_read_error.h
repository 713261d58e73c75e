#pragma once

#include <stdexcept>
#include <string>

namespace korvane {

// A value of the wrong JSON type, or a required value that is missing or null.
// Treated as a programming error by callers: the content is not what a writer of ours produces.
class JsonTypeMismatchError : public std::logic_error {
public:
    explicit JsonTypeMismatchError(const std::string& message)
        : std::logic_error(message)
    {
    }
};

// A map key that is not an integer; callers report it as an unsupported file.
class JsonFormatError : public std::runtime_error {
public:
    explicit JsonFormatError(const std::string& message)
        : std::runtime_error(message)
    {
    }
};

// Text larger or deeper than its reader accepts, refused before or while parsing; reported like
// any other format failure.
class JsonLimitError : public JsonFormatError {
public:
    explicit JsonLimitError(const std::string& message)
        : JsonFormatError(message)
    {
    }
};

} // namespace korvane
