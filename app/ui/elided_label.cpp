/*
 * Keeps the full string apart from the shown one, and cuts it again on construction, on new text
 * and on each resize.
 */
#include "ui/elided_label.h"

namespace korvane {

ElidedLabel::ElidedLabel(const QString& text, QWidget* parent)
    : QLabel(parent)
    , full_(text)
{
    // An ignored horizontal policy lets the layout give any width, even less than the text needs.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setMinimumWidth(0);
    elide();
}

void ElidedLabel::setFullText(const QString& text)
{
    full_ = text;
    elide();
}

void ElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    elide();
}

void ElidedLabel::elide()
{
    const QString shown = fontMetrics().elidedText(full_, Qt::ElideRight, std::max(0, contentsRect().width()));
    if (shown != text())
        setText(shown);
    // An empty tooltip while nothing is cut, so none shows.
    setToolTip(shown == full_ ? QString() : full_);
}

} // namespace korvane
