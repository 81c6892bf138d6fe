/*
 * Draws nodes onto a canvas with Cairo, one Renderer object per drawing pass. The constructor
 * makes the pass current and the destructor reinstates the previous one, so passes nest and should
 * end in reverse order. During the visit pushNode() and popNode() keep a stack of frames, and the
 * drawing methods work in the coordinates, colour and opacity of the top frame. Their Cairo calls
 * sit between begin(), which sets clip and matrix, and end(), which undoes them.
 */
#include "engine/Renderer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>

#include "engine/Canvas.h"
#include "engine/GLView.h"
#include "engine/Node.h"
#include "engine/ScissorState.h"
#include "engine/TextMetrics.h"
#include "engine/TextRenderer.h"
#include "engine/Texture2D.h"

namespace engine {

Renderer* Renderer::s_current = nullptr;

namespace {

constexpr float kLabelPoints = 9.0f;     // the missing-art label's font size, in points
constexpr size_t kMaxLabels = 512;        // label pictures kept between pictures

cairo_matrix_t toCairo(const AffineTransform& t) {
    cairo_matrix_t m;
    cairo_matrix_init(&m, t.a, t.b, t.c, t.d, t.tx, t.ty);
    return m;
}

// Cairo refuses a matrix that cannot be inverted and puts the context in an error state that
// lasts, which would silence the rest of the pass. A node scaled to 0 on one axis is such a case.
bool isDrawable(const AffineTransform& t) {
    float det = t.a * t.d - t.b * t.c;
    return std::isfinite(det) && std::fabs(det) > 1e-9f && std::isfinite(t.tx) && std::isfinite(t.ty);
}

// The GL blend factors the game sets, as the compositing operator that gives the same look on
// premultiplied pixels: the two alpha blends are "over", additive ones add, a destination-colour
// source multiplies, a blend without destination replaces.
cairo_operator_t operatorFor(const BlendFunc& b) {
    // The order counts: a destination factor of kOne adds whatever the source factor is. Pairs
    // that match none of the tests are drawn as "over".
    if (b.dst == BlendFunc::kOne) return CAIRO_OPERATOR_ADD;
    if (b.src == BlendFunc::kDstColor) return CAIRO_OPERATOR_MULTIPLY;
    if (b.dst == BlendFunc::kZero && b.src == BlendFunc::kOne) return CAIRO_OPERATOR_SOURCE;
    return CAIRO_OPERATOR_OVER;
}

void setColor(cairo_t* cr, const Color4F& c) {
    cairo_set_source_rgba(cr, std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f),
                          std::clamp(c.a, 0.0f, 1.0f));
}

void polygonPath(cairo_t* cr, const Point* points, unsigned count) {
    // Reads points[0] without a test, so count must be at least 1; the callers ask for 3.
    cairo_move_to(cr, points[0].x, points[0].y);
    for (unsigned i = 1; i < count; ++i) cairo_line_to(cr, points[i].x, points[i].y);
    cairo_close_path(cr);
}

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// Label pictures of missing art, by name and pixel size; emptied when full.
cairo_surface_t* labelPicture(const std::string& name, float sizePx) {
    static std::unordered_map<std::string, SurfacePtr> cache;
    // The size is cut to a whole number, so 18.2 and 18.9 share the picture made for whichever
    // came first.
    std::string key = name + '\n' + std::to_string(static_cast<int>(sizePx));
    auto it = cache.find(key);
    if (it != cache.end()) return it->second.get();
    // This frees the cached surfaces, so a returned pointer should be used at once and not kept
    // across another call.
    if (cache.size() >= kMaxLabels) cache.clear();
    Size box = TextMetrics::measure(name, sizePx);
    SurfacePtr s(TextRenderer::render(name, "Arial", sizePx, 0.0f, box, static_cast<int>(std::ceil(box.width)),
                                      static_cast<int>(std::ceil(box.height)), TextAlignment::Left,
                                      VerticalTextAlignment::Top));
    return cache.emplace(key, std::move(s)).first->second.get();
}

std::string lastPathPart(const std::string& name) {
    size_t slash = name.find_last_of('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

}  // namespace

Renderer::Renderer(Canvas& canvas, const AffineTransform& worldToPixels, const Rect& bounds)
    : m_previous(s_current), m_canvas(canvas), m_base(worldToPixels) {
    Rect whole(0, 0, static_cast<float>(canvas.getWidth()), static_cast<float>(canvas.getHeight()));
    // Empty bounds stand for the whole canvas, in which case begin() can do without a clip.
    m_bounds = bounds.size.width > 0.0f && bounds.size.height > 0.0f ? bounds : whole;
    m_boundsAreCanvas = m_bounds == whole;
    if (canvas.isValid()) m_cr = cairo_create(canvas.surface());
    m_stack.reserve(32);
    // The root frame is neutral: white, opaque and cascading, so a first node keeps its own colour
    // and opacity.
    m_stack.push_back(Frame{m_base, Color3B::WHITE, 255, true, true});
    s_current = this;
}

Renderer::~Renderer() {
    if (m_cr) {
        cairo_destroy(m_cr);
        // Cairo may hold back drawing; the flush completes it before the pixels are read directly.
        cairo_surface_flush(m_canvas.surface());
    }
    if (s_current == this) s_current = m_previous;
}

AffineTransform Renderer::viewTransform(const GLView& view) {
    const Rect& port = view.getViewPortRect();
    float frameHeight = view.getFrameSize().height;
    // The world has y up and the canvas y down, hence the negative scale. With a frame 600 high, a
    // port at 0 and a scale of 2, world y 0 lands on row 600 and y 100 on row 400.
    return AffineTransform(view.getScaleX(), 0, 0, -view.getScaleY(), port.origin.x, frameHeight - port.origin.y);
}

Rect Renderer::viewBounds(const GLView& view) {
    const Rect& port = view.getViewPortRect();
    float frameHeight = view.getFrameSize().height;
    // The port's origin is its bottom edge, so the top row is found by also taking off its height.
    return Rect(port.origin.x, frameHeight - port.origin.y - port.size.height, port.size.width, port.size.height);
}

AffineTransform Renderer::imageTransform(float pixelHeight, float contentScale) {
    return AffineTransform(contentScale, 0, 0, -contentScale, 0, pixelHeight);
}

// --- the visit

void Renderer::pushNode(const Node* node) {
    // This reference points into the stack, which push_back may move, so the new frame is filled
    // completely before it is pushed.
    const Frame& parent = m_stack.back();
    Frame f;
    f.transform = parent.transform.concat(node->nodeToParentTransform());
    const Color3B& own = node->getColor();
    // The parent's flag decides whether its colour is mixed in. Channels multiply as fractions of
    // 255: 128 under 128 gives 64. Without the flag the node's own colour stands, and the tints of
    // its ancestors are dropped with it.
    if (parent.cascadeColor)
        f.color = Color3B(static_cast<uint8_t>(own.r * parent.color.r / 255), static_cast<uint8_t>(own.g * parent.color.g / 255),
                          static_cast<uint8_t>(own.b * parent.color.b / 255));
    else
        f.color = own;
    uint8_t opacity = node->getOpacity();
    f.opacity = parent.cascadeOpacity ? static_cast<uint8_t>(opacity * parent.opacity / 255) : opacity;
    f.cascadeColor = node->isCascadeColorEnabled();
    f.cascadeOpacity = node->isCascadeOpacityEnabled();
    m_stack.push_back(f);
}

void Renderer::popNode() {
    // The root frame stays, so m_stack.back() remains valid even after one pop too many.
    if (m_stack.size() > 1) m_stack.pop_back();
}

// --- drawing

bool Renderer::begin() {
    // On true the Cairo state has been saved and the caller must call end(); on false nothing was
    // changed and end() must not be called.
    if (!m_cr) return false;
    const AffineTransform& t = m_stack.back().transform;
    if (!isDrawable(t)) return false;
    Rect clip = m_bounds;
    bool clipped = !m_boundsAreCanvas;
    if (ScissorState::isEnabled()) {
        clipped = true;
        // The scissor is given in world points, so it is mapped by the pass's base transform and
        // not by the node's.
        Rect scissor = m_base.apply(ScissorState::getRect());
        float minX = std::max(clip.getMinX(), scissor.getMinX());
        float minY = std::max(clip.getMinY(), scissor.getMinY());
        float maxX = std::min(clip.getMaxX(), scissor.getMaxX());
        float maxY = std::min(clip.getMaxY(), scissor.getMaxY());
        if (maxX <= minX || maxY <= minY) return false;
        clip = Rect(minX, minY, maxX - minX, maxY - minY);
    }
    cairo_save(m_cr);
    // The clip is in canvas pixels, so it must be set while the matrix is still the identity,
    // before the node's transform goes in.
    if (clipped) {
        cairo_rectangle(m_cr, clip.origin.x, clip.origin.y, clip.size.width, clip.size.height);
        cairo_clip(m_cr);
    }
    cairo_matrix_t m = toCairo(t);
    cairo_set_matrix(m_cr, &m);
    ++m_draws;
    return true;
}

void Renderer::end() { cairo_restore(m_cr); }

void Renderer::fillRect(const Rect& rect, const Color4B& color, const BlendFunc& blend) {
    // begin() is tested last, so that an early return for an empty rectangle leaves no saved state
    // behind.
    if (rect.size.width <= 0.0f || rect.size.height <= 0.0f || !begin()) return;
    cairo_set_operator(m_cr, operatorFor(blend));
    setColor(m_cr, Color4F(color));
    cairo_rectangle(m_cr, rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
    cairo_fill(m_cr);
    end();
}

bool Renderer::drawTexture(const Texture2D* texture, const Rect& source, const Rect& dst, bool rotated, bool flipX,
                           bool flipY, const BlendFunc& blend, const std::vector<Point>* clip) {
    // False means that the texture has no pixels; a draw that is empty or clipped away still gives
    // true, so a caller can tell missing art from nothing to show.
    return paintTexture(texture, source, dst, rotated, flipX, flipY, blend, displayedColor(), clip);
}

void Renderer::drawText(const Texture2D* texture, const Rect& dst, const Color3B& color, const Rect& box) {
    if (!texture) return;
    const Color3B& shown = displayedColor();
    Color3B tint(static_cast<uint8_t>(color.r * shown.r / 255), static_cast<uint8_t>(color.g * shown.g / 255),
                 static_cast<uint8_t>(color.b * shown.b / 255));
    // Text that sticks out of box is cut off by this polygon, which lies in node coordinates like
    // dst.
    std::vector<Point> cut = {box.origin, Point(box.getMaxX(), box.getMinY()), Point(box.getMaxX(), box.getMaxY()),
                              Point(box.getMinX(), box.getMaxY())};
    paintTexture(texture, Rect(Point::ZERO, texture->getContentSize()), dst, false, false, false,
                 BlendFunc::alphaPremultiplied(), tint, &cut);
}

bool Renderer::paintTexture(const Texture2D* texture, const Rect& source, const Rect& dst, bool rotated, bool flipX,
                            bool flipY, const BlendFunc& blend, const Color3B& tint, const std::vector<Point>* clip) {
    cairo_surface_t* pixels = texture ? texture->surface() : nullptr;
    if (!pixels) return false;
    if (dst.size.width <= 0.0f || dst.size.height <= 0.0f || source.size.width <= 0.0f ||
        source.size.height <= 0.0f)
        return true;
    uint8_t opacity = displayedOpacity();
    if (opacity == 0 && operatorFor(blend) != CAIRO_OPERATOR_SOURCE) return true;

    // The rectangle in the texture's pixels (a rotated frame is stored with its sides swapped).
    double p = texture->pixelsPerPoint();
    double rx = source.origin.x * p, ry = source.origin.y * p;
    // A rotated frame of 100 by 40 points takes up 40 by 100 in the texture, or 80 by 200 pixels
    // at two pixels per point.
    double rw = (rotated ? source.size.height : source.size.width) * p;
    double rh = (rotated ? source.size.width : source.size.height) * p;
    int sw = cairo_image_surface_get_width(pixels), sh = cairo_image_surface_get_height(pixels);
    // Rounds outwards to whole pixels and stays inside the surface. With rx 10.5 and rw 20 the
    // sub-image runs from 10 to 31, and the lost half pixel comes back in corner() as rx - ix.
    int ix = std::clamp(static_cast<int>(std::floor(rx)), 0, sw);
    int iy = std::clamp(static_cast<int>(std::floor(ry)), 0, sh);
    int iw = std::clamp(static_cast<int>(std::ceil(rx + rw)), 0, sw) - ix;
    int ih = std::clamp(static_cast<int>(std::ceil(ry + rh)), 0, sh) - iy;
    if (iw <= 0 || ih <= 0) return true;

    // Where the corners of dst (u right, w up, in 0..1) fall in the sub-image.
    auto corner = [&](double u, double w, double& px, double& py) {
        if (flipX) u = 1.0 - u;
        if (flipY) w = 1.0 - w;
        if (rotated) {
            // In a rotated frame the picture's up direction runs right in the texture and its
            // right direction runs down.
            px = rx + w * rw - ix;
            py = ry + u * rh - iy;
        } else {
            px = rx + u * rw - ix;
            py = ry + (1.0 - w) * rh - iy;
        }
    };
    double x00, y00, x10, y10, x01, y01;
    // Three corners are enough to fix an affine map; the fourth follows from them.
    corner(0, 0, x00, y00);
    corner(1, 0, x10, y10);
    corner(0, 1, x01, y01);
    double dw = dst.size.width, dh = dst.size.height;
    cairo_matrix_t pm;
    // A Cairo pattern matrix maps drawing coordinates to pattern pixels, the reverse of placing an
    // image. For 100 by 100 pixels shown in a 50 by 50 rectangle at the origin, xx is 2, yy is -2
    // and y0 is 100, so the top edge, y 50, reads row 0.
    pm.xx = (x10 - x00) / dw;
    pm.xy = (x01 - x00) / dh;
    pm.yx = (y10 - y00) / dw;
    pm.yy = (y01 - y00) / dh;
    pm.x0 = x00 - pm.xx * dst.origin.x - pm.xy * dst.origin.y;
    pm.y0 = y00 - pm.yx * dst.origin.x - pm.yy * dst.origin.y;

    if (!begin()) return true;
    bool alphaOnly = texture->isAlphaOnly();
    bool white = tint == Color3B::WHITE;
    // An alpha-only texture gets its colour from the source set below, and white changes nothing,
    // so neither needs a tinted copy.
    cairo_surface_t* shown = (alphaOnly || white) ? pixels : texture->tintedSurface(tint);
    if (!shown) shown = pixels;
    // Cutting out the sub-image keeps filtering from mixing in neighbouring pictures of the same
    // texture; the pad mode repeats its own edge pixels instead.
    cairo_surface_t* part = cairo_surface_create_for_rectangle(shown, ix, iy, iw, ih);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(part);
    cairo_pattern_set_matrix(pattern, &pm);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(pattern, texture->isAliased() ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    cairo_set_operator(m_cr, operatorFor(blend));
    if (clip && clip->size() >= 3) {
        polygonPath(m_cr, clip->data(), static_cast<unsigned>(clip->size()));
        cairo_clip(m_cr);
    }
    // Painting covers the whole clip, and padding would smear the edge pixels over it, so dst is
    // added to the clip. Successive clips intersect, which keeps the polygon in force.
    cairo_rectangle(m_cr, dst.origin.x, dst.origin.y, dw, dh);
    cairo_clip(m_cr);
    if (alphaOnly) {
        cairo_set_source_rgba(m_cr, tint.r / 255.0, tint.g / 255.0, tint.b / 255.0, opacity / 255.0);
        cairo_mask(m_cr, pattern);
    } else {
        cairo_set_source(m_cr, pattern);
        if (opacity == 255)
            cairo_paint(m_cr);
        else
            cairo_paint_with_alpha(m_cr, opacity / 255.0);
    }
    // The pattern holds its own reference to the sub-surface, and these two calls give up the
    // references created here.
    cairo_pattern_destroy(pattern);
    cairo_surface_destroy(part);
    end();
    return true;
}

Rect Renderer::framePart(const Rect& frame, bool rotated, const Rect& part) {
    // The part is given in the upright picture, measured from its top left. In a rotated frame its
    // distance from the bottom becomes the x offset and its x becomes the y offset: for a 100 by
    // 40 frame at the origin, part (0, 30, 25, 10) gives (0, 0, 25, 10).
    if (!rotated) return Rect(frame.origin.x + part.origin.x, frame.origin.y + part.origin.y, part.size.width,
                              part.size.height);
    return Rect(frame.origin.x + (frame.size.height - part.origin.y - part.size.height), frame.origin.y + part.origin.x,
                part.size.width, part.size.height);
}

void Renderer::drawMissing(const Rect& dst, const std::string& name) {
    if (dst.size.width <= 0.0f || dst.size.height <= 0.0f) return;
    uint8_t opacity = displayedOpacity();
    if (opacity == 0 || !begin()) return;
    const Color3B& tint = displayedColor();
    double a = opacity / 255.0;
    auto tinted = [&](double r, double g, double b, double alpha) {
        cairo_set_source_rgba(m_cr, r * tint.r / 255.0, g * tint.g / 255.0, b * tint.b / 255.0, alpha * a);
    };
    cairo_rectangle(m_cr, dst.origin.x, dst.origin.y, dst.size.width, dst.size.height);
    tinted(0.55, 0.57, 0.66, 0.30);
    // The path is preserved here and by the clip because the outline strokes it as well.
    cairo_fill_preserve(m_cr);
    // A one-pixel line inside the edge: twice that wide, cut to the rectangle.
    cairo_clip_preserve(m_cr);
    cairo_save(m_cr);
    // Cairo stores path points already transformed, so the rectangle stays put and just the line
    // width is now measured in pixels.
    cairo_identity_matrix(m_cr);
    cairo_set_line_width(m_cr, 2.0);
    tinted(0.85, 0.86, 0.92, 0.85);
    cairo_stroke(m_cr);
    // Brings back the node's matrix but keeps the clip, which was set before the save and also
    // cuts the label.
    cairo_restore(m_cr);

    // The label, upright at the rectangle's top-left corner in canvas pixels whatever the node's
    // scale, at the pass's own size of points, cut to the rectangle.
    std::string label = lastPathPart(name);
    const AffineTransform& t = m_stack.back().transform;
    Rect box = t.apply(dst);
    // The root of the determinant is the pass's average scale: at a scale of 2 the label is 18
    // pixels high. Labels below 4 pixels, or taller than the box, are left out.
    float sizePx = kLabelPoints * std::sqrt(std::fabs(m_base.a * m_base.d - m_base.b * m_base.c));
    if (!label.empty() && sizePx >= 4.0f && box.size.height >= sizePx) {
        if (cairo_surface_t* text = labelPicture(label, sizePx)) {
            cairo_identity_matrix(m_cr);
            tinted(1.0, 1.0, 1.0, 0.9);
            // Whole-pixel positions keep the cached glyphs from being blurred by resampling.
            cairo_mask_surface(m_cr, text, std::floor(box.origin.x) + 2.0, std::floor(box.origin.y) + 1.0);
        }
    }
    end();
}

void Renderer::drawMissingArtOf(const Node& node, bool labelled) {
    std::string name;
    // A layout selector, when there is one, takes precedence over the layout name; with neither
    // the label stays empty and is not drawn.
    if (labelled) name = !node.getLayoutSelector().empty() ? node.getLayoutSelector() : node.getLayoutName();
    drawMissing(Rect(Point::ZERO, node.getContentSize()), name);
}

void Renderer::strokePolyline(const Point* points, unsigned count, bool closed, const Color4F& color, float widthPx) {
    if (!points || count < 2 || !begin()) return;
    // The points must be added before the matrix is reset, so that they are placed by the node's
    // transform while the pen is not stretched by it.
    cairo_move_to(m_cr, points[0].x, points[0].y);
    for (unsigned i = 1; i < count; ++i) cairo_line_to(m_cr, points[i].x, points[i].y);
    if (closed) cairo_close_path(m_cr);
    cairo_identity_matrix(m_cr);  // GL line widths are pixels
    cairo_set_line_width(m_cr, std::max(widthPx, 0.5f));
    setColor(m_cr, color);
    cairo_stroke(m_cr);
    end();
}

void Renderer::fillPolygon(const Point* points, unsigned count, const Color4F& color,
                           const std::vector<Point>* clip) {
    if (!points || count < 3 || !begin()) return;
    // cairo_clip uses up the current path, so the clip polygon has to be finished before the
    // filled one is begun.
    if (clip && clip->size() >= 3) {
        polygonPath(m_cr, clip->data(), static_cast<unsigned>(clip->size()));
        cairo_clip(m_cr);
    }
    polygonPath(m_cr, points, count);
    setColor(m_cr, color);
    cairo_fill(m_cr);
    end();
}

void Renderer::drawPoints(const Point* points, unsigned count, const Color4F& color, float sizePx) {
    if (!points || count == 0 || !begin()) return;
    const AffineTransform& t = m_stack.back().transform;
    cairo_identity_matrix(m_cr);  // GL point sizes are pixels
    double half = std::max(sizePx, 1.0f) * 0.5;
    for (unsigned i = 0; i < count; ++i) {
        // With the matrix already reset, the points are transformed by hand; the squares stay
        // upright and keep their pixel size whatever the node's scale or rotation.
        Point p = t.apply(points[i]);
        cairo_rectangle(m_cr, p.x - half, p.y - half, half * 2.0, half * 2.0);
    }
    setColor(m_cr, color);
    // One fill for the whole batch, so translucent squares that overlap do not add up to a denser
    // colour.
    cairo_fill(m_cr);
    end();
}

void Renderer::fillCircle(const Point& center, float radius, const Color4F& color, const BlendFunc& blend) {
    if (radius <= 0.0f || !begin()) return;
    cairo_set_operator(m_cr, operatorFor(blend));
    // The radius is in node units under the node's matrix, so an uneven scale draws an ellipse.
    cairo_arc(m_cr, center.x, center.y, radius, 0.0, 2.0 * M_PI);
    setColor(m_cr, color);
    cairo_fill(m_cr);
    end();
}

}  // namespace engine
