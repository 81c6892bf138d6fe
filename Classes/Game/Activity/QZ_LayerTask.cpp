/*
 * Drives the task list, the activity chests and the experience pool button from data held by
 * QZ_TaskManager. init registers for the replies, reads the layouts, builds the table and runs
 * onResetWnd, which copies the records to show into m_records, reorders them and refreshes the
 * chests and the pool mark. Claiming a chest or opening the pool sends a request through the
 * manager; onServerMsgRecv handles the answer by pushing a popup, showing a notice or marking the
 * screen dirty. m_records and m_count must stay in step, as the table takes its row count from one
 * and its rows from the other.
 */
#include "Game/Activity/QZ_LayerTask.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Common/ButtonWithFX.h"
#include "Game/Activity/CStatusButton.h"
#include "Game/Activity/CounterRowKit.h"
#include "Game/Activity/QZ_LayerExpPool.h"
#include "Game/Activity/QZ_NodeTaskUnit.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/UI/QZ_LayerRewardMore.h"
#include "Game/UI/QZ_LayerRewardOne.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

using namespace TaskIds;

namespace {
QZ_TaskManager* tasks() { return QZ_TaskManager::getInstance(); }

// The chest at that place, none past the table's end (the manager's look-up gives the last one).
QZ_ActiveTemplete* chestAt(int index) {
    if (index < 0 || static_cast<unsigned>(index) >= tasks()->getActiveTemplateCount()) return nullptr;
    return tasks()->getActiveTemplateByIndex(index);
}

// The single-reward popup of the only reward, else the multi-reward popup of the list.
QZ_LayerWindow* rewardPopup(engine::Array* rewards, uint8_t style) {
    if (!rewards || rewards->empty()) return nullptr;
    if (rewards->count() == 1) {
        RewardTempleteValue* only = CounterRowKit::firstReward(rewards);
        return only ? QZ_LayerRewardOne::createNoShare(only->getType(), only->getValueID(), only->getNumber(), style)
                    : nullptr;
    }
    return QZ_LayerRewardMore::create(rewards, style);
}

// For a task that needs 3 completions, a count of 2 is unfinished and 3 is claimable. A record
// without a template is neither, so onResetWnd leaves it where it stands.
bool unfinished(QZ_TaskData* record) {
    QZ_TaskTemplete* t = tasks()->getTempleteByMessionsID(record->getMissionId());
    return t && record->getMissionCompleteTimes() < t->getMissionTimes();
}

bool claimable(QZ_TaskData* record) {
    QZ_TaskTemplete* t = tasks()->getTempleteByMessionsID(record->getMissionId());
    return t && record->getMissionCompleteTimes() >= t->getMissionTimes();
}
}  // namespace

// The array is made and retained in the constructor rather than in init, so the destructor's
// release is matched even when init fails early.
QZ_LayerTask::QZ_LayerTask() : m_records(engine::Array::create()) { m_records->retain(); }

QZ_LayerTask* QZ_LayerTask::create() {
    auto* screen = new QZ_LayerTask();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerTask::~QZ_LayerTask() {
    // Unregistered first, so no reply can be sent to a screen that is being destroyed.
    QZ_Replies::unregisterAll(this);
    m_records->release();
    for (CStatusButton*& b : m_boxes) engine::safeRelease(b);
    engine::safeRelease(m_pNode);
    engine::safeRelease(m_pProgress);
    engine::safeRelease(m_pButton);
    QZ_RELEASE_MEMBER_ARRAY(m_pOpenBox);
    QZ_RELEASE_MEMBER_ARRAY(m_pCloseBox);
    QZ_RELEASE_MEMBER_ARRAY(m_pValue);
    QZ_RELEASE_MEMBER_ARRAY(m_pOpened);
    engine::safeRelease(m_pNodeExpPool);
}

bool QZ_LayerTask::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_Replies::registerAll(this, {TaskMsg::kInfoReply, TaskMsg::kRewardReply, TaskMsg::kPoolInfoReply, TaskMsg::kPoolPush},
                            callfuncND_selector(QZ_LayerTask::onServerMsgRecv));
    QZ_LayoutFile::readInto(this, kLayout, this);
    // The row layout is read here just for its "size" node, through the same
    // onAssignCCBMemberVariable as the main layout.
    QZ_LayoutFile::readMembersOnly(kRowLayout, this);
    if (m_rowSize) m_cellSize = m_rowSize->getContentSize();
    // The size has been copied into m_cellSize, so the node is let go at once; that is why the
    // destructor does not mention it.
    engine::safeRelease(m_rowSize);
    if (auto* button = dynamic_cast<ButtonWithFX*>(m_pButton)) button->setSoundFile(" ");
    for (int i = 0; i < kChests; ++i) {
        m_boxes[i] = CStatusButton::create();
        m_boxes[i]->retain();
        // On is the open picture and off the closed one. onBoxClick later reads the off node back
        // to decide what a touch means, so the two must not be exchanged.
        m_boxes[i]->setOnNode(m_pOpenBox[i]);
        m_boxes[i]->setOffNode(m_pCloseBox[i]);
    }
    // Needs both layouts read: m_pNode comes from the first, and cellSizeForTable answers with the
    // m_cellSize measured from the second.
    m_table = GuildScreenKit::addTable(m_pNode, this, this);
    setZOrder(kTaskScreenZOrder);
    for (int i = 0; i < kChests; ++i) {
        QZ_ActiveTemplete* chest = chestAt(i);
        // A chest beyond the template table gets a blank threshold: with 3 templates, the labels
        // at index 3 and 4 stay empty.
        if (m_pValue[i]) m_pValue[i]->setString(chest ? QZ_Format::fill("%d", static_cast<int>(chest->getActiveTimes())) : "");
    }
    onResetWnd();
    return true;
}

