#pragma once

#include <QString>

namespace korvane {

// An address on the maker's documentation site, whose base the build sets (KORVANE_UPDATE_HOST).
QString documentationSiteUrl(const QString& path);

} // namespace korvane
