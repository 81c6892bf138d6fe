#include "engine/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"

namespace engine {

namespace {

// NaN comes out as 0: the comparison inside std::max is false, which returns the first argument.
float clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }

// One axis of a bar: the visible share (1 when the axis does not follow the percentage), centred on
// the midpoint and pushed back inside [0, 1].
void barAxis(float midpoint, float rate, float alpha, float& lo, float& hi) {
    // With rate 1 and alpha 0.25 the extent is 0.25. Midpoint 0 first gives [-0.125, 0.125], which
    // the shift below turns into [0, 0.25]; midpoint 1 gives [0.75, 1]. With rate 0 the extent is
    // 1 and the axis is shown whole.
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
    // The extent is at most 1 for clamped input, so after the shifts just a rounding error can be
    // left below 0.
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
    // The new sprite is retained before the old one is released, in case the old one held the last
    // reference to it. safeRelease also nulls m_sprite, so the assignment has to come after it.
    safeRetain(sprite);
    safeRelease(m_sprite);
    m_sprite = sprite;
    setContentSize(sprite ? sprite->getContentSize() : Size::ZERO);
}

void ProgressTimer::setPercentage(float percentage) { m_percentage = std::min(100.0f, std::max(0.0f, percentage)); }

void ProgressTimer::setMidpoint(const Point& midpoint) { m_midpoint = Point(clamp01(midpoint.x), clamp01(midpoint.y)); }

void ProgressTimer::setBarChangeRate(const Point& rate) { m_barChangeRate = Point(clamp01(rate.x), clamp01(rate.y)); }

void ProgressTimer::setColor(const Color3B& color) {
    // The node keeps its own copy too, which getColor() falls back on while there is no sprite.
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
    // For content 200 wide at 25 percent, midpoint (0, 0.5) and rate (1, 0), x runs from 0 to 50
    // and y covers the full height.
    barAxis(m_midpoint.x, m_barChangeRate.x, alpha, x0, x1);
    barAxis(m_midpoint.y, m_barChangeRate.y, alpha, y0, y1);
    const Size& s = m_contentSize;
    return Rect(x0 * s.width, y0 * s.height, (x1 - x0) * s.width, (y1 - y0) * s.height);
}

float ProgressTimer::getSweepAngle() const {
    float angle = 360.0f * m_percentage / 100.0f;
    return m_reverseDirection ? -angle : angle;
}

namespace {

constexpr float kPieStepDegrees = 6.0f;

// The pie of a sweep about centre (clockwise from twelve o'clock for a positive angle), with a
// radius that reaches every corner of the content.
std::vector<Point> piePolygon(const Point& centre, const Size& size, float sweepDegrees) {
    // The midpoint lies inside the content, so no corner is farther away than one diagonal. Twice
    // that leaves room for the chords between rim points, which cut slightly inside the circle.
    float radius = 2.0f * std::sqrt(size.width * size.width + size.height * size.height);
    std::vector<Point> pie{centre};
    // A sweep of 90 degrees takes 15 steps, so 16 rim points plus the centre. The minimum of one
    // step keeps the division below from being by zero.
    int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(sweepDegrees) / kPieStepDegrees)));
    for (int i = 0; i <= steps; ++i) {
        float deg = sweepDegrees * static_cast<float>(i) / static_cast<float>(steps);
        float rad = deg * 3.14159265358979f / 180.0f;
        // Sine for x and cosine for y put angle 0 straight up and make positive angles run
        // clockwise, with y pointing up.
        pie.push_back(Point(centre.x + radius * std::sin(rad), centre.y + radius * std::cos(rad)));
    }
    return pie;
}

}  // namespace

void ProgressTimer::draw() {
    Renderer* pass = Renderer::current();
    const Size& size = m_contentSize;
    if (!pass || !m_sprite || size.width <= 0.0f || size.height <= 0.0f) return;
    Texture2D* texture = m_sprite->getTexture();
    bool hasPixels = texture && texture->surface();
    // Comes before the percentage test, so a timer at 0 percent still shows the outline of its
    // missing picture.
    if (!hasPixels) pass->drawMissing(Rect(Point::ZERO, size), m_sprite->artName());
    if (m_percentage <= 0.0f) return;
    const Rect& frame = m_sprite->getTextureRect();
    bool rotated = m_sprite->isTextureRectRotated();
    const BlendFunc& blend = m_sprite->getBlendFunc();
    Color4F faint(Color4B(pass->displayedColor(), static_cast<uint8_t>(pass->displayedOpacity() * 0.4f)));
    if (m_type == kProgressTimerTypeBar) {
        Rect shown = getVisibleRect();
        if (shown.size.width <= 0.0f || shown.size.height <= 0.0f) return;
        if (!hasPixels) {
            const Point corners[4] = {shown.origin, Point(shown.getMaxX(), shown.getMinY()),
                                      Point(shown.getMaxX(), shown.getMaxY()), Point(shown.getMinX(), shown.getMaxY())};
            pass->fillPolygon(corners, 4, faint);
            return;
        }
        float fx = frame.size.width / size.width, fy = frame.size.height / size.height;
        // The visible rectangle is measured from the bottom, the frame part from the top, hence
        // the flip: in content 40 high, a bar covering y 0 to 10 starts at row 30. The factors fx
        // and fy convert content points to frame points where the two sizes differ.
        Rect part(shown.origin.x * fx, (size.height - shown.getMaxY()) * fy, shown.size.width * fx,
                  shown.size.height * fy);
        pass->drawTexture(texture, Renderer::framePart(frame, rotated, part), shown, rotated, false, false, blend);
        return;
    }
    std::vector<Point> pie =
        piePolygon(Point(m_midpoint.x * size.width, m_midpoint.y * size.height), size, getSweepAngle());
    if (!hasPixels) {
        const Point box[4] = {Point::ZERO, Point(size.width, 0.0f), Point(size.width, size.height),
                              Point(0.0f, size.height)};
        // Fills the whole box but cut to the pie, whose rim reaches far outside the content.
        pass->fillPolygon(box, 4, faint, &pie);
        return;
    }
    pass->drawTexture(texture, frame, Rect(Point::ZERO, size), rotated, false, false, blend, &pie);
}

}  // namespace engine
