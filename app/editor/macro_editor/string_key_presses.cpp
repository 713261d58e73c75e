/*
 * Converts text into key press behaviors through a character map, and trims text to a length
 * without leaving half a surrogate pair.
 */
#include "editor/macro_editor/string_key_presses.h"

#include "model/behavior/key_behaviors.h"
#include "model/keys/ascii_code_map.h"

namespace korvane {

std::vector<BehaviorPtr> keyPressesOfText(const QString& text, const AsciiCodeMap& characters)
{
    std::vector<BehaviorPtr> keyPresses;
    keyPresses.reserve(static_cast<std::size_t>(text.size()));
    for (QChar unit : text) {
        if (const auto value = characters.find(unit.unicode()))
            keyPresses.push_back(KeyPressBehavior::of(KeyCode::fromValue(*value)));
    }
    return keyPresses;
}

QString cutToLength(const QString& text, int maxLength)
{
    // A negative limit means no limit; text within the limit comes back unchanged.
    if (maxLength < 0 || text.size() <= maxLength)
        return text;
    qsizetype length = maxLength;
    // With limit 3 on "ab" followed by a surrogate pair, unit 2 is the high surrogate, so only
    // "ab" is kept.
    if (length > 0 && text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length);
}

} // namespace korvane
