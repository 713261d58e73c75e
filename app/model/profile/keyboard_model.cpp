/*
 * Holds the process-wide list of known keyboard models, filled once with JIS then US, and looks up
 * a model by product code.
 */
#include "model/profile/keyboard_model.h"

#include "model/keyboard_error.h"

namespace korvane {

void KeyboardModelList::fill()
{
    // call_once makes concurrent callers wait for a single fill. The release store after both
    // push_backs pairs with the acquire load in filled(), so a reader that sees true also sees
    // both models.
    std::call_once(once_, [this] {
        models_.push_back({jisProductProfile(), jisLayoutUiConfig()});
        models_.push_back({usProductProfile(), usLayoutUiConfig()});
        filled_.store(true, std::memory_order_release);
    });
}

const std::vector<KeyboardModel>& KeyboardModelList::models() const
{
    static const std::vector<KeyboardModel> none;
    // Before fill, readers get an empty static vector and never touch models_ while it may still
    // be written.
    return filled() ? models_ : none;
}

const KeyboardModel& KeyboardModelList::find(std::int64_t productCode) const
{
    // A linear search that returns the first model whose code matches.
    for (const KeyboardModel& model : models()) {
        if (codeOf(model.profile.modelType()) == productCode) {
            return model;
        }
    }
    // The detail is the code in decimal, for example "7".
    throw KeyboardError(KeyboardErrorType::unknownKeyboardModel, std::to_string(productCode));
}

KeyboardModelList& keyboardModelList()
{
    static KeyboardModelList list;
    return list;
}

const std::vector<KeyboardModel>& keyboardModels()
{
    return keyboardModelList().models();
}

const KeyboardModel& findKeyboardModel(std::int64_t productCode)
{
    return keyboardModelList().find(productCode);
}

} // namespace korvane
