/*
 * Draws the goods of a shop whose prices may be in several item currencies, on top of the slot
 * handling of QZ_NodeShopSlots. onLayoutRead has to run before any price is drawn, since it saves
 * the currency icons that drawPrice copies into the slots. beforeSlots updates the owned amounts
 * and clears the currency names, drawPrice sets the name for its slot again, and showShortage
 * reads it.
 */
#include "Game/Shop/QZ_LayerShopCommon.h"

#include "Common/QZ_GameInfo.h"
#include "Common/QZ_TextMgr.h"
#include "Game/Campaign/ExplorerIds.h"
#include "Game/Campaign/QZ_ExplorerManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Shop/QZ_ShopGoodsItem.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

namespace {
constexpr const char* kLayout = "ccbfiles/gui_shop_common.ccbi";
constexpr int kItemCurrency = 16;
constexpr int kRefreshTokensFloor = 19;
constexpr int64_t kRefreshGoldFloor = 199;
const engine::Color3B kShort{128, 0, 0};
}  // namespace

QZ_LayerShopCommon* QZ_LayerShopCommon::create(QZ_ExplorerShop* shop) {
    if (!shop) return nullptr;
    auto* screen = new QZ_LayerShopCommon();
    // The shown shop's own counts decide: the encounter shop 3333 says nothing of another shop.
    return engine::autoreleasedIfInit(screen, screen->init(shop, shop, kLayout));
}

QZ_LayerShopCommon* QZ_LayerShopCommon::create() {
    // An id without data, or data of another kind, becomes null in the cast, and the other create
    // answers that with null.
    return create(dynamic_cast<QZ_ExplorerShop*>(QZ_ExplorerManager::getInstance()->getExplorerDataByID(ExplorerIds::kArenaShopId)));
}

QZ_LayerShopCommon::~QZ_LayerShopCommon() {
    QZ_RELEASE_MEMBER_ARRAY(m_labelPiece);
    QZ_RELEASE_MEMBER_ARRAY(m_moneyIconPrice);
    QZ_RELEASE_MEMBER_ARRAY(m_currencyFrame);
}

bool QZ_LayerShopCommon::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_NodeShopSlots);
    QZ_BIND_MEMBER_ARRAY("labelPiece%d", engine::LabelTTF*, m_labelPiece, 1);
    QZ_BIND_MEMBER_ARRAY("moneyIconPrice%d", engine::Sprite*, m_moneyIconPrice, 1);
    return false;
}

engine::SEL_MenuHandler QZ_LayerShopCommon::onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) {
    return QZ_NodeShopSlots::onResolveCCBCCMenuItemSelector(target, selectorName);
}

engine::SEL_ControlHandler QZ_LayerShopCommon::onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) {
    return QZ_NodeShopSlots::onResolveCCBCCControlSelector(target, selectorName);
}

void QZ_LayerShopCommon::onLayoutRead() {
    for (int i = 0; i < kCurrencies; ++i) {
        if (!m_moneyIconPrice[i]) continue;
        engine::SpriteFrame* frame = m_moneyIconPrice[i]->displayFrame();
        // The new frame is retained before the old one is released, so reading the layout again
        // with the same frame cannot free it in between.
        engine::safeRetain(frame);
        engine::safeRelease(m_currencyFrame[i]);
        m_currencyFrame[i] = frame;
        m_currencyColour[i] = m_moneyIconPrice[i]->getColor();
    }
}

int QZ_LayerShopCommon::currencyIndex(int costID) const {
    for (int i = 0; i < kCurrencies; ++i)
        if (kCurrencyItems[i] == costID) return i;
    // An id outside the list falls back to the first currency, so the icon and colour lookups stay
    // inside their arrays.
    return 0;
}

engine::SpriteFrame* QZ_LayerShopCommon::getMoneyIconFrameByCostId(int costID) const { return m_currencyFrame[currencyIndex(costID)]; }

engine::Color3B QZ_LayerShopCommon::getMoneyIconColorByCostId(int costID) const { return m_currencyColour[currencyIndex(costID)]; }

const std::string& QZ_LayerShopCommon::getSlotCurrencyName(int slot) const {
    // Static because the result is a reference and must outlive the call.
    static const std::string kNone;
    return slot >= 0 && slot < kSlots ? m_currencyName[slot] : kNone;
}

void QZ_LayerShopCommon::beforeSlots() {
    for (int i = 0; i < kCurrencies; ++i)
        if (m_labelPiece[i]) m_labelPiece[i]->setString(std::to_string(ItemManager::getInstance()->getItemEntityCount(kCurrencyItems[i])));
    // Otherwise a slot that is not drawn this time would keep the currency name of its former
    // goods.
    for (std::string& name : m_currencyName) name.clear();
}

void QZ_LayerShopCommon::fillSlot(int slot, int rewardValue) { fillItemSlot(slot, static_cast<uint16_t>(rewardValue)); }

bool QZ_LayerShopCommon::drawPrice(int slot, QZ_ShopGoodsItem* goods) {
    // The slot is used as an index untested here, so the caller must pass 0 to kSlots - 1 and
    // goods that are not null.
    int coin = goods->getCoinType(), costID = goods->getCostId(), price = goods->getPrice();
    if (m_cost[slot]) m_cost[slot]->setString(std::to_string(price));
    engine::log("QZ_LayerShopCommon: ItemSellId=%d, CoinType=%d, CostId=%d, Price=%d", getSlotSellID(slot), coin, costID, price);
    bool enough = QZ_ExplorerManager::getInstance()->isEngouCost(coin, price, costID);
    // Coin type 16 means the price is paid in an item, so the name comes from the item costID;
    // other coin types are named by currency.xml. The buffer starts zeroed and so holds a valid
    // empty string before the call.
    if (coin == kItemCurrency) {
        char name[128] = {};
        ItemManager::getInstance()->realNameByTypeID(name, static_cast<uint16_t>(costID));
        m_currencyName[slot] = name;
    } else {
        m_currencyName[slot] = QZ_GameInfo::GetConfigValue("currency.xml", coin, "Name");
    }
    // The normal colour is set as well, since a label marked short earlier would otherwise stay
    // dark red.
    if (m_cost[slot]) m_cost[slot]->setColor(enough ? m_normalCost : kShort);
    engine::log("Index=%d,  货币道具是%d", slot, costID);
    if (m_moneyicon[slot]) {
        // A currency whose icon the layout lacks has no saved frame; the slot then keeps its
        // picture and changes only its colour.
        if (engine::SpriteFrame* frame = getMoneyIconFrameByCostId(costID)) m_moneyicon[slot]->setDisplayFrame(frame);
        m_moneyicon[slot]->setColor(getMoneyIconColorByCostId(costID));
    }
    return enough;
}

void QZ_LayerShopCommon::showShortage(int slot) {
    // Needs drawPrice to have run for this slot since the last beforeSlots, or the message carries
    // no currency name.
    QZ_Message::sharedQZ_Message()->showMessage((getSlotCurrencyName(slot) + "不足").c_str());
}

bool QZ_LayerShopCommon::canRefresh(int tokens, int64_t gold) const {
    // Both floors are exclusive and either one is enough: 20 tokens pass, 200 gold passes, but 19
    // tokens with 199 gold are refused with a message. Nothing is spent here.
    if (tokens > kRefreshTokensFloor || gold > kRefreshGoldFloor) return true;
    QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText("60000036").c_str());
    return false;
}
