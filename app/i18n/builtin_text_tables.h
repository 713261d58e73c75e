#pragma once

#include "i18n/text_table.h"

namespace korvane {

// The product's text tables, compiled in from the data files.
const TextSchema& builtinTextSchema();
const TextTable& englishTextTable();
const TextTable& japaneseTextTable();

} // namespace korvane
