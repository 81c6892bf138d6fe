/*
 * Owns an off-screen canvas and opens drawing passes on it. begin() creates a Renderer, which
 * becomes the current one, and end() destroys it, which brings back the one before; clearing,
 * reading and saving go straight to the canvas. A successful init has to come first, since without
 * a canvas begin() and clear() do nothing.
 */
#include "engine/RenderTexture.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Renderer.h"

namespace engine {

namespace {

// Adding 0.5 rounds to the nearest step: 0.5 becomes 128.
uint8_t channel(float v) { return static_cast<uint8_t>(std::min(1.0f, std::max(0.0f, v)) * 255.0f + 0.5f); }

}  // namespace

RenderTexture* RenderTexture::create(int width, int height) {
    RenderTexture* r = new RenderTexture();
    return autoreleasedIfInit(r, r->initWithWidthAndHeight(width, height));
}

RenderTexture::RenderTexture() = default;

RenderTexture::~RenderTexture() {
    // A pass still open is destroyed before the canvas, because m_pass is declared after m_canvas;
    // its destructor still uses the canvas surface.
    if (m_pass) log("RenderTexture: destroyed while drawing");
}

bool RenderTexture::initWithWidthAndHeight(int width, int height) {
    float scale = Director::getInstance()->getContentScaleFactor();
    // Sizes are multiplied as long long so that the pixel limit is tested on a product that an int
    // could not hold.
    long long wide = static_cast<long long>(width * scale);
    long long high = static_cast<long long>(height * scale);
    if (width <= 0 || height <= 0 || wide <= 0 || high <= 0 || wide * high > ImageUtils::kMaxPixels) {
        log("RenderTexture: bad size %dx%d", width, height);
        return false;
    }
    auto canvas = std::make_unique<Canvas>(static_cast<int>(wide), static_cast<int>(high));
    if (!canvas->isValid()) return false;
    canvas->clear(Color4B(0, 0, 0, 0));
    m_canvas = std::move(canvas);
    m_pixelsWide = static_cast<int>(wide);
    m_pixelsHigh = static_cast<int>(high);
    setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    return true;
}

void RenderTexture::begin() {
    if (m_pass) {
        log("RenderTexture: begin while drawing");
        return;
    }
    if (!m_canvas) return;
    float scale = Director::getInstance()->getContentScaleFactor();
    m_pass = std::make_unique<Renderer>(*m_canvas, Renderer::imageTransform(static_cast<float>(m_pixelsHigh), scale));
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    // If a pass is already open, begin() leaves it running and the clear still wipes the image.
    begin();
    clear(r, g, b, a);
}

void RenderTexture::clear(float r, float g, float b, float a) {
    if (m_canvas) m_canvas->clear(Color4B(channel(r), channel(g), channel(b), channel(a)));
}

void RenderTexture::end() {
    if (!m_pass) {
        log("RenderTexture: end without begin");
        return;
    }
    m_pass.reset();
    ++m_passes;
}

const std::vector<unsigned char>& RenderTexture::getPixels() const {
    // The buffer belongs to this object and is reused, so a caller that needs the pixels beyond
    // the next call should copy them.
    if (m_canvas) m_canvas->readRGBA(m_pixels);
    return m_pixels;
}

bool RenderTexture::saveToFile(const std::string& fileName, ImageFormat format) {
    if (format != ImageFormat::PNG) {
        log("RenderTexture: only PNG is written (%s)", fileName.c_str());
        return false;
    }
    if (!m_canvas) return false;
    return m_canvas->savePNG(FileUtils::getInstance()->getWritablePath() + fileName);
}

}  // namespace engine
