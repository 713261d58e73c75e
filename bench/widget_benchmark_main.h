#pragma once

#include <QApplication>
#include <QtGlobal>

#include <benchmark/benchmark.h>

namespace korvane {

// The main of a benchmark of widgets: offscreen unless a platform is asked for, one application.
inline int runWidgetBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace korvane
