/*
 * Shows a wanted task in progress and lets the player speed it up or draw its reward. setInfo
 * keeps the task, copies the acceleration figures from its table row, starts the timer and fills
 * the row. From then on countDown refreshes the clock and switches buttons by the time left, which
 * remaining works out anew from the server time at each call. The click handlers send requests
 * through QZ_DataWanted and change nothing in the row themselves.
 */
#include "Game/Arena/QZ_NodeWantedDoing.h"

#include "Common/ButtonWithFX.h"
#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SocketClient.h"
#include "Game/Arena/QZ_NodeWantedGerIcon.h"
#include "Game/Arena/WantedScreenIds.h"
#include "Game/Arena/WantedText.h"
#include "Game/Campaign/IdTemplete.h"
#include "Game/Campaign/QZ_DataWanted.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

using namespace WantedUi;

namespace {
// The two gold balances added together. The first is widened to 64 bits before the addition, so
// the sum cannot wrap at 32 bits.
int64_t purse() {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    return static_cast<int64_t>(role->getGold()) + role->getGoldBoune();
}
void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}
}  // namespace

QZ_NodeWantedDoing* QZ_NodeWantedDoing::create() {
    auto* row = new QZ_NodeWantedDoing();
    return engine::autoreleasedIfInit(row, row->init());
}

// The timer is taken off first, so countDown can't be called on a row whose task and labels are
// being released.
QZ_NodeWantedDoing::~QZ_NodeWantedDoing() {
    unscheduleAllSelectors();
    engine::safeRelease(m_task);
    for (engine::LabelTTF** l :
         {&m_pLabelName, &m_pLabelTime, &m_pLabelReward, &m_pLabelSucessPercent, &m_plabelAccelerateItem})
        engine::safeRelease(*l);
    engine::safeRelease(m_pItemCanGet);
    engine::safeRelease(m_pBtnAccelerate);
    engine::safeRelease(nodeSize);
    QZ_RELEASE_MEMBER_ARRAY(m_pStar);
    QZ_RELEASE_MEMBER_ARRAY(m_pNodeGer);
}

bool QZ_NodeWantedDoing::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kRunningLayout, this);
    // The draw button starts hidden; countDown reveals it once the time is up.
    show(m_pItemCanGet, false);
    return true;
}

bool QZ_NodeWantedDoing::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pLabelName", engine::LabelTTF*, m_pLabelName);
    QZ_BIND_MEMBER("m_pLabelTime", engine::LabelTTF*, m_pLabelTime);
    QZ_BIND_MEMBER("m_pLabelReward", engine::LabelTTF*, m_pLabelReward);
    QZ_BIND_MEMBER("m_pLabelSucessPercent", engine::LabelTTF*, m_pLabelSucessPercent);
    QZ_BIND_MEMBER("m_plabelAccelerateItem", engine::LabelTTF*, m_plabelAccelerateItem);
    QZ_BIND_MEMBER("m_pItemCanGet", ButtonWithFX*, m_pItemCanGet);
    QZ_BIND_MEMBER("m_pBtnAccelerate", ButtonWithFX*, m_pBtnAccelerate);
    QZ_BIND_MEMBER("nodeSize", engine::Node*, nodeSize);
    QZ_BIND_MEMBER_ARRAY("star%d", engine::Sprite*, m_pStar, 1);
    QZ_BIND_MEMBER_ARRAY("m_pNodeGer%d", engine::Node*, m_pNodeGer, 1);
    return false;
}

engine::SEL_MenuHandler QZ_NodeWantedDoing::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeWantedDoing::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const std::string& selectorName) {
    QZ_BIND_CONTROL("onGetClick", QZ_NodeWantedDoing::onGetClick);
    QZ_BIND_CONTROL("onBtnAccelerateClick", QZ_NodeWantedDoing::onBtnAccelerateClick);
    return nullptr;
}

engine::Size QZ_NodeWantedDoing::getNodeSize() const { return nodeSize ? nodeSize->getContentSize() : engine::Size(); }

// Negative once the task is overdue: begin 1000, finish time 600 and server time 1700 give -100.
// The signed 64-bit casts matter, since an unsigned subtraction would wrap to a huge value and the
// task would seem to run on. Without a task the result is 0, which callers read as finished.
int64_t QZ_NodeWantedDoing::remaining() const {
    if (!m_task) return 0;
    return static_cast<int64_t>(m_task->getBeginTime()) + m_task->getFinishTime() -
           static_cast<int64_t>(SocketClient::getInstance()->getServerTime());
}

uint32_t QZ_NodeWantedDoing::cost() const { return m_accelerateCost; }

