/*
 * Builds sprites from an image file, a sprite frame or a cached frame name, and draws them as a
 * three by three grid of stretched parts. The file and name factories look up their source first
 * and give null when it isn't found; the rest funnel into initWithSpriteFrame(). Frame and
 * preferred size together decide the content size, which draw() later fills. Cap settings are only
 * stored, and paint() works the cuts out afresh on each call, so they can change at any time
 * between draws.
 */
#include "engine/Scale9Sprite.h"

#include <algorithm>

#include "engine/DrawRecorder.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/TextureCache.h"

namespace engine {

Scale9Sprite* Scale9Sprite::create(const std::string& fileName) {
    Texture2D* texture = TextureCache::getInstance()->addImage(fileName);
    return texture ? createWithSpriteFrame(SpriteFrame::createWithTexture(texture)) : nullptr;
}

// capInsets counts from the top left of rect, not of the whole texture, because paint() measures
// its cuts within the frame.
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

// Starts without a frame and with zero original size; paint() draws nothing until a frame is set.
bool Scale9Sprite::init() { return initWithSpriteFrame(nullptr, Rect::ZERO); }

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    setAnchorPoint(Point(0.5f, 0.5f));
    m_capInsets = capInsets;
    setSpriteFrame(frame);
    return true;
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (frame != m_frame) {
        // Retaining the new frame before releasing the old one keeps it alive if the old one held
        // the last reference to it.
        safeRetain(frame);
        safeRelease(m_frame);
        m_frame = frame;
    }
    m_originalSize = frame ? frame->getOriginalSize() : Size::ZERO;
    // One positive side is enough: a preferred size of 100 x 0 is used as it stands, and paint()
    // then draws nothing.
    bool preferred = m_preferredSize.width > 0.0f || m_preferredSize.height > 0.0f;
    setContentSize(preferred ? m_preferredSize : m_originalSize);
}

void Scale9Sprite::setPreferredSize(const Size& size) {
    m_preferredSize = size;
    bool preferred = size.width > 0.0f || size.height > 0.0f;
    setContentSize(preferred ? size : m_originalSize);
}

void Scale9Sprite::draw() {
    // Recorded ahead of the pass test, so the line appears even when no pass is in force.
    if (DrawRecorder::isEnabled()) {
        std::string texture = m_frame ? m_frame->getTextureName() : std::string("-");
        DrawRecorder::record(
            formatString("Scale9 %s %gx%g", texture.c_str(), m_contentSize.width, m_contentSize.height));
    }
    if (Renderer* pass = Renderer::current()) paint(*pass);
}

void Scale9Sprite::paint(Renderer& pass) {
    const Size& size = m_contentSize;
    if (!m_frame || size.width <= 0.0f || size.height <= 0.0f) return;
    Texture2D* texture = m_frame->getTexture();
    const Rect& frame = m_frame->getRect();
    float fw = frame.size.width, fh = frame.size.height;
    if (!texture || !texture->surface() || fw <= 0.0f || fh <= 0.0f) {
        pass.drawMissing(Rect(Point::ZERO, size), m_frame->getName().empty() ? m_frame->getTextureName() : m_frame->getName());
        return;
    }
    float left, right, top, bottom;
    // One positive inset selects all four, so those left at 0 mean no cap on that side and
    // m_capInsets is ignored.
    if (m_insetLeft > 0.0f || m_insetRight > 0.0f || m_insetTop > 0.0f || m_insetBottom > 0.0f) {
        left = m_insetLeft, right = m_insetRight, top = m_insetTop, bottom = m_insetBottom;
    } else if (m_capInsets.size.width > 0.0f || m_capInsets.size.height > 0.0f) {
        left = m_capInsets.origin.x, top = m_capInsets.origin.y;
        // In a 40 x 30 frame, a centre of (10, 8, 20, 14) gives right 40 - 30 = 10 and bottom 30 -
        // 22 = 8.
        right = fw - m_capInsets.getMaxX(), bottom = fh - m_capInsets.getMaxY();
    } else {
        left = right = fw / 3.0f;
        top = bottom = fh / 3.0f;
    }
    // The left cap has priority: with fw 30, left 20 and right 15, right is cut to 10. The source
    // cuts therefore never cross.
    left = std::clamp(left, 0.0f, fw), right = std::clamp(right, 0.0f, fw - left);
    top = std::clamp(top, 0.0f, fh), bottom = std::clamp(bottom, 0.0f, fh - top);
    // Destination caps, shrunk together when the content is smaller than both.
    float sx = left + right > size.width ? size.width / (left + right) : 1.0f;
    // Caps of 10 and 10 in a height of 15 give 0.75, so each becomes 7.5 and the middle row has no
    // height.
    float sy = top + bottom > size.height ? size.height / (top + bottom) : 1.0f;
    const float srcX[4] = {0.0f, left, fw - right, fw};
    const float srcY[4] = {0.0f, top, fh - bottom, fh};  // from the top
    const float dstX[4] = {0.0f, left * sx, size.width - right * sx, size.width};
    // Runs from the top edge down to match srcY, so dstY[row + 1] is the lower edge and serves as
    // the rectangle's origin.
    const float dstY[4] = {size.height, size.height - top * sy, bottom * sy, 0.0f};  // y up
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            float w = srcX[col + 1] - srcX[col], h = srcY[row + 1] - srcY[row];
            float dw = dstX[col + 1] - dstX[col], dh = dstY[row] - dstY[row + 1];
            // Drops parts that a zero cap or shrunken caps leave empty.
            if (w <= 0.0f || h <= 0.0f || dw <= 0.0f || dh <= 0.0f) continue;
            pass.drawTexture(texture, Renderer::framePart(frame, m_frame->isRotated(), Rect(srcX[col], srcY[row], w, h)),
                             Rect(dstX[col], dstY[row + 1], dw, dh), m_frame->isRotated(), false, false, m_blendFunc);
        }
    }
}

}  // namespace engine
