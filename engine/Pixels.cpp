/*
 * Moves pixels between straight-alpha RGBA bytes and cairo's premultiplied 32-bit words. Each
 * surface access follows one order: flush, touch memory through rowOf, then mark dirty if anything
 * was written. Reading back goes pixel by pixel through at, so both surface formats are told apart
 * there, while tinted works on whole rows. New surfaces belong to the caller, who must destroy
 * them.
 */
#include "engine/Pixels.h"

#include <cairo.h>

#include <cstdint>

#include "engine/ImageUtils.h"

namespace engine {

namespace {

// Rounds to nearest by adding half the divisor: channel 64 at alpha 128 gives (16320 + 64) / 128 =
// 128. The channel must not exceed alpha, or the result would not fit a byte. Alpha 0 returns
// early because it would divide by zero.
Color4B unpremultiply(uint32_t px) {
    uint32_t a = px >> 24;
    if (a == 0) return Color4B(0, 0, 0, 0);
    auto un = [a](uint32_t c) { return static_cast<uint8_t>((c * 255u + a / 2u) / a); };
    return Color4B(un((px >> 16) & 0xFF), un((px >> 8) & 0xFF), un(px & 0xFF), static_cast<uint8_t>(a));
}

// Adding 127 rounds the division: 128 at alpha 128 gives 16511 / 255 = 64, which unpremultiply
// turns back into 128.
uint32_t premultiply(const unsigned char* p) {
    uint32_t a = p[3];
    auto pre = [a](uint32_t c) { return (c * a + 127u) / 255u; };
    return (a << 24) | (pre(p[0]) << 16) | (pre(p[1]) << 8) | pre(p[2]);
}

// Steps by cairo's stride, since rows may be padded beyond the width.
const unsigned char* rowOf(cairo_surface_t* s, int y) {
    return cairo_image_surface_get_data(s) + static_cast<size_t>(y) * static_cast<size_t>(cairo_image_surface_get_stride(s));
}

}  // namespace

cairo_surface_t* Pixels::surfaceFromRGBA(const unsigned char* rgba, int width, int height) {
    // The product is taken in long long, so large sizes cannot overflow before the limit is
    // checked.
    if (!rgba || width <= 0 || height <= 0 || static_cast<long long>(width) * height > ImageUtils::kMaxPixels)
        return nullptr;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // cairo reports failure through an error surface rather than null, and that surface is
    // destroyed like any other.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    cairo_surface_flush(s);
    for (int y = 0; y < height; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(const_cast<unsigned char*>(rowOf(s, y)));
        const unsigned char* src = rgba + static_cast<size_t>(y) * static_cast<size_t>(width) * 4;
        for (int x = 0; x < width; ++x) row[x] = premultiply(src + static_cast<size_t>(x) * 4);
    }
    cairo_surface_mark_dirty(s);
    return s;
}

Color4B Pixels::at(cairo_surface_t* s, int x, int y) {
    if (!s || x < 0 || y < 0 || x >= cairo_image_surface_get_width(s) || y >= cairo_image_surface_get_height(s))
        return Color4B(0, 0, 0, 0);
    // Pending drawing must reach memory before the bytes are read.
    cairo_surface_flush(s);
    const unsigned char* row = rowOf(s, y);
    if (cairo_image_surface_get_format(s) == CAIRO_FORMAT_A8) return Color4B(255, 255, 255, row[x]);
    return unpremultiply(reinterpret_cast<const uint32_t*>(row)[x]);
}

void Pixels::readRGBA(cairo_surface_t* s, std::vector<unsigned char>& out) {
    out.clear();
    if (!s) return;
    int w = cairo_image_surface_get_width(s);
    int h = cairo_image_surface_get_height(s);
    out.reserve(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Color4B c = at(s, x, y);
            out.push_back(c.r);
            out.push_back(c.g);
            out.push_back(c.b);
            out.push_back(c.a);
        }
    }
}

cairo_surface_t* Pixels::tinted(cairo_surface_t* s, const Color3B& tint) {
    if (!s) return nullptr;
    int w = cairo_image_surface_get_width(s);
    int h = cairo_image_surface_get_height(s);
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    if (cairo_surface_status(out) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(out);
        return nullptr;
    }
    cairo_surface_flush(s);
    cairo_surface_flush(out);
    bool alphaOnly = cairo_image_surface_get_format(s) == CAIRO_FORMAT_A8;
    // Multiplying premultiplied channels directly is enough: a tint of at most 255 cannot lift a
    // channel above its alpha.
    auto mul = [](uint32_t c, uint32_t t) { return (c * t + 127u) / 255u; };
    for (int y = 0; y < h; ++y) {
        const unsigned char* src = rowOf(s, y);
        uint32_t* dst = reinterpret_cast<uint32_t*>(const_cast<unsigned char*>(rowOf(out, y)));
        for (int x = 0; x < w; ++x) {
            // Copies the alpha byte into all four channels, giving premultiplied white: 0x80
            // becomes 0x80808080.
            uint32_t px = alphaOnly ? (static_cast<uint32_t>(src[x]) * 0x01010101u)
                                    : reinterpret_cast<const uint32_t*>(src)[x];
            uint32_t a = px >> 24;
            dst[x] = (a << 24) | (mul((px >> 16) & 0xFF, tint.r) << 16) | (mul((px >> 8) & 0xFF, tint.g) << 8) |
                     mul(px & 0xFF, tint.b);
        }
    }
    cairo_surface_mark_dirty(out);
    return out;
}

}  // namespace engine
