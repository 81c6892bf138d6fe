// The player's guild: its record, members, requests, logs and energy gifts.
#pragma once

#include <cstdint>

#include "Common/QZ_ReplyManager.h"
#include "engine/Array.h"

// TODO: stand-in; its own subsystem reads the replies and adds the rest. Here: the registrations of
// its first replies, the first requests the loading sends, the list request, and the values the
// main layer's guild dot reads (set by callers; the lists hold any objects).
class QZ_GuildDataManager : public QZ_ManagerSingleton<QZ_GuildDataManager> {
public:
    static QZ_GuildDataManager* getInstance() { return instance(); }
    static void destroyInstance() { drop(); }

    // Request 13217, no fields (reply 13218).
    void cs_family_get_info();
    // Request 13230, no fields (reply 13231).
    void cs_family_get_log_list();
    // Request 13227, no fields (reply 13228).
    void cs_family_request_list();
    // Request 13250, no fields (reply 13251).
    void cs_family_get_member_power();
    // Request 13248, no fields (reply 13249).
    void cs_family_get_role_send_energy_list();
    // Request 13232, no fields (reply 13233).
    void cs_family_get_contribute_info();
    // Request 13252, no fields (reply 13253).
    void cs_family_get_send_role_energy_list();
    // Request 16401, no fields (reply 16402).
    void cs_familyShip_QzInfo();
    // Request 13205: u16 start, u16 count (reply 13206).
    void cs_family_get_list(uint16_t start, uint16_t count);

    bool getGuildCanContribution() const { return m_canContribute; }
    void setGuildCanContribution(bool v) { m_canContribute = v; }
    // 0 for a member without office.
    int getGuildOfficalPosition() const { return m_office; }
    void setGuildOfficalPosition(int v) { m_office = v; }
    engine::Array* getJoinRequestArray() const { return m_joinRequests; }
    engine::Array* getEnergyArray() const { return m_energy; }

private:
    friend class QZ_ManagerSingleton<QZ_GuildDataManager>;
    QZ_GuildDataManager();
    ~QZ_GuildDataManager() override;
    bool m_canContribute = false;
    int m_office = 0;
    engine::Array* m_joinRequests;
    engine::Array* m_energy;
};
