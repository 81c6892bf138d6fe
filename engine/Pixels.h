// Conversions between straight-alpha RGBA bytes (what PNG files hold) and cairo image surfaces.
#pragma once

#include <vector>

#include "engine/Color.h"

typedef struct _cairo_surface cairo_surface_t;

namespace engine {

// Surfaces are 32-bit premultiplied (ARGB32) or alpha only (A8, read as white with that alpha).
class Pixels {
public:
    // A new ARGB32 surface of the pixels (rows top first); none for a bad size.
    static cairo_surface_t* surfaceFromRGBA(const unsigned char* rgba, int width, int height);
    // The surface's pixels as straight RGBA rows top first.
    static void readRGBA(cairo_surface_t* surface, std::vector<unsigned char>& out);
    // One pixel in straight alpha; transparent black outside the surface.
    static Color4B at(cairo_surface_t* surface, int x, int y);
    // A new ARGB32 copy with each colour channel multiplied by the tint (alpha kept).
    static cairo_surface_t* tinted(cairo_surface_t* surface, const Color3B& tint);
};

}  // namespace engine
