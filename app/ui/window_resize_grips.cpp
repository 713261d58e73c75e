#include "ui/window_resize_grips.h"

#include <QEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace korvane {

namespace {

class Grip : public QWidget {
public:
    // The shared_ptr keeps the one callback alive for as long as any grip holds it.
    Grip(QWidget* window, Qt::Edges edges, std::shared_ptr<WindowResizeGrips::StartResize> start)
        : QWidget(window)
        , edges_(edges)
        , start_(std::move(start))
    {
        setObjectName("windowResizeGrip");
        const bool horizontal = edges == Qt::LeftEdge || edges == Qt::RightEdge;
        const bool vertical = edges == Qt::TopEdge || edges == Qt::BottomEdge;
        // Top-left and bottom-right corners take the falling diagonal cursor, and the other two
        // corners the rising one.
        const bool falling = edges == (Qt::TopEdge | Qt::LeftEdge) || edges == (Qt::BottomEdge | Qt::RightEdge);
        setCursor(horizontal ? Qt::SizeHorCursor
                : vertical   ? Qt::SizeVerCursor
                : falling    ? Qt::SizeFDiagCursor
                             : Qt::SizeBDiagCursor);
        setProperty("edges", static_cast<int>(edges.toInt()));
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // With an empty callback, the press falls through to QWidget like any other press.
        if (event->button() == Qt::LeftButton && *start_) {
            (*start_)(edges_);
            event->accept();
            return;
        }
        QWidget::mousePressEvent(event);
    }

private:
    Qt::Edges edges_;
    std::shared_ptr<WindowResizeGrips::StartResize> start_;
};

} // namespace

WindowResizeGrips::WindowResizeGrips(QWidget* window, StartResize startResize)
    : QObject(window)
    , window_(window)
{
    auto start = std::make_shared<StartResize>(std::move(startResize));
    // This order must match the areas in place(): grips_[i] gets areas[i].
    const std::array<Qt::Edges, 8> edges{Qt::LeftEdge, Qt::RightEdge, Qt::TopEdge, Qt::BottomEdge,
        Qt::TopEdge | Qt::LeftEdge, Qt::TopEdge | Qt::RightEdge,
        Qt::BottomEdge | Qt::LeftEdge, Qt::BottomEdge | Qt::RightEdge};
    for (std::size_t i = 0; i < edges.size(); ++i)
        grips_[i] = new Grip(window, edges[i], start);
    window->installEventFilter(this);
    place();
}

bool WindowResizeGrips::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_) {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::WindowStateChange:
        case QEvent::Show:
            place();
            break;
        case QEvent::ChildAdded:
            // Stay above what the window gets later.
            QTimer::singleShot(0, this, &WindowResizeGrips::place);
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void WindowResizeGrips::place()
{
    if (!window_)
        return;
    const int w = window_->width();
    const int h = window_->height();
    const int t = thickness;
    const int c = corner;
    // Edge strips stop a corner's length short of each end, so with a corner of c the left strip
    // spans y from c to h-c, and the corner squares cover the rest.
    const std::array<QRect, 8> areas{QRect(0, c, t, h - 2 * c), QRect(w - t, c, t, h - 2 * c),
        QRect(c, 0, w - 2 * c, t), QRect(c, h - t, w - 2 * c, t),
        QRect(0, 0, c, c), QRect(w - c, 0, c, c),
        QRect(0, h - c, c, c), QRect(w - c, h - c, c, c)};
    // A maximised or full-screen window cannot be resized, so the grips are hidden there.
    const bool resizable = !(window_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
    for (std::size_t i = 0; i < grips_.size(); ++i) {
        grips_[i]->setGeometry(areas[i]);
        grips_[i]->setVisible(resizable);
        // Raising keeps each grip above siblings placed over the window's edges.
        grips_[i]->raise();
    }
}

} // namespace korvane
