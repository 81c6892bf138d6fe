/*
 * Gives a texture its size at once, while the pixels of text and image files wait until surface()
 * is first called. Tinting and reading back both go through surface(), so they share that one
 * result and its failure. The texture owns both cached surfaces and frees them in dropPixels(), so
 * callers must not destroy what they get.
 */
#include "engine/Texture2D.h"

#include <cairo.h>

#include <cmath>

#include "engine/Director.h"
#include "engine/ImageUtils.h"
#include "engine/Log.h"
#include "engine/Pixels.h"
#include "engine/TextRenderer.h"

namespace engine {

namespace {
float contentScale() {
    // The result is used as a divisor, so a factor of zero or less becomes 1.
    float s = Director::getInstance()->getContentScaleFactor();
    return s > 0.0f ? s : 1.0f;
}
}  // namespace

Texture2D* Texture2D::createWithImageSize(const std::string& name, int pixelsWide, int pixelsHigh) {
    Texture2D* t = autoreleased(new Texture2D());
    t->m_name = name;
    t->updateImageSize(pixelsWide, pixelsHigh);
    return t;
}

Texture2D* Texture2D::createWithString(const std::string& text, const std::string& fontName, float fontSize,
                                       const Size& dimensions, TextAlignment hAlignment,
                                       VerticalTextAlignment vAlignment) {
    Texture2D* t = autoreleased(new Texture2D());
    t->m_isText = true;
    t->m_text = text;
    t->m_fontName = fontName;
    t->m_fontSize = fontSize;
    t->m_dimensions = dimensions;
    t->m_hAlignment = hAlignment;
    t->m_vAlignment = vAlignment;
    t->m_sizeInPixels = TextMetrics::measure(text, fontSize, dimensions);
    // Rounded up so a partly covered last column or row gets a pixel: a width of 25.5 makes a
    // surface 26 wide, while the size in pixels stays 25.5.
    t->m_pixelsWide = static_cast<int>(std::ceil(t->m_sizeInPixels.width));
    t->m_pixelsHigh = static_cast<int>(std::ceil(t->m_sizeInPixels.height));
    t->m_contentSize = t->m_sizeInPixels / contentScale();
    return t;
}

Texture2D* Texture2D::createWithRGBA(const std::string& name, const unsigned char* rgba, int pixelsWide,
                                     int pixelsHigh) {
    Texture2D* t = createWithImageSize(name, pixelsWide, pixelsHigh);
    t->m_surface = Pixels::surfaceFromRGBA(rgba, pixelsWide, pixelsHigh);
    // Has to follow createWithImageSize(), whose size update clears this flag; set here, it keeps
    // surface() from looking for a file.
    t->m_surfaceTried = true;
    return t;
}

Texture2D::~Texture2D() { dropPixels(); }

void Texture2D::dropPixels() const {
    if (m_surface) cairo_surface_destroy(m_surface);
    if (m_tinted) cairo_surface_destroy(m_tinted);
    m_surface = nullptr;
    m_tinted = nullptr;
    // Clearing the flag lets the next surface() call make the pixels again.
    m_surfaceTried = false;
}

// Made once: a file that cannot be decoded is not read again at every draw.
cairo_surface_t* Texture2D::surface() const {
    if (m_surfaceTried) return m_surface;
    // Set before the attempt, so a failure is remembered as a null surface.
    m_surfaceTried = true;
    if (m_isText) {
        m_surface = TextRenderer::render(m_text, m_fontName, m_fontSize, m_dimensions.width, m_sizeInPixels,
                                         m_pixelsWide, m_pixelsHigh, m_hAlignment, m_vAlignment);
    } else if (!m_filePath.empty() && m_pixelsWide > 0 && m_pixelsHigh > 0) {
        std::vector<unsigned char> rgba;
        int w = 0, h = 0;
        if (ImageUtils::readPNGFile(m_filePath, rgba, w, h))
            m_surface = Pixels::surfaceFromRGBA(rgba.data(), w, h);
        else
            log("Texture2D: cannot decode \"%s\"; it draws as an outline", m_name.c_str());
    }
    return m_surface;
}

cairo_surface_t* Texture2D::tintedSurface(const Color3B& tint) const {
    cairo_surface_t* s = surface();
    if (!s) return nullptr;
    // Only the latest tint is kept. Asking for another colour destroys the previous surface, so a
    // returned pointer is good only until a call with a different tint or until the pixels are
    // dropped.
    if (m_tinted && m_tint == tint) return m_tinted;
    if (m_tinted) cairo_surface_destroy(m_tinted);
    m_tinted = Pixels::tinted(s, tint);
    m_tint = tint;
    return m_tinted;
}

bool Texture2D::readRGBA(std::vector<unsigned char>& rgba) const {
    cairo_surface_t* s = surface();
    if (!s) return false;
    Pixels::readRGBA(s, rgba);
    return true;
}

float Texture2D::pixelsPerPoint() const {
    // The ratio preserves the scale in force when the sizes were set, even if the Director's
    // factor changes later; a zero width has no ratio and takes the current factor.
    return m_contentSize.width > 0.0f ? m_sizeInPixels.width / m_contentSize.width : contentScale();
}

void Texture2D::updateImageSize(int pixelsWide, int pixelsHigh) {
    if (!m_isText) dropPixels();
    m_pixelsWide = pixelsWide;
    m_pixelsHigh = pixelsHigh;
    m_sizeInPixels = Size(static_cast<float>(pixelsWide), static_cast<float>(pixelsHigh));
    m_contentSize = m_sizeInPixels / contentScale();
}

void Texture2D::setAliasTexParameters() {
    m_aliased = true;
    ++m_aliasCalls;
}

void Texture2D::setAntiAliasTexParameters() { m_aliased = false; }

}  // namespace engine
