/*
 * Renders its text into a texture and shows it as a sprite. The setters store a changed value and
 * call updateTexture at once, so the content size is current as soon as they return. Drawing only
 * records the label and paints the texture already made. Font size, dimensions and line placement
 * are kept in points; pixels appear only while the texture is built.
 */
#include "engine/LabelTTF.h"

#include "engine/Director.h"
#include "engine/DrawRecorder.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Texture2D.h"

namespace engine {

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize) {
    return create(text, fontName, fontSize, Size::ZERO, TextAlignment::Center, VerticalTextAlignment::Top);
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
                           const Size& dimensions, TextAlignment hAlignment) {
    return create(text, fontName, fontSize, dimensions, hAlignment, VerticalTextAlignment::Top);
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
                           const Size& dimensions, TextAlignment hAlignment, VerticalTextAlignment vAlignment) {
    LabelTTF* l = new LabelTTF();
    return autoreleasedIfInit(l, l->initWithString(text, fontName, fontSize, dimensions, hAlignment, vAlignment));
}

bool LabelTTF::init() { return initWithString("", "Helvetica", 12.0f); }

bool LabelTTF::initWithString(const std::string& text, const std::string& fontName, float fontSize,
                              const Size& dimensions, TextAlignment hAlignment, VerticalTextAlignment vAlignment) {
    // The sprite is set up first because updateTexture works on it. All fields are stored before
    // that single call, so the text is rendered once rather than once per setter.
    if (!Sprite::init()) return false;
    m_fontName = fontName;
    m_fontSize = fontSize;
    m_dimensions = dimensions;
    m_hAlignment = hAlignment;
    m_vAlignment = vAlignment;
    m_string = text;
    updateTexture();
    return true;
}

void LabelTTF::setString(const std::string& text) {
    // The same text is skipped only when a texture exists; without one, even unchanged text has to
    // be rendered.
    if (text == m_string && m_texture) return;
    m_string = text;
    updateTexture();
}

void LabelTTF::setFontName(const std::string& fontName) {
    if (fontName == m_fontName) return;
    m_fontName = fontName;
    updateTexture();
}

void LabelTTF::setFontSize(float fontSize) {
    // Compared exactly, so any difference, however small, renders the text again.
    if (fontSize == m_fontSize) return;
    m_fontSize = fontSize;
    updateTexture();
}

void LabelTTF::setDimensions(const Size& dimensions) {
    if (dimensions == m_dimensions) return;
    m_dimensions = dimensions;
    updateTexture();
}

void LabelTTF::setHorizontalAlignment(TextAlignment alignment) {
    if (alignment == m_hAlignment) return;
    m_hAlignment = alignment;
    updateTexture();
}

void LabelTTF::setVerticalAlignment(VerticalTextAlignment alignment) {
    if (alignment == m_vAlignment) return;
    m_vAlignment = alignment;
    updateTexture();
}

// The text is measured in pixels (font size and dimensions times the content scale factor), so the
// texture's size in points is the metric's size of the label.
void LabelTTF::updateTexture() {
    // At a scale factor of 2, a 12-point font is rendered at 24 pixels and a 100-point width wraps
    // at 200 pixels. Scaling both keeps the line breaks the same while the glyphs gain detail.
    float scale = Director::getInstance()->getContentScaleFactor();
    Texture2D* texture = Texture2D::createWithString(m_string, m_fontName, m_fontSize * scale, m_dimensions * scale,
                                                     m_hAlignment, m_vAlignment);
    setTexture(texture);
    // New text usually has another size, so the rectangle is set to the whole texture; the old one
    // would cut the text off or reach past it.
    setTextureRect(Rect(Point::ZERO, texture->getContentSize()));
}

std::vector<LabelTTF::PlacedLine> LabelTTF::placedLines() const {
    // Uses the unscaled font size and the content size from the last updateTexture, so the
    // positions are in node space, not texture pixels.
    return TextMetrics::placeLines(m_string, m_fontSize, m_dimensions.width, m_contentSize, m_hAlignment, m_vAlignment);
}

void LabelTTF::draw() {
    // Recording does not depend on a drawing pass, so the label's text and size can be checked
    // without rendering.
    if (DrawRecorder::isEnabled())
        DrawRecorder::record(formatString("Label \"%s\" %s %g %gx%g", m_string.c_str(), m_fontName.c_str(),
                                          m_fontSize, m_contentSize.width, m_contentSize.height));
    if (Renderer* pass = Renderer::current()) paint(*pass);
}

std::string LabelTTF::getDescription() const {
    return Node::getDescription() + " text=\"" + m_string + "\"";
}

}  // namespace engine
