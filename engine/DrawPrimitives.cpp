/*
 * Each draw call takes the same path: record() appends a command stamped with the current colour,
 * line width and point size, the caller fills in its geometry, and paint() sends it to the
 * renderer pass in force. Recording comes first and does not depend on a pass, so a call made
 * outside one is kept though nothing is drawn. The setters only change the shared state and so
 * affect later calls, never commands already stored.
 */
#include "engine/DrawPrimitives.h"

#include <cmath>
#include <deque>

#include "engine/Log.h"
#include "engine/Renderer.h"
#include "platform/GLState.h"

namespace engine {

namespace {

// The initial values here are repeated in restoreDefaults(), so a change to one set must be made
// in the other as well.
struct State {
    Color4F color{1.0f, 1.0f, 1.0f, 1.0f};
    float lineWidth = 1.0f;
    float pointSize = 1.0f;
    std::deque<DrawCommand> commands;
    unsigned long total = 0;
};

// Built on the first call, so drawing code that runs during static initialisation still finds a
// constructed state.
State& state() {
    static State s;
    return s;
}

// The reference points into the deque and stays good until that command is dropped or cleared.
// Once 4096 commands are held, the next call drops the oldest: after 4097 calls the size is 4096
// and the total 4097.
DrawCommand& record(DrawCommand::Kind kind) {
    State& s = state();
    if (s.commands.size() >= DrawPrimitives::kMaxCommands) s.commands.pop_front();
    s.commands.emplace_back();
    ++s.total;
    DrawCommand& c = s.commands.back();
    c.kind = kind;
    c.color = s.color;
    c.lineWidth = s.lineWidth;
    c.pointSize = s.pointSize;
    return c;
}

// A null pointer gives an empty list whatever the count; paint() then draws nothing, yet the
// command stays in the record.
std::vector<Point> listOf(const Point* points, unsigned count) {
    return points ? std::vector<Point>(points, points + count) : std::vector<Point>();
}

// Draws a recorded call into the drawing pass in force, in the drawing node's space.
void paint(const DrawCommand& c) {
    Renderer* pass = Renderer::current();
    if (!pass || c.points.empty()) return;
    const std::vector<Point>& p = c.points;
    unsigned n = static_cast<unsigned>(p.size());
    switch (c.kind) {
        case DrawCommand::Kind::Point:
        case DrawCommand::Kind::Points: pass->drawPoints(p.data(), n, c.color, c.pointSize); break;
        case DrawCommand::Kind::Line: pass->strokePolyline(p.data(), n, false, c.color, c.lineWidth); break;
        case DrawCommand::Kind::Rect:
        case DrawCommand::Kind::SolidRect: {
            // Two opposite corners become four in outline order: (0,0) and (10,5) give (0,0),
            // (10,0), (10,5), (0,5). Reading p[1] relies on the rectangle calls storing exactly
            // two points.
            const Point corners[4] = {p[0], Point(p[1].x, p[0].y), p[1], Point(p[0].x, p[1].y)};
            if (c.kind == DrawCommand::Kind::Rect)
                pass->strokePolyline(corners, 4, true, c.color, c.lineWidth);
            else
                pass->fillPolygon(corners, 4, c.color);
            break;
        }
        case DrawCommand::Kind::Poly: pass->strokePolyline(p.data(), n, c.closed, c.color, c.lineWidth); break;
        case DrawCommand::Kind::SolidPoly: pass->fillPolygon(p.data(), n, c.color); break;
        case DrawCommand::Kind::Circle: {
            // No segments would mean a division by zero below.
            if (c.segments == 0) break;
            std::vector<Point> ring;
            ring.reserve(c.segments + 2);
            // The bound is inclusive, so the last point repeats the first and the ring closes
            // itself, which is why the polyline is passed as open. Four segments, angle 0 and
            // radius 10 around (0,0) give about (10,0), (0,10), (-10,0), (0,-10), (10,0).
            for (unsigned i = 0; i <= c.segments; ++i) {
                float a = c.angle + 2.0f * 3.14159265358979f * static_cast<float>(i) / static_cast<float>(c.segments);
                ring.push_back(Point(p[0].x + c.radius * std::cos(a), p[0].y + c.radius * std::sin(a)));
            }
            // Drawn on from the closing point, this adds one radius at the start angle.
            if (c.lineToCenter) ring.push_back(p[0]);
            pass->strokePolyline(ring.data(), static_cast<unsigned>(ring.size()), false, c.color, c.lineWidth);
            break;
        }
    }
}

}  // namespace

const char* DrawCommand::kindName(Kind kind) {
    switch (kind) {
        case Kind::Point: return "point";
        case Kind::Points: return "points";
        case Kind::Line: return "line";
        case Kind::Rect: return "rect";
        case Kind::SolidRect: return "solidRect";
        case Kind::Poly: return "poly";
        case Kind::SolidPoly: return "solidPoly";
        case Kind::Circle: return "circle";
    }
    return "?";
}

void DrawPrimitives::setDrawColor4B(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    state().color = Color4F(Color4B(r, g, b, a));
}

void DrawPrimitives::setDrawColor4F(float r, float g, float b, float a) { state().color = Color4F(r, g, b, a); }

Color4F DrawPrimitives::getDrawColor() { return state().color; }

void DrawPrimitives::setLineWidth(float width) { state().lineWidth = width; }

float DrawPrimitives::getLineWidth() { return state().lineWidth; }

void DrawPrimitives::setPointSize(float size) { state().pointSize = size; }

float DrawPrimitives::getPointSize() { return state().pointSize; }

void DrawPrimitives::drawPoint(const Point& p) {
    DrawCommand& c = record(DrawCommand::Kind::Point);
    c.points.push_back(p);
    paint(c);
}

void DrawPrimitives::drawPoints(const Point* points, unsigned count) {
    DrawCommand& c = record(DrawCommand::Kind::Points);
    c.points = listOf(points, count);
    paint(c);
}

void DrawPrimitives::drawLine(const Point& from, const Point& to) {
    DrawCommand& c = record(DrawCommand::Kind::Line);
    c.points = {from, to};
    paint(c);
}

void DrawPrimitives::drawRect(const Point& origin, const Point& destination) {
    DrawCommand& c = record(DrawCommand::Kind::Rect);
    c.points = {origin, destination};
    paint(c);
}

void DrawPrimitives::drawSolidRect(const Point& origin, const Point& destination, const Color4F& fill) {
    DrawCommand& c = record(DrawCommand::Kind::SolidRect);
    c.points = {origin, destination};
    // Replaces the colour that record() copied in, before painting; the shared draw colour is left
    // alone.
    c.color = fill;
    paint(c);
}

void DrawPrimitives::drawPoly(const Point* points, unsigned count, bool closePolygon) {
    DrawCommand& c = record(DrawCommand::Kind::Poly);
    c.points = listOf(points, count);
    c.closed = closePolygon;
    paint(c);
}

void DrawPrimitives::drawSolidPoly(const Point* points, unsigned count, const Color4F& fill) {
    DrawCommand& c = record(DrawCommand::Kind::SolidPoly);
    c.points = listOf(points, count);
    c.color = fill;
    c.closed = true;
    paint(c);
}

void DrawPrimitives::drawCircle(const Point& center, float radius, float angle, unsigned segments,
                                bool drawLineToCenter) {
    DrawCommand& c = record(DrawCommand::Kind::Circle);
    c.points = {center};
    c.radius = radius;
    c.angle = angle;
    c.segments = segments;
    c.lineToCenter = drawLineToCenter;
    paint(c);
}

// One counter for surface restores: GLState counts the call and comes back to restoreDefaults().
void DrawPrimitives::reinit() { platform::GLState::reinitDrawingPrimitives(); }

// The recorded commands and the total survive this. It must not call reinit(), which comes back
// here through GLState.
void DrawPrimitives::restoreDefaults() {
    State& s = state();
    s.color = Color4F(1.0f, 1.0f, 1.0f, 1.0f);
    s.lineWidth = 1.0f;
    s.pointSize = 1.0f;
}

std::vector<DrawCommand> DrawPrimitives::commands() {
    return std::vector<DrawCommand>(state().commands.begin(), state().commands.end());
}

size_t DrawPrimitives::commandCount() { return state().commands.size(); }

unsigned long DrawPrimitives::totalCommands() { return state().total; }

// A circle at (0,0) of radius 5 and 8 segments with a centre line, in the default state, reads:
// circle(0,0 r=5 a=0 n=8 centre) w=1 s=1 c=1,1,1,1.
std::string DrawPrimitives::transcript() {
    std::string out;
    for (const DrawCommand& c : state().commands) {
        if (!out.empty()) out += " | ";
        out += DrawCommand::kindName(c.kind);
        out += '(';
        for (size_t i = 0; i < c.points.size(); ++i) {
            if (i) out += '-';
            out += formatString("%g,%g", c.points[i].x, c.points[i].y);
        }
        if (c.kind == DrawCommand::Kind::Circle)
            out += formatString(" r=%g a=%g n=%u%s", c.radius, c.angle, c.segments, c.lineToCenter ? " centre" : "");
        if (c.kind == DrawCommand::Kind::Poly && c.closed) out += " closed";
        out += formatString(") w=%g s=%g c=%g,%g,%g,%g", c.lineWidth, c.pointSize, c.color.r, c.color.g, c.color.b,
                            c.color.a);
    }
    return out;
}

// The total restarts too, so it counts calls since the last clear, not since the program began.
void DrawPrimitives::clearCommands() {
    state().commands.clear();
    state().total = 0;
}

void DrawPrimitives::reset() {
    restoreDefaults();
    clearCommands();
}

}  // namespace engine
