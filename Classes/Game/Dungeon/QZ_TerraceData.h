// The terrace mode's data: the peri, favour-cost and skill tables, the server's state of every
// peri, the favour plays and costs; sends the terrace requests and reads their answers.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Common/QZ_Property.h"
#include "Common/QZ_ReplyManager.h"
#include "Game/Dungeon/periInfo.h"
#include "Game/Dungeon/periSkillTemplate.h"
#include "Game/Dungeon/periTemplete.h"

class ReplyReader;
namespace engine {
class Array;
}

// Made at login (before the terrace screen registers for the same answers, so the screen reads
// updated records); destroyInstance when the player leaves the game.
class QZ_TerraceData : public QZ_ManagerSingleton<QZ_TerraceData> {
public:
    static QZ_TerraceData* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    QZ_PROPERTY(uint32_t, PlayTimes)
    QZ_PROPERTY(uint32_t, Energy)
    QZ_PROPERTY(bool, IsRecvInfo)
    QZ_PROPERTY(uint32_t, FavorCostId1)
    QZ_PROPERTY(uint32_t, FavorCostId2)
    QZ_PROPERTY(uint32_t, FavorCostNum1)
    QZ_PROPERTY(uint32_t, FavorCostNum2)

public:
    // Requests, each behind the 5 s wait mask; all but the first carry the u32 peri id.
    void cs_terrace_info();
    void cs_terrace_unlock(uint32_t periId);
    void cs_terrace_uplevel(uint32_t periId);
    void cs_terrace_favor(uint32_t periId);
    void cs_terrace_played(uint32_t periId);

    int getPeriNum() const { return static_cast<int>(m_templates.size()); }
    // Page n shows template n - 1; null outside the pages.
    periTemplete* getPeriTempleteByPage(int page) const;
    periTemplete* getPeriTempleteById(int id) const;
    const std::vector<periTemplete*>& getTempleteArray() const { return m_templates; }
    const std::vector<periInfo*>& getCurrentInfoArray() const { return m_infos; }
    // RewardTempleteValue records of the last favour answer.
    engine::Array* getRewardArray() const { return m_rewards; }
    periInfo* getPeriCurrentInfoById(int id) const;
    // -1 when the id has no state.
    int getPeriCurrentLvById(int id) const;
    // The first peri in battle, 0 when none.
    int getCurrentBattlePeriId() const;
    // The level of the first template's last row (every peri's cap); 0 without one.
    int getPeriMaxLv() const;
    // The highest current level of all peris, 0 without any.
    int getPeriCurrentMaxLv() const;
    // The description of the skill tier of that level (0 below 30, then 30, 40, 50), or the text
    // "90000030" without a row.
    std::string getPeriSkillDesc(uint32_t level) const;
    const periSkillTemplate* getSkillRow(int tier) const;

protected:
    void onReply(uint16_t number, SerBuffer* buffer) override;

private:
    friend class QZ_ManagerSingleton<QZ_TerraceData>;
    QZ_TerraceData();
    ~QZ_TerraceData() override;

    bool initPeriTemplete();
    bool initFavorTemplete();
    bool initPeriSkillTemplete();

    void sc_terrace_info(ReplyReader& r);
    // u16 n and n peri states applied to the known peris; false when cut.
    bool updateStates(ReplyReader& r, bool listFollows);
    void sc_terrace_favor(ReplyReader& r);

    std::vector<periTemplete*> m_templates;  // owned
    std::vector<periInfo*> m_infos;          // owned
    std::map<int, periSkillTemplate*> m_skills;  // owned
    engine::Array* m_rewards = nullptr;      // owned
};
