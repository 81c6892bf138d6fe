// One level of one lord talent: its upgrade costs and the bonuses it gives the line-up.
#pragma once

#include <string>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

// Read from a "level" element of "xml/general_backup.xml": the costs from "upgrade", the
// line-up-wide bonuses and the description from "positionall", the first and second bonus of
// each of the six positions from "position1" to "position6". Bonus values of "positionall" are
// text (a value that parses to 0 counts as absent).
class OneLevelAllInfo : public engine::Ref {
    QZ_PROPERTY(int, Level)
    QZ_PROPERTY(int, CostId1)
    QZ_PROPERTY(int, CostNum1)
    QZ_PROPERTY(int, CostId2)
    QZ_PROPERTY(int, CostNum2)
    QZ_PROPERTY(int, CostId3)
    QZ_PROPERTY(int, CostNum3)
    QZ_PROPERTY(std::string, PositionAllType1)
    QZ_PROPERTY(std::string, PositionAllNum1)
    QZ_PROPERTY(std::string, PositionAllType2)
    QZ_PROPERTY(std::string, PositionAllNum2)
    QZ_PROPERTY(std::string, PositionAllType3)
    QZ_PROPERTY(std::string, PositionAllNum3)
    QZ_PROPERTY(std::string, PositionAllType4)
    QZ_PROPERTY(std::string, PositionAllNum4)
    QZ_PROPERTY(std::string, NextLevel)
    QZ_PROPERTY(int, FirstNum1)
    QZ_PROPERTY(std::string, FirstType1)
    QZ_PROPERTY(int, SecondNum1)
    QZ_PROPERTY(std::string, SecondType1)
    QZ_PROPERTY(int, ThirdNum1)
    QZ_PROPERTY(std::string, ThirdType1)
    QZ_PROPERTY(int, FourthNum1)
    QZ_PROPERTY(std::string, FourthType1)
    QZ_PROPERTY(int, FifthNum1)
    QZ_PROPERTY(std::string, FifthType1)
    QZ_PROPERTY(int, SixthNum1)
    QZ_PROPERTY(std::string, SixthType1)
    QZ_PROPERTY(int, FirstNum2)
    QZ_PROPERTY(std::string, FirstType2)
    QZ_PROPERTY(int, SecondNum2)
    QZ_PROPERTY(std::string, SecondType2)
    QZ_PROPERTY(int, ThirdNum2)
    QZ_PROPERTY(std::string, ThirdType2)
    QZ_PROPERTY(int, FourthNum2)
    QZ_PROPERTY(std::string, FourthType2)
    QZ_PROPERTY(int, FifthNum2)
    QZ_PROPERTY(std::string, FifthType2)
    QZ_PROPERTY(int, SixthNum2)
    QZ_PROPERTY(std::string, SixthType2)

public:
    static OneLevelAllInfo* create() { return engine::autoreleased(new OneLevelAllInfo()); }
};
