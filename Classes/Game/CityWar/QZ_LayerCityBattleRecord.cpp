/*
 * Lists the duels of one city fight that are already over by the clock, in three tabs of
 * consecutive duels and a fourth with the player's own. The fight's start time and interval give
 * the number of duels to show, and reorderRecord sorts that many replays into four arrays. Each
 * redraw repeats both steps before reloading the table, so new duels appear and a schedule push
 * takes effect through the same path. The fight object is retained, not copied, so a push changes
 * it for its other holders too.
 */
#include "Game/CityWar/QZ_LayerCityBattleRecord.h"

#include "Common/PlatformHelper.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/TableViewCell.h"
#include "Game/CityWar/CB_FightInfomation.h"
#include "Game/CityWar/CB_Replay.h"
#include "Game/CityWar/CityBattleKit.h"
#include "Game/CityWar/CityBattleLists.h"
#include "Game/CityWar/CityBattleMessages.h"
#include "Game/CityWar/QZ_CityBattleData.h"
#include "Game/CityWar/QZ_NodeCityBattleRecord.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"

using namespace CityBattleKit;

QZ_LayerCityBattleRecord* QZ_LayerCityBattleRecord::create(CB_FightInfomation* info) {
    auto* screen = new QZ_LayerCityBattleRecord();
    return engine::autoreleasedIfInit(screen, screen->init(info));
}

QZ_LayerCityBattleRecord::QZ_LayerCityBattleRecord() {
    QZ_CityBattleData::getInstance();
    for (engine::Array*& g : m_groups) g = CityBattleLists::newList();
    // Stays registered until the destructor, since the handler does not drop it: the schedule can
    // be pushed more than once while the screen is open.
    QZ_Replies::registerAll(this, {CityBattleMsg::kScheduleUpdate}, callfuncND_selector(QZ_LayerCityBattleRecord::onServerMsgRecv));
}

QZ_LayerCityBattleRecord::~QZ_LayerCityBattleRecord() {
    QZ_Replies::unregisterAll(this);
    // The table is a child node and can outlive this destructor's body, so its delegate pointer is
    // cleared first.
    if (m_table) m_table->setDelegate(nullptr);
    for (engine::Array* g : m_groups) {
        g->removeAllObjects();
        g->release();
    }
    engine::safeRelease(m_info);
    QZ_RELEASE_MEMBER_ARRAY(m_pControl);
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_pNodeSize, m_pScrollTitle, m_pContainer, m_pNodePrepare,
                                                               m_pNodeRecord, m_pNodeInfo})
        engine::safeRelease(n);
}

bool QZ_LayerCityBattleRecord::init(CB_FightInfomation* info) {
    if (!QZ_LayerWindow::init()) return false;
    engine::assignRetained(m_info, info);
    QZ_LayoutFile::readInto(this, kFrameLayout, this);
    // Both layouts are read through this object's bindings, and the row size is taken from
    // nodeSize, so the measuring must follow both reads.
    QZ_LayoutFile::readMembersOnly(kRowLayout, this);
    if (m_pNodeSize) m_rowSize = m_pNodeSize->getContentSize();
    // The order matters: reorderRecord uses the m_current set by refreshTime, and the row count
    // uses the groups it fills. All are ready before the table is made, as the table takes its
    // counts and sizes from this object.
    refreshTime();
    reorderRecord();
    m_rows = m_groups[0]->count();
    if (m_pContainer) {
        // Called before the content size is read, so the table gets whatever size the container
        // has afterwards.
        PlatformHelper::convertScollerViewSuitable(m_pContainer);
        m_table = TableView::create(this, m_pContainer->getContentSize());
        m_table->setDirection(engine::ScrollViewDirection::Vertical);
        m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
        m_table->setDelegate(this);
        m_pContainer->addChild(m_table);
    }
    setText(m_pScrollTitle, QZ_TextMgr::getText("30000829"));
    // Of the frame's three content nodes, this screen shows only the record one.
    show(m_pNodePrepare, false);
    show(m_pNodeInfo, false);
    show(m_pNodeRecord, true);
    setTouchEnabled(true);
    onResetWnd();
    return true;
}

void QZ_LayerCityBattleRecord::refreshTime() {
    // Without a fight the number is 0, so no replay is listed.
    m_current = m_info ? currentDuel(m_info->getStartTime(), m_info->getIntervalTime()) : 0;
}

void QZ_LayerCityBattleRecord::reorderRecord() {
    // The groups are rebuilt from nothing, since this runs at each redraw and would otherwise add
    // the same replays again.
    for (engine::Array* g : m_groups) g->removeAllObjects();
    if (!m_info) return;
    engine::Array* replays = m_info->getReplayList();
    const std::string me = QZ_RoleData::getInstance()->getName();
    // Stops at the shorter of the two: with 8 replays and m_current 5, only indices 0 to 4 are
    // listed, so later results stay hidden until their time.
    for (unsigned i = 0; i < replays->count() && i < m_current; ++i) {
        auto* r = CityBattleLists::at<CB_Replay>(replays, i);
        // Integer division picks the tab: index kPerTab - 1 is the last of the first tab and
        // kPerTab the first of the second. From 3 * kPerTab on, a replay can appear only in the
        // player's own tab.
        if (i < 3 * kPerTab) m_groups[i / kPerTab]->addObject(r);
        // The player is recognised by name on either side. Such a replay is added in addition to
        // its numbered tab, so it can be in two groups.
        if (r->getAttackName() == me || r->getDefenceName() == me) m_groups[3]->addObject(r);
    }
}

