// The player's guild: its record, members, requests, permissions, the browse list, the guild
// tables, contribution, energy gifts, logs and the shipyard.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Common/QZ_Property.h"
#include "Common/QZ_RefMap.h"
#include "Common/QZ_ReplyManager.h"
#include "Game/Guild/BuildShipLogTemplete.h"
#include "Game/Guild/QZ_GetActivityTemplete.h"
#include "Game/Guild/QZ_GuildContributionLogTemplete.h"
#include "Game/Guild/QZ_GuildContributionTemplete.h"
#include "Game/Guild/QZ_GuildLogTemplete.h"
#include "Game/Guild/QZ_GuildMemberTemplete.h"
#include "Game/Guild/QZ_GuildOfficalPositionTemplete.h"
#include "Game/Guild/QZ_GuildRequestTemplete.h"
#include "Game/Guild/QZ_GuildTemplete.h"
#include "Game/Guild/ShipInfo.h"
#include "Game/Guild/ShipTemplete.h"
#include "engine/Array.h"

class ReplyReader;

// Process-wide store of everything the client knows about guilds ("family" in the messages),
// made by the loading after login and destroyed when the player leaves the game. It sends every
// request of module 132 and the shipyard's, reads their replies and pushes (registered when it
// is made, so it applies a reply before any screen that registered the same number sees it) and
// is what every guild screen reads. Membership itself is QZ_RoleData's clan (above 0 = in a
// guild): set to 1 on joining or founding, to 0 on leaving or removal. The lists are retaining
// engine arrays owned here; other code reads them. Main thread only.
class QZ_GuildDataManager : public QZ_ManagerSingleton<QZ_GuildDataManager> {
public:
    static QZ_GuildDataManager* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // The member limit of a guild level ("xml/coalition_Level.xml").
    static constexpr const char* kLevelTable = "xml/coalition_Level.xml";
    static constexpr const char* kPositionTable = "xml/coalition_position.xml";
    static constexpr const char* kExperienceTable = "xml/coalition_level_exp.xml";
    static constexpr const char* kShipTable = "xml/battleship_ship.xml";
    // The office the wire calls 1 (the owner) as it is stored.
    static constexpr uint8_t kOwnerOffice = 3;

    // --- own-guild state (virtual get/set pairs in slot order)
    QZ_PROPERTY(uint32_t, SendRoleID)  // the target of the last energy gift
    QZ_PROPERTY(uint32_t, Create_need_gold)
    QZ_PROPERTY(uint32_t, Create_need_silver)
    QZ_PROPERTY(uint32_t, GuildListStartPos)  // start rank of the last guild-list request
    QZ_PROPERTY(uint32_t, End_cooldown_time)
    QZ_PROPERTY(uint32_t, GuildID)
    QZ_PROPERTY(uint16_t, GuildLevel)
    QZ_PROPERTY(uint32_t, GuildCreatRoleID)
    QZ_PROPERTY(uint32_t, GuildOwerRoleID)
    QZ_PROPERTY(uint16_t, GuildMemberNumber)
    QZ_PROPERTY(uint32_t, GuildContribution)  // experience within the current level
    QZ_PROPERTY(uint32_t, GuildRank)
    QZ_PROPERTY(uint32_t, GuildCreateTime)
    QZ_PROPERTY(uint32_t, GuildWarScore)
    QZ_PROPERTY(uint32_t, GuildProtectTime)
    QZ_PROPERTY(uint32_t, GuildCreateCoin)
    QZ_PROPERTY(uint32_t, GuildCreateGold)
    QZ_PROPERTY(uint8_t, GuildOfficalPosition)  // the player's own office, stored form
    QZ_PROPERTY(uint32_t, GuildWorldRank)
    QZ_PROPERTY(uint32_t, GuildPowerTime)
    QZ_PROPERTY(bool, GuildCanAgreeJoin)
    QZ_PROPERTY(bool, GuildCanKickout)
    QZ_PROPERTY(bool, GuildCanTurnOwner)
    QZ_PROPERTY(bool, GuildCanChangePower)
    QZ_PROPERTY(bool, GuildCanWarReport)
    QZ_PROPERTY(bool, GuildCanBreakOut)
    QZ_PROPERTY(bool, GuildCanChangeNotice)
    QZ_PROPERTY(bool, GuildCanChangeScience)
    QZ_PROPERTY(bool, GuildCanGiveStorage)
    QZ_PROPERTY(bool, GuildCanContribution)  // the player has not contributed today
    QZ_PROPERTY(bool, GuildCanReportOwner)
    QZ_PROPERTY(bool, IsUnionBossCanLvUp)
    QZ_PROPERTY(bool, IsUnionBossCanSetTime)
    QZ_PROPERTY(uint32_t, GuildLastContributionTime)  // a day number (days since 1970-01-01)
    QZ_PROPERTY(uint32_t, BeKickMember)  // the member the player last asked to kick
    QZ_PROPERTY(uint64_t, Rice)          // the guild wallet
    QZ_PROPERTY(uint16_t, CurrentChooseShip)
    QZ_PROPERTY(bool, ToodayCanBuildShip)

public:
    const std::string& getGuildName() const { return m_guildName; }
    const std::string& getGuildCreatName() const { return m_creatName; }
    const std::string& getGuildOwerName() const { return m_owerName; }
    const std::string& getGuildNotice() const { return m_notice; }
    void setGuildNotice(const std::string& notice) { m_notice = notice; }

