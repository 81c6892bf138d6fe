// One recharge product of the pay table ("xml/shop/pay.xml").
#pragma once

#include <cstdint>
#include <string>

#include "engine/Ref.h"

// A row of the role's pay list, in file order; the pay shop and the SDK's pay order read it.
class QZ_PayTemplete : public engine::Ref {
public:
    virtual uint32_t getID() const { return m_ID; }
    virtual void setID(uint32_t v) { m_ID = v; }
    virtual int getGold() const { return m_Gold; }
    virtual void setGold(int v) { m_Gold = v; }
    virtual int getBonus() const { return m_Bonus; }
    virtual void setBonus(int v) { m_Bonus = v; }
    virtual int getPrice() const { return m_Price; }
    virtual void setPrice(int v) { m_Price = v; }
    virtual int getExtreward() const { return m_Extreward; }
    virtual void setExtreward(int v) { m_Extreward = v; }

    // The product's picture name.
    std::string m_Icon;

private:
    uint32_t m_ID = 0;
    int m_Gold = 0;
    int m_Bonus = 0;
    int m_Price = 0;
    int m_Extreward = 0;
};
