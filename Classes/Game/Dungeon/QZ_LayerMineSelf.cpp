/*
 * Drives the screen of the player's own mine, with its shop of mine types, guard slot and dig
 * button. The mining data manager holds the state; onResetWnd copies it into the widgets, so
 * nothing on screen is worked out in the click handlers. A click sends a request through the
 * manager, and onServerMsgRecv handles the answer. Refresh and buy answers ask for the mine data
 * again and a dig answer asks for the general info; the replies to those mark the screen dirty for
 * a redraw. Buttons switched off by a request stay off until onResetWnd runs again.
 */
#include "Game/Dungeon/QZ_LayerMineSelf.h"

#include "Common/QZ_DescriptionCommonTable.h"
#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/Dungeon/MinePortrait.h"
#include "Game/Dungeon/MiningIds.h"
#include "Game/Dungeon/QZ_LayerMineFriendList.h"
#include "Game/Dungeon/QZ_LayerMining.h"
#include "Game/Dungeon/QZ_MiningDataManager.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_MessageList.h"
#include "Game/UI/QZ_MessageTitleWithDetail.h"
#include "engine/Array.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"

using namespace MiningIds;

namespace {
// Ids of the task and the achievement that a successful dig reply advances by one.
constexpr int kTaskDig = 22;
constexpr int kAchieveDig = 108;

QZ_MiningDataManager* mining() { return QZ_MiningDataManager::getInstance(); }
// Server time rather than the device clock, narrowed to int to be compared with the finish times
// of the manager.
int now() { return static_cast<int>(SocketClient::getInstance()->getServerTime()); }
QZ_Message* messages() { return QZ_Message::sharedQZ_Message(); }
void toast(const char* key) { messages()->showMessage(QZ_TextMgr::getText(key).c_str()); }
// The three helpers accept null, because a member that the layout does not bind stays null;
// onResetWnd can then run over all slots without checks of its own.
void show(engine::Node* n, bool on) {
    if (n) n->setVisible(on);
}
// A template because it serves both the control buttons and the guard button, which is a menu
// item.
template <typename B>
void enable(B* b, bool on) {
    if (b) b->setEnabled(on);
}
void setText(engine::LabelTTF* l, const std::string& text) {
    if (l) l->setString(text);
}

// The refresh results 1 and 3 as one message line; the detail in the colour of quality row 5.
void showRefreshResult(const char* titleKey, int count) {
    engine::Array* lines = engine::Array::create();
    QZ_MessageTitleWithDetail* line = QZ_MessageTitleWithDetail::create();
    line->setTitle(QZ_TextMgr::getText(titleKey));
    line->setDetail(QZ_Format::fillKey("70000264", count));
    // Without the quality row the line keeps the colour it was created with.
    if (DescriptionCommonUnit* q = QZ_DescriptionCommonTable::getInstance()->getDesCommon("quality.xml", 5))
        line->setDetailColor(engine::Color3B(static_cast<uint8_t>(q->queryValue("r")->toInt()),
                                             static_cast<uint8_t>(q->queryValue("g")->toInt()),
                                             static_cast<uint8_t>(q->queryValue("b")->toInt())));
    lines->addObject(line);
    QZ_MessageList::showMessageDetail(lines, nullptr);
}
}  // namespace

QZ_LayerMineSelf* QZ_LayerMineSelf::create() {
    auto* screen = new QZ_LayerMineSelf();
    return engine::autoreleasedIfInit(screen, screen->init());
}

