// One line of the scrolling message list, as the list asks it to show itself.
#pragma once

#include "engine/Layer.h"

// The list shows each element of its array that is a QZ_MessageDetail through getDetailLayer().
class QZ_MessageDetail : public engine::Layer {
public:
    // A new layer (autoreleased) that shows the line; the base shows nothing.
    virtual engine::Layer* getDetailLayer();
};
