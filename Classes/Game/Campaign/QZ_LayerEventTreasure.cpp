/*
 * Runs the event page as a loop between buttons, server and shared data. A click checks the
 * balance held by the data singletons, puts up a waiting message and sends a request; the matching
 * reply takes the message down and marks the page dirty. The page keeps no copy of the event's
 * state: each refresh reads area, costs and rewards again from QZ_DragonTreasureData. A separate
 * one-second tick drives the countdown and stops itself once the event is over.
 */
#include "Game/Campaign/QZ_LayerEventTreasure.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SocketClient.h"
#include "Game/Activity/QZ_DragonTreasureData.h"
#include "Game/Activity/QZ_LayerAllEvent.h"
#include "Game/Campaign/DragonRewardShown.h"
#include "Game/Campaign/QZ_LayerDragonReward.h"
#include "Game/Campaign/QZ_LayerDragonTreasureHelp.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Log.h"
#include "engine/NodeSearch.h"
#include "engine/ParticleSystem.h"
#include "engine/Scene.h"

using namespace DragonTreasureIds;

namespace {
constexpr float kRequestWait = 20.0f;
constexpr int64_t kDay = 86400;

QZ_DragonTreasureData* data() { return QZ_DragonTreasureData::getInstance(); }
QZ_Message* message() { return QZ_Message::sharedQZ_Message(); }
void toastKey(const char* key) { message()->showMessage(QZ_TextMgr::getText(key).c_str()); }
// This helper and setText accept null, because a member stays null when the layout has no node of
// that name.
void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}
void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}
// Gold prices may be paid from both balances together. The first is widened before the addition,
// so 2,000,000,000 plus 2,000,000,000 gives 4,000,000,000 instead of overflowing 32 bits.
int64_t goldOwned() {
    QZ_RoleData* r = QZ_RoleData::getInstance();
    return static_cast<int64_t>(r->getGold()) + r->getGoldBoune();
}
}  // namespace

QZ_LayerEventTreasure* QZ_LayerEventTreasure::create() {
    auto* page = new QZ_LayerEventTreasure();
    return engine::autoreleasedIfInit(page, page->init());
}

QZ_LayerEventTreasure::QZ_LayerEventTreasure() {
    data();  // the manager registers first and reads each reply before the page
    QZ_Replies::registerAll(this, {kOpenReply, kSearchReply, kNextAreaReply, kAreaRewardsReply},
                            callfuncND_selector(QZ_LayerEventTreasure::onServerMsgRecv));
}

QZ_LayerEventTreasure::~QZ_LayerEventTreasure() {
    // The registration holds a pointer to this page, so it has to be withdrawn before the object
    // goes.
    QZ_Replies::unregisterAll(this);
    QZ_RELEASE_MEMBER_ARRAY(m_pNodeParticle);
    QZ_RELEASE_MEMBER_ARRAY(m_pNodeTreasure);
    QZ_RELEASE_MEMBER_ARRAY(m_pNodePride);
    for (engine::Ref* r : std::initializer_list<engine::Ref*>{m_pNodeFree, m_pNodeCostGold, m_pNodeCostSilver, m_pQidianCost,
                                                              m_pLabelFree, m_pLabelGold, m_pLabelSilver, m_pTimeLeft})
        engine::safeRelease(r);
    engine::safeRelease(m_pAnimationManager);
}

bool QZ_LayerEventTreasure::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kPageLayout, this, m_pAnimationManager);
    // Set before the first tick because TimeTick may clear it. If the event is already over, that
    // call leaves it false and the schedule below is skipped; otherwise the label is filled at
    // once and not a second later.
    m_ticking = true;
    TimeTick(0);
    // The effects stay off until onTreasureClick restarts the one of the current area.
    for (engine::ParticleSystem* p : m_pNodeParticle)
        if (p) p->stopSystem();
    if (m_ticking) schedule(schedule_selector(QZ_LayerEventTreasure::TimeTick), 1.0f);
    onResetWnd();
    return true;
}

bool QZ_LayerEventTreasure::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                      engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    // The numbered names start at 1, so "m_pNodeParticle1" goes to index 0. This matches the area
    // - 1 lookups used elsewhere in the class.
    QZ_BIND_MEMBER_ARRAY("m_pNodeParticle%d", engine::ParticleSystem*, m_pNodeParticle, 1);
    QZ_BIND_MEMBER_ARRAY("m_pNodeTreasure%d", engine::Node*, m_pNodeTreasure, 1);
    QZ_BIND_MEMBER_ARRAY("m_pNodePride%d", engine::Node*, m_pNodePride, 1);
    QZ_BIND_MEMBER("m_pNodeFree", engine::Node*, m_pNodeFree);
    QZ_BIND_MEMBER("m_pNodeCostGold", engine::Node*, m_pNodeCostGold);
    QZ_BIND_MEMBER("m_pNodeCostSilver", engine::Node*, m_pNodeCostSilver);
    QZ_BIND_MEMBER("m_pQidianCost", engine::LabelTTF*, m_pQidianCost);
    QZ_BIND_MEMBER("m_pLabelFree", engine::LabelTTF*, m_pLabelFree);
    QZ_BIND_MEMBER("m_pLabelGold", engine::LabelTTF*, m_pLabelGold);
    QZ_BIND_MEMBER("m_pLabelSilver", engine::LabelTTF*, m_pLabelSilver);
    QZ_BIND_MEMBER("m_pTimeLeft", engine::LabelTTF*, m_pTimeLeft);
    return false;
}

