#include "engine/SpriteFrame.h"

namespace engine {

SpriteFrame* SpriteFrame::create(const std::string& textureName, const Rect& rect) {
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

SpriteFrame* SpriteFrame::clone() const {
    SpriteFrame* f = create(m_textureName, m_rect, m_rotated, m_offset, m_originalSize);
    f->m_name = m_name;
    return f;
}

}  // namespace engine
