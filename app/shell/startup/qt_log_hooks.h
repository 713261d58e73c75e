#pragma once

namespace korvane {

// Qt's own error messages reach the log at fatal level after Qt has printed them as usual;
// its warnings go in at warning level.
void installQtMessageHook();

} // namespace korvane
