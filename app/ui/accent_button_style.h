#pragma once

#include <QString>

class QPushButton;
class QWidget;

namespace korvane {

// The style sheet of an accent-filled button in the current theme, with its disabled look.
QString accentFilledButtonStyleSheet();

// A push button filled with the accent colour; the theme is read when it is made.
QPushButton* newAccentFilledButton(const QString& label, QWidget* parent = nullptr);

} // namespace korvane
