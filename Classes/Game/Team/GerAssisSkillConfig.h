// One assistant skill of "xml/item/ger_assistant_skill.xml".
#pragma once

#include <cstdint>
#include <string>

// A plain copyable row, kept by skill id.
struct GerAssisSkillConfig {
    uint16_t skillID = 0;
    uint16_t nextSkillID = 0;
    uint16_t grade = 0;
    uint16_t level = 0;
    std::string name;
    std::string icon;
    std::string description;
};
