// Fuzzes the SAX reader with arbitrary documents; the delegate checks what it is handed.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/SAXParser.h"

namespace {
struct Checker : engine::SAXDelegator {
    // Counts open elements; an end with no open start would take it to -1 and abort, while starts
    // left open when the parse finishes pass.
    long depth = 0;
    void startElement(const char* name, const char** atts) override {
        if (!name || !atts) std::abort();
        // atts holds name and value pairs ended by a null name, so strlen walks each value up to
        // its terminator.
        for (size_t i = 0; atts[i]; i += 2) (void)std::strlen(atts[i + 1]);
        engine::SAXParser::attribute(atts, "Name");
        ++depth;
    }
    void endElement(const char* name) override {
        if (!name || --depth < 0) std::abort();
    }
    void textHandler(const char* text, int len) override {
        // Null text passes as long as len is 0.
        if (len < 0 || (len > 0 && !text)) std::abort();
    }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 64 * 1024) return 0;
    Checker c;
    engine::SAXParser::parse(reinterpret_cast<const char*>(data), size, &c);
    return 0;
}
