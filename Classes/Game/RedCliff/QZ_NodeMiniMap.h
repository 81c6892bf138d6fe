// The red cliff battle's mini map popup.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"
#include "engine/Geometry.h"

// TODO: stand-in until the mini map is built (its layout, flags and moving dots); the battle map
// makes one to learn its size.
class QZ_NodeMiniMap : public QZ_PlaceholderWindow {
public:
    static QZ_NodeMiniMap* create() { return make<QZ_NodeMiniMap>("QZ_NodeMiniMap"); }
    // TODO: the content size of the drawing area; the stand-in has none.
    engine::Size getMiniMapSize() const { return engine::Size(0, 0); }
};
