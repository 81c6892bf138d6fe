// Text into pixels: the lines the text metric lays out, drawn with pango in the installed font.
#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/TextMetrics.h"

typedef struct _cairo_surface cairo_surface_t;

namespace engine {

// Main thread only. The font comes from FontTable; the lines, their widths and their places from
// TextMetrics, so a picture shows each line inside the box the metric gives it: a line whose glyphs
// run wider or taller than its metric box is squeezed into it, a narrower one is placed in its box
// by the horizontal alignment.
class TextRenderer {
public:
    // A new alpha-only (A8) surface of widthPx x heightPx with the text in full coverage, the lines
    // placed in a box of boxPx (the metric's size of the text, in pixels) by the alignments and
    // wrapped at wrapWidthPx (0: no wrap). The caller destroys it; none for an empty size.
    static cairo_surface_t* render(const std::string& text, const std::string& fontName, float fontSizePx,
                                   float wrapWidthPx, const Size& boxPx, int widthPx, int heightPx,
                                   TextAlignment hAlignment, VerticalTextAlignment vAlignment);
    // Lines drawn since the start (each one pango layout).
    static unsigned long runsDrawn();
};

}  // namespace engine
