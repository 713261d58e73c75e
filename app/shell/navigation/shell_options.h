#pragma once

namespace korvane {

enum class PaneDisplayMode { compact,
    expanded };

// What the navigation shell frames its pages with; one constant set in this application.
struct ShellOptions {
    bool showActionMenu = false;
    bool showWindowButtons = false;
    bool useMacosMenuBar = true;
    PaneDisplayMode paneDisplayMode = PaneDisplayMode::compact;
};

inline constexpr ShellOptions shellOptions{};

} // namespace korvane
