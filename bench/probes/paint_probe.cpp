// Preloaded into KorvaneTool (LD_PRELOAD), writes every paint event the widgets get to
// KORVANE_PAINT_LOG (default stderr) as "<wall clock seconds> <class> <objectName> <x,y wxh>" with the
// rectangle in window coordinates: what a click makes the application paint again, on the real window.
#include <QApplication>
#include <QPaintEvent>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

class PaintLogger : public QObject {
public:
    explicit PaintLogger(std::FILE* out)
        : QObject(QCoreApplication::instance())
        , out_(out)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        const QRect rect = static_cast<QPaintEvent*>(event)->rect();
        const QPoint at = widget->mapTo(widget->window(), rect.topLeft());
        const double wall = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
        std::fprintf(out_, "%.4f %s %s %d,%d %dx%d\n", wall, widget->metaObject()->className(),
            widget->objectName().isEmpty() ? "-" : qPrintable(widget->objectName()), at.x(), at.y(), rect.width(),
            rect.height());
        std::fflush(out_);
        return false;
    }

private:
    std::FILE* out_;
};

void startProbe()
{
    const char* path = std::getenv("KORVANE_PAINT_LOG");
    std::FILE* out = path ? std::fopen(path, "a") : stderr;
    QCoreApplication::instance()->installEventFilter(new PaintLogger(out ? out : stderr));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startProbe)
