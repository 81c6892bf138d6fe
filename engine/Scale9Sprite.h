// The nine-slice sprite: a frame stretched to any size, its corners kept by cap insets.
#pragma once

#include <string>

#include "engine/BlendProtocol.h"
#include "engine/Node.h"

namespace engine {

class Renderer;
class SpriteFrame;

// Anchor (0.5, 0.5). The content size is the preferred size once one is set (not 0 x 0), else the
// frame's original size; changing the frame keeps a preferred size. Drawn in nine parts: the corners
// as they are, the edges and the centre stretched. The caps are the inset values when any is set,
// else the cap-insets rectangle (the centre part, in the frame's points, y down), else a third of
// the frame each way; caps wider than the content shrink to share it. A frame without pixels draws
// a labelled outline. With the draw recorder on, draw() also records "Scale9 <texture> wxh".
class Scale9Sprite : public Node, public BlendProtocol {
public:
    ENGINE_CREATE_FUNC(Scale9Sprite)
    // None when the file or frame is missing (with the caches' log lines).
    static Scale9Sprite* create(const std::string& fileName);
    static Scale9Sprite* create(const std::string& fileName, const Rect& rect, const Rect& capInsets);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& frameName);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets);
    ~Scale9Sprite() override;

    bool init() override;
    virtual bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);

    virtual void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return m_frame; }
    // A frame of the nine-slice sprite, so frame animations and timelines can change it.
    void setDisplayFrame(SpriteFrame* frame) override { setSpriteFrame(frame); }
    SpriteFrame* displayFrame() const override { return m_frame; }

    // Sets the content size; (0, 0) goes back to the frame's size.
    virtual void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return m_preferredSize; }
    const Size& getOriginalSize() const { return m_originalSize; }
    void setCapInsets(const Rect& insets) { m_capInsets = insets; }
    const Rect& getCapInsets() const { return m_capInsets; }
    void setInsetLeft(float v) { m_insetLeft = v; }
    void setInsetTop(float v) { m_insetTop = v; }
    void setInsetRight(float v) { m_insetRight = v; }
    void setInsetBottom(float v) { m_insetBottom = v; }
    float getInsetLeft() const { return m_insetLeft; }
    float getInsetTop() const { return m_insetTop; }
    float getInsetRight() const { return m_insetRight; }
    float getInsetBottom() const { return m_insetBottom; }

    void setBlendFunc(const BlendFunc& blend) override { m_blendFunc = blend; }
    const BlendFunc& getBlendFunc() const override { return m_blendFunc; }

    void draw() override;

private:
    void paint(Renderer& pass);

    SpriteFrame* m_frame = nullptr;  // retained
    Size m_preferredSize;
    Size m_originalSize;
    Rect m_capInsets;
    float m_insetLeft = 0.0f, m_insetTop = 0.0f, m_insetRight = 0.0f, m_insetBottom = 0.0f;
    BlendFunc m_blendFunc;
};

}  // namespace engine
