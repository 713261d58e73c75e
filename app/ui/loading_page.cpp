#include "loading_page.h"

#include "ui/animate_while_shown.h"
#include "ui/ui_assets.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QImageReader>
#include <QPainter>
#include <QThreadPool>

#include <cmath>
#include <mutex>

namespace korvane {

namespace {
constexpr int logoSize = 100;
constexpr int gap = 24;

// The logo, decoded once for every page by whichever thread asks first.
const QImage& logoImage()
{
    static std::once_flag decoded;
    static QImage image;
    std::call_once(decoded, [] {
        // A PNG, read by Qt's own handler: probing the content would load every image plug-in first.
        QImageReader reader(":/assets/icon/loading-logo.png", "png");
        reader.setAutoDetectImageFormat(false);
        image = reader.read();
    });
    return image;
}
} // namespace

void LoadingPage::decodeLogoOn(QThreadPool& pool)
{
    initUiAssets();
    pool.start([] { logoImage(); });
}

LoadingPage::LoadingPage(const QString& message, QWidget* parent)
    : QWidget(parent)
    , message_(message)
{
    initUiAssets();
    setAttribute(Qt::WA_NoMousePropagation);
    setAccessibleName(message_);
    animateWhileShown(this, 0.0, 360.0, turnMs, [this](double angle) {
        angle_ = angle;
        // Only the logo turns: repainting the whole backdrop, and whatever lies under it, at
        // every step would hold the UI thread for the whole area.
        update(logoArea());
    });
}

void LoadingPage::showEvent(QShowEvent* event)
{
    // Taken when first shown: the busy overlay stands hidden for most of its life.
    if (logo_.isNull())
        logo_ = QPixmap::fromImage(logoImage());
    QWidget::showEvent(event);
    // A dialog closing after this shows hands the focus back to a covered control, and Tab from
    // the pane walks into the page: each such move ends here instead.
    if (!focusWatch_)
        focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { keepFocusOff(now); });
    keepFocusOff(window()->focusWidget());
}

void LoadingPage::hideEvent(QHideEvent* event)
{
    disconnect(focusWatch_);
    focusWatch_ = {};
    const QPointer<QWidget> back = coveredFocus_;
    coveredFocus_ = nullptr;
    if (window()->focusWidget() == this && back && back->isVisible() && back->isEnabled())
        back->setFocus(Qt::OtherFocusReason);
    QWidget::hideEvent(event);
}

bool LoadingPage::covers(const QWidget* widget) const
{
    const QWidget* area = parentWidget();
    if (!widget || widget == this || isAncestorOf(widget) || !area || !area->isAncestorOf(widget))
        return false;
    const QWidget* top = widget;
    while (top->parentWidget() != area)
        top = top->parentWidget();
    // Siblings stack in the order of the parent's children: those before this lie under it.
    const QObjectList& stacked = area->children();
    return stacked.indexOf(const_cast<QWidget*>(top)) < stacked.indexOf(const_cast<LoadingPage*>(this));
}

void LoadingPage::keepFocusOff(QWidget* focused)
{
    if (!isVisible() || !covers(focused))
        return;
    coveredFocus_ = focused;
    setFocus(Qt::OtherFocusReason);
}

void LoadingPage::keyPressEvent(QKeyEvent* event)
{
    event->accept();
}

bool LoadingPage::focusNextPrevChild(bool next)
{
    if (!isVisible())
        return QWidget::focusNextPrevChild(next);
    // The next tab stop of the window that shows and is not under the backdrop; none: stay.
    for (QWidget* widget = next ? nextInFocusChain() : previousInFocusChain(); widget && widget != this;
         widget = next ? widget->nextInFocusChain() : widget->previousInFocusChain()) {
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->window() == window() && widget->isVisible()
            && widget->isEnabled() && !covers(widget) && !widget->focusProxy()) {
            widget->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return true;
}

void LoadingPage::setMessage(const QString& message)
{
    message_ = message;
    setAccessibleName(message_);
    update();
}

int LoadingPage::logoTop() const
{
    return (height() - (logoSize + gap + QFontMetrics(font()).height())) / 2;
}

QRect LoadingPage::logoArea() const
{
    // The square the logo sweeps while it turns (its diagonal), with a pixel for the smoothing.
    const QPointF centre(width() / 2.0, logoTop() + logoSize / 2.0);
    const qreal reach = logoSize * M_SQRT1_2 + 1;
    return QRectF(centre.x() - reach, centre.y() - reach, 2 * reach, 2 * reach).toAlignedRect();
}

void LoadingPage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.fillRect(rect(), backdrop());

    QFontMetrics metrics(font());
    int textHeight = metrics.height();
    int top = logoTop();
    QPointF centre(width() / 2.0, top + logoSize / 2.0);

    painter.save();
    painter.translate(centre);
    painter.rotate(angle_);
    if (!logo_.isNull())
        painter.drawPixmap(QRectF(-logoSize / 2.0, -logoSize / 2.0, logoSize, logoSize), logo_, logo_.rect());
    painter.restore();

    painter.setPen(Qt::white);
    painter.drawText(QRect(0, top + logoSize + gap, width(), textHeight), Qt::AlignHCenter | Qt::AlignVCenter, message_);
}

// The backdrop swallows the pointer so nothing under it can be used while it shows.
void LoadingPage::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}
void LoadingPage::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}
void LoadingPage::wheelEvent(QWheelEvent* event)
{
    event->accept();
}

} // namespace korvane
