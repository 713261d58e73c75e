#include "ui/overlay_dialog.h"

#include "ui/rounded_box.h"
#include "ui/ui_slices.h"
#include "ui/ui_theme.h"
#include "ui/window_frames.h"

#include <QApplication>
#include <QBackingStore>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <cstring>

namespace korvane {

namespace {

// The card's rounded face; the dialog around it only dims the window.
class DialogCard : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        const auto& theme = UiTheme::current();
        QPainter painter(this);
        paintRoundedBox(painter, rect(), 8, theme.dark() ? QColor(0x2b, 0x2b, 0x2b) : QColor(0xf9, 0xf9, 0xf9),
            theme.controlStroke().darker(150));
    }
};

QWidget* hostWindowOf(QWidget* parent)
{
    return parent ? parent->window() : nullptr;
}

// One buffer for every dialog's copy of its window: a new one as large as the window costs a page
// fault for every 4 KB of it.
QImage& keptPixels()
{
    static QImage kept;
    return kept;
}

// The window's pixels as its backing store holds them, or none when they are not an image.
const QImage* storedPixels(const QWidget* window)
{
    QBackingStore* store = window->backingStore();
    const QPaintDevice* device = store ? store->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    return static_cast<const QImage*>(device);
}

// Lays the kept buffer out as `pixels`, made anew when it is not; false, with no buffer kept, when
// the store's rows are laid out apart from an image's own (a copy of its own is needed then).
bool keepLike(const QImage& pixels)
{
    QImage& kept = keptPixels();
    const auto fits = [&] {
        return kept.size() == pixels.size() && kept.format() == pixels.format() && kept.bytesPerLine() == pixels.bytesPerLine();
    };
    if (fits())
        return true;
    kept = QImage(pixels.size(), pixels.format());
    if (fits())
        return true;
    kept = QImage();
    return false;
}

// Sizes the kept buffer to the window's pixels and touches its pages while the window is idle, a
// part a slice, once the window has settled on a size: otherwise the first dialog's copy takes those
// page faults in its opening frame (some 20 ms for a window of 1280 x 800).
class PixelsAhead : public QObject {
public:
    static constexpr const char* name = "overlayPixelsAhead";
    static constexpr qsizetype bytesPerSlice = 512 * 1024;

    explicit PixelsAhead(QWidget* window)
        : QObject(window)
        , window_(window)
    {
        setObjectName(name);
        settle_.setSingleShot(true);
        settle_.setInterval(std::chrono::milliseconds(300));
        connect(&settle_, &QTimer::timeout, this, [this] { start(); });
        window->installEventFilter(this);
        start();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Resize)
            settle_.start();
        return false;
    }

private:
    void start()
    {
        if (running_)
            return;
        running_ = true;
        runInSlices(this, [this](std::chrono::microseconds) {
            running_ = !step();
            return !running_;
        });
    }

    // Whether the buffer is ready (or cannot be made ready here).
    bool step()
    {
        const QImage* pixels = storedPixels(window_);
        if (!pixels || pixels->isNull())
            return true;
        QImage& kept = keptPixels();
        // A dialog's frame holds it: a write now would copy it.
        if (!kept.isNull() && !kept.isDetached())
            return false;
        // Otherwise the opening makes a copy of its own.
        if (!keepLike(*pixels))
            return true;
        // A buffer made since (by a dialog at another size) is touched from its start. Its serial
        // number tells it apart: a new buffer can be given a freed one's address.
        const qint64 serial = kept.cacheKey() >> 32;
        if (touchedSerial_ != serial || touched_ > kept.sizeInBytes()) {
            touchedSerial_ = serial;
            touched_ = 0;
        }
        const qsizetype part = std::min(kept.sizeInBytes() - touched_, bytesPerSlice);
        std::memset(kept.bits() + touched_, 0, static_cast<std::size_t>(part));
        touched_ += part;
        return touched_ >= kept.sizeInBytes();
    }

    QWidget* window_;
    QTimer settle_;
    bool running_ = false;
    qint64 touchedSerial_ = -1;
    qsizetype touched_ = 0;
};

} // namespace

