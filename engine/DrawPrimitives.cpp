#include "engine/DrawPrimitives.h"

#include <deque>

#include "engine/Log.h"
#include "platform/GLState.h"

namespace engine {

namespace {

struct State {
    Color4F color{1.0f, 1.0f, 1.0f, 1.0f};
    float lineWidth = 1.0f;
    float pointSize = 1.0f;
    std::deque<DrawCommand> commands;
    unsigned long total = 0;
};

State& state() {
    static State s;
    return s;
}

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

std::vector<Point> listOf(const Point* points, unsigned count) {
    return points ? std::vector<Point>(points, points + count) : std::vector<Point>();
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

void DrawPrimitives::drawPoint(const Point& p) { record(DrawCommand::Kind::Point).points.push_back(p); }

void DrawPrimitives::drawPoints(const Point* points, unsigned count) {
    record(DrawCommand::Kind::Points).points = listOf(points, count);
}

void DrawPrimitives::drawLine(const Point& from, const Point& to) {
    record(DrawCommand::Kind::Line).points = {from, to};
}

void DrawPrimitives::drawRect(const Point& origin, const Point& destination) {
    record(DrawCommand::Kind::Rect).points = {origin, destination};
}

void DrawPrimitives::drawSolidRect(const Point& origin, const Point& destination, const Color4F& fill) {
    DrawCommand& c = record(DrawCommand::Kind::SolidRect);
    c.points = {origin, destination};
    c.color = fill;
}

void DrawPrimitives::drawPoly(const Point* points, unsigned count, bool closePolygon) {
    DrawCommand& c = record(DrawCommand::Kind::Poly);
    c.points = listOf(points, count);
    c.closed = closePolygon;
}

void DrawPrimitives::drawSolidPoly(const Point* points, unsigned count, const Color4F& fill) {
    DrawCommand& c = record(DrawCommand::Kind::SolidPoly);
    c.points = listOf(points, count);
    c.color = fill;
    c.closed = true;
}

void DrawPrimitives::drawCircle(const Point& center, float radius, float angle, unsigned segments,
                                bool drawLineToCenter) {
    DrawCommand& c = record(DrawCommand::Kind::Circle);
    c.points = {center};
    c.radius = radius;
    c.angle = angle;
    c.segments = segments;
    c.lineToCenter = drawLineToCenter;
}

// One counter for surface restores: GLState counts the call and comes back to restoreDefaults().
void DrawPrimitives::reinit() { platform::GLState::reinitDrawingPrimitives(); }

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

void DrawPrimitives::clearCommands() {
    state().commands.clear();
    state().total = 0;
}

void DrawPrimitives::reset() {
    restoreDefaults();
    clearCommands();
}

}  // namespace engine
