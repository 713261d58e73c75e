#include "page_header.h"

#include "ui/ui_theme.h"

namespace korvane {

PageHeader::PageHeader(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    setObjectName("pageHeader");
    setFont(pageHeaderTextStyle());
    setTextFormat(Qt::PlainText);
    // On a narrow page the words go onto further lines instead of being cut off.
    setWordWrap(true);
}

} // namespace korvane