bool QZ_LayerTask::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNode", engine::Node*, m_pNode);
    QZ_BIND_MEMBER("m_pProgress", engine::LabelTTF*, m_pProgress);
    QZ_BIND_MEMBER("m_pButton", engine::Node*, m_pButton);
    QZ_BIND_MEMBER_ARRAY("openbox%d", engine::Node*, m_pOpenBox, 0);
    QZ_BIND_MEMBER_ARRAY("closebox%d", engine::Node*, m_pCloseBox, 0);
    QZ_BIND_MEMBER_ARRAY("openedbox%d", engine::Node*, m_pOpened, 0);
    QZ_BIND_MEMBER("m_pNodeExpPool", engine::Node*, m_pNodeExpPool);
    QZ_BIND_MEMBER_ARRAY("box%dvalue", engine::LabelTTF*, m_pValue, 0);
    QZ_BIND_MEMBER("size", engine::Node*, m_rowSize);
    return false;
}

engine::SEL_MenuHandler QZ_LayerTask::onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) {
    QZ_BIND_MENU("onTreasureBox1Clicked", QZ_LayerTask::onBox1Click);
    QZ_BIND_MENU("onTreasureBox2Clicked", QZ_LayerTask::onBox2Click);
    QZ_BIND_MENU("onTreasureBox3Clicked", QZ_LayerTask::onBox3Click);
    QZ_BIND_MENU("onTreasureBox4Clicked", QZ_LayerTask::onBox4Click);
    QZ_BIND_MENU("onTreasureBox5Clicked", QZ_LayerTask::onBox5Click);
    QZ_BIND_MENU("onExpPoolClick", QZ_LayerTask::onExpPoolClick);
    QZ_BIND_MENU("onCloseClick", QZ_LayerTask::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerTask::onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) {
    QZ_BIND_CONTROL("onCloseClick", QZ_LayerTask::onCloseControl);
    return nullptr;
}

// The unclaimed tasks, each unfinished one swapped with the first claimable one after it (one
// pass), then the chests and the pool's mark.
void QZ_LayerTask::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    m_records->removeAllObjects();
    for (engine::Ref* ref : *tasks()->getTaskArray()) {
        auto* record = static_cast<QZ_TaskData*>(ref);
        // A negative completion count keeps a record off the list; a count of 0 stays, so tasks
        // not yet begun are shown.
        if (record->getMissionCompleteTimes() >= 0) m_records->addObject(record);
    }
    unsigned n = m_records->count();
    // Claimable tasks keep their order among themselves, but unfinished ones may not: U1 U2 C
    // becomes C U2 U1. Taking the first claimable record after i is what preserves the claimable
    // order.
    for (unsigned i = 0; i < n; ++i) {
        if (!unfinished(static_cast<QZ_TaskData*>(m_records->objectAtIndex(i)))) continue;
        for (unsigned j = i + 1; j < n; ++j) {
            if (!claimable(static_cast<QZ_TaskData*>(m_records->objectAtIndex(j)))) continue;
            m_records->exchangeObjectAtIndex(i, j);
            break;
        }
    }
    // Set before reloadData, since numberOfCellsInTableView answers with m_count and not with the
    // array's own size.
    m_count = n;
    updateBoxAndNodes();
    if (m_table) m_table->reloadData();
    updatePoolMark();
}

