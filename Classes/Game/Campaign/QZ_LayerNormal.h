// The normal chapter map (hub screen 17).
#pragma once

#include "Game/Campaign/QZ_LayerChapterMap.h"

// The normal set on "ccbfiles/obj_worldmap.ccbi", place kind 0, the current-chapter marker under
// the current chapter's anchor, the position under "posofbattle"; tabs to the elite and hard maps.
class QZ_LayerNormal : public QZ_LayerChapterMap {
public:
    static QZ_LayerNormal* create();

private:
    QZ_LayerNormal();
};
