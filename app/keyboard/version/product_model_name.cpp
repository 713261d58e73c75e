/*
 * Maps a product code to a model name using the first keyboard model whose type code matches; a
 * matching type other than us yields "KORVANE_JIS".
 */
#include "keyboard/version/product_model_name.h"

#include "model/profile/keyboard_model.h"

namespace korvane {

std::string productModelName(std::int64_t productCode)
{
    for (const KeyboardModel& model : keyboardModels()) {
        const KorvaneModelType type = model.profile.modelType();
        if (codeOf(type) == productCode)
            return type == KorvaneModelType::us ? "KORVANE_US" : "KORVANE_JIS";
    }
    return "";
}

} // namespace korvane
