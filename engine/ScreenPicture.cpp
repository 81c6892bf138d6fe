/*
 * Draws a node tree by visiting it once while a Renderer set up on a new canvas exists, then gives
 * the canvas to the caller.
 */
#include "engine/ScreenPicture.h"

#include <cmath>

#include "engine/Canvas.h"
#include "engine/GLView.h"
#include "engine/Node.h"
#include "engine/Renderer.h"

namespace engine {

std::unique_ptr<Canvas> ScreenPicture::draw(Node& root, const GLView& view) {
    const Size& frame = view.getFrameSize();
    auto canvas = std::make_unique<Canvas>(static_cast<int>(std::lround(frame.width)),
                                           static_cast<int>(std::lround(frame.height)));
    if (!canvas->isValid()) {
        root.visit();
        return nullptr;
    }
    canvas->clear(Color4B(0, 0, 0, 255));
    {
        // The enclosing block destroys pass right after the visit, before the canvas it refers to
        // is handed over.
        Renderer pass(*canvas, Renderer::viewTransform(view), Renderer::viewBounds(view));
        root.visit();
    }
    return canvas;
}

}  // namespace engine
