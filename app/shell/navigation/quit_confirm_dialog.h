#pragma once

#include <QWidget>

namespace korvane {

class WindowManager;

// Asks "Are you sure you want to quit the application?"; "Yes" destroys the window and then
// ends the process with code 0, "Cancel" goes on. A scripted answer (DialogScript) stands in
// for the user in tests.
void quitConfirmDialog(QWidget* context, WindowManager& windowManager);

// The shell's reaction to the window's close button: while a question is open a second request
// does nothing; the question is asked only while close prevention is on.
void handleWindowClose(QWidget* context, WindowManager& windowManager);

// True while handleWindowClose asks.
bool windowCloseInProgress();

} // namespace korvane