void QZ_LayerCityBattleRecord::onResetWnd() {
    // Enables all four buttons, then disables the open tab's, so the state is right whichever tab
    // was open before.
    for (engine::ControlButton* b : m_pControl)
        if (b) b->setEnabled(true);
    refreshTime();
    reorderRecord();
    m_rows = m_groups[m_tab]->count();
    if (m_pControl[m_tab]) m_pControl[m_tab]->setEnabled(false);
    if (m_table) m_table->reloadData();
}

void QZ_LayerCityBattleRecord::openTab(int tab) {
    m_tab = tab;
    // Set at once so that the count fits the new m_tab even if the table asks before the redraw,
    // which computes it again.
    m_rows = m_groups[tab]->count();
    dirty();
}

void QZ_LayerCityBattleRecord::onFirstClicked(engine::Ref*, unsigned int) { openTab(0); }
void QZ_LayerCityBattleRecord::onSecondClicked(engine::Ref*, unsigned int) { openTab(1); }
void QZ_LayerCityBattleRecord::onThirdClicked(engine::Ref*, unsigned int) { openTab(2); }
void QZ_LayerCityBattleRecord::onSelfClicked(engine::Ref*, unsigned int) { openTab(3); }
void QZ_LayerCityBattleRecord::onCloseClicked(engine::Ref*) { popLayer(true); }

// 15239: u32 start time, u32 interval (each stored when present).
void QZ_LayerCityBattleRecord::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    // With no fight object there is nowhere to store the schedule, so the push is ignored.
    if (!buffer || !m_info) return;
    unwait();
    ReplyReader r(buffer);
    // Writes the new times into m_info; the redraw asked for below then works out m_current from
    // them.
    readSchedulePush(r, m_info);
    dirty();
}

engine::Size QZ_LayerCityBattleRecord::cellSizeForTable(TableView*) { return m_rowSize; }

unsigned QZ_LayerCityBattleRecord::numberOfCellsInTableView(TableView*) { return m_rows; }

TableViewCell* QZ_LayerCityBattleRecord::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueEmptiedCell();
    engine::Array* group = m_groups[m_tab];
    // Checks the group itself as well as m_rows, because the groups are emptied and refilled apart
    // from the count.
    if (idx >= m_rows || idx >= group->count()) return cell;
    if (auto* row = QZ_NodeCityBattleRecord::create(CityBattleLists::at<CB_Replay>(group, idx), m_info)) {
        float width = m_pContainer ? m_pContainer->getContentSize().width : m_rowSize.width;
        // Centres the row in its cell: width 500 and row height 60 give (250, 30).
        row->setPosition(engine::Point(width * 0.5f, m_rowSize.height * 0.5f));
        cell->addChild(row);
    }
    return cell;
}

bool QZ_LayerCityBattleRecord::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                         engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("nodeSize", engine::Node*, m_pNodeSize);
    QZ_BIND_MEMBER("m_pControlFirst", engine::ControlButton*, m_pControl[0]);
    QZ_BIND_MEMBER("m_pControlSecond", engine::ControlButton*, m_pControl[1]);
    QZ_BIND_MEMBER("m_pControlThird", engine::ControlButton*, m_pControl[2]);
    QZ_BIND_MEMBER("m_pControlSelf", engine::ControlButton*, m_pControl[3]);
    QZ_BIND_MEMBER("m_pScrollTitle", engine::LabelTTF*, m_pScrollTitle);
    QZ_BIND_MEMBER("m_pContainer", engine::Node*, m_pContainer);
    QZ_BIND_MEMBER("m_pNodePrepare", engine::Node*, m_pNodePrepare);
    QZ_BIND_MEMBER("m_pNodeRecord", engine::Node*, m_pNodeRecord);
    QZ_BIND_MEMBER("m_pNodeInfo", engine::Node*, m_pNodeInfo);
    return false;
}

engine::SEL_MenuHandler QZ_LayerCityBattleRecord::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                const std::string& selectorName) {
    // Closing is the one menu item here; the four tabs are control events, resolved in the next
    // method.
    QZ_BIND_MENU("onCloseClicked", QZ_LayerCityBattleRecord::onCloseClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerCityBattleRecord::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                  const std::string& selectorName) {
    QZ_BIND_CONTROL("onFirstClicked", QZ_LayerCityBattleRecord::onFirstClicked);
    QZ_BIND_CONTROL("onSecondClicked", QZ_LayerCityBattleRecord::onSecondClicked);
    QZ_BIND_CONTROL("onThirdClicked", QZ_LayerCityBattleRecord::onThirdClicked);
    QZ_BIND_CONTROL("onSelfClicked", QZ_LayerCityBattleRecord::onSelfClicked);
    return nullptr;
}
