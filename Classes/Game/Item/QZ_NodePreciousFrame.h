// The frame of one open hole on the gem screen and the gem recast screen.
#pragma once

#include "Game/Item/QZ_NodeHoleSprites.h"

// Layout "ccbfiles/obj_precious": one frame per hole type, bound by the gem sprite names (hole
// types 10001 to 10014), and "m_pSpriteColor" for the any-gem hole 10015.
class QZ_NodePreciousFrame : public QZ_NodeHoleSprites {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_precious";

    ENGINE_CREATE_FUNC(QZ_NodePreciousFrame)
    QZ_NodePreciousFrame();

    // 10001 to 10014 show the frame of that hole type, 10015 "m_pSpriteColor"; others nothing.
    void setPreciousType(int holeType);
};
