/*
 * Fills the points shop's goods list from the catalogue and the role's VIP level. The factory
 * takes the shop id from the settings and sets it before init; each reset then filters the goods
 * into a retained array and reloads the table last, once array, count and label agree.
 */
#include "Game/Shop/QZ_ShopPoints.h"

#include "Common/QZ_Format.h"
#include "Common/TableView.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Shop/QZ_ShopInfo.h"
#include "Game/Shop/ShopScreenKit.h"
#include "Game/Shop/ShopViewIds.h"
#include "engine/LabelTTF.h"

QZ_ShopPoints* QZ_ShopPoints::create() {
    uint16_t shopID = 0;
    if (!ShopScreenKit::settingShopID(ShopView::kPointsSetting, shopID)) return nullptr;
    auto* list = new QZ_ShopPoints();
    list->setShopID(shopID);
    return engine::autoreleasedIfInit(list, list->init());
}

// The array is retained here because create returns it autoreleased; the destructor gives that
// reference back.
QZ_ShopPoints::QZ_ShopPoints() : m_list(engine::Array::create()) {
    m_list->retain();
    m_reuseCells = true;
    setLayoutFile(kLayout);
    listenForPurchases();
}

QZ_ShopPoints::~QZ_ShopPoints() {
    m_list->release();
    engine::safeRelease(m_pBonus);
}

bool QZ_ShopPoints::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_ShopBase);
    QZ_BIND_MEMBER("bonus", engine::LabelTTF*, m_pBonus);
    return false;
}

void QZ_ShopPoints::onResetWnd() {
    refreshShop(false);
    m_list->removeAllObjects();
    QZ_RoleData* role = QZ_RoleData::getInstance();
    int vip = role->getVipLevel();
    if (QZ_ShopInfo* shop = getShopInfo()) {
        for (engine::Ref* r : *shop->getGoodsArray()) {
            auto* goods = static_cast<QZ_ShopGoodsItem*>(r);
            // At VIP level 3 a goods of limit 4 is listed (3 >= 3), one of limit 5 is not.
            if (goods->getRealBuyNum() < goods->getBuyNum() && vip >= goods->getVipLimit() - 1) m_list->addObject(goods);
        }
    }
    m_count = m_list->count();
    if (m_pBonus) m_pBonus->setString(QZ_Format::fill("%d", role->getGoldUsed()));
    if (getTable()) getTable()->reloadData();
}
