/*
 * Draws a two-stroke focus ring whose colours follow the theme's dark flag. It attaches the ring
 * to stock controls through one shared event filter, which lets each control paint itself first
 * and then draws the ring over it. Each widget carries its ring radius in a dynamic property.
 */
#include "ui/focus_ring.h"

#include "ui/ui_theme.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace korvane {

bool showsKeyboardFocus(const QWidget* widget)
{
    return widget->hasFocus() && widget->window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

QColor focusRingOuterColour()
{
    return UiTheme::current().dark() ? QColor(Qt::white) : QColor(0, 0, 0, 0xe4);
}

QColor focusRingInnerColour()
{
    return UiTheme::current().dark() ? QColor(Qt::black) : QColor(Qt::white);
}

void paintFocusRing(QPainter& painter, const QRectF& rect, double radius)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(focusRingOuterColour(), 2));
    // A 2-px pen is centred on its path, so a 1-px inset keeps the stroke within 0 to 2 px of the
    // edge. The 1-px inner stroke at 2.5 covers 2 to 3 px in, right against it.
    painter.drawRoundedRect(rect.adjusted(1, 1, -1, -1), radius, radius);
    painter.setPen(QPen(focusRingInnerColour(), 1));
    // The radius shrinks with the inset and is floored at 0 for square controls.
    const double inner = std::max(0.0, radius - 2);
    painter.drawRoundedRect(rect.adjusted(2.5, 2.5, -2.5, -2.5), inner, inner);
    painter.restore();
}

namespace {

// One filter for every ringed control: paints the control, then the ring on top.
class FocusRingFilter : public QObject {
public:
    static FocusRingFilter& instance()
    {
        static auto* filter = new FocusRingFilter;
        return *filter;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = static_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::Paint: {
            if (!showsKeyboardFocus(widget))
                return false;
            // The widget's own event() is called directly so the control paints itself before the
            // ring. Returning true keeps Qt from delivering the same paint a second time.
            static_cast<QObject*>(widget)->event(event);
            QPainter painter(widget);
            paintFocusRing(painter, QRectF(widget->rect()), widget->property(radiusProperty).toDouble());
            return true;
        }
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            // A repaint makes the ring appear or vanish with the focus change.
            widget->update();
            return false;
        default:
            return false;
        }
    }

public:
    static constexpr const char* radiusProperty = "korvaneFocusRingRadius";
};

} // namespace

void installFocusRing(QWidget* widget, double radius)
{
    widget->setProperty(FocusRingFilter::radiusProperty, radius);
    widget->installEventFilter(&FocusRingFilter::instance());
}

} // namespace korvane
