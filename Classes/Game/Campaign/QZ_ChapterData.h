// One chapter of the campaign: its table row and the player's progress in it.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// Made by the chapter manager from a chapter list (or by the explorer manager for encounter
// chapters) and owned by the array it is put in. Accessor pairs in the order of the table's record.
class QZ_ChapterData : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(QZ_ChapterData)
    bool init() { return true; }

    QZ_PROPERTY(uint16_t, ID)
    QZ_PROPERTY(int16_t, Number)
    QZ_PROPERTY(int16_t, Dialog)
    // 12 for every elite chapter, 13 for every hard one; the normal set keeps its table's value.
    QZ_PROPERTY(uint8_t, Type)
    QZ_PROPERTY(int16_t, NeedLevel)
    // The chapter that must be passed before this one opens.
    QZ_PROPERTY(int16_t, NeedPass)
    QZ_PROPERTY(int16_t, LevelLength)
    // The perfect-pass reward.
    QZ_PROPERTY(int32_t, Coin)
    QZ_PROPERTY(int32_t, GoldBonus)
    QZ_PROPERTY(int16_t, Reputation)
    QZ_PROPERTY(bool, PerfectRewarded)
    // Every dungeon holds 3 stars.
    QZ_PROPERTY(bool, IsPerfectPass)
    // Counts as fully starred (the server's list, a taken reward or a perfect pass).
    QZ_PROPERTY(bool, IsNicePass)
    // 0 not reached, 1 passed, 2 in progress.
    QZ_PROPERTY(uint8_t, IsPassed)
    // The anchor of the chapter on its map.
    QZ_PROPERTY(int32_t, Pos)

public:
    // No chapter table carries a draw id, so 0; an encounter's card picture is the frame named by
    // QZ_ExplorerData's chapter card.
    virtual int32_t getDrawID() const { return 0; }

    std::string name;
    std::string description;
    std::string icon;
};
