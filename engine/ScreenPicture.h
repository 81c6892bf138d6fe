// A picture of the screen: a node tree drawn at the frame size through the view's design resolution.
#pragma once

#include <memory>

namespace engine {

class Canvas;
class GLView;
class Node;

class ScreenPicture {
public:
    // Visits root, drawing it into a new picture of the view's frame size, black beneath (world
    // points through the design resolution's scaling; nothing outside the part the design covers).
    // When the frame size is empty or too big root is still visited and there is no picture.
    static std::unique_ptr<Canvas> draw(Node& root, const GLView& view);
};

}  // namespace engine
