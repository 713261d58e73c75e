#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

// Field readers shared by the records' fromJson: they apply the defaults for missing and
// null values and raise the two read failures.
namespace korvane::json_fields {

using Json = nlohmann::ordered_json;

std::string typeName(const Json& value);

// Throws JsonTypeMismatchError unless value is an object; what names the value in the message.
void requireObject(const Json& value, const std::string& what);

// Any number (a fraction truncated toward zero) or null; missing or null gives fallback.
std::int64_t readInt(const Json& object, const char* key, std::int64_t fallback);
bool readBool(const Json& object, const char* key, bool fallback);

// Null when the key is missing or null; throws when the value is not an object.
const Json* readOptionalObject(const Json& object, const char* key);
// Throws when the key is missing, null or not an object (array).
const Json& readRequiredObject(const Json& object, const char* key);
const Json& readRequiredArray(const Json& object, const char* key);

// A map key written as decimal text; throws JsonFormatError when it is not an integer.
std::int64_t parseMapKey(const std::string& key, const char* mapName);

} // namespace korvane::json_fields
