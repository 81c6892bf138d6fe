/*
 * Owns a cairo image surface from construction to destruction and gives access to its pixels. A
 * failed construction leaves the surface null and the size 0 x 0, and savePNG and clear test for
 * that first.
 */
#include "engine/Canvas.h"

#include <cairo.h>

#include "engine/ImageUtils.h"
#include "engine/Log.h"
#include "engine/Pixels.h"

namespace engine {

Canvas::Canvas(int width, int height) {
    // The product is taken in long long, since 100000 x 100000 would overflow an int before the
    // limit could be compared.
    if (width <= 0 || height <= 0 || static_cast<long long>(width) * height > ImageUtils::kMaxPixels) {
        log("Canvas: bad size %dx%d", width, height);
        return;
    }
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // On failure cairo returns an error surface, not null, so the status has to be asked for.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        log("Canvas: cannot make a %dx%d picture", width, height);
        cairo_surface_destroy(s);
        return;
    }
    m_surface = s;
    m_width = width;
    m_height = height;
}

Canvas::~Canvas() {
    if (m_surface) cairo_surface_destroy(m_surface);
}

void Canvas::clear(const Color4B& color) {
    if (!m_surface) return;
    cairo_t* cr = cairo_create(m_surface);
    // SOURCE replaces the pixels, alpha included; with cairo's default OVER, clearing to a
    // transparent colour would change nothing.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, color.r / 255.0, color.g / 255.0, color.b / 255.0, color.a / 255.0);
    cairo_paint(cr);
    cairo_destroy(cr);
}

Color4B Canvas::pixelAt(int x, int y) const { return Pixels::at(m_surface, x, y); }

void Canvas::readRGBA(std::vector<unsigned char>& out) const { Pixels::readRGBA(m_surface, out); }

bool Canvas::savePNG(const std::string& fullPath) const {
    if (!m_surface) {
        log("Canvas: nothing to save to %s", fullPath.c_str());
        return false;
    }
    std::vector<unsigned char> rgba;
    readRGBA(rgba);
    return ImageUtils::writePNG(fullPath, rgba.data(), m_width, m_height);
}

}  // namespace engine
