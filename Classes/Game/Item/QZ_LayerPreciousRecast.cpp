/*
 * Runs the recast of one equipment's holes, from lock choice and price to the request, its reply
 * and the effect that plays afterwards. setEquipUid fills the window, and refreshWindow then runs
 * refreshHole, refreshLockNode and refreshCost in that order, as each uses what the one before it
 * left in m_lockFlags and m_lockNum. A press on refresh checks the price, may ask for
 * confirmation, and ends in send. A successful reply starts playRecast, which blocks the buttons
 * through m_isPlaying and redraws the window after a short delay. Hole positions count from 1,
 * while the member arrays are indexed from 0.
 */
#include "Game/Item/QZ_LayerPreciousRecast.h"

#include <string>

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/SocketResponse.h"
#include "Game/Item/ItemData.h"
#include "Game/Item/ItemLook.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemMessages.h"
#include "Game/Item/QZ_NodePreciousFrame.h"
#include "Game/Item/QZ_PreciousData.h"
#include "Game/Item/RecastCostTemplete.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Actions.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"

namespace {
// Hole types select their texts by offset: type 10015 gives 60000131 + 10015 - 10001 = 60000145
// for the name and 60000146 + 14 = 60000160 for the description.
constexpr uint16_t kFirstHoleType = 10001;
// Also the upper bound of the types refreshHole accepts, so a type added above it needs that test
// and both text ranges extended.
constexpr uint16_t kColorHole = 10015;

// The name ("60000131" ...) and description ("60000146" ...) texts of a hole type 10001 to 10015.
std::string holeText(int firstKey, uint16_t holeType) { return QZ_TextMgr::getText(std::to_string(firstKey + holeType - kFirstHoleType)); }

void toast(const std::string& text) { QZ_Message::sharedQZ_Message()->showMessage(text.c_str()); }
}  // namespace

QZ_LayerPreciousRecast* QZ_LayerPreciousRecast::create() {
    auto* screen = new QZ_LayerPreciousRecast();
    return engine::autoreleasedIfInit(screen, screen->initScreen());
}

QZ_LayerPreciousRecast::QZ_LayerPreciousRecast() {
    SocketManager::getInstance()->registerResponseObject(
        PreciousMsg::kRefreshReply, callfuncND_selector(QZ_LayerPreciousRecast::onServerMsgRecv), this);
}

QZ_LayerPreciousRecast::~QZ_LayerPreciousRecast() {
    // The registration made in the constructor holds a pointer to this screen, so it has to go
    // before the object does. It is skipped when the socket client is already gone.
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    // The manager is reference counted and may outlive this release, so its callback into the
    // screen is cleared first.
    if (m_pAnimationManager) m_pAnimationManager->clearAnimationCompletedCallback();
    engine::safeRelease(m_pAnimationManager);
    QZ_RELEASE_MEMBER_ARRAY(m_pNodeRecastEffect);
    QZ_RELEASE_MEMBER_ARRAY(m_pNodeUnit);
    QZ_RELEASE_MEMBER_ARRAY(m_pLock);
    QZ_RELEASE_MEMBER_ARRAY(m_pSpLock);
    QZ_RELEASE_MEMBER_ARRAY(m_pLabelHoleName);
    QZ_RELEASE_MEMBER_ARRAY(m_pLabelHoleIntro);
    QZ_RELEASE_MEMBER_ARRAY(m_pNodeHole);
    QZ_RELEASE_MEMBER_ARRAY(m_pNodeLock);
    for (engine::LabelTTF** l : {&m_pLabelMoneyIntro, &m_pLabelMoneyNum, &m_pLabelPropIntro, &m_pLabelPropNum,
                                 &m_pLabelEquipName, &m_pLabelCost})
        engine::safeRelease(*l);
}

// Reading the layout binds the member nodes through onAssignCCBMemberVariable, so hideAllEffect
// can work only after it. The window stays without equipment data until setEquipUid is called.
bool QZ_LayerPreciousRecast::initScreen() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this, m_pAnimationManager);
    hideAllEffect();
    return true;
}

// Gives 0 when the equipment can't be found, which makes the loops over the holes run zero times.
// The cap keeps p - 1 inside the arrays: a maximum of 7 would be treated as 5.
int QZ_LayerPreciousRecast::maxHoles() const {
    const ItemData* equip = ItemManager::getInstance()->findItemData(m_equipUid);
    return equip ? std::min(equip->getMaxHoleNum(), kHoles) : 0;
}

