// The shop manager's two tables: the goods catalogue and the shops that list its goods.
#include <cstdlib>

#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "Game/Shop/QZ_ShopManager.h"
#include "Game/Shop/ShopIds.h"

namespace {

// Every child element with attributes (its name is not checked) is one reward.
void readRewards(xmlNode* row, engine::Array* rewards) {
    for (xmlNode* child : QZ_XmlElements(row)) {
        if (!QZ_XmlAttrCursor::hasAttributes(child)) continue;
        QZ_ShopGoodsReward* reward = QZ_ShopGoodsReward::create();
        QZ_XmlAttrCursor c(child);
        uint8_t type = 0;
        uint32_t value = 0;
        int32_t once = 0, level = 0, ranking = 0;
        c.take("RewardType", type);
        c.take("RewardValue", value);
        c.take("BuyNumOnce", once);
        c.take("level", level);
        c.take("Ranking", ranking);
        reward->setRewardType(type);
        reward->setRewardValue(value);
        reward->setBuyNumOnce(once);
        reward->setLevel(level);
        reward->setRanking(ranking);
        rewards->addObject(reward);
    }
}

}  // namespace

// "GoodsItem" rows; attributes in the order GoodsID, GoodsName, GoodsDescription, GoodsIcon, Star,
// BuyNum, MoneyType, CostId, Price, needVipLevel, VipLevellimit, each taken only in its turn.
bool QZ_ShopManager::initShopGoods() {
    QZ_XmlDoc doc = QZ_XmlReader::load(ShopIds::kGoodsTable);
    if (!doc) return false;
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "GoodsItem")) {
        if (!QZ_XmlAttrCursor::hasAttributes(row)) continue;
        QZ_ShopGoodsItem* goods = QZ_ShopGoodsItem::create();
        QZ_XmlAttrCursor c(row);
        uint16_t id = 0;
        std::string name, description, icon;
        int32_t star = 0, buyNum = 0, costId = 0, price = 0;
        uint8_t coinType = 0;
        int8_t vipLimit = 0, vipUpLimit = ShopIds::kDefaultVipUpLimit;
        c.take("GoodsID", id);
        c.take("GoodsName", name);
        c.take("GoodsDescription", description);
        c.take("GoodsIcon", icon);
        c.take("Star", star);
        c.take("BuyNum", buyNum);
        c.take("MoneyType", coinType);
        c.take("CostId", costId);
        c.take("Price", price);
        c.take("needVipLevel", vipLimit);
        c.take("VipLevellimit", vipUpLimit);
        goods->setGoodsID(id);
        goods->setGoodsName(name);
        goods->setGoodsDescription(description);
        goods->setGoodsIcon(icon);
        goods->setStar(star);
        goods->setBuyNum(buyNum);
        goods->setCoinType(coinType);
        goods->setCostId(costId);
        goods->setPrice(price);
        goods->setVipLimit(vipLimit);
        goods->setVipUpLimit(vipUpLimit);
        readRewards(row, goods->getRewardArray());
        m_goods->addObject(goods);
    }
    return true;
}

// "ShopItem" rows with "ShopId" then "ShopName"; each "GoodsID" child names a catalogue goods in
// its text (an unknown one adds nothing).
bool QZ_ShopManager::initShopData() {
    QZ_XmlDoc doc = QZ_XmlReader::load(ShopIds::kShopTable);
    if (!doc) return false;
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "ShopItem")) {
        QZ_ShopInfo* shop = QZ_ShopInfo::create();
        QZ_XmlAttrCursor c(row);
        int32_t id = 0;
        std::string name;
        c.take("ShopId", id);
        c.take("ShopName", name);
        shop->setShopID(id);
        shop->setShopName(name);
        for (xmlNode* entry : QZ_XmlElements(row, "GoodsID")) {
            xmlChar* text = xmlNodeGetContent(entry);
            long goodsID = text ? std::strtol(reinterpret_cast<const char*>(text), nullptr, 10) : 0;
            if (text) xmlFree(text);
            if (QZ_ShopGoodsItem* goods = getShopGoodsItemByID(static_cast<uint16_t>(goodsID)))
                shop->getGoodsArray()->addObject(goods);
        }
        m_shops->addObject(shop);
    }
    return true;
}
