/*
 * Shows one ranking chart at a time, chosen by m_chartType, and draws it from what
 * QZ_ChartsManager holds. init picks the opening chart and saves the tab images; after that a tab
 * tap or a server reply marks the screen dirty, and onResetWnd reads the list, the task and the
 * own rank for the current type. A claim goes out through onRewardClick and comes back in
 * onServerMsgRecv, where readClaim keeps the reward until an action shows it. A timer runs beside
 * this and, at the end of the event, puts up a message whose button closes the screen.
 */
#include "Game/Social/QZ_LayerCharts.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Campaign/QZ_ChapterManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Social/ChartsRewardLines.h"
#include "Game/Social/QZ_ChartsManager.h"
#include "Game/Social/QZ_NodeChartsUnit.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/Actions.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

using namespace ChartsIds;

namespace {
// Same order as m_pTab and m_tabFrames; onResetWnd compares by index to find the selected tab.
constexpr uint32_t kTabCharts[3] = {kChartsLevel, kChartsPower, kChartsCampaign};

QZ_ChartsManager* charts() { return QZ_ChartsManager::getInstance(); }

void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// Hands back a retained frame, or null when the image is no sprite. The retain matters because
// onResetWnd swaps the frame of the normal image and the original must outlive that; the
// destructor releases it.
engine::SpriteFrame* frameOf(engine::Node* image) {
    auto* sprite = dynamic_cast<engine::Sprite*>(image);
    engine::SpriteFrame* frame = sprite ? sprite->displayFrame() : nullptr;
    engine::safeRetain(frame);
    return frame;
}
}  // namespace

QZ_LayerCharts* QZ_LayerCharts::create() {
    auto* screen = new QZ_LayerCharts();
    return engine::autoreleasedIfInit(screen, screen->init());
}

// The destructor undoes this registration, so that no reply is passed to a destroyed screen.
QZ_LayerCharts::QZ_LayerCharts() {
    QZ_Replies::registerAll(this, {kInfoReply, kClaimReply}, callfuncND_selector(QZ_LayerCharts::onServerMsgRecv));
}

QZ_LayerCharts::~QZ_LayerCharts() {
    QZ_Replies::unregisterAll(this);
    engine::safeRelease(m_claimed);
    for (auto& frames : m_tabFrames) QZ_RELEASE_MEMBER_ARRAY(frames);
    engine::safeRelease(m_pSize);
    engine::safeRelease(m_pMain);
    engine::safeRelease(m_pTime);
    QZ_RELEASE_MEMBER_ARRAY(m_pTab);
    QZ_RELEASE_MEMBER_ARRAY(m_pReward);
    QZ_RELEASE_MEMBER_ARRAY(m_pItemIcon);
    engine::safeRelease(m_pDes);
    engine::safeRelease(m_pMyRank);
    engine::safeRelease(m_pProgress);
    engine::safeRelease(m_pNodeReward);
    engine::safeRelease(m_pGetReward);
    engine::safeRelease(m_pLabelReward);
    engine::safeRelease(m_pLabelRewarded);
    engine::safeRelease(m_pNodeBtn);
}

// The slots run against the tab order: campaign is 0, power 1, level 2. An unknown type falls to
// slot 2 along with the level chart.
int QZ_LayerCharts::taskSlotOfChart(uint32_t chartType) {
    switch (chartType) {
        case kChartsCampaign: return 0;
        case kChartsPower: return 1;
        default: return 2;
    }
}

// A task counts as reached by its own done count or by the player's live value, which can be ahead
// of that count. With type 1, goal 30, 0 done and the player at level 32 the result is
// kChartsLevel. A null task, a state other than 0 or an unknown type gives 0.
uint32_t QZ_LayerCharts::reachedChart(const ChartsTask* task) {
    if (!task || task->getTaskState() != 0) return 0;
    const uint32_t goal = task->getChartsTimes();
    const bool done = task->getTaskDoneTimes() >= goal;
    switch (task->getTaskType()) {
        case 1: return done || QZ_RoleData::getInstance()->getLevel() >= goal ? static_cast<uint32_t>(kChartsLevel) : 0u;
        case 2: return done || QZ_TeamData::getInstance()->getFightPower() >= goal ? static_cast<uint32_t>(kChartsPower) : 0u;
        // The live campaign progress is a dungeon number compared with getTaskExt, not with the
        // goal count.
        case 3: {
            QZ_ChapterManager* chapters = QZ_ChapterManager::getInstance();
            const bool reached = chapters && chapters->getNowDungeon() >= task->getTaskExt();
            return done || reached ? static_cast<uint32_t>(kChartsCampaign) : 0u;
        }
        default: return 0;
    }
}