// Replies are unregistered first, so that none is delivered to a screen being torn down. The bound
// layout members and the animation manager are released here, so a newly bound member needs its
// own release in this list.
QZ_LayerMineSelf::~QZ_LayerMineSelf() {
    QZ_Replies::unregisterAll(this);
    engine::safeRelease(m_animation);
    QZ_RELEASE_MEMBER_ARRAY(m_pLabelMineName);
    QZ_RELEASE_MEMBER_ARRAY(m_pBtnBuy);
    QZ_RELEASE_MEMBER_ARRAY(m_pNodeHasMine);
    QZ_RELEASE_MEMBER_ARRAY(m_pLabelCost);
    QZ_RELEASE_MEMBER_ARRAY(m_pNodeHighLight);
    QZ_RELEASE_MEMBER_ARRAY(m_pStar);
    engine::safeRelease(m_pBtnStartDig);
    engine::safeRelease(m_pBtnRefresh);
    engine::safeRelease(m_pBtnGuard);
    for (engine::LabelTTF** l : {&m_pLabelRefresh, &m_pLabelCurMineName, &m_pLabelCurMineTime, &m_pLabelCurMineCoin,
                                 &m_pLabelCurMineRate})
        engine::safeRelease(*l);
    for (engine::Node** n : {&m_pNodeDigging, &m_pSpriteAdd, &m_pCancelInvite}) engine::safeRelease(*n);
    engine::safeRelease(m_pRoleIcon);
}

// The order matters: reading the layout fills the widget members and m_animation, and onResetWnd
// then writes into them. If the base class fails, nothing has been registered or loaded yet.
bool QZ_LayerMineSelf::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_Replies::registerAll(this, {kInfoReply, kSelfReply, kRefreshReply, kBuyReply, kPartnersReply, kInviteGuardReply,
                                   kDigReply},
                            callfuncND_selector(QZ_LayerMineSelf::onServerMsgRecv));
    QZ_LayoutFile::readInto(this, kLayout, this, m_animation);
    onResetWnd();
    return true;
}

// The last argument of the array bindings is the number of the first member in the layout:
// m_pBtnBuy1 goes to index 0 and m_pBtnBuy6 to index 5. The stars have an underscore before their
// number. False means that no binding took the name.
bool QZ_LayerMineSelf::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER_ARRAY("m_pLabelMineName%d", engine::LabelTTF*, m_pLabelMineName, 1);
    QZ_BIND_MEMBER_ARRAY("m_pBtnBuy%d", engine::ControlButton*, m_pBtnBuy, 1);
    QZ_BIND_MEMBER_ARRAY("m_pNodeHasMine%d", engine::Node*, m_pNodeHasMine, 1);
    QZ_BIND_MEMBER_ARRAY("m_pLabelCost%d", engine::LabelTTF*, m_pLabelCost, 1);
    QZ_BIND_MEMBER_ARRAY("m_pNodeHighLight%d", engine::Node*, m_pNodeHighLight, 1);
    QZ_BIND_MEMBER_ARRAY("m_pStar_%d", engine::Sprite*, m_pStar, 1);
    QZ_BIND_MEMBER("m_pBtnStartDig", engine::ControlButton*, m_pBtnStartDig);
    QZ_BIND_MEMBER("m_pBtnRefresh", engine::ControlButton*, m_pBtnRefresh);
    QZ_BIND_MEMBER("m_pBtnGuard", engine::MenuItemSprite*, m_pBtnGuard);
    QZ_BIND_MEMBER("m_pLabelRefresh", engine::LabelTTF*, m_pLabelRefresh);
    QZ_BIND_MEMBER("m_pLabelCurMineName", engine::LabelTTF*, m_pLabelCurMineName);
    QZ_BIND_MEMBER("m_pLabelCurMineTime", engine::LabelTTF*, m_pLabelCurMineTime);
    QZ_BIND_MEMBER("m_pLabelCurMineCoin", engine::LabelTTF*, m_pLabelCurMineCoin);
    QZ_BIND_MEMBER("m_pLabelCurMineRate", engine::LabelTTF*, m_pLabelCurMineRate);
    QZ_BIND_MEMBER("m_pNodeDigging", engine::Node*, m_pNodeDigging);
    QZ_BIND_MEMBER("m_pSpriteAdd", engine::Node*, m_pSpriteAdd);
    QZ_BIND_MEMBER("m_pCancelInvite", engine::Node*, m_pCancelInvite);
    QZ_BIND_MEMBER("m_pRoleIcon", engine::Sprite*, m_pRoleIcon);
    return false;
}

