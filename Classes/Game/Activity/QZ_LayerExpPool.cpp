/*
 * Draws the pool values that QZ_TaskManager holds and lets the player take the stored experience.
 * init binds the layout and calls onResetWnd, which fills the labels, works out the fill tag and
 * starts the timeline of the current step; from there playCallback moves the step on until it
 * reaches the tag. onGetClick saves the role's values and then sends the request, and
 * onServerMsgRecv compares the saved level with the current one when the reply comes. While a
 * timeline plays, m_animating keeps onGetClick from sending.
 */
#include "Game/Activity/QZ_LayerExpPool.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/Activity/TaskIds.h"
#include "Game/Role/QZ_LayerRoleLevelUp.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"

using namespace TaskIds;

namespace {
const engine::Color3B kGreen(0, 255, 0);
const engine::Color3B kRed(255, 0, 0);
const engine::Color3B kGrey(166, 166, 166);
constexpr int kLevelUpZOrder = 4;

QZ_TaskManager* tasks() { return QZ_TaskManager::getInstance(); }
}  // namespace

QZ_LayerExpPool* QZ_LayerExpPool::create() {
    auto* screen = new QZ_LayerExpPool();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerExpPool::~QZ_LayerExpPool() {
    QZ_Replies::unregisterAll(this);
    // The animation manager is reference counted and may outlive this screen, so its callback is
    // cleared before the reference is dropped.
    if (m_animation) m_animation->clearAnimationCompletedCallback();
    engine::safeRelease(m_animation);
    engine::safeRelease(m_pLabelNeedActivity);
    engine::safeRelease(m_pLabelCanGetExp);
    engine::safeRelease(m_pLabelExpPercent);
    engine::safeRelease(m_pButtonGet);
    engine::safeRelease(m_pSpriteBar);
}

bool QZ_LayerExpPool::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_Replies::registerAll(this, {TaskMsg::kPoolInfoReply, TaskMsg::kPoolPush},
                            callfuncND_selector(QZ_LayerExpPool::onServerMsgRecv));
    QZ_LayoutFile::readInto(this, kLayout, this, m_animation);
    // Has to be set before onResetWnd, which starts the first timeline; without the callback the
    // step would not move on and m_animating would stay true, blocking onGetClick.
    if (m_animation) m_animation->setAnimationCompletedCallback(this, callfunc_selector(QZ_LayerExpPool::playCallback));
    onResetWnd();
    return true;
}

// The destructor releases each field bound here, so a member added here needs a release there too.
bool QZ_LayerExpPool::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pLabelNeedActivity", engine::LabelTTF*, m_pLabelNeedActivity);
    QZ_BIND_MEMBER("m_pLabelCanGetExp", engine::LabelTTF*, m_pLabelCanGetExp);
    QZ_BIND_MEMBER("m_pLabelExpPercent", engine::LabelTTF*, m_pLabelExpPercent);
    QZ_BIND_MEMBER("m_pButtonGet", engine::MenuItem*, m_pButtonGet);
    QZ_BIND_MEMBER("m_pSpriteBar", engine::Node*, m_pSpriteBar);
    return false;
}

