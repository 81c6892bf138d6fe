// The hard chapter map (hub screen 24).
#pragma once

#include "Game/Campaign/QZ_LayerChapterMap.h"

// The hard set on "ccbfiles/obj_worldmap3.ccbi", place kind 13, no marker, the position under
// "posofbattle3"; tabs to the normal and elite maps.
class QZ_LayerHard : public QZ_LayerChapterMap {
public:
    static QZ_LayerHard* create();

private:
    QZ_LayerHard();
};
