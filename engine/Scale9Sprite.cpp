#include "engine/Scale9Sprite.h"

#include "engine/DrawRecorder.h"
#include "engine/Log.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace engine {

Scale9Sprite* Scale9Sprite::create(const std::string& fileName) {
    Texture2D* texture = TextureCache::getInstance()->addImage(fileName);
    return texture ? createWithSpriteFrame(SpriteFrame::createWithTexture(texture)) : nullptr;
}

Scale9Sprite* Scale9Sprite::create(const std::string& fileName, const Rect& rect, const Rect& capInsets) {
    Texture2D* texture = TextureCache::getInstance()->addImage(fileName);
    return texture ? createWithSpriteFrame(SpriteFrame::createWithTexture(texture, rect), capInsets) : nullptr;
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame) { return createWithSpriteFrame(frame, Rect::ZERO); }

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (!frame) return nullptr;
    Scale9Sprite* s = new Scale9Sprite();
    return autoreleasedIfInit(s, s->initWithSpriteFrame(frame, capInsets));
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& frameName) {
    return createWithSpriteFrameName(frameName, Rect::ZERO);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
    return frame ? createWithSpriteFrame(frame, capInsets) : nullptr;
}

Scale9Sprite::~Scale9Sprite() { safeRelease(m_frame); }

bool Scale9Sprite::init() { return initWithSpriteFrame(nullptr, Rect::ZERO); }

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    setAnchorPoint(Point(0.5f, 0.5f));
    m_capInsets = capInsets;
    setSpriteFrame(frame);
    return true;
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (frame != m_frame) {
        safeRetain(frame);
        safeRelease(m_frame);
        m_frame = frame;
    }
    m_originalSize = frame ? frame->getOriginalSize() : Size::ZERO;
    bool preferred = m_preferredSize.width > 0.0f || m_preferredSize.height > 0.0f;
    setContentSize(preferred ? m_preferredSize : m_originalSize);
}

void Scale9Sprite::setPreferredSize(const Size& size) {
    m_preferredSize = size;
    bool preferred = size.width > 0.0f || size.height > 0.0f;
    setContentSize(preferred ? size : m_originalSize);
}

void Scale9Sprite::draw() {
    if (!DrawRecorder::isEnabled()) return;
    std::string texture = m_frame ? m_frame->getTextureName() : std::string("-");
    DrawRecorder::record(formatString("Scale9 %s %gx%g", texture.c_str(), m_contentSize.width, m_contentSize.height));
}

}  // namespace engine