OverlayDialog::OverlayDialog(QWidget* parent, QSize maxCardSize, CardHeight height, bool dismissOnClickOutside)
    // A sub-window is a child widget that keeps the focus chain to itself.
    : QDialog(hostWindowOf(parent), hostWindowOf(parent) ? Qt::SubWindow : Qt::Dialog | Qt::FramelessWindowHint)
    , host_(hostWindowOf(parent))
    , maxCardSize_(maxCardSize)
    , height_(height)
    , dismissOnClickOutside_(dismissOnClickOutside)
    , card_(new DialogCard(this))
{
    setModal(true);
    card_->setObjectName("dialogCard");
    // Clicks and wheel turns on the layer end here, not in the window below.
    setAttribute(Qt::WA_NoMousePropagation);
    card_->setMaximumSize(maxCardSize_);
    card_->installEventFilter(this);
    if (host_) {
        host_->installEventFilter(this);
        coverWindow();
        hide();
    } else {
        // A window of its own: the card is all of it.
        auto* whole = new QVBoxLayout(this);
        whole->setContentsMargins(0, 0, 0, 0);
        whole->addWidget(card_);
        setMaximumSize(maxCardSize_);
    }
}

OverlayDialog::~OverlayDialog()
{
    releaseFirstFrame();
}

void OverlayDialog::setVisible(bool visible)
{
    if (host_ && visible && !isVisible()) {
        focusBefore_ = QApplication::focusWidget();
        coverWindow();
        raise();
        holdFirstFrame();
    }
    const bool hiding = !visible && isVisible();
    if (hiding)
        releaseFirstFrame();
    QDialog::setVisible(visible);
    if (!host_)
        return;
    if (visible) {
        // Shown and polished, the content asks for its real size.
        placeCard();
        // Unless the dialog put the focus inside itself on show, the first control takes it.
        if (!isAncestorOf(window()->focusWidget()))
            focusNextPrevChild(true);
    } else if (hiding && focusBefore_ && focusBefore_->isVisible()) {
        focusBefore_->setFocus(Qt::OtherFocusReason);
    }
}

bool OverlayDialog::eventFilter(QObject* watched, QEvent* event)
{
    // An expose paints the window at once, held or not (a tooltip going leaves one without a
    // compositing manager): that frame is the dialog's first, not one of the window without it.
    if (firstFrameHeld_ && event->type() == QEvent::Expose && watched == host_->windowHandle())
        paintFirstFrame();
    if (watched == host_ && event->type() == QEvent::Resize)
        coverWindow();
    else if (watched == card_ && event->type() == QEvent::LayoutRequest && host_)
        placeCard();
    return QDialog::eventFilter(watched, event);
}

// Painted live, the first frame of a translucent layer over the whole window repaints every widget
// of the window beneath it. So the layer is shown with its updates off, marking nothing of the
// window for repainting, and its first frame comes on a timer: a turn of its own after the one
// that built and showed the dialog, input and the loop's other timers coming in between. Until
// then the window keeps its frame as it is.
void OverlayDialog::holdFirstFrame()
{
    QWindow* handle = host_->windowHandle();
    if (!updatesEnabled() || !handle || !handle->isExposed())
        return;
    handle->installEventFilter(this);
    firstFrameHeld_ = true;
    // Held across the dialog's own loop (exec()): that loop is where the first frame comes.
    WindowFrames::of(host_).hold(this, WindowFrames::NestedLoops::keepHeld);
    setUpdatesEnabled(false);
    // A timer of the loop's own, not a posted call: posted calls run before the loop's timers.
    if (!firstFrame_) {
        firstFrame_ = new QTimer(this);
        firstFrame_->setSingleShot(true);
        firstFrame_->setInterval(0);
        connect(firstFrame_, &QTimer::timeout, this, [this] {
            // Under another hold of the window's frames (a page shown in a turn of its own), the
            // first frame waits for it: painted now, the frame would show what it holds back.
            if (firstFrameHeld_)
                WindowFrames::of(host_).release(this, [self = QPointer<OverlayDialog>(this)](bool) {
                    if (self && self->firstFrameHeld_)
                        self->paintFirstFrame();
                });
        });
    }
    firstFrame_->start();
}

