#pragma once

#include <QByteArray>
#include <QString>

#include <string>

#include "model/korvane_config.h"

namespace opstest {

// Fills the model list the way start-up does; idempotent.
void ensureKeyboardModels();

// A complete configuration that passes strict verification: 8 layers of 108 keys with a few
// real bindings, 8 macros (macro 1 with two key presses), the given device times.
korvane::KorvaneConfig validConfig(std::int64_t productCode = 2, std::int64_t idleTime = 10000,
    std::int64_t sleepTime = 600000);

// The configuration file text of a configuration, as version `toolVersion` would write it.
std::string fileText(const korvane::KorvaneConfig& config, const std::string& toolVersion = "1.0.0");

QByteArray readBytes(const QString& path);
void writeBytes(const QString& path, const QByteArray& bytes);

} // namespace opstest
