#pragma once

#include <QDateTime>

#include <string>

#include "keyboard/operations/app_operation_type.h"

namespace korvane {

// A finished operation: what ran and when its work ended (local time).
struct AppOperationResult {
    AppOperationType operationType;
    QDateTime completedAt;

    bool operator==(const AppOperationResult& other) const
    {
        return operationType == other.operationType && completedAt == other.completedAt;
    }
    std::string toString() const;
};

} // namespace korvane
