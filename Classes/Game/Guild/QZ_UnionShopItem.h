// How often the member bought one good of the guild shop since the last refresh.
#pragma once

#include <cstdint>

// A plain record held by value.
class QZ_UnionShopItem {
public:
    virtual ~QZ_UnionShopItem() = default;

    virtual uint16_t getSellID() const { return m_sellID; }
    virtual void setSellID(uint16_t v) { m_sellID = v; }
    virtual uint16_t getBuyNum() const { return m_buyNum; }
    virtual void setBuyNum(uint16_t v) { m_buyNum = v; }

private:
    uint16_t m_sellID = 0;  // the common shop's goods id
    uint16_t m_buyNum = 0;
};
