#include "engine/RenderTexture.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

namespace {

unsigned char channel(float v) { return static_cast<unsigned char>(std::min(1.0f, std::max(0.0f, v)) * 255.0f + 0.5f); }

}  // namespace

RenderTexture* RenderTexture::create(int width, int height) {
    RenderTexture* r = new RenderTexture();
    return autoreleasedIfInit(r, r->initWithWidthAndHeight(width, height));
}

bool RenderTexture::initWithWidthAndHeight(int width, int height) {
    float scale = Director::getInstance()->getContentScaleFactor();
    long long wide = static_cast<long long>(width * scale);
    long long high = static_cast<long long>(height * scale);
    if (width <= 0 || height <= 0 || wide <= 0 || high <= 0 || wide * high > ImageUtils::kMaxPixels) {
        log("RenderTexture: bad size %dx%d", width, height);
        return false;
    }
    m_pixelsWide = static_cast<int>(wide);
    m_pixelsHigh = static_cast<int>(high);
    m_pixels.assign(static_cast<size_t>(wide * high) * 4, 0);
    setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    return true;
}

void RenderTexture::begin() {
    if (m_drawing) log("RenderTexture: begin while drawing");
    m_drawing = true;
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    clear(r, g, b, a);
}

void RenderTexture::clear(float r, float g, float b, float a) {
    const unsigned char px[4] = {channel(r), channel(g), channel(b), channel(a)};
    for (size_t i = 0; i < m_pixels.size(); i += 4) std::copy(px, px + 4, m_pixels.begin() + static_cast<long>(i));
}

void RenderTexture::end() {
    if (!m_drawing) {
        log("RenderTexture: end without begin");
        return;
    }
    m_drawing = false;
    ++m_passes;
}

bool RenderTexture::saveToFile(const std::string& fileName, ImageFormat format) {
    if (format != ImageFormat::PNG) {
        log("RenderTexture: only PNG is written (%s)", fileName.c_str());
        return false;
    }
    std::string path = FileUtils::getInstance()->getWritablePath() + fileName;
    return ImageUtils::writePNG(path, m_pixels.data(), m_pixelsWide, m_pixelsHigh);
}

}  // namespace engine