engine::SEL_MenuHandler QZ_LayerEventTreasure::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) {
    QZ_BIND_MENU("onTreasureClick", QZ_LayerEventTreasure::onTreasureClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerEventTreasure::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const std::string& selectorName) {
    QZ_BIND_CONTROL("onRewardClick", QZ_LayerEventTreasure::onRewardClick);
    QZ_BIND_CONTROL("onQitianClick", QZ_LayerEventTreasure::onQitianClick);
    QZ_BIND_CONTROL("onDetailClick", QZ_LayerEventTreasure::onDetailClick);
    return nullptr;
}

// Areas are numbered from 1. A number outside 1 to kAreas gives null, which callers must test for.
engine::ParticleSystem* QZ_LayerEventTreasure::currentParticle() const {
    int area = data()->getCurrentArea();
    return area >= 1 && area <= kAreas ? m_pNodeParticle[area - 1] : nullptr;
}

// Hides all three cost nodes and all area pictures first, then shows what applies, so nothing from
// the previous state stays visible. The cost nodes exclude one another: a free search comes first,
// then silver for cost type 1, then gold for other types. With two free searches left, for
// example, only m_pNodeFree shows, whatever the cost type.
void QZ_LayerEventTreasure::onResetWnd() {
    QZ_DragonTreasureData* d = data();
    show(m_pNodeFree, false);
    show(m_pNodeCostGold, false);
    show(m_pNodeCostSilver, false);
    for (engine::Node* picture : m_pNodeTreasure) show(picture, false);
    int area = d->getCurrentArea();
    if (area >= 1 && area <= kAreas) show(m_pNodeTreasure[area - 1], true);
    setText(m_pQidianCost, QZ_Format::fillKey("30000643", d->getNextGold()));
    if (d->getFreeTimes() >= 1) {
        show(m_pNodeFree, true);
        setText(m_pLabelFree, QZ_Format::fillKey("30000644", d->getFreeTimes()));
        show(m_pLabelFree, true);
    } else if (d->getCostType() == 1) {
        show(m_pNodeCostSilver, true);
        setText(m_pLabelSilver, QZ_Format::fillKey("30000645", d->getCurrentAreaCost()));
        show(m_pLabelSilver, true);
    } else {
        show(m_pNodeCostGold, true);
        setText(m_pLabelGold, QZ_Format::fillKey("30000643", d->getCurrentAreaCost()));
        show(m_pLabelGold, true);
    }
    refreshArea();
}

void QZ_LayerEventTreasure::refreshArea() {
    // Emptied before the range check below, so an area without rewards shows blank holders and not
    // the last area's icons.
    for (engine::Node* holder : m_pNodePride)
        if (holder) holder->removeAllChildrenWithCleanup(true);
    QZ_DragonTreasureData* d = data();
    int area = d->getCurrentArea();
    engine::Array* areas = d->getAreaRewards();
    engine::log("QZ_LayerEventTreasure is %d", area);
    if (area < 1 || area > static_cast<int>(areas->count())) return;
    auto* rewards = dynamic_cast<engine::Array*>(areas->objectAtIndex(area - 1));
    // A failed cast leaves rewards null and the loop does not run. Otherwise it ends at the
    // shorter of kPageRewards and the list, which keeps i inside m_pNodePride.
    for (int i = 0; rewards && i < kPageRewards && i < static_cast<int>(rewards->count()); ++i) {
        DragonRewardShown shown = DragonRewardShown::of(dynamic_cast<QZ_RewardData*>(rewards->objectAtIndex(i)));
        engine::log("QZ_LayerEventTreasure typeid is %d", shown.typeId);
        engine::Node* icon = shown.icon();
        if (icon && m_pNodePride[i]) m_pNodePride[i]->addChild(icon);
    }
}

// Under one day "30000647" (hours, minutes, seconds), else "30000648" (days, hours, minutes,
// seconds). Past the end: the tick stops, 14701 goes and a box leads home.
void QZ_LayerEventTreasure::TimeTick(float) {
    // Both times are widened to signed 64 bits before subtracting, so a server time past the end
    // gives a negative number. Zero still counts as running and is shown; the end branch starts at
    // -1.
    int64_t left = static_cast<int64_t>(data()->getActivityCountDown()) -
                   static_cast<int64_t>(SocketClient::getInstance()->getServerTime());
    if (left < 0) {
        show(m_pTimeLeft, false);
        if (m_ticking) unschedule(schedule_selector(QZ_LayerEventTreasure::TimeTick));
        // Tells init, when the end is found during its direct call, not to start the schedule.
        m_ticking = false;
        data()->cs_dragontreasure_open();
        message()->showMessage("", QZ_TextMgr::getText("30000646").c_str(), QZ_TextMgr::getText("30000618").c_str(), this,
                               menu_selector(QZ_LayerEventTreasure::onGoMain));
        return;
    }
    show(m_pTimeLeft, true);
    // h holds the total hours, so the day form reduces it with h % 24. For left = 93784, h is 26,
    // m is 3 and s is 4, shown as 1 day, 2 hours, 3 minutes, 4 seconds. 86399 still takes the
    // short form with 23, 59, 59.
    int64_t h = left / 3600, m = left % 3600 / 60, s = left % 60;
    if (left < kDay) setText(m_pTimeLeft, QZ_Format::fillKey("30000647", h, m, s));
    else setText(m_pTimeLeft, QZ_Format::fillKey("30000648", left / kDay, h % 24, m, s));
}

void QZ_LayerEventTreasure::onGoMain(engine::Ref* sender) { QZ_RoleData::getInstance()->goMain(sender); }

// The parameter hides the file's data() helper inside this method; currentParticle reaches the
// event data instead. A message that QZ_Replies::open rejects is ignored.
void QZ_LayerEventTreasure::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    if (!QZ_Replies::open(data, number)) return;
    switch (number) {
        // Search and next-area replies answer the two buttons that put up a waiting message, so
        // they remove it. The other two replies only mark the page dirty.
        case kSearchReply:
            if (engine::ParticleSystem* p = currentParticle()) p->stopSystem();
            message()->removeALLMessage();
            dirty();
            break;
        case kNextAreaReply:
            message()->removeALLMessage();
            dirty();
            break;
        case kOpenReply:
        case kAreaRewardsReply: dirty(); break;
        default: break;
    }
}

