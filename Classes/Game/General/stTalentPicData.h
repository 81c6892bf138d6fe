// One head picture unlocked by the total talent level ("pic" of "xml/pic_level.xml").
#pragma once

#include <cstdint>
#include <string>

struct stTalentPicData {
    uint32_t id = 0;
    uint32_t level = 0;  // the total talent level that unlocks it
    std::string icon;
};
