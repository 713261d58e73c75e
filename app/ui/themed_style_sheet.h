#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace korvane {

// Gives `widget` the style sheet `make` returns now and again on every theme change, so that a
// style sheet with the theme's colours in it follows a live switch.
void setThemedStyleSheet(QWidget* widget, std::function<QString()> make);

} // namespace korvane
