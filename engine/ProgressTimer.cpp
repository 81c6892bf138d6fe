#include "engine/ProgressTimer.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Sprite.h"

namespace engine {

namespace {

float clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }

// One axis of a bar: the visible share (1 when the axis does not follow the percentage), centred on
// the midpoint and pushed back inside [0, 1].
void barAxis(float midpoint, float rate, float alpha, float& lo, float& hi) {
    float extent = (1.0f - rate) + alpha * rate;
    lo = midpoint - extent * 0.5f;
    hi = midpoint + extent * 0.5f;
    if (lo < 0.0f) {
        hi -= lo;
        lo = 0.0f;
    }
    if (hi > 1.0f) {
        lo -= hi - 1.0f;
        hi = 1.0f;
    }
    lo = clamp01(lo);
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    ProgressTimer* p = new ProgressTimer();
    return autoreleasedIfInit(p, p->initWithSprite(sprite));
}

ProgressTimer::ProgressTimer() { setAnchorPoint(Point(0.5f, 0.5f)); }

ProgressTimer::~ProgressTimer() { safeRelease(m_sprite); }

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    if (!sprite) {
        log("ProgressTimer: no sprite");
        return false;
    }
    setSprite(sprite);
    return true;
}

// The content size becomes the new sprite's. A sprite that replaces another takes the timer's
// colour and opacity, so swapping the picture (a layout's "sprite" after its "color") keeps the look.
void ProgressTimer::setSprite(Sprite* sprite) {
    if (sprite == m_sprite) return;
    if (m_sprite && sprite) {
        sprite->setColor(m_sprite->getColor());
        sprite->setOpacity(m_sprite->getOpacity());
    }
    safeRetain(sprite);
    safeRelease(m_sprite);
    m_sprite = sprite;
    setContentSize(sprite ? sprite->getContentSize() : Size::ZERO);
}

void ProgressTimer::setPercentage(float percentage) { m_percentage = std::min(100.0f, std::max(0.0f, percentage)); }

void ProgressTimer::setMidpoint(const Point& midpoint) { m_midpoint = Point(clamp01(midpoint.x), clamp01(midpoint.y)); }

void ProgressTimer::setBarChangeRate(const Point& rate) { m_barChangeRate = Point(clamp01(rate.x), clamp01(rate.y)); }

void ProgressTimer::setColor(const Color3B& color) {
    Node::setColor(color);
    if (m_sprite) m_sprite->setColor(color);
}

const Color3B& ProgressTimer::getColor() const { return m_sprite ? m_sprite->getColor() : Node::getColor(); }

void ProgressTimer::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    if (m_sprite) m_sprite->setOpacity(opacity);
}

uint8_t ProgressTimer::getOpacity() const { return m_sprite ? m_sprite->getOpacity() : Node::getOpacity(); }

Rect ProgressTimer::getVisibleRect() const {
    float alpha = m_percentage / 100.0f;
    float x0, x1, y0, y1;
    barAxis(m_midpoint.x, m_barChangeRate.x, alpha, x0, x1);
    barAxis(m_midpoint.y, m_barChangeRate.y, alpha, y0, y1);
    const Size& s = m_contentSize;
    return Rect(x0 * s.width, y0 * s.height, (x1 - x0) * s.width, (y1 - y0) * s.height);
}

float ProgressTimer::getSweepAngle() const {
    float angle = 360.0f * m_percentage / 100.0f;
    return m_reverseDirection ? -angle : angle;
}

}  // namespace engine
