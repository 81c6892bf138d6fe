// The kingdom war's message records and table rows, kept by value in QZ_QZWarData.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Common/QZ_Property.h"
#include "Game/UI/QZ_RewardData.h"

// One city (camp) of the war map, a row of "xml/qzwar_city.xml".
class QZWarCityConfig {
public:
    virtual ~QZWarCityConfig() = default;
    QZ_PROPERTY(int32_t, Id)
    QZ_PROPERTY(int32_t, BuffAtk)
    QZ_PROPERTY(int32_t, BuffLife)
    QZ_PROPERTY(int32_t, IconWidth)
    QZ_PROPERTY(int32_t, IconHeight)
    // 0 an ordinary city, 4 a boss camp; any other value is not offered for defence or teleport.
    QZ_PROPERTY(uint8_t, BornPoint)
    QZ_PROPERTY(std::string, Name)
    QZ_PROPERTY(std::string, Icon)
    QZ_PROPERTY(std::string, Icon2)

public:
    // Neighbour ids in attribute order; 0 or less is an empty slot.
    std::vector<int32_t> arround;
};

// One boss of "xml/qzwar_boss.xml".
class QZWarBossConfig {
public:
    virtual ~QZWarBossConfig() = default;
    QZ_PROPERTY(int32_t, Id)
    QZ_PROPERTY(uint16_t, GerTypeId)
    QZ_PROPERTY(std::string, Name)
    QZ_PROPERTY(std::string, Des)
};

// A counted reference to a reward block (none when the block held nothing).
class QZWarReward {
public:
    QZWarReward() = default;
    // Each copy owns one reference of its own. Declaring the copy operations also suppresses the
    // implicit moves, so a vector that grows copies its elements and destroys the old ones, and
    // the counts stay balanced.
    QZWarReward(const QZWarReward& o) : m_reward(o.m_reward) { if (m_reward) m_reward->retain(); }
    QZWarReward& operator=(const QZWarReward& o) {
        // Retaining before releasing keeps self-assignment valid: a reward with a count of 1 goes
        // to 2 and back to 1, where the reverse order would destroy it before it was stored again.
        if (o.m_reward) o.m_reward->retain();
        if (m_reward) m_reward->release();
        m_reward = o.m_reward;
        return *this;
    }
    ~QZWarReward() { if (m_reward) m_reward->release(); }
    // Hands out the pointer without a retain; a caller that keeps it beyond this record must
    // retain it.
    QZ_RewardData* getReward() const { return m_reward; }
    // Takes its own reference and leaves the caller's untouched. The order matches the assignment,
    // so setting the reward already held is harmless, and null just drops the current one.
    void setReward(QZ_RewardData* reward) {
        if (reward) reward->retain();
        if (m_reward) m_reward->release();
        m_reward = reward;
    }

private:
    QZ_RewardData* m_reward = nullptr;
};

struct p_map_info {
    uint32_t camp_id = 0;
    uint8_t owner = 0;
    uint8_t explored = 0;
};

// Both hit point fields are 64-bit like the parameters of QZWarKit::hpPercent, which gives 0 while
// max_hp is still 0. A boss with hp 250 of max_hp 1000 stands at 25 percent.
struct p_alliance_boss {
    uint32_t camp_id = 0;
    uint32_t boss_type = 0;
    uint64_t hp = 0;
    uint64_t max_hp = 0;
    uint32_t score = 0;
    uint8_t level = 0;
    uint32_t time = 0;
};

struct p_horse_info {
    uint32_t from = 0;
    uint32_t to = 0;
    uint8_t kingdom = 0;
};

struct p_member_info {
    std::string name;
    uint64_t power = 0;
    uint16_t ger_type_id = 0;
    uint32_t role_id = 0;
    uint8_t ger_quality = 0;
};

// The members are held by value, so copying a march copies its whole list.
struct p_march_info {
    uint32_t camp_to = 0;
    std::vector<p_member_info> members;
};

struct p_alliance_fight_record {
    uint8_t winner = 0;
    uint32_t def_role_id = 0;
    uint16_t def_ger_type_id = 0;
    std::string def_name;
    uint8_t def_ger_quality = 0;
    uint64_t def_power = 0;
    uint32_t atk_role_id = 0;
    uint16_t atk_ger_type_id = 0;
    std::string atk_name;
    uint8_t atk_ger_quality = 0;
    uint64_t atk_power = 0;
    uint64_t replay_id = 0;
};

