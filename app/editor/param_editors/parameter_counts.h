#pragma once

namespace korvane {

// Fixed choices of the number selectors; they equal the product spec's counts.
inline constexpr int editorLayerCount = 8;
inline constexpr int editorMacroCount = 8;
inline constexpr int editorBleProfileCount = 5;

} // namespace korvane
