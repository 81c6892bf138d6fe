// Outside text through the UTF-8 helpers: the UTF-16 conversion and back, counts and cuts.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Common/PlatformHelper.h"
#include "engine/Log.h"
#include "engine/Utf8.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setConsoleLogging(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096) return 0;
    std::string text(reinterpret_cast<const char*>(data), size);
    std::u16string units;
    bool wellFormed = engine::Utf8::toUtf16(text, units);
    if (units.size() > text.size()) abort();  // never more units than bytes
    std::string back = engine::Utf8::fromUtf16(units);
    if (wellFormed && back != text) abort();                           // well-formed text round-trips
    if (engine::Utf8::toUtf16(back) != units) abort();                 // the repaired text is stable
    if (!engine::Utf8::toUtf16(back, units)) abort();
    engine::Utf8::prefix(text, engine::Utf8::charCount(text) / 2);
    PlatformHelper::safeContentChect(text);
    return 0;
}
