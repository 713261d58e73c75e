#pragma once

#include <QWidget>

#include <vector>

class QKeyEvent;

namespace korvane {

// Return and Enter press the focused button of a window as Space does. Inside a dialog they are
// left to it: there they press the dialog's default button, or the focused push button.
void installReturnPressesButtons();

// Moves the keyboard focus from `from` to the nearest of `keys` in the direction of an arrow key
// pressed alone, preferring a key that lies level with it (in the same row for Left and Right, the
// same column for Up and Down). False when the key is no such arrow or nothing lies that way.
bool focusNearestKey(QWidget* from, const QKeyEvent* event, const std::vector<QWidget*>& keys);

// The widgets of type `Key` inside `scope`.
template <class Key>
std::vector<QWidget*> keysIn(const QWidget* scope)
{
    const QList<Key*> found = scope->findChildren<Key*>();
    return std::vector<QWidget*>(found.begin(), found.end());
}

} // namespace korvane
