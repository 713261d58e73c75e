#pragma once

#include <QWidget>

#include <vector>

class QKeyEvent;
class QWindow;

namespace korvane {

// Return and Enter press the focused button of a window as Space does. Inside a dialog they are
// left to it: there they press the dialog's default button, or the focused push button.
void installReturnPressesButtons();

// A control that Tab or Shift+Tab gives the focus scrolls into view in every scroll area holding
// it. Qt does so only for a Tab from inside the area: one coming from outside (Shift+Tab from the
// tab bar to the last layer chip) left the focus on a control out of view.
void installTabFocusScrollsIntoView();

// A window that a modal window blocks hands its activation on to that modal window. The window
// system activates the window clicked on, the main window behind an open file dialog, say, and
// its keys then went nowhere: Escape did not reach the dialog in front.
void installModalWindowKeepsTheKeys();

// Whether the shown `modal` window takes the input of `window`, as Qt has it: an application-modal
// one that of every window but its own, a window-modal one that of the windows it belongs to and
// of their other windows.
bool modalWindowBlocks(const QWindow* modal, const QWindow* window);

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
