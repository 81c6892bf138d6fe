#include "Game/UI/RadarView.h"

#include <cmath>

#include "engine/DrawPrimitives.h"
#include "engine/Log.h"

namespace {
constexpr float kDegreesToRadians = 0.017453292f;
}

RadarView::RadarView() { engine::log("RadarView::RadarView() %p", static_cast<void*>(this)); }

RadarView::~RadarView() { engine::log("RadarView::~RadarView() %p", static_cast<void*>(this)); }

// For each corner j and the next one k: the triangle (j, k, centre) filled, then the edge j-k and
// the spoke j-centre in the line colour at width 1; the bound (the regular n-gon at full radius)
// when asked; then the drawing state back to width 1, white, point size 1.
void RadarView::draw() {
    const size_t n = values.size();
    if (n < 3) return;
    const float step = 360.0f / static_cast<float>(n) * kDegreesToRadians;
    std::vector<engine::Point> corners(n);
    for (size_t i = 0; i < n; ++i) {
        float angle = static_cast<float>(i) * step;
        corners[i] = engine::Point(std::cos(angle), std::sin(angle)) * (m_radius * values[i]);
    }
    const engine::Point centre(0.0f, 0.0f);
    for (size_t j = 0; j < n; ++j) {
        const engine::Point& a = corners[j];
        const engine::Point& b = corners[j + 1 == n ? 0 : j + 1];
        const engine::Point triangle[3] = {a, b, centre};
        engine::DrawPrimitives::drawSolidPoly(triangle, 3, m_fillColor);
        engine::DrawPrimitives::setLineWidth(1.0f);
        engine::DrawPrimitives::setDrawColor4F(m_lineColor.r, m_lineColor.g, m_lineColor.b, m_lineColor.a);
        engine::DrawPrimitives::drawLine(a, b);
        engine::DrawPrimitives::drawLine(a, centre);
    }
    if (m_showBound) {
        engine::DrawPrimitives::setLineWidth(1.0f);
        engine::DrawPrimitives::setDrawColor4F(m_lineColor.r, m_lineColor.g, m_lineColor.b, m_lineColor.a);
        engine::DrawPrimitives::drawCircle(centre, m_radius, 0.0f, static_cast<unsigned>(n), false);
    }
    engine::DrawPrimitives::setLineWidth(1.0f);
    engine::DrawPrimitives::setDrawColor4B(255, 255, 255, 255);
    engine::DrawPrimitives::setPointSize(1.0f);
}
