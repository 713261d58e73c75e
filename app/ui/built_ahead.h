#pragma once

class QWidget;

namespace korvane {

// How a view makes its parts: `now`, all in the turn that asks, the view being about to show (its
// show readies them); `inSlices`, a few a slice while the view is hidden, each readied for its
// first show as it comes.
enum class Build { now,
    inSlices };

// What the first show of a widget does for it and everything inside it, in the order it does it.
enum class FirstShowPart { polish,
    layout,
    accessibility };

// Readies a hidden widget for its first show: polished, laid out at its size and given its
// accessibility interfaces, so that the turn that shows it has only to show it. It stays hidden:
// a shown widget, even outside the visible area, is painted.
void readyForFirstShow(QWidget* widget);
// One part of that, for a tree too large to ready within one slice.
void readyForFirstShow(QWidget* widget, FirstShowPart part);

// The layout part: sends a hidden widget, and every widget inside it that its show would show,
// parents first, the move and resize events Qt keeps for a hidden widget until its show, and
// activates their layouts. A shown widget got its events as they came; nothing is left to send.
void sendPendingGeometryEvents(QWidget* widget);

// The accessibility part: makes the interfaces of `widget` and every widget inside it, which Qt
// makes for each widget the first time it is shown: in the turn that first shows a large page,
// hundreds.
void prepareAccessibility(QWidget* widget);

} // namespace korvane
