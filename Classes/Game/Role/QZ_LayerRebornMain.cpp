/*
 * Shows the role's present rebirth beside the next one, sends the rebirth request and reacts to
 * the server's answer. onResetWnd() reads the rebirth count, picks the two table rows and hands
 * the next one to showCosts(), which rebuilds m_costs, orders it and draws an icon per cost. The
 * click handler changes nothing on the screen itself; a confirmed reply in onServerMsgRecv()
 * triggers the refresh and a new request for the role record. The reply registration lasts from
 * constructor to destructor.
 */
#include "Game/Role/QZ_LayerRebornMain.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/SocketResponse.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/Role/CostEnoughCount.h"
#include "Game/Role/QZ_LayerRebornIntro.h"
#include "Game/Role/QZ_LayerRoleDetail.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Role/QZ_RolePicture.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

QZ_LayerRebornMain* QZ_LayerRebornMain::create() {
    QZ_LayerRebornMain* screen = new QZ_LayerRebornMain();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerRebornMain::QZ_LayerRebornMain() : m_costs(engine::Array::create()) {
    // This reference keeps the array for the screen's whole life, since showCosts() empties and
    // refills the same array; the destructor gives it back.
    m_costs->retain();
    SocketManager::getInstance()->registerResponseObject(
        RoleMsg::kReincarnationReply, callfuncND_selector(QZ_LayerRebornMain::onServerMsgRecv), this);
}

QZ_LayerRebornMain::~QZ_LayerRebornMain() {
    // The registration made in the constructor names this object, so it must not outlast it. The
    // manager is left alone once the socket client is no longer alive.
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    engine::safeRelease(m_pLabelCurrentRebornNum);
    engine::safeRelease(m_pSpriteCurrentPic);
    engine::safeRelease(m_pSpriteCurrentTag);
    engine::safeRelease(m_pLabelNextRebornNum);
    engine::safeRelease(m_pSpriteNextPic);
    engine::safeRelease(m_pSpriteNextTag);
    engine::safeRelease(m_pNodeScroll);
    QZ_RELEASE_MEMBER_ARRAY(m_pNodeCost);
    m_costs->release();
}

bool QZ_LayerRebornMain::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    onResetWnd();
    return true;
}

bool QZ_LayerRebornMain::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                    engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pLabelCurrentRebornNum", engine::LabelTTF*, m_pLabelCurrentRebornNum);
    QZ_BIND_MEMBER("m_pSpriteCurrentPic", engine::Sprite*, m_pSpriteCurrentPic);
    QZ_BIND_MEMBER("m_pSpriteCurrentTag", engine::Sprite*, m_pSpriteCurrentTag);
    QZ_BIND_MEMBER("m_pLabelNextRebornNum", engine::LabelTTF*, m_pLabelNextRebornNum);
    QZ_BIND_MEMBER("m_pSpriteNextPic", engine::Sprite*, m_pSpriteNextPic);
    QZ_BIND_MEMBER("m_pSpriteNextTag", engine::Sprite*, m_pSpriteNextTag);
    QZ_BIND_MEMBER("m_pNodeScroll", engine::Node*, m_pNodeScroll);
    QZ_BIND_MEMBER_ARRAY("m_pNodeCost%d", engine::Node*, m_pNodeCost, 1);
    return false;
}