    // --- lists (never null)
    engine::Array* getGuildMemberArray() const { return m_members; }         // QZ_GuildMemberTemplete
    engine::Array* getGuildRequestArray() const { return m_requests; }       // QZ_GuildRequestTemplete
    engine::Array* getGuildListArray() const { return m_guildList; }         // QZ_GuildTemplete
    engine::Array* getGuildLogArray() const { return m_logs; }               // QZ_GuildLogTemplete
    engine::Array* getGuildContributionLogArray() const { return m_contributionLogs; }  // ...LogTemplete
    engine::Array* getGuildGetEnergyArray() const { return m_energyGivers; }  // QZ_GetActivityTemplete
    const std::vector<uint32_t>& getSendedEnergyList() const { return m_sentEnergy; }
    const QZ_RefMap<uint16_t, QZ_GuildContributionTemplete>& getContributionTable() const { return m_contributions; }
    engine::Array* getShipTempleteArray() const { return m_shipTable; }  // ShipTemplete, file order
    engine::Array* getShipInfoArray() const { return m_ships; }          // ShipInfo
    engine::Array* getShipLogArray() const { return m_shipLogs; }        // BuildShipLogTemplete

    // --- requests of the guild and its membership (fields follow the check value)
    // 13205: u16 start, u16 count (reply 13206); stores start in GuildListStartPos.
    void cs_family_get_list(uint16_t start, uint16_t count);
    // 13207: string name, u8 kind (0 silver, 1 gold); wait 60 s.
    void cs_family_create(const std::string& name, uint8_t kind);
    // 13209: u32 guild id.
    void cs_family_request_join(uint32_t guildId);
    // 13211: u32 guild id.
    void cs_family_cancel_join(uint32_t guildId);
    // 13213: u32 applicant role id; wait 35 s.
    void cs_family_agree_join(uint32_t roleId);
    // 13215: u32 applicant role id; wait 15 s.
    void cs_family_refuse_join(uint32_t roleId);
    // 13217, no fields.
    void cs_family_get_info();
    // 13219: u32 member role id; wait 5 s; stores the id in BeKickMember.
    void cs_family_kick(uint32_t roleId);
    // 13221, no fields; wait 5 s.
    void cs_family_create_consume();
    // 13223, no fields; wait 35 s.
    void cs_family_leave();
    // 13225: string notice; wait 15 s.
    void cs_family_change_notice(const std::string& notice);
    // 13227, no fields.
    void cs_family_request_list();
    // 13239: string name; wait 45 s.
    void cs_family_search_by_family_name(const std::string& name);
    // 13241: u32 member role id, u16 new office; wait 45 s.
    void cs_family_change_member_power(uint32_t roleId, uint16_t office);
    // 13250, no fields.
    void cs_family_get_member_power();
    // 13264, no fields.
    void cs_family_owner_impeach();
    // 13266, no fields.
    void cs_family_wallet();
    // --- contribution, energy, logs, fight ranking
    // 13230, no fields.
    void cs_family_get_log_list();
    // 13232, no fields.
    void cs_family_get_contribute_info();
    // 13236: u16 contribution type; wait 45 s.
    void cs_family_do_contribute(uint16_t type);
    // 13244: u32 member role id; wait 15 s; stores the id in SendRoleID.
    void cs_family_send_role_energy(uint32_t roleId);
    // 13246: string member name; wait 15 s; remembers the name for the reply.
    void cs_family_get_role_energy(const std::string& name);
    // 13248, no fields.
    void cs_family_get_role_send_energy_list();
    // 13252, no fields.
    void cs_family_get_send_role_energy_list();
    // 13525, no fields (the reply 13526 is the guild hub's).
    void cs_familyfight_rankerlist();
    // --- shipyard
    // 16401, no fields; wait 5 s.
    void cs_familyShip_QzInfo();
    // 16404: u16 ship id; wait 5 s.
    void cs_familyShip_upLevel(uint16_t shipId);
    // 16406: u16 ship id; wait 5 s.
    void cs_familyShip_chose(uint16_t shipId);

