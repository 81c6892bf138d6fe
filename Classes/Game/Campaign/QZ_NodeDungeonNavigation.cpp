/*
 * Builds one list row from its layout and shows either its chapter part or its encounter part. For
 * an encounter, setTypeAndIndex takes the close time from the explorer list and starts a
 * one-second tick; each tick turns the time left into a percentage of a day, and that into a
 * timeline name. The row has to be created before setTypeAndIndex is called, since reading the
 * layout is what fills in the nodes and the animation manager.
 */
#include "Game/Campaign/QZ_NodeDungeonNavigation.h"

#include "Common/SocketClient.h"
#include "Game/Campaign/CampaignIds.h"
#include "Game/Campaign/QZ_ExplorerData.h"
#include "Game/Campaign/QZ_ExplorerManager.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"

QZ_NodeDungeonNavigation* QZ_NodeDungeonNavigation::create() {
    auto* row = new QZ_NodeDungeonNavigation();
    return engine::autoreleasedIfInit(row, row->init());
}

// Counterpart of the layout binding: the four members bound by name are given up here, together
// with the animation manager.
QZ_NodeDungeonNavigation::~QZ_NodeDungeonNavigation() {
    engine::safeRelease(m_pAnimationManager);
    engine::safeRelease(num);
    engine::safeRelease(m_pAdvernture);
    engine::safeRelease(m_pCampaign);
    engine::safeRelease(m_pLeftone);
}

bool QZ_NodeDungeonNavigation::init() {
    if (!engine::Node::init()) return false;
    QZ_LayoutFile::readInto(this, CampaignIds::kNavigationRowLayout, this, m_pAnimationManager);
    return true;
}

bool QZ_NodeDungeonNavigation::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                         engine::Node* node) {
    QZ_BIND_MEMBER("num", engine::LabelTTF*, num);
    QZ_BIND_MEMBER("m_pAdvernture", engine::Node*, m_pAdvernture);
    QZ_BIND_MEMBER("m_pCampaign", engine::Node*, m_pCampaign);
    QZ_BIND_MEMBER("m_pLeftone", engine::Node*, m_pLeftone);
    return false;
}

engine::SEL_MenuHandler QZ_NodeDungeonNavigation::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                const std::string& selectorName) {
    QZ_BIND_MENU("clickGo", QZ_NodeDungeonNavigation::onClickGo);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeDungeonNavigation::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// The name is stored even without an animation manager, so the tick's comparison still works.
void QZ_NodeDungeonNavigation::play(const char* timeline) {
    m_timeline = timeline;
    if (m_pAnimationManager) m_pAnimationManager->runAnimationsForSequenceNamed(timeline);
}

void QZ_NodeDungeonNavigation::setTypeAndIndex(int kind, int index) {
    m_kind = kind;
    m_index = index;
    bool adventure = kind == 1;
    if (m_pAdvernture) m_pAdvernture->setVisible(adventure);
    if (m_pCampaign) m_pCampaign->setVisible(!adventure);
    if (!adventure) return;
    engine::Array* encounters = QZ_ExplorerManager::getInstance()->getExplorerArray();
    // A missing list, an index out of range or an object of another type all end as null, and the
    // row then shows the full timeline with no tick.
    auto* record = encounters && index >= 0 && index < static_cast<int>(encounters->count())
                       ? dynamic_cast<QZ_ExplorerData*>(encounters->objectAtIndex(index))
                       : nullptr;
    if (!record || record->getCloseTime() < 1) {
        play("adventure_lefttime_100");
        return;
    }
    m_closeTime = record->getCloseTime();
    // m_closeTime must be set before this call, which picks the right band at once.
    tickTimeCout(0);
    schedule(schedule_selector(QZ_NodeDungeonNavigation::tickTimeCout), 1.0f);
}

// The bands take the first match, top down; the boundaries between them are as written.
const char* QZ_NodeDungeonNavigation::timelineOf(float p) {
    // Half a day left, 43200 seconds, is 50.0: it fails p > 50 and lands in "_50", while 50.5
    // gives "_62". The lower bound decides each band, as higher values have already returned.
    // Anything from 25 down, negative values included, gets "_25".
    if (p > 87) return "adventure_lefttime_100";
    if (p > 75 && p < 88) return "adventure_lefttime_87";
    if (p > 62 && p < 76) return "adventure_lefttime_75";
    if (p > 50 && p < 63) return "adventure_lefttime_62";
    if (p > 37 && p < 51) return "adventure_lefttime_50";
    if (p > 25 && p < 38) return "adventure_lefttime_37";
    return "adventure_lefttime_25";
}

void QZ_NodeDungeonNavigation::tickTimeCout(float) {
    int64_t left = m_closeTime - static_cast<int64_t>(SocketClient::getInstance()->getServerTime());
    // 864 seconds are one percent of a day, so more than a day left exceeds 100 and stays in the
    // top band.
    const char* timeline = timelineOf(static_cast<float>(left) / 864.0f);
    // Played only when the band changes; otherwise the timeline would restart every second.
    if (m_timeline != timeline) play(timeline);
}