engine::SEL_MenuHandler QZ_LayerRebornMain::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                           const std::string& selectorName) {
    QZ_BIND_MENU("onIntroClick", QZ_LayerRebornMain::onIntroClick);
    QZ_BIND_MENU("onCloseClick", QZ_LayerRebornMain::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerRebornMain::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const std::string& selectorName) {
    QZ_BIND_CONTROL("onRebornClicked", QZ_LayerRebornMain::onRebornClicked);
    return nullptr;
}

RebornTemplete* QZ_LayerRebornMain::getRebornTemByNum(int k) const { return QZ_RolePicture::getRebornTemByNum(k); }

void QZ_LayerRebornMain::onResetWnd() {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    int n = role->getRebornNum();
    int rows = QZ_RolePicture::rebornCount();
    // With 5 rows, count 0 gives no current row and next row 1, count 3 gives rows 3 and 4, and
    // count 5 gives row 5 and no next row.
    bool top = n >= rows;
    bool reborn = n != 0;
    engine::log("当前的转生次数%d", n);
    RebornTemplete* current = reborn ? getRebornTemByNum(n) : nullptr;
    RebornTemplete* next = top ? nullptr : getRebornTemByNum(n + 1);

    // Both sides carry the same portrait; the frame and the number tell them apart.
    QZ_RolePicture::applyPortrait(m_pSpriteCurrentPic);
    QZ_RolePicture::applyPortrait(m_pSpriteNextPic);
    // Before the first rebirth there is no current row, and the current frame sprite keeps the
    // state the layout gave it.
    if (current) {
        engine::log("这一级转生的框框%s", current->getFramePic().c_str());
        QZ_RolePicture::apply(m_pSpriteCurrentTag, current->getFramePic());
    }
    // Set in both directions, so a redraw after the last rebirth also hides a frame shown earlier.
    if (m_pSpriteNextTag) m_pSpriteNextTag->setVisible(!top);
    if (next) {
        engine::log("下一级转生的框框%s", next->getFramePic().c_str());
        QZ_RolePicture::apply(m_pSpriteNextTag, next->getFramePic());
    }
    if (m_pLabelCurrentRebornNum) m_pLabelCurrentRebornNum->setString(QZ_Format::fillKey("60000239", n));
    if (m_pLabelNextRebornNum)
        m_pLabelNextRebornNum->setString(top ? std::string("??") : QZ_Format::fillKey("60000239", n + 1));
    // A null row is allowed here and leaves the cost holders empty.
    showCosts(next);
}

void QZ_LayerRebornMain::orderCosts(engine::Array* costs) {
    unsigned count = costs->count();
    for (unsigned a = 0; a < count; ++a) {
        // Read once per place and deliberately not again after an exchange: a fresh read would
        // find an affordable entry and stop exchanging, which gives another order. With lacking
        // L1, L2 and affordable A, B, the list (L1, A, L2, B) becomes (B, L1, L2, A) after the
        // first place and (B, A, L2, L1) after the second.
        auto* held = static_cast<CostEnoughCount*>(costs->objectAtIndex(a));
        for (unsigned i = a + 1; i < count; ++i) {
            auto* other = static_cast<CostEnoughCount*>(costs->objectAtIndex(i));
            if (!held->getIsEnough() && other->getIsEnough()) costs->exchangeObjectAtIndex(a, i);
        }
    }
}

// Slots with a count above 0 in slot order, then ordered; one goods icon per cost holder.
void QZ_LayerRebornMain::showCosts(RebornTemplete* next) {
    // The old icons and entries go before the null test, so costs from an earlier draw disappear
    // when no next rebirth exists.
    for (engine::Node* holder : m_pNodeCost)
        if (holder) holder->removeAllChildren();
    m_costs->removeAllObjects();
    if (!next) return;
    ItemManager* items = ItemManager::getInstance();
    for (int slot = 0; slot < RebornTemplete::kCostSlots; ++slot) {
        if (next->CostNum[slot] <= 0) continue;
        // The cast keeps the id in the range 0 to 65535; a stored -25536, for example, reads as
        // 40000.
        int prop = static_cast<uint16_t>(next->CostId[slot]);
        int need = next->CostNum[slot];
        // Holding exactly the needed amount counts as enough. The flag is fixed here, so it
        // reflects the holdings at the time of this draw and changes only when showCosts() runs
        // again.
        m_costs->addObject(CostEnoughCount::create(prop, need, items->getItemEntityCountTrans(prop) >= need));
    }
    orderCosts(m_costs);
    // The second bound protects m_pNodeCost, which has 8 entries. Further costs would stay in
    // m_costs without an icon, and as the lacking ones stand last, they would be the first to go
    // undrawn.
    for (unsigned k = 0; k < m_costs->count() && k < kCostHolders; ++k) {
        auto* cost = static_cast<CostEnoughCount*>(m_costs->objectAtIndex(k));
        QZ_NodeItem* icon = QZ_NodeItem::create(static_cast<unsigned short>(cost->getPropId()));
        // A missing icon or holder leaves its place empty; later costs do not move up, because k
        // advances anyway.
        if (!icon || !m_pNodeCost[k]) continue;
        m_pNodeCost[k]->addChild(icon);
        icon->showNameAndCost(QZ_Format::fill("%s*%d", items->getItemNameByTid(cost->getPropId()), cost->getNeedNum()),
                              cost->getIsEnough());
    }
}

// The client does not compare the costs with the holdings: the server decides.
void QZ_LayerRebornMain::onRebornClicked(engine::Ref*, unsigned int) {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    if (role->getRebornNum() == QZ_RolePicture::rebornCount())
        QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText("60000240").c_str());
    else
        role->cs_reincarnation_bang();
}

void QZ_LayerRebornMain::onIntroClick(engine::Ref*) { pushLayer(QZ_LayerRebornIntro::create(), true); }

void QZ_LayerRebornMain::onCloseClick(engine::Ref*) { popLayer(false); }

// 16602: u8 result, 1 success. Every prompt goes first (the wait mask of the request).
void QZ_LayerRebornMain::onServerMsgRecv(engine::Node*, void* response) {
    uint16_t number = 0;
    // startReading() also fills in the number, so it has to run before the number is compared.
    ReplyReader r(static_cast<SocketResponse*>(response)->startReading(number));
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    if (number != RoleMsg::kReincarnationReply) return;
    // Starting from 0 means that only a 1 read from the body counts as success.
    uint8_t result = 0;
    r.read(result);
    // A refusal ends here: the prompts are already gone, and the screen, the role record and the
    // parent stay untouched.
    if (result != 1) return;
    dirty();
    QZ_RoleData::getInstance()->cs_role_info();
    // The cast gives null for a parent that is absent or of another type, and the frame update is
    // then skipped.
    if (auto* detail = dynamic_cast<QZ_LayerRoleDetail*>(getLogicParent())) detail->refreshRebornFrame();
}
