/*
 * Draws and drives one picker key. The free functions derive the cap colour and label background
 * from search state, hover and theme, and the keycap applies them through restyle whenever one of
 * these changes. A left press arms a drag, and a move past the start distance runs it. The drag
 * carries the behavior as mime data, with an image drawn from a copy in the base style. The arrow
 * keys move the focus among the picker's keys.
 */
#include "editor/key_picker/picker_keycap.h"

#include "editor/drawing/keycap_face.h"
#include "editor/key_picker/behavior_mime_data.h"
#include "editor/key_picker/key_picker_panel.h"
#include "ui/accessible_control.h"
#include "ui/drag_image_window.h"
#include "ui/focus_ring.h"
#include "ui/key_navigation.h"
#include "ui/ui_theme.h"

#include <QApplication>
#include <QDrag>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include <chrono>

namespace korvane {

namespace {

// A search hit blends 45% accent over 55% style colour; a hidden cap keeps 10% alpha, a hovered
// one 50%.
constexpr double hitTintAlpha = 0.45;
constexpr double hitLabelAlpha = 0.75;
constexpr double hiddenAlpha = 0.1;
constexpr double hoveredAlpha = 0.5;

QColor blendOver(const QColor& top, double alpha, const QColor& bottom)
{
    return QColor::fromRgbF(static_cast<float>(top.redF() * alpha + bottom.redF() * (1 - alpha)),
        static_cast<float>(top.greenF() * alpha + bottom.greenF() * (1 - alpha)),
        static_cast<float>(top.blueF() * alpha + bottom.blueF() * (1 - alpha)), bottom.alphaF());
}

// Shared by every picker cap: white text, the class's label and legend sizes, no modifier marker,
// a tooltip.
KeycapOptions pickerOptions()
{
    KeycapOptions options;
    options.textColor = Qt::white;
    options.labelSize = PickerKeycap::labelSize;
    options.legendSize = PickerKeycap::legendSize;
    options.hideModifierMarker = true;
    options.showTooltip = true;
    return options;
}

} // namespace

QColor pickerKeycapColour(const QColor& styleColour, bool searchHit, bool hiddenBySearch, bool hovered, const UiTheme& theme)
{
    // Hidden wins over hit and hover: only the alpha changes.
    if (hiddenBySearch) {
        QColor faded = styleColour;
        faded.setAlphaF(hiddenAlpha);
        return faded;
    }
    QColor colour = searchHit ? blendOver(theme.accentDark(), hitTintAlpha, styleColour) : styleColour;
    // Hover only replaces the alpha, so a hit under the pointer keeps its tint at half alpha.
    if (hovered)
        colour.setAlphaF(hoveredAlpha);
    return colour;
}

std::optional<QColor> pickerLabelBackground(bool searchHit, const UiTheme& theme)
{
    if (!searchHit)
        return std::nullopt;
    QColor light = theme.accentLight();
    light.setAlphaF(hitLabelAlpha);
    return light;
}

PickerKeycap::PickerKeycap(
    BehaviorPtr behavior, KeycapStyle style, std::shared_ptr<KeycapTextsSource> texts, QWidget* parent)
    : Keycap(std::move(behavior), std::make_shared<const KeycapStyle>(style), pickerOptions(), std::move(texts), parent)
    , baseStyle_(std::make_shared<const KeycapStyle>(std::move(style)))
    , style_(baseStyle_)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    // Named by what the cap shows, described by its tooltip; it is dragged, not pressed.
    makeAccessibleControl(this, {QAccessible::Button, [this] { return QString::fromStdString(keycapShownText(content())); }, [this] { return QString::fromStdString(content().tooltip); }, {}});
    // The colours depend on the theme's accents, so a theme change recomputes them.
    connect(&UiTheme::current(), &UiTheme::changed, this, &PickerKeycap::restyle);
}

// A key reached by Tab shows it, as the layer's keys do; a click on it does not.
void PickerKeycap::focusInEvent(QFocusEvent* event)
{
    setFocusRing(showsKeyboardFocus(this));
    Keycap::focusInEvent(event);
}

void PickerKeycap::focusOutEvent(QFocusEvent* event)
{
    setFocusRing(false);
    Keycap::focusOutEvent(event);
}

void PickerKeycap::keyPressEvent(QKeyEvent* event)
{
    // Walks up to the enclosing panel so arrow navigation reaches all of its keys; without one,
    // only the keys under the parent count.
    QWidget* picker = parentWidget();
    while (picker && !qobject_cast<KeyPickerPanel*>(picker))
        picker = picker->parentWidget();
    if (focusNearestKey(this, event, keysIn<PickerKeycap>(picker ? picker : parentWidget())))
        return;
    Keycap::keyPressEvent(event);
}

