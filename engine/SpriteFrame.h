// A named rectangle of a texture: what a sprite shows and what frame animations step through.
#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

class Texture2D;

// Rectangles are in points. A frame knows its texture by name (found through the texture cache
// when needed) or holds the texture it was made from.
class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(const std::string& textureName, const Rect& rect);
    static SpriteFrame* create(const std::string& textureName, const Rect& rect, bool rotated, const Point& offset,
                               const Size& originalSize);
    // A frame of a texture; the texture is retained. createWithTexture(t) shows all of it.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture);
    ~SpriteFrame() override;

    const std::string& getName() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }
    const std::string& getTextureName() const { return m_textureName; }
    // The texture held, else the texture cache's texture of the name (none when its file is missing).
    Texture2D* getTexture() const;
    // Holds the texture (retained); none goes back to finding it by name.
    void setTexture(Texture2D* texture);
    const Rect& getRect() const { return m_rect; }
    bool isRotated() const { return m_rotated; }
    const Point& getOffset() const { return m_offset; }
    const Size& getOriginalSize() const { return m_originalSize; }
    SpriteFrame* clone() const;

private:
    SpriteFrame() = default;
    std::string m_name;
    std::string m_textureName;
    Texture2D* m_texture = nullptr;
    Rect m_rect;
    bool m_rotated = false;
    Point m_offset;
    Size m_originalSize;
};

}  // namespace engine
