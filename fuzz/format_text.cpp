// A table text used as a format, filled through the checked formatter with every argument kind.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Common/QZ_Format.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setConsoleLogging(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096) return 0;
    std::string text(reinterpret_cast<const char*>(data), size);
    int x = 0;
    QZ_Format::fill(text);
    QZ_Format::fill(text, 15, 15);
    QZ_Format::fill(text, std::string("name"), uint64_t{1} << 40, -3, 2.5, &x);
    QZ_Format::fill(text, 7, 7, 7, "t", 1.0f, 'c');
    return 0;
}
