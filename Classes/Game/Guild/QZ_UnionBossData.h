// The guild boss's data: the boss table, the four bosses' states, the damage rank and the boss
// the screens work on.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Common/QZ_ReplyManager.h"
#include "Game/Guild/QZ_UnionBossInfoUnit.h"
#include "Game/Guild/QZ_UnionBossTemplete.h"
#include "Game/Guild/QZ_UnionBossUserRankUnit.h"

class ReplyReader;

// Process-wide, made by the loading after login and destroyed with the other managers. The
// boss screens read it and handle most replies themselves; it keeps the records current (its
// handler runs before any screen's) and asks for the boss states again after every push. A
// record changes only through the base info and the pushes. Main thread only.
class QZ_UnionBossData : public QZ_ManagerSingleton<QZ_UnionBossData> {
public:
    static QZ_UnionBossData* getInstance() { return instance(); }
    static void destoryInstance() { drop(); }

    static constexpr const char* kTable = "xml/union_boss.xml";

    int32_t getCurBossPos() const { return m_curBossPos; }
    void setCurBossPos(int32_t pos) { m_curBossPos = pos; }

    const std::vector<std::unique_ptr<QZ_UnionBossTemplete>>& getTempletes() const { return m_templetes; }
    const std::vector<QZ_UnionBossInfoUnit>& getBossInfos() const { return m_infos; }
    const std::vector<QZ_UnionBossUserRankUnit>& getRankList() const { return m_ranks; }

    // The first boss state of that position, or none.
    QZ_UnionBossInfoUnit* GetUnionBossInfo(int pos);
    // The first table row of that id and level, or none.
    QZ_UnionBossTemplete* GetUnionBossTemplete(int id, int lv) const;
    // The levels of every row of that id, in file order.
    std::vector<int32_t> GetLvVec(int id) const;

    // --- requests; the callers show the wait mask
    void cs_familyBoss_base_info();                 // 14301
    void cs_familyBoss_attack();                    // 14304: u8 curBossPos
    void cs_familyBoss_hatch_egg();                 // 14306: u8 curBossPos
    void cs_familyBoss_feed_boss();                 // 14308: u8 curBossPos
    void cs_familyBoss_set_boss_time(uint32_t time);  // 14310: u8 curBossPos, u32 start time
    void cs_familyBoss_get_rank();                  // 14314: u8 curBossPos

private:
    friend class QZ_ManagerSingleton<QZ_UnionBossData>;
    QZ_UnionBossData();

    void loadTable();
    void onReply(uint16_t number, SerBuffer* buffer) override;
    void sc_familyBoss_base_info(ReplyReader& r);
    void sc_familyBoss_get_rank(ReplyReader& r);
    void sc_familyBoss_boss_be_boss(ReplyReader& r);
    void sc_familyBoss_boss_born(ReplyReader& r);
    void sc_familyBoss_boss_dead(ReplyReader& r);

    int32_t m_curBossPos = 1;
    std::vector<std::unique_ptr<QZ_UnionBossTemplete>> m_templetes;
    std::vector<QZ_UnionBossInfoUnit> m_infos;
    std::vector<QZ_UnionBossUserRankUnit> m_ranks;
};
