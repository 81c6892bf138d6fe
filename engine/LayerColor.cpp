/*
 * Creates and draws a layer of one flat colour. Every init path ends in the initWithColor that
 * takes a size; the shorter forms supply the window size or transparent black.
 */
#include "engine/LayerColor.h"

#include "engine/Director.h"
#include "engine/DrawRecorder.h"
#include "engine/Log.h"
#include "engine/Renderer.h"

namespace engine {

LayerColor* LayerColor::create(const Color4B& color) {
    LayerColor* l = new LayerColor();
    return autoreleasedIfInit(l, l->initWithColor(color));
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    LayerColor* l = new LayerColor();
    return autoreleasedIfInit(l, l->initWithColor(color, width, height));
}

// Transparent black by default.
bool LayerColor::init() { return initWithColor(Color4B(0, 0, 0, 0)); }

bool LayerColor::initWithColor(const Color4B& color) {
    Size win = Director::getInstance()->getWinSize();
    return initWithColor(color, win.width, win.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // Qualified on purpose: the virtual init() would come back here and recurse without end. It
    // also sets the window size, so setContentSize has to follow it.
    if (!Layer::init()) return false;
    // The colour is split over two fields: (255, 0, 0, 128) gives red in m_color and 128 in
    // m_opacity.
    m_color = Color3B(color.r, color.g, color.b);
    m_opacity = color.a;
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::draw() {
    // Recording uses the layer's own colour and opacity, the fill below the pass's displayed ones,
    // and it happens even when no pass is current.
    if (DrawRecorder::isEnabled())
        DrawRecorder::record(formatString("LayerColor %d,%d,%d,%d %gx%g", m_color.r, m_color.g, m_color.b, m_opacity,
                                          m_contentSize.width, m_contentSize.height));
    if (Renderer* pass = Renderer::current())
        pass->fillRect(Rect(Point::ZERO, m_contentSize), Color4B(pass->displayedColor(), pass->displayedOpacity()),
                       m_blendFunc);
}

}  // namespace engine
