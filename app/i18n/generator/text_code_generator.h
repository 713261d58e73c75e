#pragma once

#include "i18n/format/text_model.h"

#include <map>
#include <string>

namespace korvane::textformat {

// The C++ sources of the typed texts and the compiled tables, by file name.
std::map<std::string, std::string> generateTextCode(const TextModel& model);

} // namespace korvane::textformat
