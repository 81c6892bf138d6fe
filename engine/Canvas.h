// A picture in memory that the renderer draws into: the pixels of a screen or a render texture.
#pragma once

#include <string>
#include <vector>

#include "engine/Color.h"

typedef struct _cairo_surface cairo_surface_t;

namespace engine {

// A cairo image surface of 32-bit premultiplied pixels. The size is fixed at construction; an
// impossible size (not positive, or over ImageUtils::kMaxPixels) gives an empty canvas (isValid()
// false) on which every drawing is a no-op.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    bool isValid() const { return m_surface != nullptr; }
    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }
    cairo_surface_t* surface() const { return m_surface; }

    // Every pixel set to the colour (straight alpha).
    void clear(const Color4B& color);
    // The pixel at (x, y), rows top first, in straight alpha; transparent black outside.
    Color4B pixelAt(int x, int y) const;
    // All pixels as straight-alpha RGBA, rows top first (what PNG files hold).
    void readRGBA(std::vector<unsigned char>& out) const;
    // Writes the picture as a PNG to a full path (folders made, written atomically); false with a
    // log line when it cannot be.
    bool savePNG(const std::string& fullPath) const;

private:
    int m_width = 0;
    int m_height = 0;
    cairo_surface_t* m_surface = nullptr;
};

}  // namespace engine
