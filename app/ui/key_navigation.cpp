#include "ui/key_navigation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace korvane {

namespace {

bool insideDialog(const QWidget* widget)
{
    for (const QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget())
        if (qobject_cast<const QDialog*>(parent))
            return true;
    return false;
}

// Qt presses a focused button on Space only; outside a dialog, Return does nothing to it.
class ReturnPressesButtons : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* button = qobject_cast<QAbstractButton*>(watched);
        if (!button)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || key->isAutoRepeat())
            return false;
        // Check boxes and radio buttons take Return as the way to a default button.
        if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button) || insideDialog(button))
            return false;
        if (!button->isEnabled() || !button->hasFocus())
            return false;
        event->accept();
        button->click();
        return true;
    }
};

void ensureVisibleInScrollAreas(QWidget* widget)
{
    for (QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget())
        if (auto* scroll = qobject_cast<QScrollArea*>(parent); scroll && scroll->widget() && scroll->widget()->isAncestorOf(widget))
            scroll->ensureWidgetVisible(widget, 8, 8);
}

class TabFocusScrollsIntoView : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && watched->isWidgetType()) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
                ensureVisibleInScrollAreas(static_cast<QWidget*>(watched));
        }
        return false;
    }
};

const QWindow* ownerOf(const QWindow* window)
{
    return window->parent() ? window->parent() : window->transientParent();
}

// Whether `owner` is `window` or one of the windows it belongs to (its parents and the windows it
// is transient for).
bool inLineOf(const QWindow* window, const QWindow* owner)
{
    for (const QWindow* line = window; line; line = ownerOf(line))
        if (line == owner)
            return true;
    return false;
}

// Where `rect` lies from `from` along the arrow's direction: how far ahead its centre is, how far
// the two overlap across the direction (negative: the gap between them) and how far apart their
// centres are across it.
struct Offset {
    double ahead;
    double overlap;
    double centreAside;
};

Offset offsetOf(const QRectF& from, const QRectF& rect, int key)
{
    const bool across = key == Qt::Key_Left || key == Qt::Key_Right;
    const double sign = key == Qt::Key_Right || key == Qt::Key_Down ? 1.0 : -1.0;
    const QPointF a = from.center();
    const QPointF b = rect.center();
    const double ahead = sign * (across ? b.x() - a.x() : b.y() - a.y());
    const double overlap = across ? std::min(from.bottom(), rect.bottom()) - std::max(from.top(), rect.top())
                                  : std::min(from.right(), rect.right()) - std::max(from.left(), rect.left());
    const double centreAside = std::abs(across ? b.y() - a.y() : b.x() - a.x());
    return {ahead, overlap, centreAside};
}

} // namespace

void installReturnPressesButtons()
{
    static ReturnPressesButtons* filter = nullptr;
    if (filter)
        return;
    filter = new ReturnPressesButtons;
    qApp->installEventFilter(filter);
}

void installTabFocusScrollsIntoView()
{
    static TabFocusScrollsIntoView* filter = nullptr;
    if (filter)
        return;
    filter = new TabFocusScrollsIntoView;
    qApp->installEventFilter(filter);
}

bool modalWindowBlocks(const QWindow* modal, const QWindow* window)
{
    // As Qt blocks their input: a window-modal one blocks the windows of its line, but its own.
    if (!window || !modal || !modal->isVisible() || inLineOf(window, modal))
        return false;
    if (modal->modality() == Qt::ApplicationModal)
        return true;
    for (const QWindow* line = window; line; line = ownerOf(line))
        if (inLineOf(modal, line))
            return true;
    return false;
}

void installModalWindowKeepsTheKeys()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [](QWindow* window) {
        QPointer<QWindow> modal = QGuiApplication::modalWindow();
        if (!modalWindowBlocks(modal, window))
            return;
        // After the window system's activation has run its course, not inside it.
        QTimer::singleShot(0, modal, [modal] {
            if (modalWindowBlocks(modal, QGuiApplication::focusWindow()))
                modal->requestActivate();
        });
    });
}

bool focusNearestKey(QWidget* from, const QKeyEvent* event, const std::vector<QWidget*>& keys)
{
    const int key = event->key();
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    if (key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Up && key != Qt::Key_Down)
        return false;
    QWidget* window = from->window();
    const QRectF origin(from->mapTo(window, QPoint(0, 0)), from->size());
    QWidget* best = nullptr;
    // Level keys first, then the nearest ahead, then the one that overlaps most, then the one least aside.
    std::tuple<bool, double, double, double> bestScore{true, std::numeric_limits<double>::max(), 0.0, 0.0};
    for (QWidget* candidate : keys) {
        if (candidate == from || !candidate->isVisible() || !candidate->isEnabled()
            || !(candidate->focusPolicy() & Qt::TabFocus) || candidate->window() != window)
            continue;
        const QRectF rect(candidate->mapTo(window, QPoint(0, 0)), candidate->size());
        const Offset offset = offsetOf(origin, rect, key);
        // Ahead by more than a sliver: a key a pixel lower is no key below.
        if (offset.ahead < 1.0)
            continue;
        // Keys that only touch, a row above or below, are not level.
        const bool level = offset.overlap > 1.0;
        const double aside = std::max(0.0, -offset.overlap);
        const std::tuple<bool, double, double, double> score{
            !level, level ? offset.ahead : offset.ahead + 2 * aside, -offset.overlap, offset.centreAside};
        if (!best || score < bestScore) {
            best = candidate;
            bestScore = score;
        }
    }
    if (!best)
        return false;
    // The ring shows as after a Tab, also when the last focus came by a click.
    window->setAttribute(Qt::WA_KeyboardFocusChange);
    best->setFocus(Qt::OtherFocusReason);
    ensureVisibleInScrollAreas(best);
    return true;
}

} // namespace korvane
