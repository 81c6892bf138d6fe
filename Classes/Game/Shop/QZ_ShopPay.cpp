/*
 * Shows the recharge window: a scrolling list of pay products, each with its gold, bonus, price
 * and buy button, and a line on the way to the next VIP level. The window's layout is read first,
 * then the same unit layout is read once per product, and each reading points the shared label
 * members at the newest unit, so a unit is filled before the next one is read. The data comes from
 * QZ_RoleData. A buy click goes to the SDK platform, and either of two server messages rebuilds
 * the whole list.
 */
#include "Game/Shop/QZ_ShopPay.h"

#include <string>

#include "Common/PlatformHelper.h"
#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_SDKFactory.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Role/QZ_RoleTypes.h"
#include "Game/Shop/QZ_LayerVipInfo.h"
#include "Game/Shop/ShopViewIds.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/ScrollView.h"

namespace {
// Marks the scroll view inside m_pContainer, so that getScroll can find it again after a rebuild
// has replaced it.
constexpr int kScrollTag = 1;

// A label the layout did not bind is null and is passed over, so callers need no check of their
// own.
void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}
}  // namespace

// Both the socket manager and the platform are handed this object here, so the destructor has to
// withdraw it from both.
QZ_ShopPay::QZ_ShopPay() {
    for (uint16_t number : {RoleMsg::kPayInfoId, RoleMsg::kPaySdk})
        SocketManager::getInstance()->registerResponseObject(number, callfuncND_selector(QZ_ShopPay::onServerMsgRecv),
                                                             this);
    QZ_SDKFactory::getInstance()->getSDKPlatform()->registDelegate(this);
}

QZ_ShopPay::~QZ_ShopPay() {
    // The registrations carry a bare this, so they must be gone before the object is. Each is
    // withdrawn only while its service is still there.
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    if (QZ_SDKPlatform* platform = QZ_SDKFactory::heldPlatform()) platform->unregistDelegate(this);
    engine::safeRelease(m_pVipInfo);
    engine::safeRelease(m_pContainer);
    engine::safeRelease(m_pCellSize);
    engine::safeRelease(m_pGold);
    engine::safeRelease(m_pBonus);
    engine::safeRelease(m_pPrice);
    engine::safeRelease(m_pFirstPay);
    engine::safeRelease(m_pBuyButton);
    engine::safeRelease(m_pRmb);
}

// Reading the layout comes first because it binds m_pVipInfo and m_pContainer, which the later
// steps use. The container is adapted before initContianer, which takes the scroll area from its
// content size.
bool QZ_ShopPay::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    setZOrder(ShopView::kZOrder);
    fillVipInfo();
    if (m_pContainer) PlatformHelper::convertScollerViewSuitable(m_pContainer);
    initContianer();
    return true;
}

// Runs for the window's layout and again for each reading of the unit layout, which rebinds
// cellSize, gold, bonus, price, firstPay, buyButton and rmb.
bool QZ_ShopPay::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pVipInfo", engine::LabelTTF*, m_pVipInfo);
    QZ_BIND_MEMBER("m_pContainer", engine::Node*, m_pContainer);
    QZ_BIND_MEMBER("cellSize", engine::Node*, m_pCellSize);
    QZ_BIND_MEMBER("gold", engine::LabelTTF*, m_pGold);
    QZ_BIND_MEMBER("bonus", engine::LabelTTF*, m_pBonus);
    QZ_BIND_MEMBER("price", engine::LabelTTF*, m_pPrice);
    QZ_BIND_MEMBER("firstPay", engine::Node*, m_pFirstPay);
    QZ_BIND_MEMBER("buyButton", engine::MenuItemImage*, m_pBuyButton);
    QZ_BIND_MEMBER("rmb", engine::LabelTTF*, m_pRmb);
    if (target == this && memberName == "scrollmenu") {
        // The menu lets touches through, so a drag that begins on a button can still reach the
        // scroll view.
        if (auto* menu = dynamic_cast<engine::Menu*>(node)) menu->setSwallowsTouches(false);
        return true;
    }
    return false;
}

