// The baseline for startup_first_frame: a bare Qt window of the same size, ending at its first paint.
// With --stay it stays open, idle, until it is ended (the noise floor of the real application's gaps).
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
class BareWindow : public QWidget {
public:
    explicit BareWindow(bool stay)
        : painted_(stay)
    {
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            // The event loop ends once this frame is painted and flushed; work queued behind
            // the frame is not the frame's.
            QCoreApplication::exit(0);
        }
        return QWidget::event(event);
    }

private:
    bool painted_;
};
} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const bool stay = argc > 1 && std::strcmp(argv[1], "--stay") == 0;
    BareWindow window(stay);
    window.resize(1300, 890);
    window.show();
    const int code = application.exec();
    // Ends at the frame: tearing the window down is not part of the start (as in startup_first_frame).
    std::fflush(nullptr);
    std::_Exit(code);
}
