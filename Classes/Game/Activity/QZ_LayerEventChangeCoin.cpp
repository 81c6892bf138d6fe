/*
 * Shows the current coin offer and turns button presses into purchases made by the role singleton.
 * The page keeps no price or count of its own: onResetWnd reads them from the role each time it
 * draws. A press stores its button in m_mode and sends the purchase. The reply handler later
 * combines that mode with the purchase kind in the reply to choose message, achievement amount and
 * particles, then marks the page dirty. The role has to handle a reply before this page does,
 * since the page shows the role's stored values.
 */
#include "Game/Activity/QZ_LayerEventChangeCoin.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Game/Activity/AchieveAddTime.h"
#include "Game/Activity/ActivityHubIds.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/ParticleSystem.h"

using namespace ActivityHubIds;

namespace {
QZ_RoleData* role() { return QZ_RoleData::getInstance(); }

// Accepts null because a layout may leave a bound member unset.
void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// Adds progress to the coin achievement: 1 for a single purchase, the reply's count for a ten
// purchase. The record is a local, so its address is valid only during the addTime1 call.
void achieve(int amount) {
    AchieveAddTime record;
    record.type = kCoinAchievement;
    record.amount = amount;
    QZ_AchievementManager::getInstance()->addTime1(&record);
}
}  // namespace

QZ_LayerEventChangeCoin* QZ_LayerEventChangeCoin::create() {
    auto* page = new QZ_LayerEventChangeCoin();
    return engine::autoreleasedIfInit(page, page->init());
}

QZ_LayerEventChangeCoin::~QZ_LayerEventChangeCoin() {
    // Unregistering comes first, so the registry no longer targets this page when the labels its
    // handler writes to are released.
    QZ_Replies::unregisterAll(this);
    engine::safeRelease(m_pNodeChange);
    engine::safeRelease(m_pCanGetMoney);
    engine::safeRelease(m_pLeftTime);
    engine::safeRelease(m_pNeedGold);
    engine::safeRelease(m_pNodeTimeOver);
    engine::safeRelease(m_pAllOne);
    engine::safeRelease(m_pAllTen);
    QZ_RELEASE_MEMBER_ARRAY(m_pParticleLeft);
    QZ_RELEASE_MEMBER_ARRAY(m_pParticleCenter);
    QZ_RELEASE_MEMBER_ARRAY(m_pParticleRight);
}

// The base window gets the first chance at a name, then the page's own members; false tells the
// loader that nobody here claimed it.
bool QZ_LayerEventChangeCoin::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                        engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNodeChange", engine::Node*, m_pNodeChange);
    QZ_BIND_MEMBER("m_pCanGetMoney", engine::LabelTTF*, m_pCanGetMoney);
    QZ_BIND_MEMBER("m_pLeftTime", engine::LabelTTF*, m_pLeftTime);
    QZ_BIND_MEMBER("m_pNeedGold", engine::LabelTTF*, m_pNeedGold);
    QZ_BIND_MEMBER("m_pNodeTimeOver", engine::Node*, m_pNodeTimeOver);
    QZ_BIND_MEMBER("m_pAllOne", engine::Node*, m_pAllOne);
    QZ_BIND_MEMBER("m_pAllTen", engine::Node*, m_pAllTen);
    QZ_BIND_MEMBER_ARRAY("m_pParticleLeft%d", engine::ParticleSystem*, m_pParticleLeft, 0);
    QZ_BIND_MEMBER_ARRAY("m_pParticleCenter%d", engine::ParticleSystem*, m_pParticleCenter, 0);
    QZ_BIND_MEMBER_ARRAY("m_pParticleRight%d", engine::ParticleSystem*, m_pParticleRight, 0);
    return false;
}