    // --- lookups and operations of the screens
    int getGuildMembersByLevel(int level) const;
    int getGuildExperienceByLevel(int level) const;
    QZ_GuildOfficalPositionTemplete* getOfficalPositionNameByID(int office) const;
    QZ_GuildMemberTemplete* getMemberInfoByRoleName(const std::string& name) const;
    QZ_GuildMemberTemplete* getMemberInfoByRoleID(uint64_t roleId) const;
    void reorderGuildMember();
    void reorderGuildRequestByTimeUp();
    void reorderGuildRequestByTimeDown();
    void checkArray();
    void clean_all_msg();
    void out_guild(engine::Ref* sender);
    void on_go_new_guild(engine::Ref* sender);
    QZ_GuildContributionTemplete* getContrbutionTempleteByType(uint16_t type) const;
    bool isMemberSendedEnergy(int roleId) const;
    ShipTemplete* getShipTempleteById(int id) const;
    ShipInfo* getShipCurrentInfoById(int id) const;

private:
    friend class QZ_ManagerSingleton<QZ_GuildDataManager>;
    QZ_GuildDataManager();
    ~QZ_GuildDataManager() override;

    void onReply(uint16_t number, SerBuffer* buffer) override;
    void sendChained(uint16_t number);

    // tables (QZ_GuildDataManagerTables.cpp)
    void loadTables();
    void loadLevelTable();
    void loadPositionTable();
    void loadExperienceTable();
    void loadShipTable();

    // blocks and the own guild
    void readOwnGuild(ReplyReader& reader);
    void computeLevelProgress();
    bool isPlayerAMember() const;
    void applyPermissions(const std::vector<uint8_t>& ids);

    // membership replies (QZ_GuildDataManagerMembership.cpp)
    void sc_family_get_list(ReplyReader& r);
    void sc_family_create(ReplyReader& r);
    void sc_family_request_join(ReplyReader& r);
    void sc_family_cancel_join(ReplyReader& r);
    void sc_family_agree_join(ReplyReader& r);
    void sc_family_refuse_join(ReplyReader& r);
    void sc_family_get_info(ReplyReader& r);
    void sc_family_kick(ReplyReader& r);
    void sc_family_create_consume(ReplyReader& r);
    void sc_family_leave(ReplyReader& r);
    void sc_family_change_notice(ReplyReader& r);
    void sc_family_request_list(ReplyReader& r);
    void sc_family_del_request(ReplyReader& r);
    void sc_family_update_exp(ReplyReader& r);
    void sc_family_search_by_family_name(ReplyReader& r);
    void sc_family_change_member_power(ReplyReader& r);
    void sc_family_update_family_info(ReplyReader& r);
    void sc_family_get_member_power(ReplyReader& r);
    void sc_family_owner_impeach(ReplyReader& r);
    void sc_family_wallet(ReplyReader& r);
    void fillGuildList(ReplyReader& r);
    void markGuildRequested(uint32_t guildId, uint8_t flag);

    // contribution, energy and logs (QZ_GuildDataManagerContribution.cpp)
    void sc_family_get_log_list(ReplyReader& r);
    void sc_family_get_contribute_info(ReplyReader& r);
    void sc_family_do_contribute(ReplyReader& r);
    void sc_family_send_role_energy(ReplyReader& r);
    void sc_family_get_role_energy(ReplyReader& r);
    void sc_family_get_role_send_energy_list(ReplyReader& r);
    void sc_family_get_send_role_energy_list(ReplyReader& r);
    void sc_family_update_contribute_log(ReplyReader& r);
    bool readContributionLogs(ReplyReader& r, bool logNames);

    // shipyard (QZ_GuildDataManagerShips.cpp)
    void sc_familyShip_QzInfo(ReplyReader& r);
    void sc_familyShip_upLevel(ReplyReader& r);
    void sc_familyShip_chose(ReplyReader& r);
    void sc_familyShip_log(ReplyReader& r);
    bool readShipLogs(ReplyReader& r);

    std::string m_guildName;
    std::string m_creatName;
    std::string m_owerName;
    std::string m_notice;
    std::string m_energyGiverName;  // the name of the last cs_family_get_role_energy

    engine::Array* m_members;
    engine::Array* m_requests;
    engine::Array* m_guildList;
    engine::Array* m_logs;
    engine::Array* m_contributionLogs;
    engine::Array* m_energyGivers;
    engine::Array* m_shipTable;
    engine::Array* m_ships;
    engine::Array* m_shipLogs;
    std::vector<uint32_t> m_sentEnergy;
    QZ_RefMap<uint16_t, QZ_GuildContributionTemplete> m_contributions;
    std::map<int, int> m_memberLimits;
    QZ_RefMap<int, QZ_GuildOfficalPositionTemplete> m_offices;
    std::map<int, int> m_experience;
};
