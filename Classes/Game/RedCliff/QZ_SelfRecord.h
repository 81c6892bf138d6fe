// One fight of the player in the world war.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

class QZ_SelfRecord : public engine::Ref {
public:
    static QZ_SelfRecord* create() { return engine::autoreleased(new QZ_SelfRecord()); }

    std::string name;  // the opponent

    QZ_PROPERTY(bool, IsAtk)  // the player attacked
    QZ_PROPERTY(bool, IsWin)  // the player won
    QZ_PROPERTY(uint64_t, ReplayUID)
    QZ_PROPERTY(uint32_t, TimpStamp)
    QZ_PROPERTY(uint32_t, Rank)  // the player's rank after the fight
};
