#pragma once

namespace korvane::host {

class AppViewController;
class MainWindow;

// Registers the eight plug-ins with the registry, in the order of their package names.
void RegisterGeneratedPlugins(AppViewController& registry, MainWindow& window);

} // namespace korvane::host