void QZ_LayerPreciousRecast::setEquipUid(uint64_t uid) {
    m_equipUid = uid;
    refreshWindow();
}

void QZ_LayerPreciousRecast::hideAllUnit() {
    for (engine::Node* n : m_pNodeUnit)
        if (n) n->setVisible(false);
}

void QZ_LayerPreciousRecast::hideAllEffect() {
    for (engine::Node* n : m_pNodeRecastEffect)
        if (n) n->setVisible(false);
}

void QZ_LayerPreciousRecast::refreshWindow() {
    // All units are hidden first so that equipment with 2 holes, set after one with 4, doesn't
    // keep units 3 and 4 on screen.
    hideAllUnit();
    const int n = maxHoles();
    // Units appear up to the maximum number of holes, while refreshHole fills in just the opened
    // ones.
    for (int p = 1; p <= n; ++p)
        if (m_pNodeUnit[p - 1]) m_pNodeUnit[p - 1]->setVisible(true);
    ItemManager* items = ItemManager::getInstance();
    const ItemData* equip = items->findItemData(m_equipUid);
    const ItemTemplete* t = equip ? items->findItemTemplete(equip->getItemID()) : nullptr;
    if (m_pLabelEquipName && t) {
        m_pLabelEquipName->setString(items->realName(m_equipUid));
        // The quality rises by one step per ten ranks, by integer division: star 3 at rank 27
        // gives 3 + 2 = 5.
        ItemLook::applyQuality(m_pLabelEquipName, t->getItemStar() + equip->getItemRank() / 10);
    }
    // Must come before refreshLockNode: it sets the lock flags of holes with gems, and the lock
    // count and the price are taken from those flags.
    refreshHole();
    refreshLockNode();
}

// Puts a frame of the current hole type into each opened hole's holder. The gem data is asked by
// position from 1, the holder is taken from slot p - 1.
void QZ_LayerPreciousRecast::createHolePic() {
    QZ_PreciousData* gems = QZ_PreciousData::getInstance();
    const int open = std::min(gems->getEquipOpenHoleNum(m_equipUid), kHoles);
    for (int p = 1; p <= open; ++p) {
        engine::Node* holder = m_pNodeHole[p - 1];
        if (!holder) continue;
        // The method runs again on every refresh, so without this the frames of earlier hole types
        // would pile up in the holder.
        holder->removeAllChildren();
        QZ_NodePreciousFrame* frame = QZ_NodePreciousFrame::create();
        frame->setPreciousType(gems->getHoleTypeByEquipUidAndPos(m_equipUid, p));
        holder->addChild(frame, 1);
    }
}

void QZ_LayerPreciousRecast::refreshHole() {
    createHolePic();
    QZ_PreciousData* gems = QZ_PreciousData::getInstance();
    const int open = std::min(gems->getEquipOpenHoleNum(m_equipUid), kHoles);
    for (int p = 1; p <= open; ++p) {
        const uint16_t type = gems->getHoleTypeByEquipUidAndPos(m_equipUid, p);
        const uint64_t gem = gems->getInlayPreciousUidByEquipPos(m_equipUid, p);
        engine::log("插槽的类型是%d", type);
        // A type outside the range has no text key. The hole is passed over completely, including
        // the gem check below.
        if (type < kFirstHoleType || type > kColorHole) continue;
        if (m_pLabelHoleName[p - 1]) m_pLabelHoleName[p - 1]->setString(holeText(60000131, type));
        // An empty hole gets its type's description and keeps the lock flag the player chose.
        if (gem == 0) {
            if (m_pLabelHoleIntro[p - 1]) m_pLabelHoleIntro[p - 1]->setString(holeText(60000146, type));
            continue;
        }
        if (m_pLabelHoleIntro[p - 1]) m_pLabelHoleIntro[p - 1]->setString(QZ_TextMgr::getText("60000161"));
        // onLockSpecialClick doesn't look for gems, so disabling the items is what stops the
        // player from unlocking a hole that holds one.
        if (m_pLock[p - 1]) m_pLock[p - 1]->setEnabled(false);
        if (engine::MenuItem* state = m_pSpLock[p - 1]) {
            state->setEnabled(false);
            state->selected();
        }
        m_lockFlags[p - 1] = true;
    }
}

