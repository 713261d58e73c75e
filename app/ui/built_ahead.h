#pragma once

class QWidget;

namespace korvane {

// Sends a hidden widget, and every widget inside it, parents first, the move and resize events
// that Qt keeps for a hidden widget until it is shown. A widget built ahead in slices then lays
// itself out there, and the turn that shows it has only to show it.
void sendPendingGeometryEvents(QWidget* widget);

// Makes the accessibility interfaces of `widget` and every widget inside it, which Qt makes for
// each widget the first time it is shown: in the turn that first shows a large page, hundreds.
void prepareAccessibility(QWidget* widget);

} // namespace korvane
