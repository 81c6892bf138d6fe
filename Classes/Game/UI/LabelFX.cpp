/*
 * Creates text labels and redraws them as a fresh texture whenever the text, colour or shadow
 * settings are set. The factories go through make to an initWithString overload, and those defined
 * here fill in defaults and pass everything to initWith. The setters store their value first and
 * then redraw, and each redraw ends in setString, which reads the stored fields.
 */
#include "Game/UI/LabelFX.h"

#include "engine/Director.h"
#include "engine/Texture2D.h"

namespace {
// Pixels per point, asked of the director on each use, so a redraw follows the current factor.
float contentScale() { return engine::Director::getInstance()->getContentScaleFactor(); }
// The argument list picks the initWithString overload. Three arguments match only the one
// inherited from LabelTTF, so that label skips initWith and its shadow colour keeps the field's
// default white, not the black used by the shorter shadow overloads.
template <class... Args>
LabelFX* make(Args&&... args) {
    LabelFX* label = new LabelFX();
    return engine::autoreleasedIfInit(label, label->initWithString(std::forward<Args>(args)...));
}
}  // namespace

LabelFX* LabelFX::create(const std::string& text, const std::string& fontName, float fontSize) {
    return make(text, fontName, fontSize);
}

LabelFX* LabelFX::createWithString(const std::string& text, const std::string& fontName, float fontSize,
                                   const engine::Size& shadowOffset, float shadowBlur) {
    return make(text, fontName, fontSize, shadowOffset, shadowBlur);
}

LabelFX* LabelFX::createWithString(const std::string& text, const std::string& fontName, float fontSize,
                                   const engine::Size& shadowOffset, float shadowBlur,
                                   const engine::Color3B& shadowColor, const engine::Color3B& fillColor) {
    return make(text, fontName, fontSize, shadowOffset, shadowBlur, shadowColor, fillColor);
}

LabelFX* LabelFX::createWithString(const std::string& text, const engine::Size& dimensions,
                                   engine::TextAlignment hAlignment, const std::string& fontName, float fontSize,
                                   const engine::Size& shadowOffset, float shadowBlur) {
    return make(text, dimensions, hAlignment, fontName, fontSize, shadowOffset, shadowBlur);
}

LabelFX* LabelFX::createWithString(const std::string& text, const engine::Size& dimensions,
                                   engine::TextAlignment hAlignment, const std::string& fontName, float fontSize,
                                   const engine::Size& shadowOffset, float shadowBlur,
                                   const engine::Color3B& shadowColor, const engine::Color3B& fillColor) {
    return make(text, dimensions, hAlignment, fontName, fontSize, shadowOffset, shadowBlur, shadowColor, fillColor);
}

bool LabelFX::initWithString(const std::string& text, const std::string& fontName, float fontSize,
                             const engine::Size& shadowOffset, float shadowBlur) {
    // Without dimensions from the caller, zero size and centred alignment are passed on.
    return initWith(text, fontName, fontSize, engine::Size::ZERO, engine::TextAlignment::Center, shadowOffset,
                    shadowBlur, engine::Color3B::BLACK, engine::Color3B::WHITE);
}

bool LabelFX::initWithString(const std::string& text, const std::string& fontName, float fontSize,
                             const engine::Size& shadowOffset, float shadowBlur, const engine::Color3B& shadowColor,
                             const engine::Color3B& fillColor) {
    return initWith(text, fontName, fontSize, engine::Size::ZERO, engine::TextAlignment::Center, shadowOffset,
                    shadowBlur, shadowColor, fillColor);
}

bool LabelFX::initWithString(const std::string& text, const engine::Size& dimensions, engine::TextAlignment hAlignment,
                             const std::string& fontName, float fontSize, const engine::Size& shadowOffset,
                             float shadowBlur) {
    // The argument order changes here: the overload takes dimensions and alignment before the
    // font, initWith takes them after the font size.
    return initWith(text, fontName, fontSize, dimensions, hAlignment, shadowOffset, shadowBlur, engine::Color3B::BLACK,
                    engine::Color3B::WHITE);
}

bool LabelFX::initWithString(const std::string& text, const engine::Size& dimensions, engine::TextAlignment hAlignment,
                             const std::string& fontName, float fontSize, const engine::Size& shadowOffset,
                             float shadowBlur, const engine::Color3B& shadowColor, const engine::Color3B& fillColor) {
    return initWith(text, fontName, fontSize, dimensions, hAlignment, shadowOffset, shadowBlur, shadowColor,
                    fillColor);
}

// The font label first (text, font, size, dimensions and alignment), then the shadow and colours,
// then the first redraw.
bool LabelFX::initWith(const std::string& text, const std::string& fontName, float fontSize,
                       const engine::Size& dimensions, engine::TextAlignment hAlignment,
                       const engine::Size& shadowOffset, float shadowBlur, const engine::Color3B& shadowColor,
                       const engine::Color3B& fillColor) {
    // The base goes first because the redraw below reads the font size, dimensions and alignment.
    // If it fails, no shadow or colour is stored and nothing is redrawn.
    if (!LabelTTF::initWithString(text, fontName, fontSize, dimensions, hAlignment)) return false;
    storeShadowOffset(shadowOffset);
    storeShadowBlur(shadowBlur);
    m_shadowColor = shadowColor;
    m_fillColor = fillColor;
    // Last, since the redraw tints with the fill colour stored just above.
    setString(text);
    return true;
}

// Always redraws (also for the same text): the tint takes the fill colour and the texture is made
// in the render font.
void LabelFX::setString(const std::string& text) {
    // When redraw calls this, text refers to m_string itself; the self-assignment leaves it
    // unchanged.
    m_string = text;
    // The call names Node because this class's own setColor redraws, which would come back here
    // without end.
    Node::setColor(m_fillColor);
    float scale = contentScale();
    // The scaled values go only to the texture and the fields stay in points, so repeated redraws
    // do not compound. At font size 20 and scale 2 the text is rendered at 40 each time.
    engine::Texture2D* texture = engine::Texture2D::createWithString(m_string, kRenderFont, m_fontSize * scale,
                                                                     m_dimensions * scale, m_hAlignment, m_vAlignment);
    setTexture(texture);
    // The new texture can differ in size from the last one, so the visible rectangle is reset to
    // cover all of it.
    setTextureRect(engine::Rect(engine::Point::ZERO, texture->getContentSize()));
}

void LabelFX::setColor(const engine::Color3B& color) {
    Node::setColor(color);
    // Must be stored before the redraw, because setString tints from m_fillColor and would
    // otherwise bring back the old colour.
    m_fillColor = color;
    redraw();
}

// Like the other shadow setters, this builds a new texture on each call, so setting three values
// in a row renders the text three times.
void LabelFX::setShadowColor(const engine::Color3B& color) {
    m_shadowColor = color;
    redraw();
}

void LabelFX::setShadowBlur(float blur) {
    storeShadowBlur(blur);
    redraw();
}

void LabelFX::setShadowOffset(const engine::Size& offset) {
    storeShadowOffset(offset);
    redraw();
}

void LabelFX::storeShadowBlur(float blur) {
    float scaled = blur * contentScale();
    // At scale 2 a blur of 1.5 is stored as 3, and -1 becomes -2 and is stored as 0.
    m_shadowBlur = scaled > 0.0f ? scaled : 0.0f;
}

// Negative offsets are kept, as they give the direction: (2, -2) at scale 2 is stored as (4, -4).
// The getter returns these pixels, so passing its result back to setShadowOffset would scale it
// again.
void LabelFX::storeShadowOffset(const engine::Size& offset) { m_shadowOffset = offset * contentScale(); }