// Example: 93784 seconds give 93784 / 86400 = 1 day, 7384 / 3600 = 2 hours, 184 / 60 = 3 minutes
// and 4 seconds. tickCountdown calls it only with a positive value.
std::string QZ_LayerCharts::countdownText(int32_t remaining) {
    return QZ_Format::fillKey("80000105", remaining / 86400, (remaining % 86400) / 3600, (remaining % 3600) / 60,
                              remaining % 60);
}

bool QZ_LayerCharts::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    QZ_LayoutFile::readMembersOnly(kExtraLayout, this);
    QZ_LayoutFile::readInto(this, kLayout, this);
    if (m_pSize) {
        m_table = TableView::create(this, m_pSize->getContentSize());
        m_table->setDirection(engine::ScrollViewDirection::Vertical);
        m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
        m_table->setDelegate(this);
        m_pSize->addChild(m_table);
    }
    // Measured whatever the level chart holds: the other charts' rows need the size too.
    if (QZ_NodeChartsUnit* probe = QZ_NodeChartsUnit::create(1, kChartsLevel)) m_cellSize = probe->getCellSize();
    // Scheduled before the direct call, because tickCountdown unschedules itself when the event is
    // already over. The direct call fills the time label at once instead of after the first
    // interval.
    schedule(schedule_selector(QZ_LayerCharts::tickCountdown), kTickSeconds);
    tickCountdown(0);
    // Tries the slots of level, power and campaign in that order, and the first reached, unclaimed
    // task decides the opening chart. If slot 2 is claimed and slot 1 holds a reached task of type
    // 2, the power chart opens; if none is reached, the level chart stays.
    for (int slot : {2, 1, 0}) {
        if (uint32_t chart = reachedChart(charts()->getChartsTask(slot))) {
            m_chartType = chart;
            break;
        }
    }
    // Must come before onResetWnd, which puts the selected frame into the normal image of the
    // shown tab; read later, that tab's own normal frame would be lost.
    for (int i = 0; i < 3; ++i) {
        if (!m_pTab[i]) continue;
        m_tabFrames[i][0] = frameOf(m_pTab[i]->getNormalImage());
        m_tabFrames[i][1] = frameOf(m_pTab[i]->getSelectedImage());
    }
    onResetWnd();
    return true;
}

bool QZ_LayerCharts::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pSize", engine::Node*, m_pSize);
    QZ_BIND_MEMBER("m_pMain", engine::Node*, m_pMain);
    QZ_BIND_MEMBER("m_pTime", engine::LabelTTF*, m_pTime);
    QZ_BIND_MEMBER("m_pLevelBtn", engine::MenuItemImage*, m_pTab[0]);
    QZ_BIND_MEMBER("m_pFightPowerBtn", engine::MenuItemImage*, m_pTab[1]);
    QZ_BIND_MEMBER("m_pChapterBtn", engine::MenuItemImage*, m_pTab[2]);
    QZ_BIND_MEMBER_ARRAY("m_pReward%d", engine::LabelTTF*, m_pReward, 0);
    QZ_BIND_MEMBER_ARRAY("ItemIcon%d", engine::Node*, m_pItemIcon, 0);
    QZ_BIND_MEMBER("m_pDes", engine::LabelTTF*, m_pDes);
    QZ_BIND_MEMBER("m_pMyRank", engine::LabelTTF*, m_pMyRank);
    QZ_BIND_MEMBER("m_pProgress", engine::LabelTTF*, m_pProgress);
    QZ_BIND_MEMBER("m_pNodeReward", engine::Node*, m_pNodeReward);
    QZ_BIND_MEMBER("m_pGetReward", engine::ControlButton*, m_pGetReward);
    QZ_BIND_MEMBER("m_pLabelReward", engine::Node*, m_pLabelReward);
    QZ_BIND_MEMBER("m_pLabelRewarded", engine::Node*, m_pLabelRewarded);
    QZ_BIND_MEMBER("m_pNodeBtn", engine::Node*, m_pNodeBtn);
    return false;
}