engine::SEL_MenuHandler QZ_LayerExpPool::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                        const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerExpPool::onCloseClick);
    QZ_BIND_MENU("onGetClick", QZ_LayerExpPool::onGetClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerExpPool::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// The percentage is rounded up to the next ten: 55 of 100 gives (55 + 9) / 10 = 6 and so tag 5,
// 100 of 100 gives tag 1, 11 of 100 gives tag 9. The division by the capacity cuts off, so 1005 of
// 1000 still counts as 100 %.
int QZ_LayerExpPool::checkPercentTag(uint32_t stored, uint32_t capacity, int current) {
    if (capacity == 0) return kPoolSteps;
    uint64_t p = static_cast<uint64_t>(stored) * 100 / capacity;  // 32 bits would wrap from 42,949,673 on
    if (p > 100) return current;
    // Catches 0 % as well, for which the formula below would give 11, past the last step.
    if (p <= 10) return kPoolSteps;
    return static_cast<int>(kPoolSteps + 1 - (p + 9) / 10);
}

void QZ_LayerExpPool::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    QZ_TaskManager* t = tasks();
    uint8_t canTake = t->getCanGetExp();
    uint32_t available = t->getAvailableExp();
    uint32_t capacity = t->getMaxExp();
    if (m_pLabelNeedActivity) {
        m_pLabelNeedActivity->setString(QZ_Format::fill("%d", t->getNeedActive()));
        m_pLabelNeedActivity->setColor(canTake != 0 ? kGreen : kRed);
    }
    if (m_pLabelCanGetExp) {
        m_pLabelCanGetExp->setString(QZ_Format::fill("%d", available));
        if (available == 0)
            m_pLabelCanGetExp->setColor(kRed);
        else if (available <= capacity)
            m_pLabelCanGetExp->setColor(kGreen);
    }
    if (m_pLabelExpPercent) m_pLabelExpPercent->setString(QZ_Format::fill("%d/%d", t->getStoreExp(), capacity));
    if (m_pButtonGet) m_pButtonGet->setEnabled(canTake != 0);
    // Comes after the normal fill because it overwrites the text and colour of these two labels;
    // the percentage and the button keep what was set above.
    if (t->getExpPoolIsOpen() == kPoolShown) {
        for (engine::LabelTTF* label : {m_pLabelNeedActivity, m_pLabelCanGetExp}) {
            if (!label) continue;
            label->setString("--");
            label->setColor(kGrey);
        }
    }
    // The old tag is passed in so that a fill above 100 % keeps it.
    m_tag = checkPercentTag(t->getStoreExp(), capacity, m_tag);
    runAnimation();
}

void QZ_LayerExpPool::runAnimation() {
    // After the last timeline the step is one past kPoolSteps, and redraws play nothing more.
    if (m_step > kPoolSteps || !m_animation) return;
    m_animating = true;
    m_animation->runAnimationsForSequenceNamed(QZ_Format::fill("jian%d", m_step));
}

// With tag 5 and step 1 the timelines 1 to 4 play, then the step is 5 and the run ends; the next
// redraw starts with timeline 5.
void QZ_LayerExpPool::playCallback() {
    ++m_step;
    if (m_step < m_tag)
        runAnimation();
    else
        m_animating = false;
}

void QZ_LayerExpPool::onCloseClick(engine::Ref*) { popLayer(false); }

void QZ_LayerExpPool::onGetClick(engine::Ref*) {
    if (m_animating) return;
    QZ_RoleData* role = QZ_RoleData::getInstance();
    // Saved before the request, since the reply handler needs the amount for its message and the
    // old level to tell whether the role rose.
    m_takenExp = tasks()->getAvailableExp();
    m_oldLevel = role->getLevel();
    m_oldDiscovery = role->getDiscoveryTimes();
    m_oldEnergy = role->getEnergy();
    SocketClient::getInstance()->registerResponseObject(TaskMsg::kPoolFetchReply,
                                                        callfuncND_selector(QZ_LayerExpPool::onServerMsgRecv), this);
    tasks()->cs_exppool_fetch();
}

// 17304: u8 result (0 taken; 1 refused, which the manager shows). 17302, 17305: the pool's values
// (the manager's).
void QZ_LayerExpPool::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    if (number != TaskMsg::kPoolFetchReply) {
        dirty();
        return;
    }
    // Each click that sends registers for this reply again, so the registration ends with the
    // reply.
    SocketClient::getInstance()->unregisterResponseObject(TaskMsg::kPoolFetchReply, this);
    ReplyReader r(buffer);
    uint8_t result = 0;
    // A reply too short to hold the result ends here like a refusal, without the message or a
    // redraw.
    if (!r.u8(result) || result != 0) return;
    QZ_Message::sharedQZ_Message()->showMessage(QZ_Format::fillKey(kPoolTaken, m_takenExp).c_str());
    dirty();
    // Reads the role's level now, so the popup depends on QZ_RoleData holding the new level before
    // this handler runs.
    if (QZ_RoleData::getInstance()->getLevel() <= m_oldLevel) return;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (QZ_LayerRoleLevelUp* popup = scene ? QZ_LayerRoleLevelUp::create(m_oldLevel, m_oldDiscovery, m_oldEnergy) : nullptr)
        scene->addChild(popup, kLevelUpZOrder);
}
