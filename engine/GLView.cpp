/*
 * Maps a design area in points onto a frame in pixels. Both setters store their input and call
 * update(), which derives scale, design size and view port together, so they may come in either
 * order. The conversions and visible-area getters read those derived values. The scissor calls
 * keep nothing here and pass through to ScissorState.
 */
#include "engine/GLView.h"

#include <algorithm>
#include <cmath>

#include "engine/ScissorState.h"

namespace engine {

void GLView::setFrameSize(float width, float height) {
    m_frameSize = Size(width, height);
    update();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    m_requestedDesign = Size(width, height);
    // A design without area becomes Unknown, so update() never divides by a zero or negative
    // design size.
    m_policy = (width <= 0.0f || height <= 0.0f) ? ResolutionPolicy::Unknown : policy;
    update();
}

// Recomputes scale, design size and view port from the frame and the requested design.
void GLView::update() {
    if (m_policy == ResolutionPolicy::Unknown || m_frameSize.width <= 0.0f || m_frameSize.height <= 0.0f) {
        // With a policy set but no frame yet, the requested design is reported at scale 1 until
        // setFrameSize() runs update() again.
        m_designSize = m_policy == ResolutionPolicy::Unknown ? m_frameSize : m_requestedDesign;
        m_scaleX = m_scaleY = 1.0f;
        m_viewPort = Rect(0, 0, m_frameSize.width, m_frameSize.height);
        return;
    }
    // Starts from the request each time, so an axis adjusted for an earlier frame does not carry
    // over.
    m_designSize = m_requestedDesign;
    float sx = m_frameSize.width / m_designSize.width;
    float sy = m_frameSize.height / m_designSize.height;
    switch (m_policy) {
        case ResolutionPolicy::NoBorder: sx = sy = std::max(sx, sy); break;
        case ResolutionPolicy::ShowAll: sx = sy = std::min(sx, sy); break;
        case ResolutionPolicy::FixedHeight:
            sx = sy;
            // Rounded up to whole points: frame 1920x1080 with design 960x640 has scale 1.6875,
            // and 1137.8 becomes 1138.
            m_designSize.width = std::ceil(m_frameSize.width / sx);
            break;
        case ResolutionPolicy::FixedWidth:
            sy = sx;
            m_designSize.height = std::ceil(m_frameSize.height / sy);
            break;
        default: break;
    }
    m_scaleX = sx;
    m_scaleY = sy;
    float w = m_designSize.width * sx, h = m_designSize.height * sy;
    // Centred, so the origin turns negative on a cropped axis: NoBorder with the same sizes has
    // scale 2, height 1280 and y = -100.
    m_viewPort = Rect((m_frameSize.width - w) / 2, (m_frameSize.height - h) / 2, w, h);
}

Size GLView::getVisibleSize() const {
    if (m_policy == ResolutionPolicy::NoBorder)
        return Size(m_frameSize.width / m_scaleX, m_frameSize.height / m_scaleY);
    return m_designSize;
}

Point GLView::getVisibleOrigin() const {
    if (m_policy == ResolutionPolicy::NoBorder) {
        Size v = getVisibleSize();
        // Half of what is cropped: 640 design points with 540 visible start at y = 50.
        return Point((m_designSize.width - v.width) / 2, (m_designSize.height - v.height) / 2);
    }
    return Point::ZERO;
}

Point GLView::convertToWorld(const Point& viewPoint) const {
    // The y axis is flipped before the view port offset comes off; convertToView() undoes these
    // steps in reverse.
    return Point((viewPoint.x - m_viewPort.origin.x) / m_scaleX,
                 (m_frameSize.height - viewPoint.y - m_viewPort.origin.y) / m_scaleY);
}

Point GLView::convertToView(const Point& worldPoint) const {
    return Point(worldPoint.x * m_scaleX + m_viewPort.origin.x,
                 m_frameSize.height - (worldPoint.y * m_scaleY + m_viewPort.origin.y));
}

void GLView::reset() { *this = GLView(); }

// Kept in points: the clipping rules of the screens are written in points, and the pixel rectangle
// is only the view scale away.
void GLView::setScissorInPoints(float x, float y, float width, float height) {
    ScissorState::setRect(x, y, width, height);
}

bool GLView::isScissorEnabled() const { return ScissorState::isEnabled(); }

Rect GLView::getScissorRect() const { return ScissorState::getRect(); }

}  // namespace engine
