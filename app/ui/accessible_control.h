#pragma once

#include <QAccessible>
#include <QString>

#include <functional>

class QAction;
class QLineEdit;
class QWidget;

namespace korvane {

// What assistive technology is told of a control that paints itself: its role, its name and its
// description, read at each request so they follow the control and the language, and what pressing
// it does (none: it cannot be pressed). Its child widgets are parts of its picture, not controls.
struct AccessibleControl {
    QAccessible::Role role = QAccessible::Button;
    std::function<QString()> name;
    std::function<QString()> description;
    std::function<void()> press;
};

// Call before anything asks for the widget's interface (in its constructor); it lasts as long as
// the widget.
void makeAccessibleControl(QWidget* widget, AccessibleControl control);

// Tells assistive technology that the name of a control made accessible so has changed.
void accessibleNameChanged(QWidget* widget);

// The first text a label under `widget` shows, plain.
QString shownLabelText(const QWidget* widget);

// Names the button that shows `action` in the box.
void nameActionButton(QLineEdit* edit, const QAction* action, const QString& name);

// Names the box and the buttons of its actions: the icons after the box, Qt's clear button "Clear".
void nameLineEdit(QLineEdit* edit, const QString& name);

// Names every control under `scope` that has no name or text of its own after `name`: the title of
// the card or row that holds them.
void nameUnnamedControls(QWidget* scope, const QString& name);

} // namespace korvane
