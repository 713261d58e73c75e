/*
 * Looks up the controls' texts by dotted key. A resolver set with setUiTextResolver is asked
 * first; when none is set or it returns an empty string, a small built-in English table answers. A
 * key found nowhere comes back as itself.
 */
#include "ui_texts.h"

#include <cstring>

namespace korvane {

namespace {
QString english(const char* key)
{
    static const struct {
        const char* key;
        const char* text;
    } texts[] = {
        {"common.widget.cancel", "Cancel"},
        {"controlNames.clear", "Clear"},
        {"common.widget.discardDialog.button", "Discard and reload"},
        {"common.widget.discardDialog.content", "The state being edited will be discarded. Discard and reload?"},
    };
    for (const auto& entry : texts) {
        if (std::strcmp(entry.key, key) == 0)
            return QString::fromUtf8(entry.text);
    }
    // An unknown key shows as its own dotted name rather than as a blank control.
    return QString::fromUtf8(key);
}

UiTextResolver& resolver()
{
    static UiTextResolver current;
    return current;
}
} // namespace

void setUiTextResolver(UiTextResolver next)
{
    resolver() = std::move(next);
}

QString uiText(const char* key)
{
    if (resolver()) {
        QString text = resolver()(key);
        if (!text.isEmpty())
            return text;
    }
    return english(key);
}

} // namespace korvane
