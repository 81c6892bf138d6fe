// The treasure scramble's data.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "Common/QZ_ReplyManager.h"

// TODO: stand-in; its own subsystem reads the compose table and the replies and adds the rest.
// Here: the registrations of its first replies, the first request the loading sends, and the
// compose map the main layer's treasure dot reads (treasure id -> its materials), set by callers.
class QZ_TreasureScrambleManager : public QZ_ManagerSingleton<QZ_TreasureScrambleManager> {
public:
    struct MaterialUnit {
        uint32_t needCount = 0;
        uint16_t itemType = 0;
    };

    static QZ_TreasureScrambleManager* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 10901, no fields (reply 10902).
    void cs_plunder_info();

    std::map<uint16_t, std::vector<MaterialUnit>>& getComposeMap() { return m_compose; }
    int getMaterialCount(uint16_t treasure) const;
    // The material of that index; false when there is none.
    bool queryMaterialUnit(uint16_t treasure, int index, uint32_t& needCount, uint16_t& itemType) const;

private:
    friend class QZ_ManagerSingleton<QZ_TreasureScrambleManager>;
    QZ_TreasureScrambleManager();

    std::map<uint16_t, std::vector<MaterialUnit>> m_compose;
};
