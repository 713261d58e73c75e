#pragma once

// A provider container as after "Load from a keyboard" (a preset), with no keyboard polled,
// for the benchmarks of the screens that need a loaded configuration.
#include "support/keymap_page_container.h"

#include <QApplication>

#include <chrono>

namespace korvane::bench {

// The keyboard is looked for once, at the start, and not found; no poll runs while a benchmark measures.
struct LoadedContainer : testing::KeymapPageContainer {
    explicit LoadedContainer(const char* preset = "KORVANE_JIS_MACOS.config")
        : KeymapPageContainer(preset, std::chrono::hours(1))
    {
    }
};

// What follows an input before the user sees its result: posted events, deletions, the paint.
// The window's update request comes from a timer, which the benchmarks set to fire at once
// (QT_QPA_UPDATE_IDLE_TIME=0), so a second pass paints.
inline void settleEvents()
{
    for (int pass = 0; pass < 2; ++pass) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

// Before the QApplication: offscreen, and update requests without the idle wait.
inline void prepareScreenBenchmark()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
}

} // namespace korvane::bench