// Menu items and control buttons are resolved apart because their handlers differ: a control
// handler also takes an event. The strings are matched against the selector names in the layout,
// so "onBtnGuadClick" has to keep this spelling.
engine::SEL_MenuHandler QZ_LayerMineSelf::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerMineSelf::onCloseClick);
    QZ_BIND_MENU("onBtnGuadClick", QZ_LayerMineSelf::onBtnGuadClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerMineSelf::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const std::string& selectorName) {
    QZ_BIND_CONTROL("onRefreshBtnClick", QZ_LayerMineSelf::onRefreshBtnClick);
    QZ_BIND_CONTROL("onStartDigBtnClick", QZ_LayerMineSelf::onStartDigBtnClick);
    QZ_BIND_CONTROL("onBtnBuyClick", QZ_LayerMineSelf::onBtnBuyClick);
    return nullptr;
}

// Redraws everything from the manager and is the one place that switches the buttons back on. The
// sign of the guard id carries the state: 0 is a free slot, a positive value is the guard's role
// id, and a negative one is an invitation still open to the role with the negated id. With -512
// just the cancel mark shows, and role 512 is the one invited.
void QZ_LayerMineSelf::onResetWnd() {
    QZ_SelfMineData* self = mining()->GetSelfMineData();
    int guard = self->getGuardID();
    show(m_pSpriteAdd, guard == 0);
    show(m_pCancelInvite, guard < 0);
    show(m_pRoleIcon, guard > 0);
    if (guard > 0) UpdateRoleIcon(guard);

    // With a limit of 3 and 1 used, 2 free refreshes are left and text 80000012 shows the 2. With
    // 3 used the result is 0 and the cost is shown instead. A used count above the limit stays
    // negative in 64 bits and also shows the cost.
    int64_t freeLeft = static_cast<int64_t>(self->getFreeRefTimesLimit()) - self->getFreeRefTimes();
    setText(m_pLabelRefresh, freeLeft < 1 ? QZ_Format::fillKey("80000011", self->getRefreshCost())
                                          : QZ_Format::fillKey("80000012", static_cast<int>(freeLeft)));

    // Digging, refreshing, buying and changing the guard are all open only while no dig is running
    // and at least one dig is left.
    bool digging = now() < mining()->getDigFinishTime();
    bool canDig = mining()->getDigTimes() > 0;
    bool ready = !digging && canDig;
    enable(m_pBtnStartDig, ready);
    show(m_pNodeDigging, digging);
    enable(m_pBtnRefresh, ready);
    enable(m_pBtnGuard, ready);
    if (m_animation && m_animation->findSequence("digging")) m_animation->runAnimationsForSequenceNamed("digging");

    int i = 0;
    // Rows fill the slots in order: ids 2, 5 and 9 go to slots 0, 1 and 2, and m_slotType[1]
    // becomes 5. Rows after the sixth are not shown. With fewer rows the remaining slots keep type
    // -1, which onBtnBuyClick ignores.
    for (const auto& [id, row] : mining()->GetMineTempleteMap()) {
        if (i >= kSlots) break;
        m_slotType[i] = id;
        setText(m_pLabelMineName[i], row->getName());
        // Prices are matched by slot position, not by mine id. If the list has 4 entries, slots 4
        // and 5 fall back to the cost in the table row.
        int price = i < static_cast<int>(self->prices.size()) ? static_cast<int>(self->prices[i]) : row->getCost();
        setText(m_pLabelCost[i], QZ_Format::fillKey("80000010", price));
        bool owned = id == self->getMineTypeID();
        show(m_pNodeHighLight[i], owned);
        show(m_pNodeHasMine[i], owned);
        // A running dig hides the buy buttons altogether; with no digs left they stay visible but
        // disabled. The owned type has no buy button in either case.
        show(m_pBtnBuy[i], !owned && !digging);
        enable(m_pBtnBuy[i], !owned && ready);
        // The tag carries the slot index to onBtnBuyClick, which serves all six buttons.
        if (m_pBtnBuy[i]) m_pBtnBuy[i]->setTag(i);
        show(m_pLabelCost[i], !owned);
        // There is one row of stars, set by the owned slot alone: 3 stars show indexes 0 to 2 and
        // hide 3 to 5. If the owned type is not among the shown rows, the stars stay as they were.
        if (owned)
            for (int s = 0; s < kStars; ++s) show(m_pStar[s], s < row->getStar());
        ++i;
    }

    // A mine type without a table row leaves the old name in the label.
    if (QZ_MineTemplete* row = mining()->GetMineTemplete(self->getMineTypeID()))
        setText(m_pLabelCurMineName, QZ_Format::fillKey("80000006", row->getName().c_str()));
    // Written once per redraw with the map screen's formatter; no timer here counts it down.
    setText(m_pLabelCurMineTime, QZ_Format::fillKey("80000007", QZ_LayerMining::countdownText(self->getMineLifetime()).c_str()));
    setText(m_pLabelCurMineCoin, QZ_Format::fillKey("80000008", self->getBaseRewardCoin()));
    setText(m_pLabelCurMineRate, QZ_Format::fillKey("80000009", self->getPromiseGain()));
}