// Recounts the locks from the flags instead of adjusting a running number, then reprices. Call it
// after any change to m_lockFlags.
void QZ_LayerPreciousRecast::refreshLockNode() {
    const int n = maxHoles();
    m_lockNum = 0;
    for (int p = 1; p <= n; ++p)
        if (m_lockFlags[p - 1]) ++m_lockNum;
    // With 4 holes and 3 locked, the remaining hole loses its lock node, so it can't be locked and
    // one hole is left to recast. Releasing a lock brings the count to 2 and all four nodes back.
    // With a single hole the node is hidden already at 0 locks.
    for (int p = 1; p <= n; ++p)
        if (engine::Node* lock = m_pNodeLock[p - 1]) lock->setVisible(m_lockNum == n - 1 ? m_lockFlags[p - 1] : true);
    refreshCost();
}

// Looks the price up by m_lockNum, so the count has to be current. Both callers stop when there is
// no row.
const RecastCostTemplete* QZ_LayerPreciousRecast::costRow() const {
    const RecastCostTemplete* row = QZ_PreciousData::getInstance()->getRecastTemByLockNum(m_lockNum);
    if (!row) engine::log("QZ_LayerPreciousRecast: no recast price for %d locks", m_lockNum);
    return row;
}

void QZ_LayerPreciousRecast::refreshCost() {
    const RecastCostTemplete* row = costRow();
    if (!row) return;
    ItemManager* items = ItemManager::getInstance();
    const std::string prop = items->getItemNameByTid(static_cast<uint32_t>(row->getPropId()));
    const std::string money = items->getItemNameByTid(static_cast<uint32_t>(row->getMoneyId()));
    if (m_pLabelCost) {
        // The cost names both items when both amounts are above zero, or just the one that is
        // charged. If neither is, the label keeps its earlier text.
        if (row->getPropNum() > 0 && row->getMoneyNum() > 0)
            m_pLabelCost->setString(QZ_Format::fillKey("60000163", prop, row->getPropNum(), money, row->getMoneyNum()));
        else if (row->getPropNum() > 0) m_pLabelCost->setString(QZ_Format::fillKey("60000164", prop, row->getPropNum()));
        else if (row->getMoneyNum() > 0) m_pLabelCost->setString(QZ_Format::fillKey("60000164", money, row->getMoneyNum()));
    }
    if (m_pLabelPropIntro) m_pLabelPropIntro->setString(QZ_Format::fillKey("60000165", prop));
    // The number shown here is what the player owns, not what the recast costs.
    if (m_pLabelPropNum)
        m_pLabelPropNum->setString(QZ_Format::fill("%lld", static_cast<long long>(items->getItemEntityCountTrans(row->getPropId()))));
    if (m_pLabelMoneyIntro) m_pLabelMoneyIntro->setString(QZ_Format::fillKey("60000165", money));
    if (m_pLabelMoneyNum)
        m_pLabelMoneyNum->setString(QZ_Format::fill("%lld", static_cast<long long>(items->getItemEntityCountTrans(row->getMoneyId()))));
}

// Flips the flag first and then brings the item's look, the lock count and the price into line
// with it. Going from 1 lock to 2 thus switches the cost to the row for 2 locks.
void QZ_LayerPreciousRecast::onLockSpecialClick(int pos) {
    if (m_isPlaying || pos < 1 || pos > kHoles) return;
    m_lockFlags[pos - 1] = !m_lockFlags[pos - 1];
    if (engine::MenuItem* state = m_pSpLock[pos - 1]) {
        if (m_lockFlags[pos - 1]) state->selected();
        else state->unselected();
    }
    refreshLockNode();
}

// A menu handler receives just the sender, so each hole has its own handler that supplies the
// position.
void QZ_LayerPreciousRecast::onLockSpecialClick1(engine::Ref*) { onLockSpecialClick(1); }
void QZ_LayerPreciousRecast::onLockSpecialClick2(engine::Ref*) { onLockSpecialClick(2); }
void QZ_LayerPreciousRecast::onLockSpecialClick3(engine::Ref*) { onLockSpecialClick(3); }
void QZ_LayerPreciousRecast::onLockSpecialClick4(engine::Ref*) { onLockSpecialClick(4); }
void QZ_LayerPreciousRecast::onLockSpecialClick5(engine::Ref*) { onLockSpecialClick(5); }

