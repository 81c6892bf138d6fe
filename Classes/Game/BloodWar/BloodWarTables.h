// Readers of the blood war's three tables.
#pragma once

#include <map>
#include <string>

#include "Game/BloodWar/BloodWarRecords.h"

// Rows are stored by id (a later row of an id replaces the earlier one), each holding one
// reference; attributes are taken in their listed order. A missing file leaves the map as it was.
namespace BloodWarTables {
// "buff" rows: ID, Name, Quality, Country, Icon, Pic, Description, Details.
void readSkills(const std::string& file, std::map<int, BWSkillTemplate*>& rows);
// "Goods" rows: ID, Name, Icon, BuyNum, MoneyType, Price, needVipLevel.
void readGoods(const std::string& file, std::map<int, BWShopTemplate*>& rows);
// "Buff" rows: ID, Name, description, Icon, BuyNum, MoneyType, Price, needVipLevel.
void readBuffs(const std::string& file, std::map<int, BWShopTemplate*>& rows);
// Releases every row and empties the map.
template <class T>
void clear(std::map<int, T*>& rows) {
    for (auto& row : rows) row.second->release();
    rows.clear();
}
}  // namespace BloodWarTables
