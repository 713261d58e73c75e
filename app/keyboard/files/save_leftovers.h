#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>

namespace korvane {

// A save that is killed can leave its temporary file "<name>.XXXXXX" (six random letters) beside
// the target. Removes those of the target's earlier saves: regular files of that exact name
// pattern in the target's folder (links are never followed), owned by this user, that begin as
// `bytes` begins (every save of one file starts the same way) and are at least `minAge` old, so a
// save that another instance runs right now keeps its file. Failures are logged, never thrown.
void removeSaveLeftovers(const QString& path, const QByteArray& bytes, std::chrono::system_clock::time_point now,
                         std::chrono::seconds minAge = std::chrono::seconds(60));

}  // namespace korvane
