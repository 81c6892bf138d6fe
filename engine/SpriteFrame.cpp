/*
 * Builds sprite frames and finds their textures. The create functions all end in the five-argument
 * one, which stores only a texture name; setTexture can then attach a retained texture, which
 * getTexture prefers over the name.
 */
#include "engine/SpriteFrame.h"

#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::create(const std::string& textureName, const Rect& rect) {
    // The frame counts as untrimmed: no offset, and an original size equal to the rectangle's.
    return create(textureName, rect, false, Point::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::create(const std::string& textureName, const Rect& rect, bool rotated, const Point& offset,
                                 const Size& originalSize) {
    SpriteFrame* f = autoreleased(new SpriteFrame());
    f->m_textureName = textureName;
    f->m_rect = rect;
    f->m_rotated = rotated;
    f->m_offset = offset;
    f->m_originalSize = originalSize;
    return f;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    SpriteFrame* f = create(texture ? texture->getName() : std::string(), rect);
    f->setTexture(texture);
    return f;
}

void SpriteFrame::setTexture(Texture2D* texture) {
    if (texture == m_texture) return;
    safeRetain(texture);
    safeRelease(m_texture);
    m_texture = texture;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture) {
    Size size = texture ? texture->getContentSize() : Size::ZERO;
    return createWithTexture(texture, Rect(Point::ZERO, size));
}

SpriteFrame::~SpriteFrame() { safeRelease(m_texture); }

// A texture found by name is not stored in the frame, so each call without a held texture asks the
// cache again.
Texture2D* SpriteFrame::getTexture() const {
    if (m_texture) return m_texture;
    if (m_textureName.empty()) return nullptr;
    return TextureCache::getInstance()->addImage(m_textureName);
}

SpriteFrame* SpriteFrame::clone() const {
    // The clone takes its own reference to a held texture.
    SpriteFrame* f = create(m_textureName, m_rect, m_rotated, m_offset, m_originalSize);
    f->m_name = m_name;
    f->setTexture(m_texture);
    return f;
}

}  // namespace engine
