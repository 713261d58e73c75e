/*
 * Reads the window's focus chain forward from root, keeping the descendants that accept Tab focus,
 * and rewrites the chain by linking each consecutive pair of a given list.
 */
#include "ui/focus_chain.h"

#include <QWidget>

namespace korvane {

std::vector<QWidget*> tabStopsIn(const QWidget* root)
{
    std::vector<QWidget*> stops;
    for (QWidget* widget = root->nextInFocusChain(); widget && widget != root; widget = widget->nextInFocusChain())
        if ((widget->focusPolicy() & Qt::TabFocus) && root->isAncestorOf(widget))
            stops.push_back(widget);
    return stops;
}

void chainTabOrder(const std::vector<QWidget*>& order)
{
    // Starts at 1, so a list of zero or one widget changes nothing.
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

} // namespace korvane