void QZ_LayerTask::updatePoolMark() {
    uint8_t canTake = tasks()->getCanGetExp();
    // 0 hides the mark and 1 shows it; a larger value leaves it as it was.
    if (m_pNodeExpPool && canTake <= 1) m_pNodeExpPool->setVisible(canTake == 1);
}

// Claimed chests are those before the next-chest id; the next one is reached once the points
// reach its threshold.
void QZ_LayerTask::updateBoxAndNodes() {
    // Everything is put back to the unclaimed look first, because the code below turns marks on
    // but not off. Without state or templates the chests therefore end up closed and unmarked.
    for (int i = 0; i < kChests; ++i) {
        if (m_pOpened[i]) m_pOpened[i]->setVisible(false);
        if (m_pValue[i]) m_pValue[i]->setVisible(true);
    }
    if (m_pProgress) m_pProgress->setString("");
    QZ_ActiveTemplete* first = tasks()->getActiveTemplateByIndex(0);
    unsigned count = tasks()->getActiveTemplateCount();
    // The count is tested so that an empty table is not asked for index -1.
    QZ_ActiveTemplete* last = count ? tasks()->getActiveTemplateByIndex(static_cast<int>(count) - 1) : nullptr;
    QZ_ActiveData* state = tasks()->getActiveInfo();
    int claimed = 0, reached = 0;
    int32_t next = state ? state->getActiveId() : 0;
    if (state && first) {
        int points = state->getActiveCompleteTimes();
        if (m_pProgress) m_pProgress->setString(QZ_Format::fill("%d", points));
        QZ_ActiveTemplete* nextChest = tasks()->getActiveTemplateById(next);
        // The distance from the first id serves as the chest's index, so chest ids have to run
        // without gaps in table order. The arithmetic is done in 64 bits so that neither this nor
        // the last id plus 1 can overflow.
        int64_t k = static_cast<int64_t>(next) - first->getActiveId();
        // A next id one past the last chest means all are claimed. It needs its own case because
        // such an id need not have a template.
        if (last && static_cast<int64_t>(next) == static_cast<int64_t>(last->getActiveId()) + 1) {
            claimed = reached = kChests;
        } else if (nextChest && k >= 0 && k < kChests) {
            // With a first id of 101 and a next id of 103, k is 2 and chests 0 and 1 are claimed.
            // If the points meet the threshold of 103, reached becomes 3 and chest 2 opens as
            // well; otherwise it stays at 2. An id outside the chests leaves both at 0.
            claimed = static_cast<int>(k);
            reached = points >= nextChest->getActiveTimes() ? claimed + 1 : claimed;
        }
    }
    engine::log("QZ_Task_Activity progress :%d,state:%d,active id :%d", reached, claimed, static_cast<int>(next));
    // A chest below reached but not below claimed is open without the claimed mark. At most one is
    // in that state, and it is the one onRewardClick can claim.
    for (int i = 0; i < kChests; ++i) {
        if (i < claimed && m_pOpened[i]) m_pOpened[i]->setVisible(true);
        if (i < reached)
            m_boxes[i]->open();
        else
            m_boxes[i]->close();
    }
}

void QZ_LayerTask::onBox1Click(engine::Ref*) { onBoxClick(0); }
void QZ_LayerTask::onBox2Click(engine::Ref*) { onBoxClick(1); }
void QZ_LayerTask::onBox3Click(engine::Ref*) { onBoxClick(2); }
void QZ_LayerTask::onBox4Click(engine::Ref*) { onBoxClick(3); }
void QZ_LayerTask::onBox5Click(engine::Ref*) { onBoxClick(4); }

void QZ_LayerTask::onBoxClick(int index) {
    // The picture on show decides the action, so updateBoxAndNodes must have run for the current
    // state: a closed chest previews its rewards, an open one tries to claim them.
    engine::Node* closed = m_boxes[index]->getOffNode();
    if (closed && closed->isVisible())
        onShowReward(index);
    else
        onRewardClick(index);
}

