// Preloaded into KorvaneTool (LD_PRELOAD), a 1 ms timer on the UI thread that writes every gap
// between two of its runs longer than KORVANE_GAP_PROBE_MS (default 4) to KORVANE_GAP_LOG (default
// stderr), as "<wall clock seconds> <gap ms>": what a user waits for, on the real application.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

void startProbe()
{
    const char* threshold = std::getenv("KORVANE_GAP_PROBE_MS");
    const double limitMs = threshold ? std::atof(threshold) : 4.0;
    const char* path = std::getenv("KORVANE_GAP_LOG");
    std::FILE* out = path ? std::fopen(path, "a") : stderr;
    if (!out)
        out = stderr;
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setTimerType(Qt::PreciseTimer);
    auto* clock = new QElapsedTimer;
    clock->start();
    auto* last = new qint64(0);
    QObject::connect(timer, &QTimer::timeout, timer, [=] {
        const qint64 now = clock->nsecsElapsed();
        const double gapMs = static_cast<double>(now - *last) / 1e6;
        *last = now;
        if (gapMs > limitMs) {
            const double wall = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
            std::fprintf(out, "%.3f %.1f\n", wall, gapMs);
            std::fflush(out);
        }
    });
    // Started from the event loop, so the first gap is not the time before the loop ran.
    QTimer::singleShot(0, timer, [=] {
        *last = clock->nsecsElapsed();
        timer->start(1);
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startProbe)
