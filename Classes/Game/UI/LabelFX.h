// The game's text label: a font label drawn in a fill colour that also carries shadow settings.
#pragma once

#include <string>

#include "engine/LabelTTF.h"

// Every redraw (setString, setColor and the shadow setters) renders the text in "Arial" whatever
// font name the label holds, at the font size and dimensions times the content scale factor, with
// the fill colour as the sprite's tint. The shadow settings are stored (offsets and blur in pixels:
// points times the content scale factor, a blur not above 0 stored as 0) and cause a redraw, but
// nothing of them is drawn. setFillColor alone changes nothing on screen until the next redraw.
// Layouts make it through LabelFXLoader under the class name "LabelFX".
class LabelFX : public engine::LabelTTF {
public:
    static constexpr const char* kRenderFont = "Arial";

    ENGINE_CREATE_FUNC(LabelFX)
    static LabelFX* create(const std::string& text, const std::string& fontName, float fontSize);
    // Shadow colour black, fill colour white.
    static LabelFX* createWithString(const std::string& text, const std::string& fontName, float fontSize,
                                     const engine::Size& shadowOffset, float shadowBlur);
    static LabelFX* createWithString(const std::string& text, const std::string& fontName, float fontSize,
                                     const engine::Size& shadowOffset, float shadowBlur,
                                     const engine::Color3B& shadowColor, const engine::Color3B& fillColor);
    static LabelFX* createWithString(const std::string& text, const engine::Size& dimensions,
                                     engine::TextAlignment hAlignment, const std::string& fontName, float fontSize,
                                     const engine::Size& shadowOffset, float shadowBlur);
    static LabelFX* createWithString(const std::string& text, const engine::Size& dimensions,
                                     engine::TextAlignment hAlignment, const std::string& fontName, float fontSize,
                                     const engine::Size& shadowOffset, float shadowBlur,
                                     const engine::Color3B& shadowColor, const engine::Color3B& fillColor);

    using engine::LabelTTF::initWithString;
    bool initWithString(const std::string& text, const std::string& fontName, float fontSize,
                        const engine::Size& shadowOffset, float shadowBlur);
    bool initWithString(const std::string& text, const std::string& fontName, float fontSize,
                        const engine::Size& shadowOffset, float shadowBlur, const engine::Color3B& shadowColor,
                        const engine::Color3B& fillColor);
    bool initWithString(const std::string& text, const engine::Size& dimensions, engine::TextAlignment hAlignment,
                        const std::string& fontName, float fontSize, const engine::Size& shadowOffset,
                        float shadowBlur);
    bool initWithString(const std::string& text, const engine::Size& dimensions, engine::TextAlignment hAlignment,
                        const std::string& fontName, float fontSize, const engine::Size& shadowOffset,
                        float shadowBlur, const engine::Color3B& shadowColor, const engine::Color3B& fillColor);

    void setString(const std::string& text) override;
    // Tint and fill colour, then a redraw.
    void setColor(const engine::Color3B& color) override;
    void setFillColor(const engine::Color3B& color) { m_fillColor = color; }
    const engine::Color3B& getFillColor() const { return m_fillColor; }
    void setShadowColor(const engine::Color3B& color);
    const engine::Color3B& getShadowColor() const { return m_shadowColor; }
    // Points; stored in pixels.
    void setShadowBlur(float blur);
    float getShadowBlur() const { return m_shadowBlur; }
    void setShadowOffset(const engine::Size& offset);
    const engine::Size& getShadowOffset() const { return m_shadowOffset; }

private:
    bool initWith(const std::string& text, const std::string& fontName, float fontSize, const engine::Size& dimensions,
                  engine::TextAlignment hAlignment, const engine::Size& shadowOffset, float shadowBlur,
                  const engine::Color3B& shadowColor, const engine::Color3B& fillColor);
    void storeShadowBlur(float blur);
    void storeShadowOffset(const engine::Size& offset);
    void redraw() { setString(m_string); }

    engine::Size m_shadowOffset;
    float m_shadowBlur = 0.0f;
    engine::Color3B m_shadowColor = engine::Color3B::WHITE;
    engine::Color3B m_fillColor = engine::Color3B::WHITE;
};
