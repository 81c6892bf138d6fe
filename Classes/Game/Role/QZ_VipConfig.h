// One VIP level of the VIP table ("xml/role_vip_config.xml").
#pragma once

#include "engine/Ref.h"

// The purchases a VIP level allows per day and the total recharge that reaching it takes.
// The role keeps one per level in file order, so row k is VIP level k.
class QZ_VipConfig : public engine::Ref {
public:
    virtual short getlevel() const { return m_level; }
    virtual void setlevel(short v) { m_level = v; }
    virtual int getEnergyBuyLimit() const { return m_EnergyBuyLimit; }
    virtual void setEnergyBuyLimit(int v) { m_EnergyBuyLimit = v; }
    virtual int getDiscoveryLimit() const { return m_DiscoveryLimit; }
    virtual void setDiscoveryLimit(int v) { m_DiscoveryLimit = v; }
    virtual int getPvpLimit() const { return m_PvpLimit; }
    virtual void setPvpLimit(int v) { m_PvpLimit = v; }
    virtual int getPlunderLimit() const { return m_PlunderLimit; }
    virtual void setPlunderLimit(int v) { m_PlunderLimit = v; }
    virtual int getCoinBuyLimit() const { return m_CoinBuyLimit; }
    virtual void setCoinBuyLimit(int v) { m_CoinBuyLimit = v; }
    virtual long long getLvuppay() const { return m_Lvuppay; }
    virtual void setLvuppay(long long v) { m_Lvuppay = v; }

private:
    short m_level = 0;
    int m_EnergyBuyLimit = 0;
    int m_DiscoveryLimit = 0;
    int m_PvpLimit = 0;
    int m_PlunderLimit = 0;
    int m_CoinBuyLimit = 0;
    long long m_Lvuppay = 0;
};
