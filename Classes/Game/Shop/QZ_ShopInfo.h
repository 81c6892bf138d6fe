// One shop of "xml/shop/shop.xml": its id, its name and its goods.
#pragma once

#include <cstdint>
#include <string>

#include "Common/QZ_Property.h"
#include "Game/Shop/QZ_ShopGoodsItem.h"
#include "engine/Array.h"
#include "engine/Ref.h"

// The goods are the catalogue's own entries (retained), in table order.
class QZ_ShopInfo : public engine::Ref {
public:
    static QZ_ShopInfo* create() { return engine::autoreleased(new QZ_ShopInfo()); }
    QZ_ShopInfo() : m_goods(engine::Array::create()) { m_goods->retain(); }
    ~QZ_ShopInfo() override { m_goods->release(); }

    QZ_PROPERTY(int32_t, ShopID)

public:
    const std::string& getShopName() const { return m_name; }
    void setShopName(const std::string& name) { m_name = name; }
    // The goods (QZ_ShopGoodsItem) in table order.
    engine::Array* getGoodsArray() const { return m_goods; }

private:
    std::string m_name;
    engine::Array* m_goods;
};
