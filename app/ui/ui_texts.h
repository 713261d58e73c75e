#pragma once

#include <QString>

#include <functional>
#include <string>

namespace korvane {

// Texts the controls show themselves ("common.widget.cancel" and so on), looked up by dotted key
// at the moment they are shown. The shell points this at the text tables; until then the
// English texts answer.
using UiTextResolver = std::function<QString(const char* key)>;
void setUiTextResolver(UiTextResolver resolver);
QString uiText(const char* key);

// A text of the text tables (UTF-8) as Qt shows it.
inline QString text(const std::string& value)
{
    return QString::fromStdString(value);
}

} // namespace korvane
