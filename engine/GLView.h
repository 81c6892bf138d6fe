// The view: the frame size of the surface and the design resolution mapped onto it.
#pragma once

#include "engine/Geometry.h"

namespace engine {

enum class ResolutionPolicy {
    ExactFit,     // both axes stretched to the frame
    NoBorder,     // the larger scale: fills the frame, crops one axis
    ShowAll,      // the smaller scale: all of the design shows, with borders
    FixedHeight,  // height kept, width follows the frame
    FixedWidth,   // width kept, height follows the frame
    Unknown,      // no design resolution: design = frame, scale 1
};

// Frame size in pixels; the design resolution in points is what the game lays out in (the win size).
class GLView {
public:
    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return m_frameSize; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // The design size as laid out (fixed-width and fixed-height policies adjust one axis).
    const Size& getDesignResolutionSize() const { return m_designSize; }
    ResolutionPolicy getResolutionPolicy() const { return m_policy; }
    // Pixels per design point.
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    Size getVisibleSize() const;
    Point getVisibleOrigin() const;
    // The part of the frame the design covers, in pixels.
    const Rect& getViewPortRect() const { return m_viewPort; }
    // Frame pixels (origin top left, y down) to world points and back.
    Point convertToWorld(const Point& viewPoint) const;
    Point convertToView(const Point& worldPoint) const;
    // The scissor rectangle in world design points (recorded by ScissorState).
    void setScissorInPoints(float x, float y, float width, float height);
    bool isScissorEnabled() const;
    Rect getScissorRect() const;
    void reset();

private:
    void update();

    Size m_frameSize;
    Size m_requestedDesign;
    Size m_designSize;
    ResolutionPolicy m_policy = ResolutionPolicy::Unknown;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    Rect m_viewPort;
};

}  // namespace engine
