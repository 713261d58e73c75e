/*
 * Maps each model type to the product code its keyboard reports (JIS 1, US 2) and back, and names
 * the types for printing.
 */
#include "model/profile/korvane_model_type.h"

namespace korvane {

std::int64_t codeOf(KorvaneModelType type)
{
    switch (type) {
    case KorvaneModelType::jis:
        return 1;
    case KorvaneModelType::us:
        return 2;
    }
    // Reached only for a value outside the two enumerators.
    return -1;
}

std::optional<KorvaneModelType> modelTypeFromCode(std::int64_t productCode)
{
    // The reverse of codeOf: 2 gives us, and any other code, such as 3, gives nullopt.
    for (KorvaneModelType type : {KorvaneModelType::jis, KorvaneModelType::us}) {
        if (codeOf(type) == productCode) {
            return type;
        }
    }
    return std::nullopt;
}

std::string toString(KorvaneModelType type)
{
    // Any value that is not jis prints as us.
    return type == KorvaneModelType::jis ? "KorvaneModelType.jis" : "KorvaneModelType.us";
}

} // namespace korvane
