#pragma once

#include <memory>

namespace korvane {

// The one shared constant of a behavior class without fields.
template <class T>
const std::shared_ptr<const T>& sharedInstance()
{
    static const std::shared_ptr<const T> instance = std::make_shared<const T>();
    return instance;
}

} // namespace korvane