engine::SEL_MenuHandler QZ_LayerCharts::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                      const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerCharts::onCloseClick);
    QZ_BIND_MENU("onPowerClick", QZ_LayerCharts::onPowerClick);
    QZ_BIND_MENU("onCampClick", QZ_LayerCharts::onCampClick);
    QZ_BIND_MENU("onLevelClick", QZ_LayerCharts::onLevelClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerCharts::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                         const std::string& selectorName) {
    QZ_BIND_CONTROL("onRewardClick", QZ_LayerCharts::onRewardClick);
    return nullptr;
}

void QZ_LayerCharts::onResetWnd() {
    // Set before reloadData, since numberOfCellsInTableView answers the table with this count.
    m_cellCount = static_cast<unsigned>(charts()->getChartsListByType(m_chartType).size());
    show(m_pSize, true);
    if (m_table) {
        m_table->setTouchEnabled(true);
        m_table->reloadData();
    }
    show(m_pMain, true);
    showTask();
    const uint32_t rank = charts()->getOwnRank(m_chartType);
    if (m_pMyRank)
        m_pMyRank->setString(rank == 0 || rank > kLastShownRank ? QZ_TextMgr::getText("80000103") : std::to_string(rank));
    for (int i = 0; i < 3; ++i) {
        if (!m_pTab[i]) continue;
        // The selected look is made by giving the shown tab its selected frame as the normal one;
        // the other tabs get their own normal frame back.
        engine::SpriteFrame* frame = m_tabFrames[i][kTabCharts[i] == m_chartType ? 1 : 0];
        if (frame) m_pTab[i]->setNormalSpriteFrame(frame);
    }
}

void QZ_LayerCharts::showTask() {
    if (!m_pNodeReward) return;
    m_pNodeReward->setVisible(true);
    ChartsTask* task = charts()->getChartsTask(taskSlotOfChart(m_chartType));
    if (!task) return;
    if (ChartsTaskTemplate* row = charts()->getChartsTaskTemplateByTaskId(task->getTaskId()))
        if (m_pDes) m_pDes->setString(row->taskDec);
    const uint32_t goal = task->getChartsTimes();
    // The done count is capped at the goal, so 12 done of 10 reads 10/10.
    if (m_pProgress)
        m_pProgress->setString(QZ_Format::fill("%d/%d", static_cast<int64_t>(std::min(task->getTaskDoneTimes(), goal)),
                                               static_cast<int64_t>(goal)));
    QZ_RewardData* reward = task->getTaskReward();
    std::vector<p_items> details;
    if (reward) reward->getAllItemsDetail(details);
    const int shown = static_cast<int>(std::min<size_t>(details.size(), kTaskSlots));
    // All slots are cleared first, because the chart shown before may have used more of them than
    // this one.
    ChartsRewardLines::clear(m_pReward, m_pItemIcon, kTaskSlots);
    for (int i = 0; i < shown; ++i) {
        show(m_pReward[i], true);
        show(m_pItemIcon[i], true);
    }
    ChartsRewardLines::fill(reward, m_pReward, m_pItemIcon, kTaskSlots, kTaskIconScale);
    show(m_pLabelRewarded, false);
    show(m_pLabelReward, false);
    // Starts disabled and is enabled only when the state is not 1 and the done count has reached
    // the goal. The live level or power that reachedChart accepts does not count here, so a chart
    // can open with its button still off.
    if (m_pGetReward) m_pGetReward->setEnabled(false);
    if (task->getTaskState() == 1) {
        show(m_pLabelRewarded, true);
    } else {
        if (m_pGetReward) m_pGetReward->setEnabled(task->getTaskDoneTimes() >= goal);
        show(m_pLabelReward, true);
    }
}

engine::Size QZ_LayerCharts::cellSizeForTable(TableView*) { return m_cellSize; }

unsigned QZ_LayerCharts::numberOfCellsInTableView(TableView*) { return m_cellCount; }

// idx counts from 0 and ranks from 1, so cell 0 gets rank 1. If no row can be made, the cell is
// still returned, without content.
TableViewCell* QZ_LayerCharts::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueEmptiedCell();
    if (QZ_NodeChartsUnit* row = QZ_NodeChartsUnit::create(static_cast<int32_t>(idx) + 1, m_chartType)) {
        row->setPosition(engine::Point(m_cellSize.width * 0.5f, m_cellSize.height * 0.5f));
        cell->addChild(row);
    }
    return cell;
}