// Has a winner of its own beside the winner of each single fight in the list, so the two levels
// must not be mixed up.
struct p_alliance_fight_result {
    uint8_t def_alliance = 0;
    uint8_t atk_alliance = 0;
    std::vector<p_alliance_fight_record> fights;
    uint8_t winner = 0;
};

// Needs no copy code: the implicit copy calls the base's, which retains the reward. A constructor
// or assignment written by hand here would have to call the base's as well.
struct p_alliance_info : QZWarReward {
    uint8_t alliance = 0;
    uint8_t member_count = 0;
    uint8_t explore_count = 0;
    uint32_t alliance_point = 0;
    uint8_t rank = 0;
    uint8_t camp_hold = 0;
};

struct p_alliance_poslist {
    uint16_t ger_type_id = 0;
    uint64_t cur_hp = 0;
    uint64_t max_hp = 0;
    uint8_t ger_quality = 0;
};

struct p_alliance_rank : QZWarReward {
    uint16_t rank = 0;
    std::string name;
    uint32_t point = 0;
};

struct p_member_local {
    std::string name;
    uint32_t local = 0;
    uint32_t point = 0;
    uint16_t rank = 0;
    uint32_t role_id = 0;
};

struct p_tp_info {
    uint32_t camp_id = 0;
    uint8_t tp_count = 0;
    uint8_t tp_max = 0;
};

struct p_alliance_msg {
    uint8_t type = 0;
    uint16_t tid = 0;
    std::string text;
};

struct p_alliance_talk_msg {
    uint32_t time = 0;
    std::string name;
    std::string msg;
    uint32_t id = 0;
    uint8_t alliance = 0;
};

// The map keeps one message per key and iterates in ascending key order, whatever order they were
// inserted in. low_id and high_id are plain fields that do not follow the map, so code that
// changes the messages has to keep them in step.
struct p_alliance_channel {
    uint8_t channel = 0;
    std::map<uint32_t, p_alliance_talk_msg> msgs;
    uint32_t low_id = 0;
    uint32_t high_id = 0;
};

// The defaults describe an empty field: no camps, no bosses and every time 0. Looking up a camp
// with operator[] would insert a blank entry, so use find for ids that may be absent.
struct QZWarBattleFieldInfo {
    uint8_t my_alliance = 0;
    uint32_t my_point = 0;
    uint32_t my_local = 0;
    std::map<uint32_t, p_map_info> map_info;
    uint8_t cur_state = 0;
    uint32_t state_end_time = 0;
    uint32_t march_total_time = 0;
    uint32_t march_time = 0;
    uint8_t is_dead = 0;
    uint32_t reborn_time = 0;
    uint16_t reborn_need = 0;
    uint16_t round = 0;
    uint16_t group_id = 0;
    std::map<uint32_t, p_alliance_boss> bosses;
    uint32_t my_target = 0;
};

// The city the player entered last (16314).
struct QZWarCampInfo {
    uint32_t camp_id = 0;
    std::map<uint32_t, p_march_info> marches;
    uint32_t unknown = 0;  // carried by the reply, not shown
    uint8_t tp_count = 0;
    uint8_t tp_max = 0;
};

// Both point totals are unsigned, so convert to a signed type before subtracting if the total can
// fall: 80 minus 100 would otherwise wrap to 4294967276.
struct QZWarFightRecord {
    std::vector<p_alliance_fight_result> battles;
    uint32_t my_point_before = 0;
    uint32_t my_point_after = 0;
    uint32_t alliance_point_gain = 0;
    uint8_t is_dead = 0;
    uint16_t round = 0;
    uint32_t camp_id = 0;
};

struct QZWarKingdomInfo {
    // Iteration runs from the lowest rank number up. A rank can hold a single entry, so two
    // kingdoms with an equal rank cannot both be kept.
    std::map<uint8_t, p_alliance_info> standings;  // by rank
    std::vector<p_alliance_poslist> poslist;
};

// The own rank is stored apart from the list, so it can be shown even when the list does not
// contain the player.
struct QZWarRankData {
    p_alliance_rank my_rank;
    std::vector<p_alliance_rank> ranks;
};
