// One letter level of a general's letter track, with the costs of leaving it.
#pragma once

#include <cstdint>
#include <vector>

// Copied by value into the manager's maps. costItemIDs[i] pairs with costItemNums[i].
class GerLetterData {
public:
    virtual ~GerLetterData() = default;
    virtual uint16_t getGerLetterLevel() const { return gerLetterLevel; }
    virtual void setGerLetterLevel(uint16_t v) { gerLetterLevel = v; }
    virtual uint16_t getLevelUpLimitLevel() const { return levelUpLimitLevel; }
    virtual void setLevelUpLimitLevel(uint16_t v) { levelUpLimitLevel = v; }

    uint16_t gerLetterLevel = 0;
    uint16_t levelUpLimitLevel = 0;  // the role level the next step needs
    std::vector<uint16_t> costItemIDs;
    std::vector<uint32_t> costItemNums;
};
