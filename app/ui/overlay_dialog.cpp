#include "ui/overlay_dialog.h"

#include "ui/focus_chain.h"
#include "ui/rounded_box.h"
#include "ui/ui_theme.h"
#include "ui/window_frames.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QBackingStore>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <vector>

#ifdef __linux__
#include <sys/mman.h>
#endif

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

// The window's pixels as its backing store holds them, or none when they are not an image.
const QImage* storedPixels(const QWidget* window)
{
    QBackingStore* store = window->backingStore();
    const QPaintDevice* device = store ? store->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    return static_cast<const QImage*>(device);
}

std::atomic<int> windowCopies{0};

// A copy of the window's pixels for one first frame, freed with it. Memory is not kept for it
// between dialogs: a buffer of the window's size held for the next opening was 4.4 MB of the
// process (1300 x 890) all the time, for some 3 ms of that frame (the page faults of a new buffer
// of that size, with its pages made in one call where the system offers it).
QImage copyForOneFrame(const QImage& pixels)
{
#ifdef __linux__
    struct Mapping {
        void* memory;
        std::size_t bytes;
    };
    const auto bytes = static_cast<std::size_t>(pixels.sizeInBytes());
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (memory != MAP_FAILED) {
        std::memcpy(memory, pixels.constBits(), bytes);
        const auto unmap = [](void* info) {
            auto* mapping = static_cast<Mapping*>(info);
            munmap(mapping->memory, mapping->bytes);
            delete mapping;
            --windowCopies;
        };
        QImage copy(static_cast<uchar*>(memory), pixels.width(), pixels.height(), pixels.bytesPerLine(),
            pixels.format(), unmap, new Mapping{memory, bytes});
        ++windowCopies;
        copy.setDevicePixelRatio(pixels.devicePixelRatio());
        return copy;
    }
#endif
    // Elsewhere the allocator's buffer; it may keep the memory for the next one.
    QImage copy = pixels.copy();
    copy.setDevicePixelRatio(pixels.devicePixelRatio());
    return copy;
}

// The keyboard half of the dialogs' modality. A dialog is a child of its window, so Qt's own
// modality, made for windows, leaves the window's other widgets and shortcuts open to keys; this
// closes them while a dialog is open, for the dialog opened last on each window.
class KeyboardModality : public QObject {
    // Alt and a letter is the key of a menu, shut while a dialog is open: a choice box would take
    // the letter to pick an entry by it instead (Alt+K chose KeyRepeat in the key-action dialog).
    static bool menuKeyInAChoice(const QWidget* widget, const QKeyEvent* key)
    {
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
        const auto* choice = qobject_cast<const QComboBox*>(widget);
        return modifiers == Qt::AltModifier && choice && !choice->isEditable() && !key->text().isEmpty()
            && key->text().front().isLetterOrNumber();
    }

public:
    static KeyboardModality& instance()
    {
        static auto* modality = new KeyboardModality;
        return *modality;
    }

    void opened(OverlayDialog* dialog)
    {
        closed(dialog);
        open_.emplace_back(dialog);
        // Installed again, so that it runs before the filters installed since (a menu bar's).
        qApp->removeEventFilter(this);
        qApp->installEventFilter(this);
    }

