// A libFuzzer entry for one target, chosen by CALVORA_FUZZ_TARGET. A broken
// promise or an exception other than the system's own errors aborts, which
// libFuzzer reports with the input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        calvora::fuzz::CALVORA_FUZZ_TARGET(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const calvora::fuzz::Violation& v) {
        std::fprintf(stderr, "broken promise: %s\n", v.what());
        std::abort();
    }
    return 0;
}
