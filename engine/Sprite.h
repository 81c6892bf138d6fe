// A sprite: a node that shows a rectangle of a texture (a file, a sheet frame or a text texture).
#pragma once

#include <string>

#include "engine/BlendProtocol.h"
#include "engine/Node.h"

namespace engine {

class Renderer;
class SpriteFrame;
class Texture2D;

// Anchor (0.5, 0.5); the content size is the shown frame's original size (or the texture rectangle
// set). In a drawing pass it draws its rectangle of the texture (a trimmed frame at its offset),
// tinted by its displayed colour; a frame or file whose pixels are missing draws a labelled outline
// of the size instead, as does a sprite given a size but no picture. With the draw recorder on, draw() also records "Sprite <texture> x,y wxh".
class Sprite : public Node, public BlendProtocol {
public:
    ENGINE_CREATE_FUNC(Sprite)
    // None (and the texture cache's log line) when the file is missing.
    static Sprite* create(const std::string& fileName);
    static Sprite* create(const std::string& fileName, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // None (and a log line) when the sprite-frame cache has no such frame.
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    ~Sprite() override;

    bool init() override;
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    virtual bool initWithFile(const std::string& fileName);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);

    // --- texture and rectangle
    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return m_texture; }
    // The shown rectangle of the texture, in points; the content size follows it.
    virtual void setTextureRect(const Rect& rect);
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return m_rect; }
    bool isTextureRectRotated() const { return m_rectRotated; }

    // --- frames (the node's hook, so frame animations and timelines show frames)
    void setDisplayFrame(SpriteFrame* frame) override;
    // The frame shown; for a sprite made from a texture, a frame of that texture and rectangle.
    SpriteFrame* displayFrame() const override;
    bool isFrameDisplayed(const SpriteFrame* frame) const;
    // The frame at index of an animation in the animation cache.
    void setDisplayFrameWithAnimationName(const std::string& animationName, unsigned frameIndex);

    void setFlipX(bool flip) { m_flipX = flip; }
    bool isFlipX() const { return m_flipX; }
    void setFlipY(bool flip) { m_flipY = flip; }
    bool isFlipY() const { return m_flipY; }

    void setBlendFunc(const BlendFunc& blend) override { m_blendFunc = blend; }
    const BlendFunc& getBlendFunc() const override { return m_blendFunc; }

    void draw() override;
    std::string getDescription() const override;
    // The name of the art shown (the frame's, else its texture file's), which labels the outline
    // drawn when its pixels are missing.
    std::string artName() const;

protected:
    // The texture's name for descriptions and the draw record ("" for text textures).
    std::string textureLabel() const;
    // Draws the shown rectangle into the pass (or the outline of missing art).
    void paint(Renderer& pass);

    Texture2D* m_texture = nullptr;  // retained
    mutable SpriteFrame* m_frame = nullptr;  // retained; made on demand for texture sprites
    Rect m_rect;
    bool m_rectRotated = false;
    bool m_flipX = false;
    bool m_flipY = false;
    BlendFunc m_blendFunc;
};

}  // namespace engine
