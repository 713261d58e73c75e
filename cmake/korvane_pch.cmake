# Precompiled headers: the library headers that most translation units parse, parsed once per
# target instead of once per file. Only headers from outside the project go in, so touching a
# project header rebuilds no more than it did without them.
#   korvane_precompile(<target> <set>...)   sets: std json qt_core qt_widgets test bench
set(korvane_pch_std
  <algorithm> <array> <chrono> <cstddef> <cstdint> <functional> <map> <memory> <mutex> <optional>
  <ostream> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>)
set(korvane_pch_json <nlohmann/json.hpp>)
set(korvane_pch_qt_core
  <QByteArray> <QDateTime> <QFuture> <QList> <QObject> <QPointer> <QString> <QStringList> <QTimer>
  <QUrl> <QVariant>)
set(korvane_pch_qt_widgets
  <QApplication> <QColor> <QComboBox> <QDialog> <QFrame> <QHBoxLayout> <QIcon> <QKeyEvent> <QLabel>
  <QLineEdit> <QMouseEvent> <QPainter> <QPainterPath> <QPen> <QPixmap> <QPushButton> <QScrollArea>
  <QStyle> <QToolButton> <QVBoxLayout> <QWidget>)
set(korvane_pch_test <gmock/gmock.h> <gtest/gtest.h> <QSignalSpy> <QTest>)
set(korvane_pch_bench <benchmark/benchmark.h>)

# Off by default: on this toolchain (GCC 12) a compiled header is 66-266 MB, and mapping it costs
# 3-6 s of system time per file, about what it saves in parsing except for Qt Widgets files; and
# GCC 12 gives false -Warray-bounds alarms on files built on one (see below).
option(KORVANE_PCH "Precompile the heavy library headers" OFF)

function(korvane_precompile target)
  if(NOT KORVANE_PCH)
    return()
  endif()
  set(headers "")
  foreach(set ${ARGN})
    list(APPEND headers ${korvane_pch_${set}})
  endforeach()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# A target whose flags match `owner` (same libraries, same options) takes its compiled header.
function(korvane_precompile_from target owner)
  if(KORVANE_PCH)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  endif()
endfunction()

# GCC 12 raises its known false alarms on std::string's inlined copies (-Warray-bounds and kin) in
# some files only when they are built on a precompiled header, where the same file built without
# one is clean. They stay visible as warnings, but no longer fail the -Werror build.
if(KORVANE_PCH AND KORVANE_WERROR AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU"
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-error=array-bounds -Wno-error=restrict -Wno-error=stringop-overflow)
endif()
