#pragma once

class QIcon;

namespace korvane {

// Pulls the control set's images into any executable that shows them, not only those that link
// whole archives.
void initUiAssets();

// The application's icon, for every window.
QIcon applicationIcon();

} // namespace korvane
