#pragma once

#include <QLabel>

namespace korvane {

// The bold (weight 700) caption above an editor's control.
inline QLabel* boldLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setWeight(QFont::Bold);
    label->setFont(font);
    return label;
}

} // namespace korvane
