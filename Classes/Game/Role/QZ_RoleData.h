// The player's role: the record the start-up, notification and payment code read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Game/Role/QZ_PayTemplete.h"
#include "engine/Ref.h"

// TODO: stand-in of the role record; the role subsystem replaces it with the full record, its
// messages and tables. Only the values the shell bridge and the payment code read are here.
class QZ_RoleData : public engine::Ref {
public:
    static QZ_RoleData* getInstance();
    static void destroyInstance();

#define QZ_ROLE_FIELD(type, name, init)              \
public:                                              \
    virtual type get##name() const { return m_##name; } \
    virtual void set##name(type v) { m_##name = v; } \
                                                     \
private:                                             \
    type m_##name = init;

    QZ_ROLE_FIELD(int, UID, 0)
    QZ_ROLE_FIELD(uint16_t, Level, 0)
    QZ_ROLE_FIELD(uint16_t, Energy, 200)
    QZ_ROLE_FIELD(uint32_t, NextEnergyTime, 0)
    QZ_ROLE_FIELD(uint8_t, DiscoveryTimes, 0)
    QZ_ROLE_FIELD(uint32_t, NextDscvTime, 0)
    QZ_ROLE_FIELD(uint16_t, EnergyMax, 0)
    QZ_ROLE_FIELD(uint8_t, DiscoveryTimesMax, 0)
    QZ_ROLE_FIELD(bool, isPushNightMute, false)
    QZ_ROLE_FIELD(uint16_t, RoleHulaoLimit, 0)
    QZ_ROLE_FIELD(uint64_t, EXP, 0)
    QZ_ROLE_FIELD(uint8_t, VipLevel, 0)
    QZ_ROLE_FIELD(uint16_t, EnergyBuyTimes, 0)
    QZ_ROLE_FIELD(uint16_t, RoleSpeedLevelLimit, 0)
    QZ_ROLE_FIELD(uint16_t, RoleSpeedVipLimit, 0)
    QZ_ROLE_FIELD(uint32_t, ExExp, 0)
#undef QZ_ROLE_FIELD

public:
    void setName(const char* name) { m_name = name ? name : ""; }
    const char* getName() const { return m_name.c_str(); }

    // The recharge products in table order (retained).
    const std::vector<QZ_PayTemplete*>& getPayTempleteArray() const { return m_payRows; }
    void addPayTemplete(QZ_PayTemplete* row);

    // TODO: opens the recharge screen through the main scene's router.
    void goCharge(engine::Ref* sender = nullptr);
    // TODO: the purchase prompts' handlers (buy energy, its second confirmation) come with the
    // role's purchases; they only log their names here.
    void goBuyEnergy(engine::Ref* sender = nullptr);
    void goSecondTip(engine::Ref* sender = nullptr);
    // TODO: the purchases the VIP level allows today and the gold price of the next energy
    // purchase come from the VIP and price tables; here they are what was set.
    int getNowBuyLimit(int kind) const { return kind == 1 ? m_energyBuyLimit : 0; }
    void setNowBuyLimit(int limit) { m_energyBuyLimit = limit; }
    int getNeedGold() const { return m_needGold; }
    void setNeedGold(int gold) { m_needGold = gold; }

private:
    QZ_RoleData() = default;
    ~QZ_RoleData() override;

    static QZ_RoleData* s_instance;
    std::string m_name;
    int m_energyBuyLimit = 0;
    int m_needGold = 0;
    std::vector<QZ_PayTemplete*> m_payRows;
};
