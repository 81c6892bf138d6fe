// Rich-text markup: the first byte picks the lock width, the rest is parsed as a text and as
// settings markup. Rows must stay within what the text can make.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Game/UI/RbfParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 16384) return 0;
    std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    RbfParser p;
    sRbfContent& c = p.getRbfContent();
    c.lockWidth = static_cast<float>(data[0] % 64);
    c.text = text;
    p.reParse();
    size_t runs = 0;
    for (const srbRowElement& row : p.getRowElement()) runs += row.texts.size();
    // Every row holds a run or comes from a line break or a split: at most one per byte, plus one.
    if (p.getRowElement().size() > text.size() + 1 || runs > 2 * text.size() + 1) std::abort();
    p.parseRbf(text);
    return 0;
}
