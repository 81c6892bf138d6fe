// The drawing pass: while one is in force, the nodes a visit reaches draw themselves into its canvas.
#pragma once

#include <string>
#include <vector>

#include "engine/AffineTransform.h"
#include "engine/BlendFunc.h"
#include "engine/Color.h"
#include "engine/Geometry.h"

typedef struct _cairo cairo_t;

namespace engine {

class Canvas;
class GLView;
class Node;
class Texture2D;

// Node::visit() tells the pass each node it enters and leaves, so the pass keeps the engine's draw
// order, the transform (position, anchor, scale, rotation and skew of every ancestor, as one affine
// transform) and the displayed colour and opacity: a node's own, multiplied by its parent's
// displayed ones when the parent cascades them (Node::setCascadeColorEnabled and
// setCascadeOpacityEnabled). A node's draw() then calls the drawing operations below in its own
// space. Every operation is clipped to the pass's bounds and to the scissor rectangle in force
// (ScissorState, world points). Without a pass, draw() costs one pointer test.
//
// Passes nest (a render texture's pass inside a picture of the screen): the constructor makes the
// new pass the current one, the destructor puts back the one before. Main thread only.
class Renderer {
public:
    static Renderer* current() { return s_current; }

    // A pass into the canvas: worldToPixels maps world points onto it (y down); drawing is clipped
    // to bounds (pixels; an empty rectangle: the whole canvas).
    Renderer(Canvas& canvas, const AffineTransform& worldToPixels, const Rect& bounds = Rect());
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // World points to the frame's pixels through the view's design resolution (show-all borders and
    // all), and the part of the frame the design covers.
    static AffineTransform viewTransform(const GLView& view);
    static Rect viewBounds(const GLView& view);
    // World points to the pixels of an off-screen image of the given pixel height.
    static AffineTransform imageTransform(float pixelHeight, float contentScale);

    // --- the visit
    void pushNode(const Node* node);
    void popNode();
    const Color3B& displayedColor() const { return m_stack.back().color; }
    uint8_t displayedOpacity() const { return m_stack.back().opacity; }
    // Node space to canvas pixels for the node being drawn.
    const AffineTransform& currentTransform() const { return m_stack.back().transform; }

    // --- drawing, in the current node's space
    // A rectangle in one colour (straight alpha).
    void fillRect(const Rect& rect, const Color4B& color, const BlendFunc& blend);
    // A rectangle of the texture (points, y down from its top left; rotated: stored turned a quarter
    // as sprite sheets do) stretched onto dst, tinted and faded by the displayed colour and
    // opacity. clip, when given, is a polygon in node space that bounds the drawing. False (and
    // nothing drawn) when the texture has no pixels.
    bool drawTexture(const Texture2D* texture, const Rect& source, const Rect& dst, bool rotated, bool flipX,
                     bool flipY, const BlendFunc& blend, const std::vector<Point>* clip = nullptr);
    // A whole text texture onto dst in a text colour (times the displayed colour), cut to box.
    void drawText(const Texture2D* texture, const Rect& dst, const Color3B& color, const Rect& box);
    // Stand-in for art that is missing: the rectangle filled faintly, outlined, and labelled with the
    // name (its last path part), tinted and faded like a texture would be.
    void drawMissing(const Rect& dst, const std::string& name);
    // The same for a widget that has a size but no picture at all (a button or sprite of a layout
    // made without art): its content, labelled with its handler or member name from the layout.
    void drawMissingArtOf(const Node& node, bool labelled = true);
    // A part of a frame's rectangle (x, y from its top left in the frame's unturned points) as the
    // source rectangle to draw it with: a turned frame is stored a quarter turned, its bottom edge
    // at the stored left.
    static Rect framePart(const Rect& frame, bool rotated, const Rect& part);
    // Immediate primitives (DrawPrimitives): widths and sizes in canvas pixels, own colours.
    void strokePolyline(const Point* points, unsigned count, bool closed, const Color4F& color, float widthPx);
    void fillPolygon(const Point* points, unsigned count, const Color4F& color,
                     const std::vector<Point>* clip = nullptr);
    void drawPoints(const Point* points, unsigned count, const Color4F& color, float sizePx);
    // A disc (particles), in the given blend.
    void fillCircle(const Point& center, float radius, const Color4F& color, const BlendFunc& blend);

    // Drawing operations that reached the canvas in this pass.
    unsigned long drawCount() const { return m_draws; }

private:
    struct Frame {
        AffineTransform transform;
        Color3B color;
        uint8_t opacity;
        bool cascadeColor;
        bool cascadeOpacity;
    };
    // Saves the context, clips to the bounds and the scissor, sets the node's matrix; false (nothing
    // saved) when nothing can show (an empty scissor, a flat transform).
    bool begin();
    void end();
    bool paintTexture(const Texture2D* texture, const Rect& source, const Rect& dst, bool rotated, bool flipX,
                      bool flipY, const BlendFunc& blend, const Color3B& tint, const std::vector<Point>* clip);

    static Renderer* s_current;
    Renderer* m_previous;
    Canvas& m_canvas;
    cairo_t* m_cr = nullptr;
    AffineTransform m_base;
    Rect m_bounds;
    bool m_boundsAreCanvas = true;
    std::vector<Frame> m_stack;
    unsigned long m_draws = 0;
};

}  // namespace engine
