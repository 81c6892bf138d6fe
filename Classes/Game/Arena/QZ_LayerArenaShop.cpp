/*
 * Presents the arena shop as a variant of the slot panel base, which lays out the goods and
 * handles buying and refreshing. The overrides here add the arena score, the item drawing, the
 * icon tint and the rule for a paid refresh. The shop data comes from the explorer manager under a
 * fixed chapter, and the screen is not created without that chapter's record. The tint flag is the
 * one piece of state kept here: it starts off and is switched on by the first purchase.
 */
#include "Game/Arena/QZ_LayerArenaShop.h"

#include "Common/QZ_GameInfo.h"
#include "Common/QZ_TextMgr.h"
#include "Game/Arena/QZ_ArenaManager.h"
#include "Game/Campaign/QZ_ExplorerManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Shop/QZ_ShopGoodsItem.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_PopupFrame.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

using namespace ArenaIds;

namespace {
constexpr const char* kLayout = "ccbfiles/gui_arena_shop.ccbi";
constexpr int kCoinTintA = 9;
constexpr int kCoinTintB = 12;
// Gold has to exceed this value: 10 is enough for a refresh, 9 is not.
constexpr int kRefreshGoldFloor = 9;
const engine::Color3B kTint{0, 252, 255};
}  // namespace

QZ_LayerArenaShop* QZ_LayerArenaShop::create() {
    QZ_ExplorerManager* explorer = QZ_ExplorerManager::getInstance();
    // The record is tested before the screen is allocated, so callers must expect a null result.
    if (!explorer->getExplorerDataByID(kArenaShopChapter)) return nullptr;
    auto* screen = new QZ_LayerArenaShop();
    return engine::autoreleasedIfInit(screen, screen->init(explorer->getShopByChapterId(kArenaShopChapter)));
}

QZ_LayerArenaShop::QZ_LayerArenaShop() { m_waitText = ""; }

QZ_LayerArenaShop::~QZ_LayerArenaShop() { engine::safeRelease(m_pScore); }

bool QZ_LayerArenaShop::init(QZ_ExplorerShop* shop) {
    QZ_PopupFrame::showRoleInfoHeader();
    if (!QZ_NodeShopSlots::init(shop, shop, kLayout)) return false;
    setTouchEnabled(true);
    return true;
}

bool QZ_LayerArenaShop::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_NodeShopSlots);
    QZ_BIND_MEMBER("m_pScore", engine::LabelTTF*, m_pScore);
    return false;
}

// The close is a menu item here; every slot's detail does nothing.
engine::SEL_MenuHandler QZ_LayerArenaShop::onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerArenaShop::onCloseClick);
    // The length test also guards the subtraction below, which would wrap for a name shorter than
    // 11 characters. Prefix and suffix take 5 + 11 = 16 characters, so "onGer1DetailClick" with 17
    // matches. Names that fail the test go on to the base.
    if (target == this && selectorName.size() > 14 && selectorName.compare(0, 5, "onGer") == 0 &&
        selectorName.compare(selectorName.size() - 11, 11, "DetailClick") == 0)
        return menu_selector(QZ_LayerArenaShop::onGerDetailClick);
    return QZ_NodeShopSlots::onResolveCCBCCMenuItemSelector(target, selectorName);
}

engine::SEL_ControlHandler QZ_LayerArenaShop::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const std::string& selectorName) {
    return QZ_NodeShopSlots::onResolveCCBCCControlSelector(target, selectorName);
}

void QZ_LayerArenaShop::beforeSlots() {
    // The score is read again on each call, so the label follows the manager after a purchase. A
    // layout without the label is tolerated.
    if (m_pScore) m_pScore->setString(std::to_string(QZ_ArenaManager::getInstance()->getArenaScore()));
}

void QZ_LayerArenaShop::fillSlot(int slot, int rewardValue) {
    // The entry is used without a null test, so slot has to be one that holds goods. rewardValue
    // is narrowed to 16 bits further down and must lie within 0 to 65535.
    QZ_ShopGoodsItem* goods = goodsAt(slot);
    engine::log("QZ_LayerArenaShop: ItemSellId=%d, CoinType=%d, Price=%d", getSlotSellID(slot), goods->getCoinType(),
                goods->getPrice());
    fillItemSlot(slot, static_cast<uint16_t>(rewardValue));
}

bool QZ_LayerArenaShop::drawPrice(int slot, QZ_ShopGoodsItem* goods) {
    // The base draws the price and decides whether the player can pay; this override passes its
    // answer on unchanged and only adds a log line.
    bool enough = QZ_NodeShopSlots::drawPrice(slot, goods);
    engine::log("货币类型是 %d, 图标是 %s", goods->getCoinType(),
                QZ_GameInfo::GetConfigValue("currency.xml", goods->getCoinType(), "Icon").c_str());
    return enough;
}

void QZ_LayerArenaShop::onBought() {
    // The flag is set before the base handler runs, so that icons redrawn by it already ask
    // iconTint with tinting on.
    m_tintIcons = true;
    QZ_NodeShopSlots::onBought();
}

bool QZ_LayerArenaShop::iconTint(int coinType, engine::Color3B& colour) const {
    // False leaves colour untouched. Before the first purchase every coin type ends here,
    // afterwards all but the two listed types.
    if (!m_tintIcons || (coinType != kCoinTintA && coinType != kCoinTintB)) return false;
    colour = kTint;
    return true;
}

// The bag's tokens decide, not the count shown.
bool QZ_LayerArenaShop::canRefresh(int, int64_t gold) const {
    // Both arguments the caller could rely on are not equal in weight: the token count is ignored
    // and asked from the bag, while gold is taken as passed. One token is enough whatever the
    // gold; without tokens the gold decides. A refusal also shows its message, so callers need not
    // add one.
    if (ItemManager::getInstance()->getItemEntityCount(kRefreshToken) >= 1 || gold > kRefreshGoldFloor) return true;
    QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText("60000036").c_str());
    return false;
}

void QZ_LayerArenaShop::onCloseClick(engine::Ref*) {
    QZ_PopupFrame::hideRoleInfoHeader();
    popLayer(true);
}
