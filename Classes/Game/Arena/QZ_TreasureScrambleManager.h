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
    // Request 10915: u32 target role id, u16 item type id (reply 10916, read by the robbery's own
    // subsystem); keeps the role id as the current fight's and shows the wait mask for 10 s.
    // TODO: the robbery screens set the rest of the fight's state.
    void cs_plunder_fight(uint32_t roleID, uint16_t itemTypeID);
    uint32_t getCurrentFightRoleID() const { return m_fightRoleID; }

    std::map<uint16_t, std::vector<MaterialUnit>>& getComposeMap() { return m_compose; }
    int getMaterialCount(uint16_t treasure) const;
    // The material of that index; false when there is none.
    bool queryMaterialUnit(uint16_t treasure, int index, uint32_t& needCount, uint16_t& itemType) const;

private:
    friend class QZ_ManagerSingleton<QZ_TreasureScrambleManager>;
    QZ_TreasureScrambleManager();

    std::map<uint16_t, std::vector<MaterialUnit>> m_compose;
    uint32_t m_fightRoleID = 0;
};
