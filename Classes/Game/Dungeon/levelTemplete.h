// One "cost" row of a peri: what leaving that level costs (the level-0 row is the unlock cost).
#pragma once

#include <string>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

class levelTemplete : public engine::Ref {
public:
    QZ_PROPERTY(int, Level)
    QZ_PROPERTY(std::string, CostMoneyIntro)
    QZ_PROPERTY(std::string, CostMoneyIntro1)
    QZ_PROPERTY(int, CostMoneyNum)
    QZ_PROPERTY(int, MoneyId)
    QZ_PROPERTY(int, CostMoneyNum1)
    QZ_PROPERTY(int, MoneyId1)
    QZ_PROPERTY(int, CostPropNum)
    QZ_PROPERTY(int, PropId)
    QZ_PROPERTY(std::string, SkillIntro)
};
