// A radar (spider) chart node: one axis per value, a filled polygon, its outline and spokes.
#pragma once

#include <vector>

#include "engine/Color.h"
#include "engine/Node.h"

// Drawn in its own coordinates around its origin: axis 0 points right, the axes go counter-
// clockwise, and corner i lies at radius x value i on axis i. Nothing is drawn below three values.
// The default colours have components above 1 (outside the drawing range); callers set theirs.
class RadarView : public engine::Node {
public:
    ENGINE_CREATE_FUNC(RadarView)
    RadarView();
    ~RadarView() override;

    // One value per axis; the owner fills the list directly before a redraw.
    std::vector<float> values;

    virtual float getRadius() const { return m_radius; }
    virtual void setRadius(float radius) { m_radius = radius; }
    virtual const engine::Color4F& getLineColor() const { return m_lineColor; }
    virtual void setLineColor(const engine::Color4F& color) { m_lineColor = color; }
    virtual const engine::Color4F& getFillColor() const { return m_fillColor; }
    virtual void setFillColor(const engine::Color4F& color) { m_fillColor = color; }
    virtual bool getShowBound() const { return m_showBound; }
    virtual void setShowBound(bool show) { m_showBound = show; }

    void draw() override;

private:
    float m_radius = 0.0f;
    engine::Color4F m_lineColor{255.0f, 128.0f, 0.0f, 128.0f};
    engine::Color4F m_fillColor{255.0f, 255.0f, 0.0f, 128.0f};
    bool m_showBound = false;
};
