// A compressed frame body through the bounded inflation wrapper.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "Common/SimpleZlib.h"

// Inflates behind a five-byte prefix and aborts if the result exceeds kMaxInflated or the buffer
// outgrows prefix, cap and two steps; inputs above 1 MiB are skipped.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1u << 20) return 0;
    std::vector<uint8_t> out(5 + SimpleZlib::kStep);
    int32_t n = SimpleZlib::infv(data, static_cast<uint32_t>(size), out, 5);
    if (n > static_cast<int32_t>(SimpleZlib::kMaxInflated)) abort();
    if (out.size() > 5 + SimpleZlib::kMaxInflated + 2 * SimpleZlib::kStep) abort();
    return 0;
}