// True means that a multi-colour hole exists, not that it is unlocked; the caller tests the lock
// itself. The position is reset to 0 first, so 0 stands for none found.
bool QZ_LayerPreciousRecast::checkColorHoleUnlock() {
    m_colorHolePos = 0;
    QZ_PreciousData* gems = QZ_PreciousData::getInstance();
    const int n = maxHoles();
    for (int p = 1; p <= n; ++p)
        if (gems->getHoleTypeByEquipUidAndPos(m_equipUid, p) == kColorHole) {
            m_colorHolePos = p;
            return true;
        }
    return false;
}

// The checks run from price to confirmation, and each failed one ends the press before anything is
// sent. The row is fetched anew, so it matches the locks at this moment.
void QZ_LayerPreciousRecast::onRefreshClick(engine::Ref*) {
    if (m_isPlaying) return;
    const RecastCostTemplete* row = costRow();
    if (!row) return;
    ItemManager* items = ItemManager::getInstance();
    const bool propEnough = items->getItemEntityCountTrans(row->getPropId()) >= row->getPropNum();
    const bool moneyEnough = items->getItemEntityCountTrans(row->getMoneyId()) >= row->getMoneyNum();
    // If just one of the two is short, the message names that item. If both are short, the general
    // text 60000166 is shown instead.
    if (!propEnough) {
        if (moneyEnough)
            toast(QZ_Format::fillKey("60000167", items->getItemNameByTid(static_cast<uint32_t>(row->getPropId()))));
        else toast(QZ_TextMgr::getText("60000166"));
        return;
    }
    if (!moneyEnough) {
        toast(QZ_Format::fillKey("60000167", items->getItemNameByTid(static_cast<uint32_t>(row->getMoneyId()))));
        return;
    }
    // The position is at least 1 whenever the first test succeeds, so the index can't become -1.
    // An unlocked multi-colour hole could be lost in the recast, hence the question, and sending
    // is left to sureCallback.
    if (checkColorHoleUnlock() && !m_lockFlags[m_colorHolePos - 1]) {
        QZ_Message::sharedQZ_Message()->showMessage("", QZ_TextMgr::getText("60000168").c_str(),
                                                    QZ_TextMgr::getText("60000010").c_str(),
                                                    QZ_TextMgr::getText("60000011").c_str(), this,
                                                    menu_selector(QZ_LayerPreciousRecast::sureCallback), nullptr);
        return;
    }
    send();
}

// Reached from the confirmation, which onRefreshClick shows after the price checks have passed.
void QZ_LayerPreciousRecast::sureCallback(engine::Ref*) { send(); }

void QZ_LayerPreciousRecast::send() {
    const ItemData* equip = ItemManager::getInstance()->findItemData(m_equipUid);
    // This message stays up while the request is under way and is taken down by onServerMsgRecv.
    QZ_Message::sharedQZ_Message()->showMessage("", 15);
    QZ_PreciousData::getInstance()->cs_gemstone_refresh(m_equipUid, equip ? equip->getItemGerID() : 0, m_lockFlags);
}

// 16209: uint16 result, 0 recast (the gem data has written the new hole types).
void QZ_LayerPreciousRecast::onServerMsgRecv(engine::Node*, void* data) {
    // Done before the result is read, so a refused recast also clears the waiting message.
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    uint16_t number = 0;
    ReplyReader r(static_cast<SocketResponse*>(data)->startReading(number));
    // Starts as a failure value, and the read itself must succeed too, so a reply that is too
    // short starts no effect.
    uint16_t result = 1;
    if (r.u16(result) && result == 0) sc_gemstone_refresh();
}

void QZ_LayerPreciousRecast::sc_gemstone_refresh() { playRecast(); }

// Sets the playing flag before anything starts, then shows the effect on the holes that aren't
// locked. The window is still drawn with the old types at this point.
void QZ_LayerPreciousRecast::playRecast() {
    m_isPlaying = true;
    const int n = maxHoles();
    for (int p = 1; p <= n; ++p)
        if (engine::Node* effect = m_pNodeRecastEffect[p - 1]) effect->setVisible(!m_lockFlags[p - 1]);
    // The redraw has its own timer of 0.5 seconds and doesn't wait for the timeline to finish, so
    // the new types appear under the effect.
    runAction(engine::Sequence::create(engine::DelayTime::create(kRefreshDelay),
                                       engine::CallFunc::create(this, callfunc_selector(QZ_LayerPreciousRecast::refreshWindow))));
    // The callback is set before the timeline starts so that its end can't be missed. Without the
    // timeline the callback is called directly, as m_isPlaying would otherwise stay true and the
    // buttons would stay blocked.
    if (m_pAnimationManager && m_pAnimationManager->findSequence(kTimeline)) {
        m_pAnimationManager->setAnimationCompletedCallback(this,
                                                           callfunc_selector(QZ_LayerPreciousRecast::playRecastCallback));
        m_pAnimationManager->runAnimationsForSequenceNamed(kTimeline);
    } else {
        playRecastCallback();
    }
}

