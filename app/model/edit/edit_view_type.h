#pragma once

#include <string>

namespace korvane {

// The tab of the keymap page.
enum class EditViewType { layer,
    macro };

inline std::string toString(EditViewType type)
{
    return type == EditViewType::layer ? "EditViewType.layer" : "EditViewType.macro";
}

} // namespace korvane
