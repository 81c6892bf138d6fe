/*
 * Runs the popup of one armament production through two views, begun and not begun, chosen by
 * m_production->getIsBegin(). initTip registers for the replies, reads the layout, adds the card
 * and draws; onResetWnd redraws the whole popup, and tick moves the countdown on once a second
 * while the production runs. The begin, speed-up and cancel handlers do not touch the view
 * themselves: they raise a wait message and send a request, and the reply reaches onServerMsgRecv,
 * which clears the messages and asks for a redraw. Time left is the finish time in
 * QZ_FactorySystemData minus the server's clock.
 */
#include "Game/Item/QZ_LayerFactoryTip.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/General/QZ_LayerGerDetail.h"
#include "Game/General/QZ_NodeGerCard.h"
#include "Game/Item/FactoryMessages.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_ArmamentConfig.h"
#include "Game/Item/QZ_FactorySystemData.h"
#include "Game/Item/QZ_ItemCard.h"
#include "Game/Item/QZ_LayerFactorySystem.h"
#include "Game/Item/QZ_LayerItemDetail.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/NodeSearch.h"
#include "engine/Scene.h"

using namespace FactoryMsg;

namespace {
// Item type of a production that yields a general; other types are drawn and detailed as items.
constexpr uint32_t kGeneral = 2;
void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}
std::string speedUpsLeft() {
    return QZ_Format::fillKey("30000667",
                              ItemManager::getInstance()->getItemNumForExchangeByType(QZ_LayerFactoryTip::kSpeedUpItem));
}
}  // namespace

QZ_LayerFactoryTip* QZ_LayerFactoryTip::create(QZ_ArmamentConfig* production) {
    QZ_LayerFactoryTip* tip = new QZ_LayerFactoryTip();
    return engine::autoreleasedIfInit(tip, tip->initTip(production));
}

QZ_LayerFactoryTip::~QZ_LayerFactoryTip() {
    // The replies were registered with this object as their target, so they are withdrawn before
    // it goes. When the socket client is already gone, SocketManager is not asked for.
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    // tick uses m_production without a null check, so the timers end before it is released.
    unscheduleAllSelectors();
    engine::safeRelease(m_production);
    for (engine::Node** n : {&m_pNodeBegin, &m_pNodeHasBegin, &m_pNodeIcon, &m_pTxtBegin, &m_pTxtHasBegin})
        engine::safeRelease(*n);
    for (engine::LabelTTF** l : {&m_pLabelAccelLeft, &m_pLabelName, &m_pLabelGoldNeed, &m_pLabelTimeNeed, &m_pLabelTime})
        engine::safeRelease(*l);
}

bool QZ_LayerFactoryTip::initTip(QZ_ArmamentConfig* production) {
    // Either failure leaves m_production null, so the destructor has nothing to release. Once it
    // is retained below, a layout that fails to load is balanced by the destructor's release.
    if (!production || !QZ_LayerWindow::init()) return false;
    m_production = production;
    m_production->retain();
    QZ_FactorySystemData::getInstance();
    // One handler serves the three replies because it redraws from the production's state and does
    // not look at the message data.
    for (uint16_t number : {kBeginReply, kExpediteReply, kInterruptReply})
        SocketManager::getInstance()->registerResponseObject(
            number, callfuncND_selector(QZ_LayerFactoryTip::onServerMsgRecv), this);
    if (!QZ_LayoutFile::readInto(this, kLayout, this)) return false;
    if (m_pNodeIcon) {
        engine::Node* card = nullptr;
        // A production names an item type and not a particular item, so the item card is created
        // with uid 0 and then given the type id.
        if (production->getItemType() == kGeneral) {
            card = QZ_NodeGerCard::create(static_cast<short>(production->getItemTypeID()), production->getGerQuality());
        } else if (QZ_ItemCard* item = QZ_ItemCard::create(static_cast<uint64_t>(0))) {
            item->setItemID(production->getItemTypeID());
            card = item;
        }
        if (card) m_pNodeIcon->addChild(card);
    }
    tick(0);
    // The timer starts here in either state; for a production not yet begun, the onResetWnd call
    // below ends it again through showNotBegun.
    schedule(schedule_selector(QZ_LayerFactoryTip::tick), 1.0f);
    if (m_pLabelAccelLeft) m_pLabelAccelLeft->setString("");
    onResetWnd();
    return true;
}

void QZ_LayerFactoryTip::showBegun(bool begun) {
    show(m_pNodeHasBegin, begun);
    show(m_pTxtHasBegin, begun);
    show(m_pNodeBegin, !begun);
    show(m_pTxtBegin, !begun);
}

