/*
 * Hands each libFuzzer input to every request's response check.
 */
#include "targets/keyboard_response_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return korvane::fuzz::keyboardResponses(data, size);
}