// The friend list first, then the guild members; an unknown guard keeps the portrait.
void QZ_LayerMineSelf::UpdateRoleIcon(int roleId) {
    // onResetWnd passes positive ids only, so the cast keeps the value.
    MinePortrait::show(m_pRoleIcon, static_cast<uint32_t>(roleId), MinePortrait::kAny);
}

// Called before a request goes out, so that a second click cannot send another while the first is
// unanswered. The close button is not touched.
void QZ_LayerMineSelf::DisableAllButton() {
    for (engine::ControlButton* b : m_pBtnBuy) enable(b, false);
    enable(m_pBtnRefresh, false);
    enable(m_pBtnStartDig, false);
    enable(m_pBtnGuard, false);
}

void QZ_LayerMineSelf::onRefreshBtnClick(engine::Ref*, unsigned) {
    DisableAllButton();
    mining()->cs_mine_refresh();
}

// An open invitation is checked first, so its message appears even when no digs are left. Neither
// refusal sends anything, which is why the buttons stay on there. Old messages are removed so that
// repeated clicks do not pile them up.
void QZ_LayerMineSelf::onStartDigBtnClick(engine::Ref*, unsigned) {
    if (mining()->GetSelfMineData()->getGuardID() < 0) {
        messages()->removeALLMessage();
        toast("80000025");
    } else if (mining()->getDigTimes() > 0) {
        DisableAllButton();
        mining()->cs_mine_dig();
    } else {
        messages()->removeALLMessage();
        toast("80000026");
    }
}

// A sender that is not a node gives -1 and is dropped before it can index m_slotType. Buying fewer
// stars than owned needs a confirmation: 2 offered against 4 owned asks, 4 against 4 buys at once.
// If either type has no table row, the stars cannot be compared and the purchase goes ahead
// without the question.
void QZ_LayerMineSelf::onBtnBuyClick(engine::Ref* sender, unsigned) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    int index = node ? node->getTag() : -1;
    if (index < 0 || index >= kSlots || m_slotType[index] < 0) return;
    QZ_MineTemplete* owned = mining()->GetMineTemplete(mining()->GetSelfMineData()->getMineTypeID());
    QZ_MineTemplete* offered = mining()->GetMineTemplete(m_slotType[index]);
    if (owned && offered && offered->getStar() < owned->getStar()) {
        // The confirm handler receives no slot, so the index waits here until the player answers
        // yes or another question overwrites it.
        m_pendingBuy = index;
        messages()->showMessage(QZ_TextMgr::getText("80000036").c_str(), QZ_TextMgr::getText("80000037").c_str(),
                                QZ_TextMgr::getText("80000038").c_str(), QZ_TextMgr::getText("80000039").c_str(), this,
                                menu_selector(QZ_LayerMineSelf::onBuyLowYesClick), nullptr);
        return;
    }
    buy(index);
}