engine::SEL_MenuHandler QZ_LayerEventChangeCoin::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                const std::string& selectorName) {
    QZ_BIND_MENU("onChangeLeftClick", QZ_LayerEventChangeCoin::onChangeLeftClick);
    QZ_BIND_MENU("onChangeCenterClick", QZ_LayerEventChangeCoin::onChangeCenterClick);
    QZ_BIND_MENU("onChangeTenClick", QZ_LayerEventChangeCoin::onChangeTenClick);
    QZ_BIND_MENU("onChargeClick", QZ_LayerEventChangeCoin::onChargeClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerEventChangeCoin::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

bool QZ_LayerEventChangeCoin::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_Replies::registerAll(this, {ActivityHubMsg::kBuyResult, ActivityHubMsg::kBuyCoinValue},
                            callfuncND_selector(QZ_LayerEventChangeCoin::onServerMsgRecv));
    QZ_LayoutFile::readInto(this, kCoinLayout, this);
    // The particles start hidden; play() reveals a side after a successful purchase. This has to
    // follow readInto, which fills the arrays.
    for (auto* side : {&m_pParticleLeft, &m_pParticleCenter, &m_pParticleRight})
        for (engine::ParticleSystem* p : *side) show(p, false);
    onResetWnd();
    return true;
}

// Redraws from the role's current numbers. With a limit of 10 and 3 purchases made, left is 7 and
// the label reads "7/10".
void QZ_LayerEventChangeCoin::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    QZ_RoleData* r = role();
    const int price = r->getNeedGoldByTime(kBuyTimesCoin);
    const int limit = r->getNowBuyLimit(kBuyTimesCoin);
    const int left = limit - r->getCoinBuyTimes();
    if (m_pCanGetMoney) m_pCanGetMoney->setString(QZ_Format::fill("%d", int(r->getBuyConinValue())));
    if (m_pLeftTime) m_pLeftTime->setString(QZ_Format::fill("%d/%d", left, limit));
    if (m_pNeedGold) m_pNeedGold->setString(QZ_Format::fill("%d", price));
    if (left >= 1) {
        show(m_pNodeTimeOver, false);
        // The single and ten button groups exclude each other, and a VIP level equal to
        // kTenCoinVip already gets the ten group. With no purchases left, both groups keep their
        // last visibility and only the time-over node is shown.
        const bool ten = r->getVipLevel() >= kTenCoinVip;
        show(m_pAllOne, !ten);
        show(m_pAllTen, ten);
    } else {
        show(m_pNodeTimeOver, true);
    }
}

void QZ_LayerEventChangeCoin::onChangeLeftClick(engine::Ref*) {
    // The mode is set before the request because the reply handler reads it to pick the particles.
    // Left and centre send the same purchase and differ only in that effect.
    m_mode = 1;
    role()->goBuyCoin();
}

void QZ_LayerEventChangeCoin::onChangeCenterClick(engine::Ref*) {
    m_mode = 2;
    role()->goBuyCoin();
}

void QZ_LayerEventChangeCoin::onChangeTenClick(engine::Ref*) {
    // Mode 3 goes with the ten purchase; its reply plays the right-hand particles only while the
    // mode is still 3.
    m_mode = 3;
    role()->goBuyTenCoin();
}

void QZ_LayerEventChangeCoin::onChargeClick(engine::Ref*) { role()->goCharge(); }

// Taking the array by reference keeps its length in the type, so the loop covers exactly
// kParticles slots and skips the unbound ones. The restart lets an effect that has already run
// play again on the next purchase.
void QZ_LayerEventChangeCoin::play(engine::ParticleSystem* const (&side)[kParticles]) {
    for (engine::ParticleSystem* p : side)
        if (p) {
            p->setVisible(true);
            p->resetSystem();
        }
}

// 10106: u8 result, u8 purchase kind; for 1: u16 (the kind's counter), u16 purchases made. Read
// after the role stored them. 10129: the coins one purchase brings (the role's).
void QZ_LayerEventChangeCoin::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    // A new coin value changes one label, so it is written directly and the handler returns
    // without a full redraw.
    if (number == ActivityHubMsg::kBuyCoinValue) {
        if (m_pCanGetMoney) m_pCanGetMoney->setString(QZ_Format::fill("%d", int(role()->getBuyConinValue())));
        return;
    }
    ReplyReader r(buffer);
    uint8_t result = 0, kind = 0;
    r.read(result);
    r.read(kind);
    // The two counters are read only after a result of 1; for other results the handler goes
    // straight to dirty().
    if (r.ok() && result == 1) {
        QZ_Message::sharedQZ_Message()->removeALLMessage();
        uint16_t counter = 0, made = 0;
        r.read(counter);
        r.read(made);
        if (kind == kBuyTimesCoin) {
            // The amount in the message is the label's present text, taken before the redraw
            // requested below; without the label it is an empty string.
            const std::string coins = m_pCanGetMoney ? m_pCanGetMoney->getString() : std::string();
            QZ_Message::sharedQZ_Message()->showMessage(QZ_Format::fillKey(ActivityHubText::kCoinBought, coins.c_str()).c_str());
            achieve(1);
            // A single purchase answered while the mode is 0 or 3 still shows its message and
            // counts for the achievement, but plays no particles.
            if (m_mode == 2) play(m_pParticleCenter);
            else if (m_mode == 1) play(m_pParticleLeft);
        } else if (kind == kBuyTimesTenCoin) {
            QZ_Message::sharedQZ_Message()->showMessage(
                QZ_Format::fill(ActivityHubText::kTenCoinBought, role()->getTenCoin()).c_str());
            if (m_mode == 3) play(m_pParticleRight);
            achieve(made);
        }
    }
    // Reached after failed purchases and other kinds too, so price and remaining count are drawn
    // again from the role whatever the result was.
    dirty();
}
