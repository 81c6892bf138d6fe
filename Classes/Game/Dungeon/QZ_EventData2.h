// The floor-climbing dungeon's record of the event dungeons: the run's state, the two rank lists,
// its dungeon table, the automatic-pass rewards and the star reward table.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "Game/Dungeon/EventIds.h"
#include "engine/Array.h"
#include "engine/Ref.h"

class QZ_DungeonData;

// Record 1 of the event manager's list. Creating it reads "xml/huarong_dungeon.xml" and
// "xml/huarong_star_reward.xml"; a table that cannot be read leaves its part empty. The replies
// that fill the run's fields are read by the event manager.
class QZ_EventData2 : public engine::Ref {
public:
    ENGINE_CREATE_FUNC(QZ_EventData2)
    QZ_EventData2();
    ~QZ_EventData2() override;
    bool init();

    QZ_PROPERTY(uint8_t, ChallengeTimes)
    QZ_PROPERTY(int16_t, BestScore)
    QZ_PROPERTY(int16_t, Rank)
    QZ_PROPERTY(uint8_t, Star)
    QZ_PROPERTY(uint8_t, CurStar)
    QZ_PROPERTY(uint8_t, LastStar)
    QZ_PROPERTY(int32_t, BeginTime)
    QZ_PROPERTY(uint16_t, AttackAdd)
    // The current floor; 0 while no run is in progress.
    QZ_PROPERTY(uint16_t, CurDungeonNum)
    QZ_PROPERTY(uint16_t, HpAdd)
    QZ_PROPERTY(uint32_t, Morale)
    QZ_PROPERTY(uint16_t, DungeonID1)
    QZ_PROPERTY(uint16_t, DungeonID2)
    QZ_PROPERTY(uint16_t, DungeonID3)
    // A floor-pass reward waits while non-zero.
    QZ_PROPERTY(uint16_t, IsHaveSyccReward)
    QZ_PROPERTY(uint8_t, LastFightResult)
    // Kept whole (the wire's u32).
    QZ_PROPERTY(uint32_t, CanAutoPassNum)
    QZ_PROPERTY(bool, IsHaveAutoPassReward)
    QZ_PROPERTY(uint32_t, AutoPassMorale)

public:
    const std::string& getEventName() const { return m_eventName; }
    void setEventName(const std::string& name) { m_eventName = name; }
    // Today's and yesterday's rank lists (QZ_EventRole).
    engine::Array* getCurRankList() const { return m_curRank; }
    engine::Array* getLastRankList() const { return m_lastRank; }
    // The dungeons of "xml/huarong_dungeon.xml" (QZ_DungeonData), in file order.
    engine::Array* getDungeonList() const { return m_dungeons; }
    // The automatic-pass rewards (RewardTempleteValue).
    engine::Array* getAutoPassRewardList() const { return m_autoPassRewards; }
    // The first dungeon of that id, or none.
    QZ_DungeonData* getDungeonByID(uint16_t id) const;
    // The reward text of star count row + 1 and rank column + 1 ("" outside 4 x 10).
    const std::string& getReward(int row, int column) const;

    // The two tables (run by init).
    void initDungeons();
    void initReward();

private:
    std::string m_eventName;
    engine::Array* m_curRank;          // retained
    engine::Array* m_lastRank;         // retained
    engine::Array* m_dungeons;         // retained
    engine::Array* m_autoPassRewards;  // retained
    std::string m_reward[EventIds::kStarRows][EventIds::kStarRanks];
};