engine::SEL_MenuHandler QZ_ShopPay::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                  const std::string& selectorName) {
    QZ_BIND_MENU("onBuyClicked", QZ_ShopPay::onBuyClicked);
    QZ_BIND_MENU("onVipClicked", QZ_ShopPay::onVipClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_ShopPay::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// Positions count from 1 at the highest bit to 32 at the lowest; one outside that range reads as
// 0, which also keeps the shift within 0 to 31.
int QZ_ShopPay::get_int32_pos_bit(uint32_t value, int position) {
    if (position < 1 || position > 32) return 0;
    return static_cast<int>((value >> (32 - position)) & 1u);
}

// The gold still missing, in tenths as the text counts it; -1 below 10 gold.
void QZ_ShopPay::fillVipInfo() {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    int level = role->getVipLevel();
    if (level >= ShopView::kTopVip) {
        setText(m_pVipInfo, QZ_TextMgr::getText(ShopViewText::kTopVip));
        return;
    }
    const auto& rows = role->getVipConfigArray();
    // The row for a level sits at that level's index, so level 3 looks at rows[4]; the bounds
    // check below covers a table that is too short.
    size_t next = static_cast<size_t>(level) + 1;
    int64_t missing = -1;
    // With 5000 needed and 1235 paid, 3765 / 10 gives 376, the fraction being dropped. The 64-bit
    // cast lets the difference go below zero instead of wrapping.
    if (role->getVipLevelUpPay() >= 10 && next < rows.size())
        missing = (static_cast<int64_t>(rows[next]->getLvuppay()) - role->getGoldPay()) / 10;
    setText(m_pVipInfo, QZ_Format::fillKey(ShopViewText::kNextVip, missing, static_cast<int64_t>(level) + 1));
}

engine::ScrollView* QZ_ShopPay::getScroll() const {
    return m_pContainer ? dynamic_cast<engine::ScrollView*>(m_pContainer->getChildByTag(kScrollTag)) : nullptr;
}

void QZ_ShopPay::initContianer() {
    if (!m_pContainer) return;
    QZ_RoleData* role = QZ_RoleData::getInstance();
    // Drops the previous scroll view with its units, so calling this again replaces the list and
    // returns it to the top.
    m_pContainer->removeAllChildrenWithCleanup(true);
    engine::Size area = m_pContainer->getContentSize();
    engine::ScrollView* scroll = engine::ScrollView::create(area);
    scroll->setDirection(engine::ScrollViewDirection::Vertical);
    scroll->setTag(kScrollTag);
    // Needed before any unit is built: it binds m_pCellSize, from which the row size is measured,
    // scale included.
    QZ_LayoutFile::readMembersOnly(kUnitLayout, this);
    engine::Size cell;
    if (m_pCellSize) {
        cell = m_pCellSize->getContentSize();
        cell.width *= m_pCellSize->getScaleX();
        cell.height *= m_pCellSize->getScaleY();
    }
    const auto& products = role->getPayTempleteArray();
    // Node positions grow upwards, so y starts at the top edge of the product rows and falls by
    // one cell per unit. With 3 products and cells 100 high, the units are centred at 250, 150 and
    // 50.
    float y = static_cast<float>(products.size()) * cell.height;
    float height = 0.0f;
    m_banner.reset();
    // The banner appears only while nothing has been paid. It takes one extra row above the
    // products (centred at 350 in that example) and y then returns to 300 for the first unit.
    if (role->getGoldPay() == 0) {
        auto* banner = engine::Node::create();
        if (QZ_LayoutFile::readInto(banner, kBannerLayout, nullptr)) {
            y += cell.height;
            banner->setPosition(engine::Point(cell.width / 2, y - cell.height / 2));
            y -= cell.height;
            scroll->addChild(banner);
            height += cell.height;
            m_banner = banner;
        }
    }
    for (size_t i = 0; i < products.size(); ++i) {
        auto* unit = engine::Node::create();
        if (!QZ_LayoutFile::readInto(unit, kUnitLayout, this)) continue;
        unit->setPosition(engine::Point(cell.width / 2, y - cell.height / 2));
        y -= cell.height;
        scroll->addChild(unit);
        height += cell.height;
        // Must follow this unit's readInto directly, as the next one moves the members on to
        // another unit.
        fillUnit(static_cast<int>(i));
    }
    scroll->setContentSize(engine::Size(area.width, height));
    // Lines the top of the content up with the top of the view: an area 300 high and content 400
    // high give an offset of -100.
    scroll->setContentOffset(engine::Point(0, area.height - height));
    m_pContainer->addChild(scroll);
}

// The members point into the unit just read.
void QZ_ShopPay::fillUnit(int index) {
    QZ_PayTemplete* product = QZ_RoleData::getInstance()->getPayTempleteArray()[static_cast<size_t>(index)];
    QZ_SDKPlatform* platform = QZ_SDKFactory::getInstance()->getSDKPlatform();
    setText(m_pGold, QZ_Format::fill("%d元宝", product->getGold()));
    // Position 32 - index selects bit index, counted from the lowest: product 0 reads position 32,
    // a shift of 0, and product 2 reads position 30, a shift of 2. A set bit rules out the
    // first-pay bonus, even when the product has one. From index 32 on the position is out of
    // range and the bit reads as 0.
    if (get_int32_pos_bit(QZ_RoleData::getInstance()->getPayInfoId(), 32 - index)) {
        show(m_pFirstPay, false);
        setText(m_pBonus, QZ_Format::fillKey(ShopViewText::kRepeatBonus, product->getBonus()));
    } else if (product->getExtreward() < 1) {
        show(m_pFirstPay, false);
        setText(m_pBonus, QZ_Format::fillKey(ShopViewText::kPlainBonus, product->getBonus()));
    } else {
        show(m_pFirstPay, true);
        setText(m_pBonus, QZ_Format::fillKey(ShopViewText::kFirstBonus, product->getExtreward()));
    }
    char price[32] = {};
    platform->setShowStr(price, product->getPrice());
    setText(m_pPrice, price);
    // The tag carries the product's ID to onBuyClicked, which has no other link to the product.
    if (m_pBuyButton) m_pBuyButton->setTag(static_cast<int>(product->getID()));
    std::string money = platform->getRMBName();
    // An empty currency name leaves the text that the layout gave the label.
    if (!money.empty()) setText(m_pRmb, money);
}

// The platform finds the product's price row (none: refused) and takes the payment from here.
void QZ_ShopPay::onBuyClicked(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    int tag = button->getTag();
    engine::log("onBuyClicked TAG:%d", tag);
    std::string id = std::to_string(tag);
    // The chosen product is recorded in the role data before the platform is called, so it is
    // already set while setPay runs.
    QZ_RoleData::getInstance()->setCurPayID(static_cast<uint32_t>(tag));
    QZ_SDKFactory::getInstance()->getSDKPlatform()->setPay(id);
}

void QZ_ShopPay::onVipClicked(engine::Ref*) {
    engine::log("onVipClicked");
    if (QZ_LayerVipInfo* page = QZ_LayerVipInfo::create()) pushLayer(page, false);
}

void QZ_ShopPay::onServerMsgRecv(engine::Node*, void* response) {
    uint16_t number = 0;
    // A response that cannot be opened changes nothing. The reply's fields are not read here: the
    // rebuild uses what QZ_RoleData holds at that moment.
    if (!QZ_Replies::open(response, number)) return;
    if (number == RoleMsg::kPayInfoId || number == RoleMsg::kPaySdk) initContianer();
}
