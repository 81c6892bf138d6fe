// Fuzzes the image header readers and the PNG decoder with arbitrary file contents.
#include <cstdint>
#include <vector>

#include "engine/ImageUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    int w = 0, h = 0;
    bool sized = engine::ImageUtils::readImageSize(data, size, w, h);
    // Keep each run quick: large claimed images are only sized, not decoded.
    if (sized && static_cast<long long>(w) * h <= 512 * 512) {
        std::vector<unsigned char> px;
        engine::ImageUtils::decodePNG(data, size, px, w, h);
    }
    return 0;
}