void QZ_NodeWantedDoing::setInfo(WantedServerInfo* task) {
    engine::assignRetained(m_task, task);
    // Stops the former task's timer before anything else, so the early return below leaves no
    // count-down running for a task without a table row.
    unschedule(schedule_selector(QZ_NodeWantedDoing::countDown));
    WantedText::showStars(m_pStar, 0);
    // Empties the places first, otherwise icons from an earlier call would stay under the new
    // ones.
    for (engine::Node* place : m_pNodeGer)
        if (place) place->removeAllChildrenWithCleanup(true);
    WantedInfoTemplete* row = task ? QZ_DataWanted::getInstance()->getWantedTempleteById(task->getTaskId()) : nullptr;
    if (!row) return;
    m_minTime = row->getMiniAcceTime();
    m_accelerateItem = row->getAccelerateNeedID();
    m_accelerateCost = row->getAccelerateNeedNum();
    if (m_pLabelName) m_pLabelName->setString(row->getTaskName());
    // The timer is scheduled before the direct call on purpose. countDown(0) fills the clock at
    // once instead of after the first interval, and for a task already over it takes the timer off
    // again; in the reverse order that timer would be started after the end.
    schedule(schedule_selector(QZ_NodeWantedDoing::countDown), kCountDownSeconds);
    countDown(0);
    WantedText::showStars(m_pStar, row->getStar());

    int place = 0;
    for (engine::Ref* o : *task->getWorkingGerList()) {
        if (place >= kPlaces) break;
        uint64_t id = static_cast<IdTemplete*>(o)->getGerId();
        // The id is 64 bits wide, which selects the create overload for a chosen general; a
        // uint16_t argument would build a placeholder by kind instead.
        if (QZ_GerManager::getInstance()->getGerDataByUID(id) && m_pNodeGer[place]) {
            if (QZ_NodeWantedGerIcon* icon = QZ_NodeWantedGerIcon::create(id)) {
                // A chosen icon comes with its touch switched on. Here it is only a picture, so
                // the touch is switched off again.
                icon->setMenuTouch(false);
                m_pNodeGer[place]->addChild(icon);
            }
        } else {
            engine::log("wanted: working general %llu is not owned", static_cast<unsigned long long>(id));
        }
        // Counts up for a general that is not owned too, so its place stays empty and the later
        // generals keep their own places.
        ++place;
    }

    if (m_pLabelSucessPercent) m_pLabelSucessPercent->setString(WantedText::success(row->getSuccessRate(), task->getSuccessRate()));
    std::string rewards;
    // A doubled task shows twice each amount: a reward of 5 is listed as 10. The entries are
    // joined in one string, each followed by a space.
    uint32_t factor = task->getIsDoule() ? 2 : 1;
    for (engine::Ref* o : *task->getRewardList()) {
        auto* v = static_cast<RewardTempleteValue*>(o);
        rewards += QZ_Format::fill("%s*%d ", ItemManager::getInstance()->getItemNameByTid(v->getValueID()).c_str(),
                                   static_cast<int64_t>(v->getNumber()) * factor);
    }
    if (m_pLabelReward) m_pLabelReward->setString(rewards);

    int64_t left = remaining();
    // Acceleration is offered while more than the row's minimum time is left. With a minimum of
    // 300 seconds, 301 left still shows it and 300 does not.
    bool accelerate = left > 0 && left > static_cast<int64_t>(m_minTime);
    std::string item = ItemManager::getInstance()->getItemNameByTid(m_accelerateItem);
    if (accelerate && !item.empty() && m_plabelAccelerateItem) {
        m_plabelAccelerateItem->setString(QZ_Format::fill("%s*%d", item.c_str(), m_accelerateCost));
        // Green when the purse covers the cost, equality included, and red otherwise. The colour
        // is set here and not by the timer, so gold gained later does not recolour the label until
        // the next setInfo.
        m_plabelAccelerateItem->setColor(purse() >= m_accelerateCost ? engine::Color3B(0, 255, 0)
                                                                     : engine::Color3B(255, 0, 0));
    }
    show(m_plabelAccelerateItem, accelerate);
    show(m_pBtnAccelerate, accelerate);
}

// Clamps an overdue time to 0 before the clock is written, so the label shows no negative time.
void QZ_NodeWantedDoing::countDown(float) {
    if (!m_task) return;
    int64_t left = remaining();
    if (left <= 0) {
        show(m_pItemCanGet, true);
        unschedule(schedule_selector(QZ_NodeWantedDoing::countDown));
        left = 0;
    }
    bool accelerate = left != 0 && left > static_cast<int64_t>(m_minTime);
    // The timer only hides the acceleration controls. Time left just shrinks between ticks, so
    // showing them is left to setInfo.
    if (!accelerate) {
        show(m_plabelAccelerateItem, false);
        show(m_pBtnAccelerate, false);
    }
    if (m_pLabelTime) m_pLabelTime->setString(WantedText::clock(left));
}

void QZ_NodeWantedDoing::onGetClick(engine::Ref*, unsigned int) {
    if (m_task) QZ_DataWanted::getInstance()->cs_rewardTask_draw(m_task->getTaskId());
}

void QZ_NodeWantedDoing::onBtnAccelerateClick(engine::Ref*, unsigned int) {
    if (!m_task) return;
    // Checked again at the click, because the purse may have changed since the label was coloured.
    // Too little gold gives a message and no request.
    if (purse() < static_cast<int64_t>(cost())) {
        QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(kNoGold).c_str());
        return;
    }
    QZ_DataWanted::getInstance()->cs_rewardTask_accelerate(m_task->getTaskId());
}
