// One hole cell of the item detail popup: an inlaid gem, an empty open hole or a locked position.
#pragma once

#include "Game/Item/QZ_NodeHoleSprites.h"

// Layout "ccbfiles/obj_precious_icon2": the 14 gem sprites, "m_pSpriteLock", the 14 empty-hole
// sprites (the gem names with "1" appended) and "m_pSpriteNone" (the empty any-gem hole).
class QZ_NodeInfoHoleStatus : public QZ_NodeHoleSprites {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_precious_icon2";
    static constexpr int kLocked = -1;
    static constexpr int kEmpty = 0;

    ENGINE_CREATE_FUNC(QZ_NodeInfoHoleStatus)
    QZ_NodeInfoHoleStatus();

    // state 1 to 14: that gem (the hole type is not used); 0: the empty hole of the hole type
    // (10001 to 10014, or 10015 for "m_pSpriteNone"; others show nothing); -1: the lock; other
    // states show nothing.
    void setPreciousType(int state, int holeType);
};
