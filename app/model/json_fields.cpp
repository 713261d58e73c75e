/*
 * Reads typed fields from parsed JSON objects, giving the caller's fallback for a missing or null
 * member and throwing JsonTypeMismatchError for a wrong type. The readers share lookup, which
 * treats null like a missing member, and typeMismatch, which builds each message from the key, the
 * expected type and typeName of the value found. Every numeric member goes through toInt to become
 * an int64, and parseMapKey reads integer object keys written as text.
 */
#include "model/json_fields.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "model/json_read_error.h"

namespace korvane::json_fields {

namespace {

[[noreturn]] void typeMismatch(const std::string& what, const std::string& expected, const Json& found)
{
    throw JsonTypeMismatchError("\"" + what + "\": expected " + expected + ", found " + typeName(found));
}

// A missing member and a null member both give null here, so the optional readers fall back in
// either case.
const Json* lookup(const Json& object, const char* key)
{
    auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return nullptr;
    return &*it;
}

std::int64_t toInt(const Json& value, const char* key)
{
    // Unsigned is tested first because is_number_integer is also true for unsigned values, and
    // reading a large one as int64 would go wrong; above the int64 maximum it saturates, e.g.
    // 2^64-1 gives 2^63-1.
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        constexpr auto max = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
        return u > max ? std::numeric_limits<std::int64_t>::max() : static_cast<std::int64_t>(u);
    }
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    // Only floats reach here: infinities go to the two saturating branches, -2^63 itself converts
    // exactly, and any other in-range value is truncated toward zero, e.g. -3.9 gives -3.
    const double d = value.get<double>();
    if (std::isnan(d))
        typeMismatch(key, "a number", value);
    // Saturate instead of overflowing: the verifier rejects such values later anyway.
    if (d >= 0x1p63)
        return std::numeric_limits<std::int64_t>::max();
    if (d < -0x1p63)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(d);
}

} // namespace

std::string typeName(const Json& value)
{
    switch (value.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::object:
        return "object";
    case Json::value_t::array:
        return "array";
    case Json::value_t::string:
        return "string";
    case Json::value_t::boolean:
        return "boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
        return "number";
    // Every other value type, such as the library's binary and discarded kinds, is named binary.
    default:
        return "binary";
    }
}

void requireObject(const Json& value, const std::string& what)
{
    if (!value.is_object())
        typeMismatch(what, "an object", value);
}

std::int64_t readInt(const Json& object, const char* key, std::int64_t fallback)
{
    const Json* value = lookup(object, key);
    if (!value)
        return fallback;
    if (!value->is_number())
        typeMismatch(key, "a number or null", *value);
    return toInt(*value, key);
}

bool readBool(const Json& object, const char* key, bool fallback)
{
    const Json* value = lookup(object, key);
    if (!value)
        return fallback;
    if (!value->is_boolean())
        typeMismatch(key, "true, false or null", *value);
    return value->get<bool>();
}

const Json* readOptionalObject(const Json& object, const char* key)
{
    const Json* value = lookup(object, key);
    if (value && !value->is_object())
        typeMismatch(key, "an object or null", *value);
    return value;
}

// This does not go through lookup, so a present null member fails is_object and is reported as a
// mismatch that names null; only an absent key gets the missing message.
const Json& readRequiredObject(const Json& object, const char* key)
{
    auto it = object.find(key);
    if (it == object.end())
        throw JsonTypeMismatchError(std::string("\"") + key + "\": required object is missing");
    if (!it->is_object())
        typeMismatch(key, "an object", *it);
    return *it;
}

const Json& readRequiredArray(const Json& object, const char* key)
{
    auto it = object.find(key);
    if (it == object.end())
        throw JsonTypeMismatchError(std::string("\"") + key + "\": required array is missing");
    if (!it->is_array())
        typeMismatch(key, "an array", *it);
    return *it;
}

// std::from_chars accepts no leading plus, so one '+' is stripped by hand, and signedTwice then
// rejects "+-5", which from_chars would read as -5. Empty text, a lone "+", leading spaces,
// trailing characters ("12a") and values outside int64 all throw; "+12" gives 12 and "-7" gives
// -7.
std::int64_t parseMapKey(const std::string& key, const char* mapName)
{
    const char* first = key.data();
    const char* last = key.data() + key.size();
    bool signedTwice = false;
    if (first != last && *first == '+') {
        ++first;
        signedTwice = first != last && *first == '-';
    }
    std::int64_t result = 0;
    auto [end, ec] = std::from_chars(first, last, result);
    if (signedTwice || first == last || ec != std::errc() || end != last)
        throw JsonFormatError(std::string("\"") + mapName + "\": key is not an integer: \"" + key + "\"");
    return result;
}

} // namespace korvane::json_fields