void QZ_LayerTask::onShowReward(int index) {
    // The preview comes from the local template and sends no request; a chest without a template
    // or rewards does nothing.
    QZ_ActiveTemplete* chest = chestAt(index);
    if (QZ_LayerWindow* popup = chest ? rewardPopup(chest->getRewardArray(), 1) : nullptr) pushLayer(popup, false);
}

void QZ_LayerTask::onRewardClick(int index) {
    QZ_ActiveData* state = tasks()->getActiveInfo();
    // An open chest that carries the claimed mark was already taken, so no request is sent for it.
    if (!state || (m_pOpened[index] && m_pOpened[index]->isVisible())) return;
    QZ_Message::sharedQZ_Message()->showMessage(kChestWaitSeconds);
    // The request carries the next-chest id from the state, not the touched index. The two agree
    // because the one open chest without a mark is the next one.
    tasks()->cs_task_reward(static_cast<uint16_t>(state->getActiveId()));
}

void QZ_LayerTask::onCloseClick(engine::Ref*) { popLayer(false); }

void QZ_LayerTask::onCloseControl(engine::Ref* sender, unsigned) { onCloseClick(sender); }

void QZ_LayerTask::onExpPoolClick(engine::Ref*) { tasks()->cs_exppool_info(); }

engine::Size QZ_LayerTask::cellSizeForTable(TableView*) { return m_cellSize; }

unsigned QZ_LayerTask::numberOfCellsInTableView(TableView*) { return m_count; }

TableViewCell* QZ_LayerTask::tableCellAtIndex(TableView* table, unsigned idx) {
    // An index past the records gives a null row, which is still handed to cellWithRow so that the
    // table gets its answer from there.
    auto* record = idx < m_records->count() ? static_cast<QZ_TaskData*>(m_records->objectAtIndex(idx)) : nullptr;
    QZ_NodeTaskUnit* row = record ? QZ_NodeTaskUnit::create() : nullptr;
    if (row) row->setTaskData(record);
    return GuildScreenKit::cellWithRow(table, row, m_cellSize);
}

void QZ_LayerTask::tableCellTouched(TableView*, TableViewCell*) {}

// 13604: u16 claimed id (a task or a chest). 13602: the task records. 17302: the pool's values.
// 17305: the pool's push. The manager has read each first.
void QZ_LayerTask::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    switch (number) {
    case TaskMsg::kRewardReply: {
        // Done before the payload is read, so the waiting message put up by onRewardClick goes
        // away even if the reply turns out too short.
        QZ_Message::sharedQZ_Message()->removeALLMessage();
        ReplyReader r(buffer);
        uint16_t id = 0;
        if (!r.u16(id)) return;
        engine::Array* rewards = nullptr;
        // The reply does not say which kind of id it holds. Tasks are tried first, so a task id
        // would win over an equal chest id.
        if (QZ_TaskTemplete* task = tasks()->getTempleteByMessionsID(id))
            rewards = task->getRewardArray();
        else if (QZ_ActiveTemplete* chest = tasks()->getActiveTemplateById(id))
            rewards = chest->getRewardArray();
        if (!rewards) {
            QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(kUnknownReward).c_str());
            return;
        }
        // An empty reward list yields no popup, but the screen is still marked for a refresh.
        if (QZ_LayerWindow* popup = rewardPopup(rewards, 0)) pushLayer(popup, true);
        dirty();
        break;
    }
    case TaskMsg::kInfoReply:
        // The rows on show predate this reply. Records, count and table are emptied together, so
        // the table cannot ask for a row that is gone before onResetWnd fills them again.
        m_records->removeAllObjects();
        m_count = 0;
        if (m_table) m_table->reloadData();
        dirty();
        break;
    case TaskMsg::kPoolInfoReply: {
        updatePoolMark();
        uint8_t state = tasks()->getExpPoolIsOpen();
        // Both of these states lead to the pool screen, and the closed one gets a notice; any
        // other value has no effect beyond the mark updated above.
        if (state == kPoolOpen || state == kPoolShown) {
            if (QZ_LayerExpPool* pool = QZ_LayerExpPool::create()) pushLayer(pool, true);
        } else if (state == kPoolClosed) {
            QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(kPoolClosedText).c_str());
        }
        break;
    }
    case TaskMsg::kPoolPush: updatePoolMark(); break;
    default: break;
    }
}