// Needs no countdown, so it also stops the timer. tick ends up here when the production is no
// longer begun, and onResetWnd starts the timer again after a later begin.
void QZ_LayerFactoryTip::showNotBegun() {
    showBegun(false);
    if (m_pLabelTimeNeed)
        m_pLabelTimeNeed->setString(QZ_LayerFactorySystem::durationText(static_cast<int32_t>(m_production->getNeedTime())));
    if (m_pLabelGoldNeed) m_pLabelGoldNeed->setString(QZ_Format::fill("%d", m_production->getNeedGold()));
    unschedule(schedule_selector(QZ_LayerFactoryTip::tick));
}

void QZ_LayerFactoryTip::onResetWnd() {
    // Hiding all state-dependent nodes first means each branch only has to show its own. A
    // production that is begun while the data has no current armament takes neither branch and
    // gets just its name.
    for (engine::Node* n : {m_pNodeHasBegin, m_pTxtHasBegin, m_pNodeBegin, m_pTxtBegin,
                            static_cast<engine::Node*>(m_pLabelAccelLeft)})
        show(n, false);
    QZ_FactorySystemData* data = QZ_FactorySystemData::getInstance();
    if (!m_production->getIsBegin()) {
        showNotBegun();
        // Only the text is set: the loop above hid this label, and the begun branch alone makes it
        // visible again.
        if (m_pLabelAccelLeft) m_pLabelAccelLeft->setString(speedUpsLeft());
    } else if (data->getCurArmament()) {
        int64_t left = data->getFinishTime() - static_cast<int64_t>(SocketClient::getInstance()->getServerTime());
        // An overdue production shows 0 and starts no timer here. With finish time 1000 and server
        // time 1010, left is -10 and becomes 0; at server time 990 it is 10 and the countdown is
        // scheduled.
        if (left < 0) left = 0;
        else schedule(schedule_selector(QZ_LayerFactoryTip::tick), 1.0f);
        showBegun(true);
        if (m_pLabelTime) m_pLabelTime->setString(QZ_LayerFactorySystem::durationText(left));
        if (m_pLabelAccelLeft) {
            m_pLabelAccelLeft->setString(speedUpsLeft());
            m_pLabelAccelLeft->setVisible(true);
        }
    }
    if (m_pLabelName) m_pLabelName->setString(QZ_Format::fill("%s*%d", m_production->getName(), m_production->getItemNum()));
}

void QZ_LayerFactoryTip::tick(float) {
    if (!m_production->getIsBegin()) return showNotBegun();
    const int64_t left = QZ_FactorySystemData::getInstance()->getFinishTime() -
                         static_cast<int64_t>(SocketClient::getInstance()->getServerTime());
    // Zero still counts as running: with finish time 1000 the popup reads 0 at server time 1000
    // and closes on the first tick after that. The timer is stopped before the close, and the
    // function returns at once, so no member is used after popLayer.
    if (left < 0) {
        unschedule(schedule_selector(QZ_LayerFactoryTip::tick));
        return onCloseClick(nullptr);
    }
    showBegun(true);
    if (m_pLabelTime) m_pLabelTime->setString(QZ_LayerFactorySystem::durationText(left));
}

void QZ_LayerFactoryTip::onBeginClicked(engine::Ref*, unsigned int) {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    // Either condition is enough. If VIP 3 or level 40 is needed, a player with VIP 0 and level 45
    // may begin, and one with VIP 0 and level 39 is refused.
    if (static_cast<uint32_t>(role->getVipLevel()) >= m_production->getNeedVip() ||
        static_cast<uint32_t>(role->getLevel()) >= m_production->getNeedLevel()) {
        // The wait message goes up before the request is sent, so that the reply handler finds it
        // there to remove; kWaitSeconds bounds it at 20 seconds.
        QZ_Message::sharedQZ_Message()->showMessage("", QZ_LayerFactorySystem::kWaitSeconds);
        QZ_FactorySystemData::getInstance()->cs_armament_begin(m_production->getArmamentID());
        return;
    }
    engine::log("begin refused: vip %d < %d, level %d < %d", role->getVipLevel(), m_production->getNeedVip(),
                role->getLevel(), m_production->getNeedLevel());
    QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText("30000668").c_str());
}

void QZ_LayerFactoryTip::onAccelateClicked(engine::Ref*, unsigned int) {
    QZ_Message::sharedQZ_Message()->showMessage("", QZ_LayerFactorySystem::kWaitSeconds);
    QZ_FactorySystemData::getInstance()->cs_armament_expedite(m_production->getArmamentID());
}

// Only asks for confirmation; the interrupt request goes out from onSureCancel, which is handed
// over as the callback of the message box.
void QZ_LayerFactoryTip::onCancelClicked(engine::Ref*, unsigned int) {
    QZ_Message::sharedQZ_Message()->showMessage("", QZ_TextMgr::getText("30000669").c_str(),
                                                QZ_TextMgr::getText("30000670").c_str(),
                                                QZ_TextMgr::getText("30000671").c_str(), this,
                                                menu_selector(QZ_LayerFactoryTip::onSureCancel), nullptr);
}

