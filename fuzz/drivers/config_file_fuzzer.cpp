/*
 * Hands each libFuzzer input to the configuration file round trip.
 */
#include "targets/config_file_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return korvane::fuzz::configFileOpen(data, size);
}
