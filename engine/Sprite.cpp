/*
 * Keeps a sprite's texture, shown rectangle and content size in step, and draws them. The init
 * methods feed setTexture and setTextureRect; setDisplayFrame goes through the same two setters
 * and stores the frame afterwards. Both setters drop m_frame when the picture changes, and
 * displayFrame builds a new one on demand. In a drawing pass draw hands over to paint, which takes
 * the trimming offset from m_frame.
 */
#include "engine/Sprite.h"

#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/AnimationFrame.h"
#include "engine/DrawRecorder.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace engine {

Sprite* Sprite::create(const std::string& fileName) {
    Sprite* s = new Sprite();
    return autoreleasedIfInit(s, s->initWithFile(fileName));
}

Sprite* Sprite::create(const std::string& fileName, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(fileName);
    if (!texture) return nullptr;
    return createWithTexture(texture, rect);
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    if (!texture) return nullptr;
    return createWithTexture(texture, Rect(Point::ZERO, texture->getContentSize()));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    Sprite* s = new Sprite();
    // A null texture counts as a failed init here, although initWithTexture itself accepts null.
    return autoreleasedIfInit(s, texture && s->initWithTexture(texture, rect));
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Sprite* s = new Sprite();
    return autoreleasedIfInit(s, frame && s->initWithSpriteFrame(frame));
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
    return frame ? createWithSpriteFrame(frame) : nullptr;
}

Sprite::~Sprite() {
    safeRelease(m_texture);
    safeRelease(m_frame);
}

// An empty sprite: no texture, zero rectangle, anchor at the centre.
bool Sprite::init() { return initWithTexture(nullptr, Rect::ZERO); }

// Passes the rectangle's own size as the untrimmed size, so the content is exactly as large as the
// rectangle.
bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    setAnchorPoint(Point(0.5f, 0.5f));
    setTexture(texture);
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithFile(const std::string& fileName) {
    Texture2D* texture = TextureCache::getInstance()->addImage(fileName);
    if (!texture) return false;
    return initWithTexture(texture, Rect(Point::ZERO, texture->getContentSize()));
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return false;
    initWithTexture(nullptr, Rect::ZERO);
    setDisplayFrame(frame);
    return true;
}

// Leaves m_rect and the content size alone, so a texture of another size also needs
// setTextureRect. Setting the same texture again keeps the stored frame.
void Sprite::setTexture(Texture2D* texture) {
    if (texture == m_texture) return;
    safeRetain(texture);
    safeRelease(m_texture);
    m_texture = texture;
    safeRelease(m_frame);
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    m_rect = rect;
    m_rectRotated = rotated;
    setContentSize(untrimmedSize);
    safeRelease(m_frame);
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) return;
    // Held first because frame may be m_frame itself, which the setters below release; without
    // this its last reference could go while it is still in use. The reference taken here becomes
    // the one m_frame owns.
    frame->retain();
    setTexture(frame->getTexture());
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
    safeRelease(m_frame);
    m_frame = frame;
}

// Const, yet it fills the mutable m_frame on first use. The retain keeps the autoreleased frame
// alive, and later calls return the same object until a setter drops it.
SpriteFrame* Sprite::displayFrame() const {
    if (!m_frame) {
        m_frame = m_texture ? SpriteFrame::createWithTexture(m_texture, m_rect) : SpriteFrame::create("", m_rect);
        m_frame->retain();
    }
    return m_frame;
}

// Another frame object still counts as displayed when its texture name and rectangle match;
// offset, rotation and original size are not compared.
bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    if (!frame) return false;
    if (frame == m_frame) return true;
    const Texture2D* shown = m_texture;
    bool sameTexture = shown ? frame->getTextureName() == shown->getName() : frame->getTextureName().empty();
    return sameTexture && frame->getRect() == m_rect;
}

void Sprite::setDisplayFrameWithAnimationName(const std::string& animationName, unsigned frameIndex) {
    Animation* a = AnimationCache::getInstance()->animationByName(animationName);
    if (!a) {
        log("Sprite: no animation \"%s\"", animationName.c_str());
        return;
    }
    if (frameIndex >= a->getFrames().size()) {
        log("Sprite: animation \"%s\" has no frame %u", animationName.c_str(), frameIndex);
        return;
    }
    setDisplayFrame(a->getFrames()[frameIndex]->getSpriteFrame());
}

std::string Sprite::textureLabel() const {
    if (!m_texture) return "-";
    if (m_texture->isTextTexture()) return "text";
    return m_texture->getName();
}

// Recording does not depend on a pass: with no current renderer the line is still recorded and
// only the painting is skipped.
void Sprite::draw() {
    if (DrawRecorder::isEnabled())
        DrawRecorder::record(formatString("Sprite %s %g,%g %gx%g", textureLabel().c_str(), m_rect.origin.x,
                                          m_rect.origin.y, m_rect.size.width, m_rect.size.height));
    if (Renderer* pass = Renderer::current()) paint(*pass);
}

// A trimmed frame's rectangle sits in the untrimmed content at the frame's offset from the centre.
void Sprite::paint(Renderer& pass) {
    if (m_contentSize.width <= 0.0f || m_contentSize.height <= 0.0f) return;
    Point offset = m_frame ? m_frame->getOffset() : Point::ZERO;
    // Content of 100x80 with a trimmed 60x40 rectangle and offset (5, -3) gives x = 20 + 5 = 25
    // and y = 20 - 3 = 17. With equal sizes and no offset the picture starts at (0, 0).
    Rect dst((m_contentSize.width - m_rect.size.width) * 0.5f + offset.x,
             (m_contentSize.height - m_rect.size.height) * 0.5f + offset.y, m_rect.size.width, m_rect.size.height);
    if (m_texture && pass.drawTexture(m_texture, m_rect, dst, m_rectRotated, m_flipX, m_flipY, m_blendFunc)) return;
    if (m_texture && m_texture->isTextTexture()) return;  // empty text
    if (!m_texture && !m_frame) {
        pass.drawMissingArtOf(*this);  // a layout's sprite given a size but no picture
        return;
    }
    pass.drawMissing(Rect(Point::ZERO, m_contentSize), artName());
}

std::string Sprite::artName() const {
    if (m_frame && !m_frame->getName().empty()) return m_frame->getName();
    if (m_frame && !m_frame->getTextureName().empty()) return m_frame->getTextureName();
    return textureLabel();
}

std::string Sprite::getDescription() const {
    return Node::getDescription() + " texture=" + textureLabel();
}

}  // namespace engine
