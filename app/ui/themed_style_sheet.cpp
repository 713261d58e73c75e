/*
 * Keeps a widget's style sheet in step with the theme by rebuilding it on every change.
 */
#include "ui/themed_style_sheet.h"

#include "ui/ui_theme.h"

#include <QWidget>

namespace korvane {

void setThemedStyleSheet(QWidget* widget, std::function<QString()> make)
{
    widget->setStyleSheet(make());
    QObject::connect(&UiTheme::current(), &UiTheme::changed, widget, [widget, make = std::move(make)] {
        const QString next = make();
        // An equal sheet is skipped, avoiding needless re-styling.
        if (next != widget->styleSheet())
            widget->setStyleSheet(next);
    });
}

} // namespace korvane
