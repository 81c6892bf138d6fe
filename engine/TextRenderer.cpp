#include "engine/TextRenderer.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include "engine/FontTable.h"

namespace engine {

namespace {

unsigned long g_runs = 0;

// One font map and context for the process, made on first use: no hinting, so a text draws the
// same at any place and size (pictures compare across runs).
PangoContext* context() {
    static PangoContext* ctx = [] {
        PangoFontMap* map = pango_cairo_font_map_new();
        PangoContext* c = pango_font_map_create_context(map);
        g_object_unref(map);  // the context holds it
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(c, options);
        pango_context_set_round_glyph_positions(c, FALSE);
        cairo_font_options_destroy(options);
        return c;
    }();
    return ctx;
}

PangoFontDescription* describe(const std::string& fontName, float sizePx) {
    FontTable::Face face = FontTable::faceFor(fontName);
    PangoFontDescription* d = pango_font_description_new();
    pango_font_description_set_family(d, face.family);
    pango_font_description_set_weight(d, face.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(d, static_cast<double>(sizePx) * PANGO_SCALE);
    return d;
}

// The text with every byte that is not valid UTF-8 (and NUL) as U+FFFD, as pango wants it.
std::string validUtf8(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        size_t start = pos;
        bool valid = true;
        uint32_t cp = TextMetrics::nextCodepoint(text, pos, valid);
        if (valid && cp != 0)
            out.append(text, start, pos - start);
        else
            out += "\xEF\xBF\xBD";
    }
    return out;
}

// Draws one line into its metric box (x, top, width, height; y down), clipped to it.
void drawLine(cairo_t* cr, PangoLayout* layout, const std::string& text, double x, double top, double width,
              double height, TextAlignment alignment) {
    std::string valid = validUtf8(text);
    pango_layout_set_text(layout, valid.data(), static_cast<int>(valid.size()));
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    double naturalW = static_cast<double>(logical.width) / PANGO_SCALE;
    double naturalH = static_cast<double>(logical.height) / PANGO_SCALE;
    if (naturalW <= 0.0 || naturalH <= 0.0) return;
    double sx = naturalW > width ? width / naturalW : 1.0;
    double sy = naturalH > height ? height / naturalH : 1.0;
    double drawnW = naturalW * sx;
    double left = x;
    if (alignment == TextAlignment::Center)
        left += (width - drawnW) * 0.5;
    else if (alignment == TextAlignment::Right)
        left += width - drawnW;
    cairo_save(cr);
    cairo_rectangle(cr, x, top, width, height);
    cairo_clip(cr);
    cairo_translate(cr, left - logical.x / static_cast<double>(PANGO_SCALE) * sx,
                    top + (height - naturalH * sy) * 0.5 - logical.y / static_cast<double>(PANGO_SCALE) * sy);
    // Laid out unscaled (the context keeps the identity matrix), then drawn through the squeeze, so
    // glyphs and their places shrink together.
    cairo_scale(cr, sx, sy);
    pango_cairo_show_layout(cr, layout);
    cairo_restore(cr);
    ++g_runs;
}

}  // namespace

cairo_surface_t* TextRenderer::render(const std::string& text, const std::string& fontName, float fontSizePx,
                                      float wrapWidthPx, const Size& boxPx, int widthPx, int heightPx,
                                      TextAlignment hAlignment, VerticalTextAlignment vAlignment) {
    if (widthPx <= 0 || heightPx <= 0) return nullptr;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, widthPx, heightPx);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    std::vector<PlacedLine> lines =
        TextMetrics::placeLines(text, fontSizePx, wrapWidthPx, boxPx, hAlignment, vAlignment);
    if (lines.empty() || fontSizePx <= 0.0f) return surface;
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgba(cr, 1.0, 1.0, 1.0, 1.0);
    PangoLayout* layout = pango_layout_new(context());
    PangoFontDescription* desc = describe(fontName, fontSizePx);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);
    double lh = TextMetrics::lineHeight(fontSizePx);
    for (const PlacedLine& line : lines) {
        if (line.text.empty() || line.width <= 0.0f) continue;
        double top = boxPx.height - line.origin.y - lh;
        drawLine(cr, layout, line.text, line.origin.x, top, line.width, lh, hAlignment);
    }
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    return surface;
}

unsigned long TextRenderer::runsDrawn() { return g_runs; }

}  // namespace engine

// The leak checker's default suppressions (read by the sanitizers' runtime when it is linked in):
// fontconfig keeps its configuration and font matches for the life of the process, through
// pointers the checker does not see. Only allocations made inside it are passed over.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
