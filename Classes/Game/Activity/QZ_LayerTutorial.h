// The positional tutorial overlay that marks the layout node a step points at.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"

// TODO: stand-in; the tutorial subsystem builds it from "ccbfiles/obj_tutorial_pos.ccbi" with the
// skip button of "ccbfiles/obj_tutorial_skip.ccbi". The caller sets its tag and position and adds
// it to the running scene.
class QZ_LayerTutorial : public QZ_LayerWindow {
public:
    // None when the node is missing.
    static QZ_LayerTutorial* create(engine::Node* node);
    bool initWithNode(engine::Node* node);
    engine::Node* getTargetNode() const { return m_target.get(); }

private:
    engine::WeakRef<engine::Node> m_target;
};
