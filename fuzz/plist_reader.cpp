// Fuzzes the property-list reader: any bytes parse or fail cleanly, and a parsed tree written
// back reads to the same tree.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/PlistReader.h"
#include "engine/PlistWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 64 * 1024) return 0;
    engine::PlistValue tree;
    if (!engine::PlistReader::parse(reinterpret_cast<const char*>(data), size, tree)) return 0;
    engine::PlistValue again;
    std::string text = engine::PlistWriter::write(tree);
    if (!engine::PlistReader::parse(text, again) || again != tree) std::abort();
    return 0;
}
