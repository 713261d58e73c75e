// Cold start of KorvaneTool to its first shown frame of the root application: the host's own
// start-up (application, delegate, window, plug-ins, App loaded at run time), then the process
// ends at that first paint. Time the whole process, next to startup_bare_window. With
// --any-frame it ends at the window's first frame instead, whatever it shows (the loading view).
#include "app_delegate.h"
#include "host_application.h"
#include "main_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
class FirstFrame : public QObject {
public:
    explicit FirstFrame(bool anyFrame)
        : anyFrame_(anyFrame)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!done_ && event->type() == QEvent::Paint
            && (anyFrame_ || std::strcmp(watched->metaObject()->className(), "korvane::RootApp") == 0)) {
            done_ = true;
            // The event loop ends once this frame is painted and flushed; work queued behind
            // the frame is not the frame's.
            QCoreApplication::exit(0);
        }
        return false;
    }

private:
    bool anyFrame_;
    bool done_ = false;
};
} // namespace

int main(int argc, char** argv)
{
    korvane::host::HostApplication application(argc, argv);
    bool anyFrame = false;
    for (int i = 1; i < argc; ++i)
        anyFrame = anyFrame || std::strcmp(argv[i], "--any-frame") == 0;
    FirstFrame firstFrame(anyFrame);
    application.installEventFilter(&firstFrame);
    korvane::host::AppDelegate delegate;
    korvane::host::MainWindow window;
    window.awakeFromNib();
    // A start-up that never shows the application must not hang the measurement.
    QTimer::singleShot(20000, [] {
        std::fputs("no frame of the root application within 20 s\n", stderr);
        QCoreApplication::exit(1);
    });
    const int code = application.exec();
    // Ends at the frame: the application's teardown (every widget of the window) is not part of
    // its start, and the bare window ends the same way.
    std::fflush(nullptr);
    std::_Exit(code);
}
