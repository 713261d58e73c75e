#pragma once

#include <QString>

class QComboBox;
class QLabel;
class QWidget;

namespace korvane {

// A section's title in the theme's subtitle style.
QLabel* sectionTitle(const QString& text, QWidget* parent);
// A bold row title, with the description under it when there is one.
QWidget* rowContent(const QString& title, const QString& description = {});
// A combo box whose items carry their enumeration position as data.
QComboBox* choiceBox(const char* objectName);
// Selects the item of this position without reporting it as the user's choice.
void selectQuietly(QComboBox* box, int position);

} // namespace korvane
