// The guild city battle's data: phase, guild state, cities, guards and the city table.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Common/QZ_Property.h"
#include "Common/QZ_RefMap.h"
#include "Common/QZ_ReplyManager.h"
#include "Game/CityWar/CB_BuffInfo.h"
#include "engine/Array.h"

class CB_Replay;
class ReplyReader;

// Process-wide client side of the city battle, made by the loading after login. It reads the city
// table "xml/citybattle_name.xml" once, sends every request of module 152, keeps the guild state
// and the city list, shows the failure texts of the replies and plays duel replays. Its reply
// numbers are registered when it is made, so it reads a reply before any screen registered for the
// same number. Main thread only.
class QZ_CityBattleData : public QZ_ManagerSingleton<QZ_CityBattleData> {
public:
    static QZ_CityBattleData* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    static constexpr const char* kCityTable = "xml/citybattle_name.xml";

    QZ_PROPERTY(uint32_t, GuildID)  // the player's guild as the battle server knows it; 0: none
    QZ_PROPERTY(uint32_t, CityBattleLevel)
    QZ_PROPERTY(uint32_t, GuildRice)
    QZ_PROPERTY(uint8_t, ActivityState)  // 0 none, 1 bidding, 2 and 3 fights, 4 results
    QZ_PROPERTY(uint32_t, RemainTime)    // server time at which the phase ends
    QZ_PROPERTY(uint32_t, BuffLevel)
    QZ_PROPERTY(uint32_t, SumTimes)
    QZ_PROPERTY(bool, CanDonate)
    QZ_PROPERTY(uint32_t, WorshipTimes)
    QZ_PROPERTY(uint32_t, GuarderSilver)
    QZ_PROPERTY(uint32_t, GuarderTimes)

public:
    // --- lists and tables (never null)
    engine::Array* getCityList() const { return m_cities; }   // CB_CityInfo, order of the last 15206
    engine::Array* getGuardList() const { return m_guards; }  // CB_FighterInfo of the last hire
    const std::vector<uint32_t>& getCityIDList() const { return m_cityIds; }  // table order
    const std::string& getGuildName() const { return m_guildName; }
    CB_Replay* getCurrentReplay() const { return m_replay; }

    // --- queries
    CB_BuffInfo* getCityInfoByID(uint32_t id) const { return m_buffs.get(id); }
    // The name of a city, or "".
    std::string getCityNameByLevel(uint32_t id) const;
    float getAttackByBuffLevel(uint32_t id) const;
    float getDefenceByBuffLevel(uint32_t id) const;

    // --- requests (fields after the check value; the reply is the number + 1)
    void cs_family_city_info();                             // 15205, none
    void cs_family_city_auction(uint8_t tier, uint32_t cityID);  // 15211: u8 tier, u32 city
    void cs_family_city_guard(uint32_t cityID);             // 15213: u32 city
    void cs_family_city_detail(uint32_t cityID);            // 15215: u32 city
    void cs_family_city_replay(uint32_t cityID);            // 15217: u32 city
    void cs_family_city_fighters(uint32_t cityID);          // 15219: u32 city
    // 15221: u32 city, u32 kind (1-3 low to high guard, 4 a member), u32 dest (the member, else 0)
    void cs_family_city_add_guard(uint32_t cityID, uint32_t type, uint32_t destID);
    void cs_family_city_donate(uint32_t cityID, uint32_t kind);  // 15223: u32 city, u32 kind
    void cs_family_city_worship(uint32_t cityID);                // 15225: u32 city
    // 15227: u32 city, u8 kind, u32 dest (0 becomes the player's own role id)
    void cs_family_city_change_fighter(uint32_t cityID, uint8_t type, uint32_t destID);
    void cs_family_city_npc_consume(uint32_t cityID);  // 15229: u32 city
    // 15231: u64 record id; the replay becomes the current one. Nothing without a replay.
    void cs_family_city_fight_replay(CB_Replay* replay);
    void cs_familycity_active_buff(uint32_t cityID);    // 15233: u32 city
    void cs_familycity_ranking();                       // 15234, none (reply 15235)
    void cs_familyCity_fight_process(uint32_t cityID);  // 15237: u32 city
    void cs_familycity_family_member();                 // 15241, none
    void cs_family_city_worship_all();                  // 15243, none

private:
    friend class QZ_ManagerSingleton<QZ_CityBattleData>;
    QZ_CityBattleData();
    ~QZ_CityBattleData() override;

    void loadBuffTable();
    void loadNameTable();
    void sendCity(uint16_t number, uint32_t cityID);
    bool knowsCity(uint32_t cityID) const;

    void onReply(uint16_t number, SerBuffer* buffer) override;
    void sc_family_city_info(ReplyReader& r);
    void sc_family_city_auction(ReplyReader& r);
    void sc_family_city_add_guard(ReplyReader& r);
    void sc_family_city_donate(ReplyReader& r);
    void sc_family_city_worship(ReplyReader& r);
    void sc_family_city_change_fighter(ReplyReader& r);
    void sc_family_city_fight_replay(ReplyReader& r);
    void sc_familycity_active_buff(ReplyReader& r);
    void sc_family_city_worship_all(ReplyReader& r);

    engine::Array* m_cities;
    engine::Array* m_guards;
    std::vector<uint32_t> m_cityIds;
    std::string m_guildName;
    CB_Replay* m_replay = nullptr;  // retained
    QZ_RefMap<uint32_t, CB_BuffInfo> m_buffs;
    std::map<uint32_t, std::string> m_names;
};