void OverlayDialog::releaseFirstFrame()
{
    if (!firstFrameHeld_)
        return;
    firstFrameHeld_ = false;
    setUpdatesEnabled(true);
    // The window's frames held meanwhile. (Its owner is gone when the window is being destroyed.)
    QPointer<QWidget> host = host_;
    if (WindowFrames* frames = WindowFrames::find(host_))
        frames->release(this, [host](bool) {
            if (host)
                QCoreApplication::postEvent(host, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
        });
}

// One turn, nothing in between: what changed beneath since the last frame is painted first (a key
// cell's focus ring going as the focus moves into the dialog), then the layer over a copy of the
// window's pixels, opaque, so that nothing beneath it is painted again.
void OverlayDialog::paintFirstFrame()
{
    const QWindow* handle = host_->windowHandle();
    if (!handle || !handle->isExposed()) {
        // Nothing on screen to copy: painted live once the window shows again.
        releaseFirstFrame();
        return;
    }
    firstFrameHeld_ = false;
    WindowFrames& frames = WindowFrames::of(host_);
    // Ended by now, unless an expose paints this frame before its time.
    frames.release(this, {});
    frames.paintNow();
    beneath_ = windowPixels();
    setAttribute(Qt::WA_OpaquePaintEvent, !beneath_.isNull());
    setUpdatesEnabled(true);
    frames.paintNow();
    // From here on the layer is painted live: what changes beneath shows through the dimming.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    beneath_ = QImage();
}

// The window's pixels as its backing store holds them, when the layer covers them one to one.
QImage OverlayDialog::windowPixels() const
{
    const QImage* pixels = storedPixels(host_);
    if (!pixels || geometry() != host_->rect() || pixels->deviceIndependentSize() != QSizeF(size()))
        return {};
    if (!keepLike(*pixels))
        return pixels->copy();
    QImage& kept = keptPixels();
    std::memcpy(kept.bits(), pixels->constBits(), static_cast<std::size_t>(pixels->sizeInBytes()));
    kept.setDevicePixelRatio(pixels->devicePixelRatio());
    return kept;
}

void OverlayDialog::preparePixelsOf(QWidget* window)
{
    if (window && !window->findChild<QObject*>(PixelsAhead::name, Qt::FindDirectChildrenOnly))
        new PixelsAhead(window);
}

const QImage& OverlayDialog::keptWindowPixels()
{
    return keptPixels();
}

void OverlayDialog::coverWindow()
{
    setGeometry(host_->rect());
    placeCard();
}

void OverlayDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (host_)
        placeCard();
}

void OverlayDialog::placeCard()
{
    const int roomWidth = std::max(0, this->width() - 2 * windowMargin);
    const int roomHeight = std::max(0, this->height() - 2 * windowMargin);
    int width = std::min(maxCardSize_.width(), roomWidth);
    int height = roomHeight;
    if (height_ != CardHeight::fill) {
        if (height_ == CardHeight::content)
            width = std::min(std::clamp(card_->sizeHint().width(), card_->minimumWidth(), maxCardSize_.width()), roomWidth);
        QLayout* layout = card_->layout();
        const int wanted = layout && layout->hasHeightForWidth() ? layout->totalHeightForWidth(width)
                                                                  : card_->sizeHint().height();
        height = std::min({wanted, maxCardSize_.height(), roomHeight});
    }
    card_->setGeometry((this->width() - width) / 2, (this->height() - height) / 2, width, height);
}

void OverlayDialog::mousePressEvent(QMouseEvent* event)
{
    // The layer stands for the window: a press beside the card never reaches what lies below.
    if (host_ && !card_->geometry().contains(event->position().toPoint())) {
        event->accept();
        if (dismissOnClickOutside_)
            reject();
        return;
    }
    QDialog::mousePressEvent(event);
}

void OverlayDialog::paintEvent(QPaintEvent*)
{
    if (!host_)
        return;
    QPainter painter(this);
    if (!beneath_.isNull()) {
        // Replaced, not blended: the window is translucent, its pixels carry their alpha.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        paintInPieces(painter, rect(), [&] { painter.drawImage(QPoint(0, 0), beneath_); });
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    // In pieces: one translucent fill of the window's height waits for the raster engine's thread pool.
    fillRectInPieces(painter, rect(), dimColour());
}

} // namespace korvane
