// A named rectangle of a texture: what a sprite shows and what frame animations step through.
#pragma once

#include <string>

#include "engine/Geometry.h"
#include "engine/Ref.h"

namespace engine {

// Minimal frame record; the sprite-frame cache and sprites build on it.
class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(const std::string& textureName, const Rect& rect);
    static SpriteFrame* create(const std::string& textureName, const Rect& rect, bool rotated, const Point& offset,
                               const Size& originalSize);

    const std::string& getName() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }
    const std::string& getTextureName() const { return m_textureName; }
    const Rect& getRect() const { return m_rect; }
    bool isRotated() const { return m_rotated; }
    const Point& getOffset() const { return m_offset; }
    const Size& getOriginalSize() const { return m_originalSize; }
    SpriteFrame* clone() const;

private:
    SpriteFrame() = default;
    std::string m_name;
    std::string m_textureName;
    Rect m_rect;
    bool m_rotated = false;
    Point m_offset;
    Size m_originalSize;
};

}  // namespace engine