    void closed(OverlayDialog* dialog)
    {
        std::erase_if(open_, [dialog](const QPointer<OverlayDialog>& open) { return !open || open == dialog; });
        if (lostFocus_ == dialog)
            lostFocus_ = nullptr;
        if (open_.empty())
            qApp->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        // A control of a dialog that lost its focus shows: the focus can go to its first input now.
        if (type == QEvent::Show && lostFocus_ && watched->isWidgetType() && lostFocus_->isAncestorOf(static_cast<QWidget*>(watched))) {
            refocus_.start();
            return false;
        }
        if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
            return false;
        if (!watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        OverlayDialog* dialog = topOn(widget->window());
        if (!dialog)
            return false;
        if (dialog == widget || dialog->isAncestorOf(widget)) {
            if (type != QEvent::KeyPress || !menuKeyInAChoice(widget, static_cast<const QKeyEvent*>(event)))
                return false;
            event->accept();
            return true;
        }
        // Sent to the window behind, or left by every control of the dialog on its way up: taken
        // here, and accepted, so that no shortcut behind runs either.
        event->accept();
        if (type == QEvent::KeyPress && !dialog->isAncestorOf(QApplication::focusWidget()))
            dialog->focusFirstInput();
        return true;
    }

private:
    KeyboardModality()
    {
        connect(qApp, &QApplication::focusChanged, this, &KeyboardModality::focusChanged);
        refocus_.setSingleShot(true);
        refocus_.setInterval(0);
        connect(&refocus_, &QTimer::timeout, this, &KeyboardModality::refocus);
    }

    OverlayDialog* topOn(const QWidget* window) const
    {
        for (auto open = open_.rbegin(); open != open_.rend(); ++open)
            if (*open && (*open)->parentWidget() == window)
                return *open;
        return nullptr;
    }

    void focusChanged(QWidget* old, QWidget* now)
    {
        if (now) {
            lostFocus_ = nullptr;
            OverlayDialog* dialog = topOn(now->window());
            if (!dialog || dialog->isAncestorOf(now))
                return;
            if (old && dialog->isAncestorOf(old) && old->isVisible() && old->isEnabled())
                old->setFocus(Qt::OtherFocusReason);
            else
                dialog->focusFirstInput();
            return;
        }
        // The focused control went (deleted, or the dialog changed its content): once the change is
        // done, and again as each control it added shows (by events posted while they were added),
        // the focus goes to the dialog's first input. `old` may be half destroyed.
        for (const QPointer<OverlayDialog>& open : open_) {
            if (open && open->isAncestorOf(old)) {
                lostFocus_ = open;
                refocus_.start();
            }
        }
    }

    void refocus()
    {
        OverlayDialog* dialog = lostFocus_;
        if (!dialog || !dialog->isVisible() || QApplication::focusWidget() || !dialog->window()->isActiveWindow()
            || dialog->focusFirstInput())
            lostFocus_ = nullptr;
        // Else nothing of the dialog takes the focus yet: the next control of it that shows tries again.
    }

    // A timer of the loop's own: it comes after the change that removed the focused control.
    QTimer refocus_;
    QPointer<OverlayDialog> lostFocus_;
    std::vector<QPointer<OverlayDialog>> open_;
};

// A box to type into or a choice to make, where the focus goes before the buttons.
bool takesInput(const QWidget* widget)
{
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget)
        || qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QTextEdit*>(widget)
        || qobject_cast<const QComboBox*>(widget);
}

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
    KeyboardModality::instance().closed(this);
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
    if (hiding) {
        releaseFirstFrame();
        KeyboardModality::instance().closed(this);
    }
    QDialog::setVisible(visible);
    if (!host_)
        return;
    if (visible) {
        KeyboardModality::instance().opened(this);
        // Shown and polished, the content asks for its real size.
        placeCard();
        // Unless the dialog put the focus inside itself on show, its first input takes it.
        if (!isAncestorOf(window()->focusWidget()))
            focusFirstInput();
    } else if (hiding && focusBefore_ && focusBefore_->isVisible()) {
        focusBefore_->setFocus(Qt::OtherFocusReason);
    }
}

bool OverlayDialog::focusFirstInput()
{
    if (initialFocus_ && isAncestorOf(initialFocus_) && initialFocus_->isVisibleTo(this) && initialFocus_->isEnabled()) {
        initialFocus_->setFocus(Qt::OtherFocusReason);
        return true;
    }
    QWidget* first = nullptr;
    QWidget* defaultButton = nullptr;
    for (QWidget* stop : tabStopsIn(this)) {
        // A scroll area holding the content is no control of its own.
        if (!stop->isVisibleTo(this) || !stop->isEnabled() || qobject_cast<QScrollArea*>(stop))
            continue;
        if (takesInput(stop)) {
            first = defaultButton = stop;
            break;
        }
        if (auto* button = qobject_cast<QPushButton*>(stop); button && button->isDefault() && !defaultButton)
            defaultButton = button;
        if (!first)
            first = stop;
    }
    // Without an input, the default button: Return then does what it does, as Qt's dialogs have it.
    if (defaultButton)
        first = defaultButton;
    if (!first)
        return false;
    first->setFocus(Qt::OtherFocusReason);
    return true;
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
    return copyForOneFrame(*pixels);
}

int OverlayDialog::windowCopiesHeld()
{
    return windowCopies;
}

// On X11 Qt scrolls an opaque widget, and moves one (a scroll area's content), by copying its pixels
// within the X server's copy of the window; the pixels on this side, which the backing store gives,
// keep what was there before until that part is painted again, and a first frame over a copy of
// them showed the page as it was before the scroll. Qt reads each variable once, at its first
// scroll or move of a shown widget.
void OverlayDialog::keepWindowPixelsCurrent()
{
    qputenv("QT_NO_FAST_SCROLL", "1");
    qputenv("QT_NO_FAST_MOVE", "1");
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
