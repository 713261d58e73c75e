#pragma once

#include <QString>

namespace korvane {

// "Failed to fetch version information." and a hint on the next line; the hint is the same
// Japanese text in both languages: a time-out asks to check the network, anything else to retry.
QString updateCheckErrorText(bool timeout);

} // namespace korvane
