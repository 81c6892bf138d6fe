#include "engine/Texture2D.h"

#include <cmath>

#include "engine/Director.h"

namespace engine {

namespace {
float contentScale() {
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
    (void)hAlignment;
    (void)vAlignment;
    Texture2D* t = autoreleased(new Texture2D());
    t->m_isText = true;
    t->m_text = text;
    t->m_fontName = fontName;
    t->m_fontSize = fontSize;
    t->m_sizeInPixels = TextMetrics::measure(text, fontSize, dimensions);
    t->m_pixelsWide = static_cast<int>(std::ceil(t->m_sizeInPixels.width));
    t->m_pixelsHigh = static_cast<int>(std::ceil(t->m_sizeInPixels.height));
    t->m_contentSize = t->m_sizeInPixels / contentScale();
    return t;
}

void Texture2D::updateImageSize(int pixelsWide, int pixelsHigh) {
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
