// Immediate drawing of lines, polygons, circles and points: recorded with their colour and widths,
// and drawn into the drawing pass in force (engine/Renderer.h) in the drawing node's space.
#pragma once

#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"

namespace engine {

// One recorded drawing call. Points are as the caller gave them (the drawing node's own space).
struct DrawCommand {
    enum class Kind { Point, Points, Line, Rect, SolidRect, Poly, SolidPoly, Circle };

    Kind kind = Kind::Point;
    std::vector<Point> points;
    Color4F color;          // the draw colour in force (a solid shape's own fill colour)
    float lineWidth = 1.0f;
    float pointSize = 1.0f;
    bool closed = false;    // Poly: last point joined to the first
    float radius = 0.0f;    // Circle: centre in points[0]
    float angle = 0.0f;     // Circle: start angle, radians
    unsigned segments = 0;  // Circle
    bool lineToCenter = false;

    static const char* kindName(Kind kind);
};

// The drawing state (colour, line width, point size) and the calls made with it, process-wide like
// the GL state it stands for. The last kMaxCommands calls are kept; totalCommands() counts all.
// The state goes back to its defaults (white, width 1, size 1) when the surface is restored:
// platform::GLState::reinitDrawingPrimitives() counts that and calls restoreDefaults().
// Main thread only.
class DrawPrimitives {
public:
    static constexpr size_t kMaxCommands = 4096;

    static void setDrawColor4B(uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    static void setDrawColor4F(float r, float g, float b, float a);
    static Color4F getDrawColor();
    static void setLineWidth(float width);
    static float getLineWidth();
    static void setPointSize(float size);
    static float getPointSize();

    static void drawPoint(const Point& p);
    static void drawPoints(const Point* points, unsigned count);
    static void drawLine(const Point& from, const Point& to);
    // Outline of the rectangle between two opposite corners.
    static void drawRect(const Point& origin, const Point& destination);
    static void drawSolidRect(const Point& origin, const Point& destination, const Color4F& fill);
    static void drawPoly(const Point* points, unsigned count, bool closePolygon);
    static void drawSolidPoly(const Point* points, unsigned count, const Color4F& fill);
    // A circle as a polygon of `segments` sides from `angle`, optionally with a line to the centre.
    static void drawCircle(const Point& center, float radius, float angle, unsigned segments, bool drawLineToCenter);

    // The surface-restore path: counted by platform::GLState, which resets the state here.
    static void reinit();
    static void restoreDefaults();

    static std::vector<DrawCommand> commands();
    static size_t commandCount();
    static unsigned long totalCommands();
    // "line(0,0-10,0) w=1 c=1,1,1,1 | ...": one entry per recorded call, for transcript tests.
    static std::string transcript();
    static void clearCommands();
    // Defaults and no commands (between tests).
    static void reset();
};

}  // namespace engine