void QZ_LayerEventTreasure::onTreasureClick(engine::Ref*) {
    QZ_DragonTreasureData* d = data();
    // A free search skips both price checks. Otherwise cost type 1 is compared with coins and
    // other types with the two gold balances together. A balance equal to the price is enough: 60
    // and 40 gold pay for a cost of 100.
    if (d->getFreeTimes() < 1) {
        if (d->getCostType() == 1) {
            if (QZ_RoleData::getInstance()->getCoin() < d->getCurrentAreaCost()) {
                toastKey("30000651");
                return;
            }
        } else if (goldOwned() < d->getCurrentAreaCost()) {
            toastKey("30000652");
            return;
        }
    }
    if (engine::ParticleSystem* p = currentParticle()) p->resetSystem();
    message()->showMessage("", kRequestWait);
    d->cs_dragontreasure_search();
}

void QZ_LayerEventTreasure::onQitianClick(engine::Ref*, unsigned int) {
    QZ_DragonTreasureData* d = data();
    engine::log("onQitianClick: %d", d->getNextGold());
    // The number of reward lists is the number of the last area, so with four lists area 4 has no
    // next one. This is tested before the price, so the last area gets its own message even when
    // gold is short.
    if (d->getCurrentArea() >= static_cast<int>(d->getAreaRewards()->count())) {
        toastKey("30000649");
        return;
    }
    if (goldOwned() < d->getNextGold()) {
        toastKey("30000650");
        return;
    }
    message()->showMessage("", kRequestWait);
    d->cs_dragontreasure_next_area();
}

// The reward list goes on the nearest activities screen above the page.
void QZ_LayerEventTreasure::onRewardClick(engine::Ref*, unsigned int) {
    if (auto* hub = engine::findAncestor<QZ_LayerAllEvent>(this)) {
        // The list takes an index from 0, so area 3 is passed as 2.
        if (QZ_LayerDragonReward* list = QZ_LayerDragonReward::create(data()->getCurrentArea() - 1))
            hub->pushLayer(list, false);
    }
}

void QZ_LayerEventTreasure::onDetailClick(engine::Ref*, unsigned int) {
    QZ_LayerDragonTreasureHelp* help = QZ_LayerDragonTreasureHelp::create();
    engine::Scene* scene = engine::Scene::create();
    if (!help || !scene) return;
    scene->addChild(help);
    // Pushing, unlike replacing, keeps the current scene and this page beneath the help.
    engine::Director::getInstance()->pushScene(scene);
}