std::optional<QColor> PickerKeycap::labelBackground() const
{
    return face()->options().labelBackground;
}

void PickerKeycap::setSearchState(bool searchHit, bool hiddenBySearch)
{
    // The same state again restyles nothing, so reapplying a filter leaves unchanged caps alone.
    if (searchHit == searchHit_ && hiddenBySearch == hiddenBySearch_)
        return;
    searchHit_ = searchHit;
    hiddenBySearch_ = hiddenBySearch;
    restyle();
}

void PickerKeycap::restyle()
{
    const UiTheme& theme = UiTheme::current();
    const QColor colour = pickerKeycapColour(baseStyle_->colour(), searchHit_, hiddenBySearch_, hovered_, theme);
    // A new style is created only when the colour differs; the label background is set every time.
    if (colour != style_->colour()) {
        style_ = std::make_shared<const KeycapStyle>(baseStyle_->copyWithColour(colour));
        setStyle(style_);
    }
    setLabelBackground(pickerLabelBackground(searchHit_, theme));
}

QDrag* PickerKeycap::newDrag(const QPoint& pressPosition)
{
    auto* drag = new QDrag(this);
    drag->setMimeData(newBehaviorMimeData(*behavior()));
    drag->setPixmap(dragImage());
    drag->setHotSpot(pressPosition);
    return drag;
}

// The cap in its own style, whatever search and hover made of it on screen, drawn from a copy of
// it: a grab of the cap itself first delivers what every widget of the window has pending, the
// hidden pages' layouts too, in the drag's first turn.
QPixmap PickerKeycap::dragImage() const
{
    Keycap copy(behavior(), baseStyle_, face()->options(), content());
    copy.setPalette(palette());
    copy.setFont(font());
    copy.setFocusRing(focusRing());
    copy.resize(size());
    const qreal ratio = devicePixelRatio();
    // Sized in device pixels: a 40 by 40 cap at ratio 2 gives an 80 by 80 image.
    QPixmap image((QSizeF(size()) * ratio).toSize());
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    copy.render(&image, QPoint(), QRegion(copy.rect()),
        QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask);
    return image;
}

void PickerKeycap::runDrag()
{
    // The press is cleared before the drag so no later move can start a second one.
    const QPoint start = *pressPosition_;
    pressPosition_.reset();
    // While set, enter and leave events leave the hover state alone.
    dragging_ = true;
    QPointer<QDrag> drag = newDrag(start);
    emit dragStarted(drag);
    // Once the drag's image is on screen, in a turn of the drag's own loop after its first: a call
    // posted now would run straight after the drag's start, which is long enough on its own.
    QTimer::singleShot(std::chrono::milliseconds(1), Qt::PreciseTimer, this, &keepDragImageTransparentForInput);
    drag->exec(Qt::CopyAction, Qt::CopyAction);
    // The drag may be gone when exec returns; the QPointer is null then.
    if (drag)
        drag->deleteLater();
    dragging_ = false;
    // Enter and leave were ignored during the drag, so hover is reset and the colour redrawn.
    hovered_ = false;
    restyle();
}

void PickerKeycap::enterEvent(QEnterEvent* event)
{
    if (!dragging_) {
        hovered_ = true;
        restyle();
    }
    Keycap::enterEvent(event);
}

void PickerKeycap::leaveEvent(QEvent* event)
{
    if (!dragging_) {
        hovered_ = false;
        restyle();
    }
    Keycap::leaveEvent(event);
}

void PickerKeycap::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // A left press only records the position; the drag itself starts in mouseMoveEvent.
        pressPosition_ = event->position().toPoint();
        event->accept();
        return;
    }
    Keycap::mousePressEvent(event);
}

void PickerKeycap::mouseMoveEvent(QMouseEvent* event)
{
    // A press at (10,10) and a move to (13,12) give a Manhattan length of 5, compared against the
    // platform's start distance.
    if (pressPosition_ && (event->buttons() & Qt::LeftButton)
        && (event->position().toPoint() - *pressPosition_).manhattanLength() >= QApplication::startDragDistance()) {
        runDrag();
        return;
    }
    Keycap::mouseMoveEvent(event);
}

void PickerKeycap::mouseReleaseEvent(QMouseEvent* event)
{
    // Any release disarms the pending drag.
    pressPosition_.reset();
    Keycap::mouseReleaseEvent(event);
}

} // namespace korvane
