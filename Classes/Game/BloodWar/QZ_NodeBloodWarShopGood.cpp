/*
 * Shows one shop row and sends a purchase once the local checks pass. init keeps the id and the
 * remaining count, loads the given layout and calls onResetWnd, which reads the shop entry and
 * stores its price and VIP level. onBuyClick tests against those stored values, so they are as
 * fresh as the last reset. The entry, the description and the request go through methods that the
 * buff row overrides, which lets both rows share this flow.
 */
#include "Game/BloodWar/QZ_NodeBloodWarShopGood.h"

#include "Game/BloodWar/BloodWarIds.h"
#include "Game/BloodWar/BloodWarView.h"
#include "Game/BloodWar/QZ_ManagerBloodWar.h"
#include "Game/General/GerDisplay.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

using namespace BloodWarView;

QZ_NodeBloodWarShopGood* QZ_NodeBloodWarShopGood::create(int id, int times) {
    auto* row = new QZ_NodeBloodWarShopGood();
    return engine::autoreleasedIfInit(row, row->init(id, times, BloodWarIds::kShopGoodsLayout));
}

QZ_NodeBloodWarShopGood::~QZ_NodeBloodWarShopGood() {
    engine::safeRelease(m_nodeSize);
    engine::safeRelease(m_goodsNameLab);
    engine::safeRelease(m_priceLab);
    engine::safeRelease(m_buyCountLab);
    engine::safeRelease(m_VipLimitLab);
    engine::safeRelease(m_icon);
    engine::safeRelease(m_saleOut);
}

// The layout is a parameter so that a derived row can load its own file through the same steps.
bool QZ_NodeBloodWarShopGood::init(int id, int times, const char* layout) {
    if (!QZ_LayerWindow::init()) return false;
    m_id = id;
    m_times = times;
    QZ_LayoutFile::readInto(this, layout, this);
    onResetWnd();
    return true;
}

bool QZ_NodeBloodWarShopGood::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                        engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("nodeSize", engine::Node*, m_nodeSize);
    QZ_BIND_MEMBER("m_goodsNameLab", engine::LabelTTF*, m_goodsNameLab);
    QZ_BIND_MEMBER("m_priceLab", engine::LabelTTF*, m_priceLab);
    QZ_BIND_MEMBER("m_buyCountLab", engine::LabelTTF*, m_buyCountLab);
    QZ_BIND_MEMBER("m_VipLimitLab", engine::LabelTTF*, m_VipLimitLab);
    QZ_BIND_MEMBER("m_icon", engine::Sprite*, m_icon);
    QZ_BIND_MEMBER("m_saleOut", engine::Node*, m_saleOut);
    return false;
}

engine::SEL_MenuHandler QZ_NodeBloodWarShopGood::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeBloodWarShopGood::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                  const std::string& selectorName) {
    QZ_BIND_CONTROL("onBuyClick", QZ_NodeBloodWarShopGood::onBuyClick);
    return nullptr;
}

engine::Size QZ_NodeBloodWarShopGood::getNodeSize() const {
    return m_nodeSize ? m_nodeSize->getContentSize() : engine::Size();
}

BWShopTemplate* QZ_NodeBloodWarShopGood::entry() const {
    return QZ_ManagerBloodWar::getInstance()->getBWGoodsTemplateByID(m_id);
}

// The request carries a 16-bit id, so m_id must fit within 0 to 65535.
void QZ_NodeBloodWarShopGood::buy() const { QZ_ManagerBloodWar::getInstance()->cs_blood_buyItem(static_cast<uint16_t>(m_id)); }

void QZ_NodeBloodWarShopGood::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    BWShopTemplate* t = entry();
    // Without an entry the labels, m_price and m_needVip keep their earlier values.
    if (!t) return;
    GerDisplay::showPicture(m_icon, t->getIcon().c_str());
    setText(m_goodsNameLab, t->getName());
    // Called before the price is shown; the buff row uses it to fill its extra label.
    showDescription(t);
    m_price = t->getPrice();
    setNumber(m_priceLab, m_price);
    setNumber(m_buyCountLab, m_times);
    show(m_saleOut, m_times == 0);
    m_needVip = t->getNeedVipLevel();
    setNumber(m_VipLimitLab, m_needVip);
    // A level equal to the requirement counts as met: with 3 needed, level 2 gives red and level 3
    // green.
    if (m_VipLimitLab) m_VipLimitLab->setColor(QZ_RoleData::getInstance()->getVipLevel() < m_needVip ? kRed : kGreen);
}

void QZ_NodeBloodWarShopGood::onBuyClick(engine::Ref*, unsigned int) {
    // The order decides which message appears, since the first failed check returns: remaining
    // count, then cash, then VIP level.
    if (m_times <= 0) return toastKey("90000220");
    // Exact cash is enough: a price of 100 passes with 100 and is refused with 99.
    if (static_cast<int64_t>(QZ_ManagerBloodWar::getInstance()->getCash()) < m_price) return toastKey("90000221");
    if (QZ_RoleData::getInstance()->getVipLevel() < m_needVip) return toastKey("90000222");
    // Nothing in the row changes here; m_times and the labels stay as they are after the request.
    buy();
}
