#pragma once

#include <vector>

class QWidget;

namespace korvane {

// The descendants of `root` that Tab stops on, in the order the window's focus chain has them now.
std::vector<QWidget*> tabStopsIn(const QWidget* root);

// Tab goes through `order` one after another. Widgets made or re-parented later join the chain at
// the window's end, so a view that builds children after others sets its order again.
void chainTabOrder(const std::vector<QWidget*>& order);

} // namespace korvane
