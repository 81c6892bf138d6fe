// The blood war mode's data.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Common/QZ_Property.h"
#include "Common/QZ_ReplyManager.h"
#include "Game/BloodWar/BloodWarRecords.h"

class ReplyReader;
namespace engine {
class Array;
}

// Loads the mode's three tables, keeps what the server says about the event and the player's run,
// sends every request of the mode and reads every reply and push. It drives the blood-war screens
// with "NOTIFY_BW_OPEN_LAYER" and the number of the sub-screen. The lists stay until the next
// message replaces them; a record handed to a fight scene is taken out of its fight first.
// Not one of the managers the live-manager count covers.
class QZ_ManagerBloodWar : public QZ_ManagerSingleton<QZ_ManagerBloodWar> {
public:
    static QZ_ManagerBloodWar* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // --- requests; each shows the wait mask (20 s) first, then sends.
    void cs_blood_activityStatus();
    void cs_blood_baseInfo();
    void cs_blood_sign();
    void cs_blood_randomGers();
    void cs_blood_chooseGer(uint16_t gerTypeID);
    void cs_blood_randomSkills();
    void cs_blood_chooseSkill(uint16_t skillID);
    void cs_blood_getBuffList();
    void cs_blood_buyBuff(uint16_t id);
    void cs_blood_getItemList();
    void cs_blood_buyItem(uint16_t id);
    void cs_blood_bindGerSkill(uint64_t gerUID, uint16_t skillID);
    void cs_blood_unbindGerSkill(uint64_t gerUID, uint16_t skillID);
    void cs_blood_changePosition(uint64_t gerUID, uint8_t group, uint8_t pos);
    void cs_blood_startMatch();
    void cs_blood_cancelMatch();
    void cs_blood_viewBattleList(uint16_t count);
    void cs_blood_viewReplay(uint32_t replayID);
    void cs_blood_randomReward();
    void cs_blood_getWinReward();

    // --- state
    QZ_PROPERTY(uint8_t, OpenState)
public:
    virtual int32_t getCompeteState() const { return m_competeState; }
    virtual void setCompeteState(int32_t v) { m_competeState = v; }
    QZ_PROPERTY(bool, BuyState)
    QZ_PROPERTY(uint32_t, TicketCount)
    QZ_PROPERTY(int32_t, TicketPrice)
    QZ_PROPERTY(int32_t, SalePrice)
    QZ_PROPERTY(uint16_t, TicketID)
    QZ_PROPERTY(uint32_t, Score)
    QZ_PROPERTY(uint32_t, ScoreCost)
    QZ_PROPERTY(uint8_t, CurWin)
    QZ_PROPERTY(uint8_t, CurLose)
    QZ_PROPERTY(uint16_t, AvgMatchTime)
    QZ_PROPERTY(int32_t, MatchState)
    QZ_PROPERTY(uint32_t, Cash)
    QZ_PROPERTY(uint8_t, CompeteResult)
    QZ_PROPERTY(int32_t, CurFightIndex)
    QZ_PROPERTY(int32_t, CurReplayIndex)
public:
    virtual bwRePlayItem* getReplayItem() const { return m_replayItem; }
    // Takes a reference on the new item and drops the old one's.
    virtual void setReplayItem(bwRePlayItem* item);
    QZ_PROPERTY(uint16_t, BWNeedLevel)
public:
    int32_t getPrevCompeteState() const { return m_prevCompeteState; }

    // --- tables; null for an id without a row.
    BWSkillTemplate* getBWSkillTemplateByID(int id) const;
    BWShopTemplate* getBWGoodsTemplateByID(int id) const;
    BWShopTemplate* getBWBuffTemplateByID(int id) const;
    // Counts the owned ticket items, stores and returns the count.
    uint32_t getBWTicketCount();

    // The fight of the series (or of the replay item) at index; null past the end.
    bwFightStruct* fightAt(bool replay, int index) const;
    // Takes that fight's record for a scene that plays it; null (logged) when it has none.
    sc_fight* takeFightRecord(bool replay, int index);
    // The first fight from index on with a record that can be played, its record taken into
    // record and the current (live or replay) index moved to it. A fight without a record is
    // passed over, and so is one whose record holds no fighters (that record is freed). Null, and
    // record null, when none is left.
    bwFightStruct* takeNextPlayable(bool replay, int from, sc_fight*& record);
    // The report of the list with that replay id, or null.
    bwRePlayItem* replayByID(uint32_t replayID) const;
    // The first general with that uid among a side's generals of a series' first three fights,
    // fight f counted in its first 1, 3 or 6 entries when groupsOnly, else whole.
    static bloodWarGerProperty* findSeriesGer(const BWList<bwFightStruct>& fights, bool mine, uint64_t uid,
                                              bool groupsOnly);
    // The first picked general with that uid, or null.
    bloodWarGerProperty* findChosenGer(uint64_t uid) const;
    // The line-up entry of that uid, or null.
    bloodWarGerInfo* findChoice(uint64_t uid) const;
    // The general of that uid in the list a popup type names: 0 picked, 1 line-up, 2 and 3 the live
    // series' own and other side, 4 and 5 the replay item's, 6 and 7 the report with replay id
    // index; null for another type or a uid not there.
    bloodWarGerProperty* findGerOfType(int type, uint64_t uid, int index) const;

    // --- the lists the screens read
    BWList<bloodWarGerProperty> m_randomGerArr;
    BWList<bloodWarGerProperty> m_chooseGerArr;
    std::vector<uint16_t> m_randomSkillVec;
    std::vector<uint16_t> m_chooseSkillVec;
    BWList<bloodWarGerInfo> m_choiceArr;
    BWList<bwShopItem> m_itemArr;
    BWList<bwShopItem> m_buffArr;
    BWList<bwFightStruct> m_fightArr;
    engine::Array* m_randomRewardArr;  // RewardTempleteValue, retained
    engine::Array* m_winRewardArr;     // RewardTempleteValue, retained
    BWList<bwRePlayItem> m_replayArr;

protected:
    void onReply(uint16_t number, SerBuffer* buffer) override;

private:
    friend class QZ_ManagerSingleton<QZ_ManagerBloodWar>;
    QZ_ManagerBloodWar();
    ~QZ_ManagerBloodWar() override;

    void loadTables();
    void post(int layer);
    void sc_blood_activityStatus(ReplyReader& r);
    void sc_blood_baseInfo(ReplyReader& r);
    void sc_blood_sign(ReplyReader& r);
    void sc_blood_chooseGer(ReplyReader& r);
    void sc_blood_chooseSkill(ReplyReader& r);
    void sc_blood_startMatch(ReplyReader& r);
    void sc_blood_cancelMatch(ReplyReader& r);
    void sc_blood_viewBattleList(ReplyReader& r);
    void sc_blood_viewReplay(ReplyReader& r);
    void sc_blood_fightInfo(ReplyReader& r);
    void sc_blood_roleState(ReplyReader& r);
    void roleStateChanged(int32_t previous, int32_t now);

    int32_t m_competeState = -1;
    int32_t m_prevCompeteState = -1;
    bwRePlayItem* m_replayItem;  // retained
    std::map<int, BWSkillTemplate*> m_skillTemplateMap;  // retained rows
    std::map<int, BWShopTemplate*> m_goodsTemplateMap;
    std::map<int, BWShopTemplate*> m_buffTemplateMap;
};