void QZ_LayerFactoryTip::onSureCancel(engine::Ref*) {
    QZ_Message::sharedQZ_Message()->showMessage("", QZ_LayerFactorySystem::kWaitSeconds);
    QZ_FactorySystemData::getInstance()->cs_armament_interrupt(m_production->getArmamentID());
}

void QZ_LayerFactoryTip::onDetailClicked(engine::Ref*) {
    // The detail popup becomes a child of the running scene and not of this popup, so
    // kDetailZOrder ranks it among the scene's children.
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    engine::Node* detail = m_production->getItemType() == kGeneral
                               ? static_cast<engine::Node*>(
                                     QZ_LayerGerDetail::create(static_cast<short>(m_production->getItemTypeID()), 0))
                               : static_cast<engine::Node*>(QZ_LayerItemDetail::createByType(m_production->getItemTypeID()));
    if (detail) scene->addChild(detail, kDetailZOrder);
}

void QZ_LayerFactoryTip::onCloseClick(engine::Ref*) {
    // The list is found by walking up the parents, so this has to come before popLayer. A popup
    // that is not under a factory list finds none and just closes.
    if (auto* list = engine::findAncestor<QZ_LayerFactorySystem>(this)) list->setScrollTouchEnabled(true);
    popLayer(false);
}

void QZ_LayerFactoryTip::onServerMsgRecv(engine::Node*, void*) {
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    dirty();
}

// Looks a bound node up by its layout name. m_pNodeIcon, m_pTxtBegin and m_pTxtHasBegin are not in
// the table and give null like an unknown name. The name itself must not be null, since a
// std::string is built from it.
engine::Node* QZ_LayerFactoryTip::getMember(const char* name) const {
    const struct {
        const char* name;
        engine::Node* node;
    } members[] = {{"m_pNodeBegin", m_pNodeBegin},       {"m_pNodeHasBegin", m_pNodeHasBegin},
                   {"m_pLabelAccelLeft", m_pLabelAccelLeft}, {"m_pLabelName", m_pLabelName},
                   {"m_pLabelGoldNeed", m_pLabelGoldNeed}, {"m_pLabelTimeNeed", m_pLabelTimeNeed},
                   {"m_pLabelTime", m_pLabelTime}};
    for (const auto& m : members)
        if (std::string(name) == m.name) return m.node;
    return nullptr;
}

bool QZ_LayerFactoryTip::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node) {
    // Each member bound below has its release in the destructor, so the two lists must be kept in
    // step. A name that the layout lacks leaves its member null, which is why the drawing code
    // checks before use.
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNodeBegin", engine::Node*, m_pNodeBegin);
    QZ_BIND_MEMBER("m_pNodeHasBegin", engine::Node*, m_pNodeHasBegin);
    QZ_BIND_MEMBER("m_pNodeIcon", engine::Node*, m_pNodeIcon);
    QZ_BIND_MEMBER("m_pTxtBegin", engine::Node*, m_pTxtBegin);
    QZ_BIND_MEMBER("m_pTxtHasBegin", engine::Node*, m_pTxtHasBegin);
    QZ_BIND_MEMBER("m_pLabelAccelLeft", engine::LabelTTF*, m_pLabelAccelLeft);
    QZ_BIND_MEMBER("m_pLabelName", engine::LabelTTF*, m_pLabelName);
    QZ_BIND_MEMBER("m_pLabelGoldNeed", engine::LabelTTF*, m_pLabelGoldNeed);
    QZ_BIND_MEMBER("m_pLabelTimeNeed", engine::LabelTTF*, m_pLabelTimeNeed);
    QZ_BIND_MEMBER("m_pLabelTime", engine::LabelTTF*, m_pLabelTime);
    return false;
}

engine::SEL_MenuHandler QZ_LayerFactoryTip::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                           const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerFactoryTip::onCloseClick);
    QZ_BIND_MENU("onDetailClicked", QZ_LayerFactoryTip::onDetailClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerFactoryTip::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const std::string& selectorName) {
    // Begin, cancel and speed-up are bound as control events, close and detail as menu events
    // above; their handlers' signatures differ accordingly.
    QZ_BIND_CONTROL("onBeginClicked", QZ_LayerFactoryTip::onBeginClicked);
    QZ_BIND_CONTROL("onCancelClicked", QZ_LayerFactoryTip::onCancelClicked);
    QZ_BIND_CONTROL("onAccelateClicked", QZ_LayerFactoryTip::onAccelateClicked);
    return nullptr;
}
