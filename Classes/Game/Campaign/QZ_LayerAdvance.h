// The elite chapter map (hub screen 23).
#pragma once

#include "Game/Campaign/QZ_LayerChapterMap.h"

// The elite set on "ccbfiles/obj_worldmap2.ccbi", place kind 12, no marker, the position under
// "posofbattle2"; tabs to the normal and hard maps.
class QZ_LayerAdvance : public QZ_LayerChapterMap {
public:
    static QZ_LayerAdvance* create();

private:
    QZ_LayerAdvance();
};
