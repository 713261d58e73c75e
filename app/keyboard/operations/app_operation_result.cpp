/*
 * Formats a result as the operation type's name and the completion time to the millisecond, in
 * local time.
 */
#include "keyboard/operations/app_operation_result.h"

namespace korvane {

std::string AppOperationResult::toString() const
{
    return "AppOperationResult(operationType: " + korvane::toString(operationType) + ", completedAt: " + completedAt.toString("yyyy-MM-dd HH:mm:ss.zzz").toStdString() + ")";
}

} // namespace korvane
