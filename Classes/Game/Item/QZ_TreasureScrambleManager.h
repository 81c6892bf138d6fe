// The treasure scramble data: which treasures can be composed from their materials.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/Ref.h"

// TODO: stand-in; the treasure robbing subsystem reads the compose table. Here the compose map,
// set by callers: treasure id -> its materials (needed count, item type).
class QZ_TreasureScrambleManager : public engine::Ref {
public:
    struct MaterialUnit {
        uint32_t needCount = 0;
        uint16_t itemType = 0;
    };

    static QZ_TreasureScrambleManager* getInstance() {
        return s_instance ? s_instance : (s_instance = new QZ_TreasureScrambleManager());
    }
    static void destroyInstance() { engine::safeRelease(s_instance); }

    std::map<uint16_t, std::vector<MaterialUnit>>& getComposeMap() { return m_compose; }
    int getMaterialCount(uint16_t treasure) const {
        auto it = m_compose.find(treasure);
        return it == m_compose.end() ? 0 : static_cast<int>(it->second.size());
    }
    // The material of that index; false when there is none.
    bool queryMaterialUnit(uint16_t treasure, int index, uint32_t& needCount, uint16_t& itemType) const {
        auto it = m_compose.find(treasure);
        if (it == m_compose.end() || index < 0 || index >= static_cast<int>(it->second.size())) return false;
        needCount = it->second[index].needCount;
        itemType = it->second[index].itemType;
        return true;
    }

private:
    QZ_TreasureScrambleManager() = default;
    inline static QZ_TreasureScrambleManager* s_instance = nullptr;
    std::map<uint16_t, std::vector<MaterialUnit>> m_compose;
};
