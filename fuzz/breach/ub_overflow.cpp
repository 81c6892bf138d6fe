// One signed overflow on every input: undefined behaviour and nothing else.
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t*, size_t size) {
    volatile int32_t top = INT32_MAX;
    return (top + static_cast<int32_t>(size & 1) + 1) & 0;
}
