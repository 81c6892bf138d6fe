// The event dungeons' manager: the two world bosses, the floor-climbing dungeon and Changban.
#pragma once

#include <cstdint>
#include <map>

#include "Common/QZ_Property.h"
#include "Common/QZ_ReplyManager.h"
#include "engine/Array.h"

class QZ_CBDungeonData;
class QZ_EventData;
class QZ_EventData2;
class ReplyReader;

// The process-wide store of the event dungeons, made on the first getInstence (the loading or the
// main scene) and destroyed when the player leaves the game. It owns the event list (exactly three
// records: 0 the first boss, 1 floor climbing, 2 the second boss; EventIds::kFirstBoss ...), the
// Changban table and state, the spare line-up map and the two bosses' on-line flags. Creation
// registers its 48 reply numbers, long before any screen, so a screen handling one of them reads
// records already updated. Replies are read through ReplyReader; a cut reply keeps what it did not
// reach.
class QZ_EventManager : public QZ_ManagerSingleton<QZ_EventManager> {
public:
    static QZ_EventManager* getInstence() { return instance(); }
    static void destroyInstance() { drop(); }

    QZ_PROPERTY(bool, IsHulaoOnLine)
    QZ_PROPERTY(bool, IsNanMOnLine)
    QZ_PROPERTY(uint8_t, HRClickIndex)
    QZ_PROPERTY(uint8_t, CBGetPassReward)
    QZ_PROPERTY(uint8_t, CBTimes)
    QZ_PROPERTY(uint8_t, Is_Buff)
    QZ_PROPERTY(uint16_t, CBDungeonID)
    QZ_PROPERTY(uint16_t, CBBuffGold)
    QZ_PROPERTY(uint8_t, CBRank)
    QZ_PROPERTY(bool, CBReset)
    QZ_PROPERTY(uint8_t, CBHardShip)
    QZ_PROPERTY(uint16_t, NeedRoleLevel)
    QZ_PROPERTY(uint8_t, NeedVipLevel)
    QZ_PROPERTY(uint8_t, BestRank)

public:
    engine::Array* getEvenlist() const { return m_events; }
    // The records by index; none outside the list.
    QZ_EventData* getBoss(int index) const;
    QZ_EventData2* getClimb() const;
    engine::Array* getCBDungeonList() const { return m_cbDungeons; }
    QZ_CBDungeonData* getCBDDungeonByID(uint16_t id) const;
    // The value kept for a spare line-up slot, 0 when none.
    uint8_t getSpareIndex(uint8_t slot) const;
    // Writes the report file of both world bosses (the floor-climbing record has none).
    void saveEvent();

    // --- world bosses (first: 112xx on record 0; second: 124xx on record 2)
    void cs_hula_open_time();
    void cs_hula_open();
    // The leave request; sent by panels as they go, so it needs no manager (nothing when the
    // socket client is gone: at logout it would revive the connection).
    static void cs_hula_close();
    void cs_hula_buff(uint8_t kind);
    void cs_hula_last_info();
    void cs_hula_cur_info();
    void cs_hula_fight();
    void cs_hula_reborn();
    void cs_hula_offline_play();
    void cs_nanm_open_time();
    void cs_nanm_open();
    static void cs_nanm_close();
    void cs_nanm_buff(uint8_t kind);
    void cs_nanm_last_info();
    void cs_nanm_cur_info();
    void cs_nanm_fight();
    void cs_nanm_reborn();
    void cs_nanm_offline_play();

    // --- floor climbing and the spare line-up
    void cs_hron_open_time();
    void cs_hron_info();
    void cs_hron_info_on();
    void cs_hron_init_on();
    void cs_hron_last_rank_list(uint8_t star);
    void cs_hron_cur_rank_list(uint8_t star);
    void cs_hron_buy(uint8_t kind);
    void cs_hron_fight(uint8_t door);
    void cs_hron_succ_reward();
    void cs_spare_get();
    void cs_spare_set(uint8_t slot, uint8_t value);

    // --- Changban
    void cs_cbpo_info();
    void cs_cbpo_buybuff();
    void cs_get_pass_reward();
    void cs_cbpo_reset(bool lower);
    void cs_cbpo_pass();

    // Boss requests by record (0 or 2) and the offset within the block (EventIds::Boss).
    // The panels send their own copies through these, so they need no manager.
    static uint16_t bossNumber(int recordIndex, uint16_t offset);
    static void sendBossRequest(int recordIndex, uint16_t offset, uint16_t expected = 0);
    static void sendBossByte(int recordIndex, uint16_t offset, uint8_t value);
    // 11211 / 12411: u32 the saved report id.
    static void sendBossLastInfo(int recordIndex, int32_t savedId, uint16_t expected = 0);

protected:
    void onReply(uint16_t number, SerBuffer* buffer) override;

private:
    friend class QZ_ManagerSingleton<QZ_EventManager>;
    QZ_EventManager();
    ~QZ_EventManager() override;
    void initCBDungeon();

    // The handlers of both boss blocks (sc_hula_* for 112xx, sc_nanm_* for 124xx), on the block's record.
    void onBossReply(int recordIndex, uint16_t offset, ReplyReader& r);
    void sc_boss_open(QZ_EventData* boss, ReplyReader& r);
    void sc_boss_init_state(QZ_EventData* boss, ReplyReader& r);
    void sc_boss_buff(QZ_EventData* boss, ReplyReader& r);
    void sc_boss_last_info_win(QZ_EventData* boss, ReplyReader& r);
    void sc_boss_last_info_fail(QZ_EventData* boss, ReplyReader& r);
    void sc_boss_cur_info(QZ_EventData* boss, ReplyReader& r);
    void sc_boss_reborn(int recordIndex, QZ_EventData* boss, ReplyReader& r);
    void sc_boss_offline_play(int recordIndex, QZ_EventData* boss, ReplyReader& r);
    void sc_boss_on_line(ReplyReader& r);
    void sc_cbpo_info(ReplyReader& r);
    void sc_cbpo_buybuff(ReplyReader& r);
    void sc_cbp_update_mobRank(ReplyReader& r);
    // The floor-climbing block (113xx, on record 1) and the spare line-up (17208, 17210).
    bool onClimbReply(uint16_t number, ReplyReader& r);
    void sc_hron_info_wait(QZ_EventData2* climb, ReplyReader& r);
    void sc_hron_info_on(QZ_EventData2* climb, ReplyReader& r);
    void sc_hron_rank_list(QZ_EventData2* climb, bool today, ReplyReader& r);
    void sc_hron_buy(QZ_EventData2* climb, ReplyReader& r);
    void sc_hron_init_on(QZ_EventData2* climb, ReplyReader& r);
    void sc_spare_get(ReplyReader& r);
    void sc_spare_set(ReplyReader& r);

    engine::Array* m_events;      // retained
    engine::Array* m_cbDungeons;  // retained
    std::map<uint8_t, uint8_t> m_spare;
};
