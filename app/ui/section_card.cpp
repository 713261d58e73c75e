#include "section_card.h"

#include "ui/ui_theme.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

namespace korvane {

SectionCard::SectionCard(QWidget* content, QWidget* trailing, QWidget* parent)
    : QFrame(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(0);
    if (content) {
        row->addSpacing(5);
        row->addWidget(content, 1, Qt::AlignVCenter);
    } else {
        row->addStretch(1);
    }
    if (trailing)
        row->addWidget(trailing, 0, Qt::AlignVCenter);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void SectionCard::paintEvent(QPaintEvent*)
{
    const auto& theme = UiTheme::current();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    painter.fillPath(path, theme.card());
    painter.setPen(QPen(theme.controlStroke(), 1));
    painter.drawPath(path);
}

} // namespace korvane
