#pragma once

#include <QString>

namespace korvane {

// "Korvane Configuration File" in the current language, read when a dialog opens.
QString configFileTypeLabel();

} // namespace korvane
