// The palace treasure's table rows and the records its messages carry.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// One general of the palace line-up as the server reports it.
class PTGer : public engine::Ref {
    QZ_PROPERTY(uint64_t, GerUID)
    QZ_PROPERTY(uint16_t, GerTypeID)
    QZ_PROPERTY(uint8_t, GerLevel)
    QZ_PROPERTY(uint16_t, GerRank)
    QZ_PROPERTY(uint64_t, GerHp)  // 0: fallen
    QZ_PROPERTY(uint8_t, GerPos)
    QZ_PROPERTY(uint64_t, GerMaxHp)
};

// One owned proficiency: the id of a PTEnhanceTemplate row and its level.
class ProficientItem : public engine::Ref {
    QZ_PROPERTY(uint32_t, ProficientID)
    QZ_PROPERTY(uint16_t, ProficientLevel)
};

class ChapterChallengedData : public engine::Ref {
    QZ_PROPERTY(uint16_t, ChapterID)
    QZ_PROPERTY(uint8_t, Challenged)  // 1: its pass mark shows on the map
};

// One chapter of the map; the position is the tag of its map button (1 to 10).
class ChapterTemplate : public engine::Ref {
    QZ_PROPERTY(uint16_t, Postion)
    QZ_PROPERTY(uint16_t, ID)
    QZ_PROPERTY(std::string, Name)
};

class PTChapterBuffTemplate : public engine::Ref {
    QZ_PROPERTY(int32_t, BufferID)
    QZ_PROPERTY(std::string, Desc)
};

// One proficiency; percentage 1 shows level x value as a whole number, else as level x value / 100 %.
class PTEnhanceTemplate : public engine::Ref {
    QZ_PROPERTY(int32_t, EnhanceID)
    QZ_PROPERTY(std::string, Icon)
    QZ_PROPERTY(std::string, Name)
    QZ_PROPERTY(int32_t, Value)
    QZ_PROPERTY(int32_t, Cost)
    QZ_PROPERTY(int32_t, Max)
    QZ_PROPERTY(int32_t, Percentage)
};

// One win-box reward: difficulty tier, chapter count, four (item id, count) pairs; item 0 is empty.
class PTRewardTemplate : public engine::Ref {
    QZ_PROPERTY(int32_t, DifficultID)
    QZ_PROPERTY(int32_t, ChapterNum)
    QZ_PROPERTY(int32_t, Item1TypeID)
    QZ_PROPERTY(int32_t, Item1Num)
    QZ_PROPERTY(int32_t, Item2TypeID)
    QZ_PROPERTY(int32_t, Item2Num)
    QZ_PROPERTY(int32_t, Item3TypeID)
    QZ_PROPERTY(int32_t, Item3Num)
    QZ_PROPERTY(int32_t, Item4TypeID)
    QZ_PROPERTY(int32_t, Item4Num)
};
