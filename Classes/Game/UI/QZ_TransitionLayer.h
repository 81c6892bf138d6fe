// A child layer of a layout window that takes over the layer it replaces, to animate the change.
#pragma once

#include "engine/Layer.h"

// Handed to QZ_LayerWindowEx::replaceTransitionLayer. At the next draw of the window, before the
// window removes its current child layer (with cleanup) and adds this one, it gives this layer the
// current one (none when there is none); the layer may keep a reference to it.
class QZ_TransitionLayer : public engine::Layer {
public:
    virtual void setTransitionFromLayer(engine::Layer* previous) = 0;
};
