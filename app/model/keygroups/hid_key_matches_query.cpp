#include "model/keygroups/hid_key_matches_query.h"

#include "model/keygroups/unicode_lower.h"

#include <string>

namespace korvane {

namespace {

bool isWordChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Any word of `text` (split at runs of non-word characters, "and"/"or" dropped) starting with q.
bool anyWordStartsWith(std::string_view text, std::string_view q)
{
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && !isWordChar(text[i])) {
            ++i;
        }
        std::size_t start = i;
        while (i < text.size() && isWordChar(text[i])) {
            ++i;
        }
        std::string_view word = text.substr(start, i - start);
        if (word.empty() || word == "and" || word == "or") {
            continue;
        }
        if (word.starts_with(q)) {
            return true;
        }
    }
    return false;
}

// Calls visit(inner) for each shortest "[...]" span in order and returns the text outside them.
template <typename Visit>
std::string splitBrackets(std::string_view text, Visit visit)
{
    std::string outside;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t open = text.find('[', i);
        std::size_t close = open == std::string_view::npos ? open : text.find(']', open + 1);
        if (close == std::string_view::npos) {
            outside.append(text.substr(i));
            break;
        }
        outside.append(text.substr(i, open - i));
        visit(text.substr(open + 1, close - open - 1));
        i = close + 1;
    }
    return outside;
}

} // namespace

bool hidKeyMatchesQuery(const HidKey& entry, std::string_view query)
{
    if (query.empty()) {
        return true;
    }
    const std::string q = unicodeLower(query);
    const std::string symbol = unicodeLower(entry.symbol());
    if (symbol == q) {
        return true;
    }
    if (entry.sublegend() && unicodeLower(*entry.sublegend()) == q) {
        return true;
    }
    if (symbol.find(q) != std::string::npos) {
        return true;
    }
    // Brackets are found in the stored text; their words are lower-cased on their own.
    bool bracketMatch = false;
    const std::string outside = splitBrackets(entry.description(), [&](std::string_view inner) {
        bracketMatch = bracketMatch || anyWordStartsWith(unicodeLower(inner), q);
    });
    return anyWordStartsWith(unicodeLower(outside), q) || bracketMatch;
}

} // namespace korvane
