#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Reading of the text data files (parameters.txt, en.txt, ja.txt). Used by the build-time
// generator and by the tests that check the compiled tables against the data.
namespace korvane::textformat {

// A fault in a data file; the message starts with "file:line: ".
class TextFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Piece {
    bool isParameter = false;
    std::string text; // the literal, or the parameter name
};

struct Value {
    std::vector<Piece> pieces;
    std::string link; // non-empty: the value is the text of this key
};

struct Entry {
    std::string key;
    std::optional<std::string> kind; // the enumeration value for texts chosen by kind
    Value value;
    int line = 0;
};

struct TableFile {
    std::string name; // file name for messages
    std::vector<Entry> entries;
};

enum class ParameterType { number,
    text };

struct Enumeration {
    std::string name;
    std::vector<std::string> values;
};

struct Schema {
    std::map<std::string, ParameterType> parameters;
    std::vector<Enumeration> enumerations;
    std::map<std::string, std::string> kindOf; // key -> enumeration name
    std::vector<std::string> lookupOnly;

    const Enumeration* enumeration(std::string_view name) const;
};

TableFile parseTableFile(std::string_view content, const std::string& name);
Schema parseSchemaFile(std::string_view content, const std::string& name);

// Reads a whole file; throws TextFormatError when it cannot be read.
std::string readFile(const std::string& path);

} // namespace korvane::textformat
