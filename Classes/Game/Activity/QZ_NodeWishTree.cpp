/*
 * Runs the wish page: a single wish, free or paid, a ten-fold wish, their costs and the
 * count-down. The clicks check the price against the player's gold and send the request through
 * QZ_DataAnniversary; the labels are filled from its wishTreeInfo in onResetWnd. Both replies
 * arrive in onServerMsgRecv, which tells them apart by number and shows what was won. No gold is
 * deducted here.
 */
#include "Game/Activity/QZ_NodeWishTree.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Game/Activity/AnniversaryPageKit.h"
#include "Game/Activity/QZ_DataAnniversary.h"
#include "Game/Activity/WishActWishTreeInfo.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayerMultiBoxShow.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"

using namespace AnniversaryIds;

namespace {
constexpr uint8_t kSuccess = 0;
QZ_DataAnniversary* data() { return QZ_DataAnniversary::getInstance(); }
WishActWishTreeInfo* tree() { return data()->wishTreeInfo; }
// Gold and bound gold together, wide: both are 32-bit.
bool affords(uint32_t cost) {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    // The cast widens the first operand, so the sum is made in 64 bits: 1,500,000,000 and
    // 1,000,000,000 give 2,500,000,000, which a signed 32-bit sum can't hold. A balance equal to
    // the cost is enough.
    if (static_cast<int64_t>(role->getGold()) + role->getGoldBoune() >= cost) return true;
    // The shortage notice is part of the check, so callers just skip the request when it returns
    // false.
    QZ_Message::sharedQZ_Message()->showMessage("元宝不足");
    return false;
}
}  // namespace

QZ_NodeWishTree* QZ_NodeWishTree::create() {
    auto* page = new QZ_NodeWishTree();
    return engine::autoreleasedIfInit(page, page->init());
}

QZ_NodeWishTree::QZ_NodeWishTree() {
    // Registered in the constructor and dropped in the destructor, so the page hears both replies
    // however often a button is pressed.
    QZ_Replies::registerAll(this, {kWishOneReply, kWishTenReply}, callfuncND_selector(QZ_NodeWishTree::onServerMsgRecv));
}

QZ_NodeWishTree::~QZ_NodeWishTree() {
    unscheduleAllSelectors();
    for (engine::LabelTTF** l : {&m_pWishOne, &m_pWishTen, &m_pFreeWish, &m_pLabelTime, &m_pPayGold})
        engine::safeRelease(*l);
    QZ_Replies::unregisterAll(this);
}

bool QZ_NodeWishTree::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    // The timer must exist before the direct call, which unschedules it if the wish time is
    // already over.
    schedule(schedule_selector(QZ_NodeWishTree::tickTime), AnniversaryPageKit::kTick);
    tickTime(0);
    onResetWnd();
    return true;
}

bool QZ_NodeWishTree::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pWishOne", engine::LabelTTF*, m_pWishOne);
    QZ_BIND_MEMBER("m_pWishTen", engine::LabelTTF*, m_pWishTen);
    QZ_BIND_MEMBER("m_pFreeWish", engine::LabelTTF*, m_pFreeWish);
    QZ_BIND_MEMBER("m_pLabelTime", engine::LabelTTF*, m_pLabelTime);
    QZ_BIND_MEMBER("m_pPayGold", engine::LabelTTF*, m_pPayGold);
    return false;
}

engine::SEL_MenuHandler QZ_NodeWishTree::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeWishTree::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                         const std::string& selectorName) {
    QZ_BIND_CONTROL("onWishOneClicked", QZ_NodeWishTree::onWishOneClicked);
    QZ_BIND_CONTROL("onWishTenClicked", QZ_NodeWishTree::onWishTenClicked);
    return nullptr;
}

void QZ_NodeWishTree::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    WishActWishTreeInfo* t = tree();
    // The free-count and single-cost labels exclude each other: with 2 free wishes the first shows
    // 2 and the price is hidden, with 0 the price shows instead. The ten-fold price doesn't depend
    // on free wishes.
    bool free = t->getFreeTime() > 0;
    if (m_pFreeWish) {
        m_pFreeWish->setVisible(free);
        if (free) m_pFreeWish->setString(QZ_Format::fill("免费次数%d", t->getFreeTime()));
    }
    if (m_pWishOne) {
        m_pWishOne->setVisible(!free);
        if (!free) m_pWishOne->setString(QZ_Format::fill("消耗元宝%d", t->getOneCost()));
    }
    if (m_pWishTen) m_pWishTen->setString(QZ_Format::fill("消耗元宝%d", t->getTenCost()));
    if (m_pPayGold) m_pPayGold->setString(QZ_Format::fill("%d元", t->getPaidGold()));
}

void QZ_NodeWishTree::tickTime(float) {
    // The end time is read from the record at each tick, so a changed value takes effect while the
    // timer runs. Once the count-down reports its end the timer stops, and nothing here starts it
    // again.
    if (!AnniversaryPageKit::showCountdown(m_pLabelTime, tree()->getEndTime()))
        unschedule(schedule_selector(QZ_NodeWishTree::tickTime));
}

void QZ_NodeWishTree::onWishOneClicked(engine::Ref*, unsigned) {
    // Free wishes are used up first and skip the gold check, so a player without gold can still
    // make them. The argument tells the server which kind is meant.
    if (tree()->getFreeTime() > 0) {
        data()->cs_wishAct_wishOne(kWishFree);
        return;
    }
    if (affords(tree()->getOneCost())) data()->cs_wishAct_wishOne(kWishPaid);
}

void QZ_NodeWishTree::onWishTenClicked(engine::Ref*, unsigned) {
    // Always priced: free wishes left over don't lower the cost of ten.
    if (affords(tree()->getTenCost())) data()->cs_wishAct_wishTen();
}

// 17810 / 17812: u8 result; 0: u16 n, n reward blocks (points and wishes made follow: the
// manager's). A single wish shows its first reward and always redraws; ten show the list.
void QZ_NodeWishTree::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    ReplyReader r(buffer);
    uint8_t result = 0;
    // Reading the result also moves the reader on to the reward blocks, so it must come before
    // readRewardValues. A failed read counts as no success.
    bool success = r.u8(result) && result == kSuccess;
    // Redrawn even after a refusal, so the free count and price are brought back in line with the
    // record.
    if (number == kWishOneReply) {
        if (success) AnniversaryPageKit::showFirstReward(this, AnniversaryPageKit::readRewardValues(r), false, false);
        dirty();
        return;
    }
    if (!success) return;
    // The popup takes over one reference of the list it is given.
    engine::Array* values = AnniversaryPageKit::readRewardValues(r);
    values->retain();
    if (QZ_LayerMultiBoxShow* popup = QZ_LayerMultiBoxShow::create(values, false))
        AnniversaryPageKit::pushOnScreen(this, popup, false);
}
