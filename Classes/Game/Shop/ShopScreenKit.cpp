/*
 * Gathers lookups the shop screens share, reading the settings, currency table, role and shop
 * catalogue afresh on each call. It keeps no state of its own.
 */
#include "Game/Shop/ShopScreenKit.h"

#include <cstdlib>

#include "Common/QZ_DescriptionCommonTable.h"
#include "Common/QZ_Format.h"
#include "Common/QZ_GameInfo.h"
#include "Game/Activity/QZ_TutorialManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Shop/QZ_ShopManager.h"
#include "Game/Shop/ShopViewIds.h"
#include "Game/UI/QZ_Message.h"

namespace ShopScreenKit {

// The existence test must come first: getInstance is reached only when there is a manager.
bool tutorialRunning() { return QZ_TutorialManager::exists() && QZ_TutorialManager::getInstance()->getIsOpen(); }

void completeTutorialStep() {
    if (tutorialRunning()) QZ_TutorialManager::getInstance()->triggerComplete(false);
}

bool settingShopID(uint16_t entry, uint16_t& shopID) {
    DescriptionCommonUnit* row = QZ_DescriptionCommonTable::getInstance()->getDesCommon(ShopView::kSettingTable, entry);
    if (!row || !row->contains("shopid")) return false;
    // Text that is not a number reads as 0 and still counts as found.
    shopID = static_cast<uint16_t>(std::atoi(row->valueOf("shopid").c_str()));
    return true;
}

std::string currencyName(uint8_t kind) { return QZ_GameInfo::GetConfigValue(ShopView::kCurrencyTable, kind, "Name"); }

std::string currencyIcon(uint8_t kind) { return QZ_GameInfo::GetConfigValue(ShopView::kCurrencyTable, kind, "Icon"); }

bool balance(uint8_t kind, int64_t& out) {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    // The gold is widened before the addition, so the sum is taken in 64 bits. For other kinds the
    // output is left untouched.
    if (kind == ShopView::kGold) out = int64_t(role->getGold()) + role->getGoldBoune();
    else if (kind == ShopView::kCoin) out = role->getCoin();
    else return false;
    return true;
}

void showNotEnough(uint8_t kind) {
    QZ_Message::sharedQZ_Message()->showMessage(QZ_Format::fillKey(ShopViewText::kNotEnough, currencyName(kind)).c_str());
}

int pointsGoodsToBuy() {
    uint16_t shopID = 0;
    if (!settingShopID(ShopView::kPointsSetting, shopID)) return 0;
    QZ_ShopInfo* shop = QZ_ShopManager::getInstance()->getShopInfoByID(shopID);
    if (!shop) return 0;
    int vip = QZ_RoleData::getInstance()->getVipLevel();
    int count = 0;
    for (engine::Ref* r : *shop->getGoodsArray()) {
        auto* goods = static_cast<QZ_ShopGoodsItem*>(r);
        // Stricter than the list in QZ_ShopPoints: at VIP level 3 a goods of limit 4 is listed
        // there but not counted here.
        if (goods->getRealBuyNum() < goods->getBuyNum() && vip >= goods->getVipLimit()) ++count;
    }
    return count;
}

}  // namespace ShopScreenKit
