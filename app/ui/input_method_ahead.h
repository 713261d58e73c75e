#pragma once

class QPlatformInputContext;

namespace korvane {

// The platform's compose input method reads the locale's compose table at the first key pressed
// into a text field, in that key's turn (some 5 ms on two cores). From the first time a text field
// has the focus, an idle slice hands it a Shift press, which composes nothing: the table is read
// then, before the first key. Another input method (a daemon's) is left alone, it would take the
// press as the user's. Installed once for the application.
void prepareInputMethodAhead();

// The input method prepared, in place of the platform's (tests); null puts the platform's back.
void setInputMethodForPreparing(QPlatformInputContext* context);

} // namespace korvane
