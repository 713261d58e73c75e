/*
 * Gives assistive technology an interface for widgets that paint themselves, and names plain
 * controls after a nearby title. makeAccessibleControl records an AccessibleControl per widget in
 * a shared hash and installs a factory on its first call. When Qt asks for a registered widget's
 * interface, the factory builds one that reads the name and description functions on each request.
 * That interface hides the child widgets and offers a press action while the widget is enabled.
 * The naming helpers set accessible names on line edits, their icon buttons and other unnamed
 * controls.
 */
#include "ui/accessible_control.h"

#include "ui/ui_texts.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessibleWidget>
#include <QAction>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QWidget>

namespace korvane {

namespace {

// A function-local static keyed by the widget's address, made on first use. Entries are removed
// when their widget is destroyed.
QHash<const QObject*, AccessibleControl>& controls()
{
    static QHash<const QObject*, AccessibleControl> all;
    return all;
}

class AccessibleControlInterface final : public QAccessibleWidget {
public:
    // The control is copied in, so an interface already made does not see a later registration for
    // the same widget.
    AccessibleControlInterface(QWidget* widget, const AccessibleControl& control)
        : QAccessibleWidget(widget, control.role)
        , control_(control)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        // An empty name or description function falls back to what QAccessibleWidget reports.
        if (kind == QAccessible::Name && control_.name)
            return control_.name();
        if (kind == QAccessible::Description && control_.description)
            return control_.description();
        return QAccessibleWidget::text(kind);
    }

    // Reporting no children keeps the child widgets out of the accessibility tree.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        // The press action comes first, and only while a press function is set and the widget is
        // enabled.
        if (control_.press && widget()->isEnabled())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& action) override
    {
        // Enabled is checked again, since the widget may have been disabled after the action names
        // were read.
        if (action == pressAction() && control_.press && widget()->isEnabled())
            control_.press();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    AccessibleControl control_;
};

// A null result leaves objects that are not widgets, or were never registered, to the other
// factories.
QAccessibleInterface* controlInterface(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    const auto found = controls().constFind(object);
    return found == controls().constEnd() ? nullptr : new AccessibleControlInterface(widget, *found);
}

} // namespace

void makeAccessibleControl(QWidget* widget, AccessibleControl control)
{
    // A static initialised once, so the factory is installed on the first call only.
    static const bool installed = [] {
        QAccessible::installFactory(&controlInterface);
        return true;
    }();
    (void)installed;
    // A second call for the same widget replaces its entry.
    controls().insert(widget, std::move(control));
    // The pointer is used only as the key to remove, never dereferenced.
    QObject::connect(widget, &QObject::destroyed, [widget] { controls().remove(widget); });
}

void accessibleNameChanged(QWidget* widget)
{
    // Nothing is sent while no assistive technology is active.
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

QString shownLabelText(const QWidget* widget)
{
    // The search runs through all descendants in Qt's child order. Rich text is turned into plain
    // text, and whitespace-only labels are passed over, so an empty string means no label shows
    // text.
    for (const QLabel* label : widget->findChildren<QLabel*>()) {
        const QString text = Qt::mightBeRichText(label->text()) ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                                                                : label->text();
        if (!text.trimmed().isEmpty())
            return text.trimmed();
    }
    return QString();
}

void nameActionButton(QLineEdit* edit, const QAction* action, const QString& name)
{
    // The button shows only the icon: named, not given the action's text, which it would not show.
    for (QToolButton* button : edit->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
        if (button->defaultAction() == action)
            button->setAccessibleName(name);
}

void nameLineEdit(QLineEdit* edit, const QString& name)
{
    // Icon-only actions, those with empty text, get the box's name on their buttons. Actions with
    // text keep it.
    edit->setAccessibleName(name);
    const QList<QAction*> actions = edit->actions();
    for (const QAction* action : actions)
        if (action->text().isEmpty())
            nameActionButton(edit, action, name);
    // Without the clear button, only the box and its icon-only buttons are named.
    if (!edit->isClearButtonEnabled())
        return;
    // Qt's clear button shows an action the box's own actions leave out.
    for (QToolButton* button : edit->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
        if (button->defaultAction() && !actions.contains(button->defaultAction()))
            button->setAccessibleName(uiText("controlNames.clear"));
}

void nameUnnamedControls(QWidget* scope, const QString& name)
{
    // An empty title names nothing.
    if (name.isEmpty())
        return;
    for (QWidget* widget : scope->findChildren<QWidget*>()) {
        // Widgets that already have a name keep it.
        if (!widget->accessibleName().isEmpty())
            continue;
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            nameLineEdit(edit, name);
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            // A button is named only when it shows no text of its own.
            if (button->text().isEmpty())
                button->setAccessibleName(name);
        } else if (qobject_cast<QAbstractSlider*>(widget) || qobject_cast<QAbstractSpinBox*>(widget)
            || qobject_cast<QComboBox*>(widget) || qobject_cast<QPlainTextEdit*>(widget)) {
            widget->setAccessibleName(name);
        }
    }
}

} // namespace korvane
