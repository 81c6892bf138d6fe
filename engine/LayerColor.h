// A layer filled with one colour and opacity (a dimming backdrop, a flat panel).
#pragma once

#include "engine/BlendProtocol.h"
#include "engine/Layer.h"

namespace engine {

class LayerColor : public Layer, public BlendProtocol {
public:
    ENGINE_CREATE_FUNC(LayerColor)
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    virtual bool initWithColor(const Color4B& color);
    virtual bool initWithColor(const Color4B& color, float width, float height);

    void changeWidth(float width) { setContentSize(Size(width, m_contentSize.height)); }
    void changeHeight(float height) { setContentSize(Size(m_contentSize.width, height)); }
    void changeWidthAndHeight(float width, float height) { setContentSize(Size(width, height)); }
    Color4B getColor4B() const { return Color4B(m_color, m_opacity); }

    // Straight alpha by default.
    void setBlendFunc(const BlendFunc& blend) override { m_blendFunc = blend; }
    const BlendFunc& getBlendFunc() const override { return m_blendFunc; }

    // Fills its content in its displayed colour and opacity; with the draw recorder on, also
    // records "LayerColor r,g,b,a wxh".
    void draw() override;

private:
    BlendFunc m_blendFunc = BlendFunc::alphaNonPremultiplied();
};

}  // namespace engine