// The pending index is cleared before buying, so a repeated call finds -1 and sends nothing. The
// range is checked again because the index is about to be used on the array.
void QZ_LayerMineSelf::onBuyLowYesClick(engine::Ref*) {
    int index = m_pendingBuy;
    m_pendingBuy = -1;
    if (index >= 0 && index < kSlots && m_slotType[index] >= 0) buy(index);
}

// The request carries the mine type, not the slot: slot 1 offering type 5 sends 5. Both callers
// have ruled out a negative type, which the unsigned cast would turn into a huge id.
void QZ_LayerMineSelf::buy(int index) {
    DisableAllButton();
    mining()->cs_mine_buy(static_cast<uint32_t>(m_slotType[index]));
}

// A guard who is already set cannot be changed here. An empty slot asks for the partners, whose
// reply opens the friend list; a negative id withdraws the invitation, so -512 sends 512. The
// negation is done in 64 bits because the lowest int has no positive counterpart.
void QZ_LayerMineSelf::onBtnGuadClick(engine::Ref*) {
    int guard = mining()->GetSelfMineData()->getGuardID();
    if (guard > 0) return;
    enable(m_pBtnGuard, false);
    if (guard == 0)
        mining()->cs_mine_partners();
    else
        mining()->cs_mine_cancel_invite(static_cast<uint32_t>(-static_cast<int64_t>(guard)));
}

void QZ_LayerMineSelf::onCloseClick(engine::Ref*) { popLayer(true); }

void QZ_LayerMineSelf::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    ReplyReader r(buffer);
    switch (number) {
        case kInfoReply:
        // The manager has already taken in the data, so a redraw is enough.
        case kSelfReply: dirty(); break;
        case kRefreshReply: {
            // u8 result; u32 (not used); u16 count.
            uint8_t result = 0;
            uint32_t unused = 0;
            uint16_t count = 0;
            r.read(result);
            // Has to be read although it is not used: the count starts at byte 5, after the
            // one-byte result and these four bytes.
            r.read(unused);
            r.read(count);
            // Result 1 shows the received count, 3 shows 0 whatever was sent, 2 gives a plain
            // toast, and other values show nothing.
            if (result == 1)
                showRefreshResult("70000265", count);
            else if (result == 3)
                showRefreshResult("70000266", 0);
            else if (result == 2)
                toast("80000028");
            // Sent for every result, since the buttons are still off after a failure too and come
            // back with the redraw that follows the self reply.
            mining()->cs_mine_self();
            break;
        }
        case kBuyReply: {
            // u8 result.
            uint8_t result = 0;
            r.read(result);
            toast(result == 1 ? "80000027" : "80000028");
            mining()->cs_mine_self();
            break;
        }
        case kPartnersReply:
            if (QZ_LayerMineFriendList* list = QZ_LayerMineFriendList::create()) pushLayer(list, true);
            break;
        case kInviteGuardReply: {
            // u8 result.
            uint8_t result = 0;
            r.read(result);
            messages()->removeALLMessage();
            toast(result == 1 ? "80000023" : "80000024");
            // Redraws from the manager without another request, which also switches the guard
            // button on again if it applies.
            dirty();
            break;
        }
        case kDigReply: {
            // u8 result.
            uint8_t result = 0;
            r.read(result);
            if (result == 1) {
                QZ_TaskManager::getInstance()->addTime(kTaskDig, 1);
                toast("80000030");
                QZ_AchievementManager::getInstance()->addTime(kAchieveDig, 1);
            } else {
                // A failed dig is explained from the local count: with digs left it shows
                // 80000032, with none 80000031.
                toast(mining()->getDigTimes() > 0 ? "80000032" : "80000031");
            }
            // Asked for after success and failure alike; the info reply redraws the screen with
            // the current dig state.
            mining()->cs_mine_info();
            break;
        }
        default: break;
    }
}
