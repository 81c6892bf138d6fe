// The treasure scramble's data.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Common/QZ_ReplyManager.h"
#include "Game/Arena/TreasureRecords.h"

class ReplyReader;

// Reads the compose and protection tables once, keeps each recipe's compose state, the
// protection end time, the rob target lists and the fight in progress, sends the module's
// requests and reads its replies and pushes.
class QZ_TreasureScrambleManager : public QZ_ManagerSingleton<QZ_TreasureScrambleManager> {
public:
    static QZ_TreasureScrambleManager* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // --- recipes, by compose id ascending
    std::map<uint32_t, sComposeInformation>& getComposeMap() { return m_compose; }
    const sComposeInformation* queryComposeInformation(uint32_t composeID) const;
    int getMaterialCount() const { return sComposeInformation::kMaterials; }
    // The material at index 0 to 4, or null (no recipe, index past the last).
    const sMaterialUnit* queryMaterialUnit(uint32_t composeID, uint32_t index) const;
    // True for a missing unit, else when the bag holds the required number.
    bool isMaterialEnoughInUint(uint32_t composeID, uint32_t index) const;
    bool isMaterialEnough(uint32_t composeID) const;
    // have = the units whose material the bag holds at least once; total = 5.
    void getComposeProgess(uint32_t composeID, uint16_t& have, uint16_t& total) const;
    uint32_t queryComposeState(uint32_t composeID) const;
    void setComposeState(uint32_t composeID, uint32_t state);
    // Seconds left of a running composition, 0 once passed or when not running.
    uint32_t queryComposeOverTime(uint32_t composeID) const;

    // --- protection
    bool canFight() const { return m_protectEndTime == 0; }
    uint32_t getProtectEndTime() const { return m_protectEndTime; }
    uint32_t getCannotFightOverTime() const;
    // With protection left: the stop-protection confirmation.
    void stopCannotFight();
    const std::vector<uint32_t>& getTreasureProtectedItems() const { return m_protectedItems; }

    // --- the fight in progress
    std::vector<sRoleInformation>& getFightRoleList() { return m_targets; }
    std::vector<sRoleInformation121>& getFightRoleList121() { return m_targets121; }
    uint16_t getCurrentRobMaterial() const { return m_robMaterial; }
    void setCurrentRobMaterial(uint16_t material) { m_robMaterial = material; }
    uint32_t getCurrentFightRoleID() const { return m_fightRoleID; }
    void fightRoleName(const std::string& name) { m_fightRoleName = name; }
    const std::string& fightRoleName() const { return m_fightRoleName; }
    virtual bool getIsFightAgain() const { return m_fightAgain; }
    virtual void setIsFightAgain(bool again) { m_fightAgain = again; }

    // --- requests
    void cs_plunder_info();
    void cs_plunder_stop_free(engine::Ref* sender = nullptr);
    void cs_plunder_begin(uint8_t composeID);
    void cs_plunder_collect(uint8_t composeID);
    void cs_plunder_get_target(uint16_t material, bool flag = false);
    void cs_plunder_fight(uint32_t roleID, uint16_t itemTypeID);
    void cs_plunder_cancel_break(uint8_t composeID);

protected:
    void onReply(uint16_t number, SerBuffer* buffer) override;

private:
    friend class QZ_ManagerSingleton<QZ_TreasureScrambleManager>;
    QZ_TreasureScrambleManager();

    void loadTables();
    void onStopCanceled(engine::Ref* sender);
    void readComposeList(ReplyReader& r);
    void sc_plunder_fight(ReplyReader& r);
    void sc_plunder_targets(ReplyReader& r);
    void sc_plunder_targets121(ReplyReader& r);

    bool m_fightAgain = false;
    std::map<uint32_t, sComposeInformation> m_compose;
    uint32_t m_protectEndTime = 0;
    std::vector<sRoleInformation> m_targets;
    std::vector<sRoleInformation121> m_targets121;
    uint16_t m_robMaterial = 0;
    uint32_t m_fightRoleID = 0;
    std::vector<uint32_t> m_protectedItems;
    std::string m_fightRoleName;
};