// Ends the playing state for both paths of playRecast. Clearing the callback keeps a later
// animation of the same manager from ending up here.
void QZ_LayerPreciousRecast::playRecastCallback() {
    m_isPlaying = false;
    hideAllEffect();
    if (m_pAnimationManager) m_pAnimationManager->clearAnimationCompletedCallback();
}

void QZ_LayerPreciousRecast::onBackClick(engine::Ref*, unsigned int) {
    if (m_isPlaying) return;
    popLayer(false);
}

// The names must match those in the layout. Members bound here are released in the destructor, so
// a new one needs an entry in both places; a node the layout lacks stays null, which is why the
// uses test for it.
bool QZ_LayerPreciousRecast::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                       engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER_ARRAY("m_pNodeRecastEffect%d", engine::Node*, m_pNodeRecastEffect, 1);
    QZ_BIND_MEMBER_ARRAY("m_pNodeUnit%d", engine::Node*, m_pNodeUnit, 1);
    QZ_BIND_MEMBER_ARRAY("m_pLock%d", engine::MenuItem*, m_pLock, 1);
    QZ_BIND_MEMBER_ARRAY("m_pSpLock%d", engine::MenuItem*, m_pSpLock, 1);
    QZ_BIND_MEMBER_ARRAY("m_pLabelHoleName%d", engine::LabelTTF*, m_pLabelHoleName, 1);
    QZ_BIND_MEMBER_ARRAY("m_pLabelHoleIntro%d", engine::LabelTTF*, m_pLabelHoleIntro, 1);
    QZ_BIND_MEMBER_ARRAY("m_pNodeHole%d", engine::Node*, m_pNodeHole, 1);
    QZ_BIND_MEMBER_ARRAY("m_pNodeLock%d", engine::Node*, m_pNodeLock, 1);
    QZ_BIND_MEMBER("m_pLabelMoneyIntro", engine::LabelTTF*, m_pLabelMoneyIntro);
    QZ_BIND_MEMBER("m_pLabelMoneyNum", engine::LabelTTF*, m_pLabelMoneyNum);
    QZ_BIND_MEMBER("m_pLabelPropIntro", engine::LabelTTF*, m_pLabelPropIntro);
    QZ_BIND_MEMBER("m_pLabelPropNum", engine::LabelTTF*, m_pLabelPropNum);
    QZ_BIND_MEMBER("m_pLabelEquipName", engine::LabelTTF*, m_pLabelEquipName);
    QZ_BIND_MEMBER("m_pLabelCost", engine::LabelTTF*, m_pLabelCost);
    return false;
}

// Menu items are resolved here and control buttons in the method below, so the back button has to
// be a control in the layout.
engine::SEL_MenuHandler QZ_LayerPreciousRecast::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                               const std::string& selectorName) {
    QZ_BIND_MENU("onRefreshClick", QZ_LayerPreciousRecast::onRefreshClick);
    QZ_BIND_MENU("onLockSpecialClick1", QZ_LayerPreciousRecast::onLockSpecialClick1);
    QZ_BIND_MENU("onLockSpecialClick2", QZ_LayerPreciousRecast::onLockSpecialClick2);
    QZ_BIND_MENU("onLockSpecialClick3", QZ_LayerPreciousRecast::onLockSpecialClick3);
    QZ_BIND_MENU("onLockSpecialClick4", QZ_LayerPreciousRecast::onLockSpecialClick4);
    QZ_BIND_MENU("onLockSpecialClick5", QZ_LayerPreciousRecast::onLockSpecialClick5);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerPreciousRecast::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                const std::string& selectorName) {
    QZ_BIND_CONTROL("onBackClick", QZ_LayerPreciousRecast::onBackClick);
    return nullptr;
}
