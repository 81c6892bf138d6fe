// A scene: the root of what the director runs, the size of the window.
#pragma once

#include "engine/Node.h"

namespace engine {

// Starts with the window size and ignores its anchor for its position.
class Scene : public Node {
public:
    ENGINE_CREATE_FUNC(Scene)
    Scene();
    bool init() override;
};

}  // namespace engine