// Seconds left as a signed difference of the end time's low 32 bits and the server clock.
void QZ_LayerCharts::tickCountdown(float) {
    const uint32_t now = SocketClient::getInstance()->getServerTime();
    // Subtracting as unsigned and then casting makes a past end negative: end 1000 and now 1010
    // wrap to 4294967286, which reads as -10.
    const int32_t remaining = static_cast<int32_t>(static_cast<uint32_t>(charts()->getEndTime()) - now);
    engine::log("Time left %d,server time %d", remaining, static_cast<int>(now));
    if (remaining > 0) {
        if (m_pTime) m_pTime->setString(countdownText(remaining));
        return;
    }
    if (m_pTime) m_pTime->setString(QZ_TextMgr::getText("30000173"));
    // Stops the timer so that later ticks do not put up the end message again.
    unschedule(schedule_selector(QZ_LayerCharts::tickCountdown));
    QZ_Message::sharedQZ_Message()->showMessage("", QZ_TextMgr::getText("80000106").c_str(),
                                                QZ_TextMgr::getText("10000014").c_str(), this,
                                                menu_selector(QZ_LayerCharts::onEndConfirmed));
}

void QZ_LayerCharts::onEndConfirmed(engine::Ref*) { popLayer(true); }

void QZ_LayerCharts::onCloseClick(engine::Ref*) { popLayer(true); }

void QZ_LayerCharts::selectChart(uint32_t chartType) {
    if (m_chartType == chartType) return;
    m_chartType = chartType;
    dirty();
}

void QZ_LayerCharts::onLevelClick(engine::Ref*) { selectChart(kChartsLevel); }

void QZ_LayerCharts::onPowerClick(engine::Ref*) { selectChart(kChartsPower); }

void QZ_LayerCharts::onCampClick(engine::Ref*) { selectChart(kChartsCampaign); }

void QZ_LayerCharts::onRewardClick(engine::Ref*, unsigned int) {
    ChartsTask* task = charts()->getChartsTask(taskSlotOfChart(m_chartType));
    if (!task) return;
    charts()->cs_ranking_reward(task->getTaskId());
    charts()->showReward(this);
    // Covers the screen while the claim is under way; onServerMsgRecv removes it when a reply
    // comes.
    QZ_Message::sharedQZ_Message()->showMessage("", kWaitSeconds);
}

void QZ_LayerCharts::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    if (!QZ_Replies::open(data, number)) return;
    // Read before the messages are removed. The claimed reward is shown by an action that runs
    // later, so its popup opens after removeALLMessage and is not swept away by it.
    if (number == kClaimReply) readClaim(data);
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    dirty();
}

// 15106: u32 (unused), u32 result (0 ok), u16 N, N x task block. The reward of the first block of
// the shown chart's task is shown by a call-back action; the blocks before it are dropped.
void QZ_LayerCharts::readClaim(void* data) {
    uint16_t number = 0;
    ReplyReader r(QZ_Replies::open(data, number));
    uint32_t skipped = 0, result = 0;
    r.u32(skipped);
    if (!r.u32(result)) return;
    if (result != 0) {
        engine::log("sc_ranking_reward result=%d", static_cast<int>(result));
        return;
    }
    ChartsTask* shown = charts()->getChartsTask(taskSlotOfChart(m_chartType));
    if (!shown) return;
    const uint32_t id = shown->getTaskId();
    uint16_t count = 0;
    r.u16(count);
    for (uint32_t i : r.entries(count, QZ_ChartsManager::kTaskBlockBytes)) {
        (void)i;
        // The blocks follow one another in the stream, so each must be read whole to reach the
        // next, even when its id does not match.
        ChartsTask* t = QZ_ChartsManager::readTask(r);
        const bool found = r.ok() && t->getTaskId() == id && t->getTaskReward();
        // Retained before t is released, because the reward is held by the task and could go with
        // it.
        if (found) engine::assignRetained(m_claimed, t->getTaskReward());
        t->release();
        if (found) {
            runAction(engine::CallFunc::create(this, callfunc_selector(QZ_LayerCharts::showClaimedReward)));
            break;
        }
    }
}

void QZ_LayerCharts::showClaimedReward() {
    // The reference taken in readClaim is dropped once the popup is up; the destructor releases it
    // if the action never runs.
    if (!m_claimed) return;
    m_claimed->showReward(this, 0);
    engine::safeRelease(m_claimed);
}
