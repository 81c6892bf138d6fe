// One general type's unique skill and the god items that activate it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Copied by value. The skill counts as active while the player holds at least one item of every
// type in equipItemIDs (QZ_GerManager::isGerUniqueSkillActive).
class GerUniqueSkillConfig {
public:
    virtual ~GerUniqueSkillConfig() = default;
    virtual uint16_t getGerTypeID() const { return gerTypeID; }
    virtual void setGerTypeID(uint16_t v) { gerTypeID = v; }
    virtual std::string getSkillName() const { return skillName; }
    virtual void setSkillName(std::string v) { skillName = std::move(v); }
    virtual std::string getGodItemName() const { return godItemName; }
    virtual void setGodItemName(std::string v) { godItemName = std::move(v); }
    virtual std::string getSkillDes() const { return skillDes; }
    virtual void setSkillDes(std::string v) { skillDes = std::move(v); }
    virtual std::string getGodItemImage() const { return godItemImage; }
    virtual void setGodItemImage(std::string v) { godItemImage = std::move(v); }

    uint16_t gerTypeID = 0;
    std::string skillName, godItemName, skillDes, godItemImage;
    std::vector<uint16_t> equipItemIDs;
};
