// Fuzzes the text pictures with arbitrary text (server texts reach every label): the lines the
// metric lays out, drawn by pango into the texture's pixels.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/AutoreleasePool.h"
#include "engine/Texture2D.h"
#include "engine/TextMetrics.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    float fontSize = 4.0f + static_cast<float>(data[0] % 40);
    float wrap = static_cast<float>(data[1] % 4) * 60.0f;  // 0: no wrap
    auto align = static_cast<engine::TextAlignment>(data[1] / 4 % 3);
    auto valign = static_cast<engine::VerticalTextAlignment>(data[1] / 12 % 3);
    std::string text(reinterpret_cast<const char*>(data + 2), size - 2 > 256 ? 256 : size - 2);
    engine::Texture2D* t =
        engine::Texture2D::createWithString(text, "Arial", fontSize, engine::Size(wrap, 0.0f), align, valign);
    std::vector<unsigned char> rgba;
    t->readRGBA(rgba);
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
