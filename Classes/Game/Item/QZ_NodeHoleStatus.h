// The gem marker of an item icon: which type of gem sits in one hole.
#pragma once

#include "Game/Item/QZ_NodeHoleSprites.h"

// Layout "ccbfiles/obj_precious_icon1": one sprite per gem type ("m_pSpriteAttack" ...
// "m_pSpriteDamageBack").
class QZ_NodeHoleStatus : public QZ_NodeHoleSprites {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_precious_icon1";

    ENGINE_CREATE_FUNC(QZ_NodeHoleStatus)
    QZ_NodeHoleStatus();

    // Gem type 1 to 14 shows that gem's sprite; any other value changes nothing.
    void setPreciousType(int gemType);
};
