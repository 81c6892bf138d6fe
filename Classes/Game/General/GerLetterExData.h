// One letter rank: its name and the attribute totals of all ranks up to it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Copied by value into the manager's maps. attrTypes[i] pairs with attrValues[i].
class GerLetterExData {
public:
    virtual ~GerLetterExData() = default;
    virtual uint16_t getGerLetterLevel() const { return gerLetterLevel; }
    virtual void setGerLetterLevel(uint16_t v) { gerLetterLevel = v; }
    virtual std::string getRankName() const { return rankName; }
    virtual void setRankName(std::string v) { rankName = std::move(v); }

    uint16_t gerLetterLevel = 0;
    std::string rankName;
    std::vector<uint16_t> attrTypes;
    std::vector<uint16_t> attrValues;  // cumulative over the ranks up to this one
};
