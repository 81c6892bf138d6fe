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
    // TODO: the currencies are written by the role record's messages.
    QZ_ROLE_FIELD(int, Coin, 0)
    QZ_ROLE_FIELD(int, Reputation, 0)
    QZ_ROLE_FIELD(int, Gold, 0)
    QZ_ROLE_FIELD(int, GoldBoune, 0)
#undef QZ_ROLE_FIELD

public:
    void setName(const char* name) { m_name = name ? name : ""; }
    const char* getName() const { return m_name.c_str(); }

    // The recharge products in table order (retained).
    const std::vector<QZ_PayTemplete*>& getPayTempleteArray() const { return m_payRows; }
    void addPayTemplete(QZ_PayTemplete* row);

    // TODO: opens the recharge screen through the main scene's router.
    void goCharge();

private:
    QZ_RoleData() = default;
    ~QZ_RoleData() override;

    static QZ_RoleData* s_instance;
    std::string m_name;
    std::vector<QZ_PayTemplete*> m_payRows;
};
