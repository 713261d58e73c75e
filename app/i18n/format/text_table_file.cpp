/*
 * Parses the text data files line by line into TableFile entries and a Schema, throwing
 * TextFormatError at the first fault with its file and line. forEachLine drops blank and comment
 * lines and hands each remaining line and its number to a handler. Table lines go through
 * LineReader, which reads a dotted key, an optional [value], '=' and then a value; schema lines
 * are split into words. readFile supplies the content.
 */
#include "i18n/format/text_table_file.h"

#include <cctype>
#include <fstream>
#include <sstream>

namespace korvane::textformat {

namespace {

[[noreturn]] void fail(const std::string& file, int line, const std::string& message)
{
    throw TextFormatError(file + ":" + std::to_string(line) + ": " + message);
}

// Identifiers start with a letter and go on with letters or digits; the cast to unsigned char
// keeps bytes above 127 in range for the <cctype> functions.
bool isIdentifierStart(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}
bool isIdentifierChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

// Cursor over one line of a data file.
class LineReader {
public:
    // Holds a view of the line and a reference to the file name, so both must outlive the reader.
    LineReader(std::string_view text, const std::string& file, int line)
        : text_(text)
        , file_(file)
        , line_(line)
    {
    }

    void skipSpaces()
    {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t'))
            ++pos_;
    }
    // atEnd, take and peek skip blanks first, so spaces and tabs between tokens are ignored.
    bool atEnd()
    {
        skipSpaces();
        return pos_ >= text_.size();
    }
    bool take(char c)
    {
        skipSpaces();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    void expect(char c, const char* what)
    {
        if (!take(c))
            error(std::string("expected ") + what);
    }
    std::string identifier(const char* what)
    {
        skipSpaces();
        const auto start = pos_;
        if (pos_ >= text_.size() || !isIdentifierStart(text_[pos_]))
            error(std::string("expected ") + what);
        while (pos_ < text_.size() && isIdentifierChar(text_[pos_]))
            ++pos_;
        return std::string(text_.substr(start, pos_ - start));
    }
    std::string dottedKey()
    {
        std::string key = identifier("a key");
        // The dot must directly follow a segment; a blank before it ends the key.
        while (pos_ < text_.size() && text_[pos_] == '.') {
            ++pos_;
            key += '.';
            key += identifier("a key segment after '.'");
        }
        return key;
    }
    // Called with pos_ on the opening quote, which parseValue has seen through peek.
    std::string quoted()
    {
        std::string out;
        ++pos_; // opening quote
        while (true) {
            if (pos_ >= text_.size())
                error("unterminated text");
            const char c = text_[pos_++];
            if (c == '"')
                return out;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (pos_ >= text_.size())
                error("unterminated text");
            const char e = text_[pos_++];
            // Only three escapes exist: backslash-n for a newline, and a backslash before a quote
            // or before a backslash.
            if (e == 'n')
                out += '\n';
            else if (e == '"' || e == '\\')
                out += e;
            else
                error(std::string("unknown escape \\") + e);
        }
    }
    char peek()
    {
        skipSpaces();
        return pos_ < text_.size() ? text_[pos_] : '\0';
    }
    [[noreturn]] void error(const std::string& message) { fail(file_, line_, message); }

private:
    std::string_view text_;
    const std::string& file_;
    int line_;
    std::size_t pos_ = 0;
};

Value parseValue(LineReader& reader)
{
    Value value;
    // A link is the whole value: @key with nothing after it.
    if (reader.take('@')) {
        value.link = reader.dottedKey();
        if (!reader.atEnd())
            reader.error("nothing may follow a link");
        return value;
    }
    while (!reader.atEnd()) {
        const char c = reader.peek();
        if (c == '"') {
            std::string literal = reader.quoted();
            // Adjacent literals merge into one piece, so "ab" "cd" becomes the single piece abcd.
            if (!value.pieces.empty() && !value.pieces.back().isParameter)
                value.pieces.back().text += literal;
            else
                value.pieces.push_back({false, std::move(literal)});
        } else if (reader.take('{')) {
            value.pieces.push_back({true, reader.identifier("a parameter name")});
            reader.expect('}', "'}'");
        } else {
            reader.error("expected a quoted text, a {parameter} or @key");
        }
    }
    // A value must hold at least one piece; '=' with nothing after it is a fault.
    if (value.pieces.empty())
        reader.error("missing text");
    return value;
}

template <class Handler>
void forEachLine(std::string_view content, Handler&& handler)
{
    // Counts every physical line, blank and comment lines too, so reported numbers match the file.
    int number = 0;
    while (!content.empty()) {
        const auto end = content.find('\n');
        std::string_view line = content.substr(0, end);
        // A last line without a newline is still read, and a trailing newline ends the loop
        // without an extra empty line.
        content = end == std::string_view::npos ? std::string_view() : content.substr(end + 1);
        ++number;
        // Strips the CR of CRLF line ends.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const auto first = line.find_first_not_of(" \t");
        // Only a '#' as the first non-blank character makes a comment line.
        if (first == std::string_view::npos || line[first] == '#')
            continue;
        handler(line, number);
    }
}

std::vector<std::string> words(std::string_view line)
{
    std::vector<std::string> out;
    std::istringstream in{std::string(line)};
    for (std::string word; in >> word;)
        out.push_back(word);
    return out;
}

} // namespace

const Enumeration* Schema::enumeration(std::string_view name) const
{
    for (const auto& e : enumerations)
        if (e.name == name)
            return &e;
    return nullptr;
}

TableFile parseTableFile(std::string_view content, const std::string& name)
{
    TableFile table{name, {}};
    forEachLine(content, [&](std::string_view line, int number) {
        LineReader reader(line, name, number);
        Entry entry;
        entry.line = number;
        entry.key = reader.dottedKey();
        if (reader.take('[')) {
            entry.kind = reader.identifier("an enumeration value");
            reader.expect(']', "']'");
        }
        reader.expect('=', "'='");
        entry.value = parseValue(reader);
        table.entries.push_back(std::move(entry));
    });
    return table;
}

Schema parseSchemaFile(std::string_view content, const std::string& name)
{
    Schema schema;
    forEachLine(content, [&](std::string_view line, int number) {
        const auto w = words(line);
        // w is not empty, as forEachLine passes only lines with a non-blank character.
        const std::string& what = w[0];
        if (what == "param" && w.size() == 3 && (w[2] == "number" || w[2] == "text")) {
            if (!schema.parameters.emplace(w[1], w[2] == "number" ? ParameterType::number : ParameterType::text).second)
                fail(name, number, "parameter " + w[1] + " declared twice");
        } else if (what == "enum" && w.size() >= 3) {
            // An enumeration must be declared before a kind line names it, since kind checks
            // against those already read.
            if (schema.enumeration(w[1]))
                fail(name, number, "enumeration " + w[1] + " declared twice");
            schema.enumerations.push_back({w[1], {w.begin() + 2, w.end()}});
        } else if (what == "kind" && w.size() == 3) {
            if (!schema.enumeration(w[2]))
                fail(name, number, "unknown enumeration " + w[2]);
            if (!schema.kindOf.emplace(w[1], w[2]).second)
                fail(name, number, "kind of " + w[1] + " declared twice");
        } else if (what == "lookupOnly" && w.size() >= 2) {
            // lookupOnly lines append, so sections may be spread over several lines.
            schema.lookupOnly.insert(schema.lookupOnly.end(), w.begin() + 1, w.end());
        } else {
            fail(name, number, "expected 'param NAME number|text', 'enum NAME VALUE...', 'kind KEY ENUM' or "
                               "'lookupOnly SECTION...'");
        }
    });
    return schema;
}

std::string readFile(const std::string& path)
{
    // Binary mode keeps the bytes as in the file; CR handling is left to forEachLine.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw TextFormatError(path + ": cannot be read");
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

} // namespace korvane::textformat
