/*
 * Drives an event screen with one event view and three list views. A tab button only sends a
 * request; the reply callback then sets the view mode and marks the screen dirty, and onResetWnd
 * rebuilds the visible content from the data held by the manager. The rebuild first empties and
 * hides the shared nodes, then goes to the open view, the closed view or the table. The count-down
 * rereads its target from the manager on every tick, and the touch handlers share m_dragged, which
 * the rebuild also resets.
 */
#include "Game/Arena/QZ_LayerThreeVsThree.h"

#include <cmath>

#include "Common/PlatformHelper.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/TableViewCell.h"
#include "Common/Util.h"
#include "Game/Arena/ArenaText.h"
#include "Game/Arena/QZ_LayerTVTInstruction.h"
#include "Game/Arena/QZ_LayerTVTRankNode.h"
#include "Game/Arena/QZ_MyReportTVTNodeItem.h"
#include "Game/Arena/QZ_NBReportTVTNodeItem.h"
#include "Game/Arena/QZ_NodeTVTRankHead.h"
#include "Game/Arena/QZ_TVTManager.h"
#include "Game/Arena/QZ_TVTNodeItem.h"
#include "Game/Arena/TVTIds.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/MenuItemImage.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

using namespace TVTIds;
using ArenaText::setText;

namespace {
constexpr int kTouchPriority = 0;
constexpr float kMoveBackSeconds = 0.1f;
// Makes the drop zone taller than the pick-up zone: with a touch box 100 high, a pick-up may be 50
// from the slot's origin vertically, while a drop may be about 77 away (100 / 1.3).
constexpr float kDropHeightDivisor = 1.3f;
constexpr float kTickSeconds = 1.0f;
constexpr uint8_t kDone = 1;
constexpr uint8_t kRefreshPaid = 2;
// Sent as the kind of report list wanted. The reply handler tells the two lists apart by comparing
// the returned byte with kDone, so kMyReports has to keep the same value as kDone.
constexpr uint8_t kMyReports = 1, kFamousReports = 2;
constexpr uint8_t kOwnSide = 1, kEnemySide = 2;

QZ_TVTManager* manager() { return QZ_TVTManager::getInstance(); }

// Adds up every member given, while placeSquad shows at most three, so the total can cover members
// that have no slot on screen. An empty squad gives 0.
uint64_t squadPower(const std::vector<p_team_member>& squad) {
    uint64_t sum = 0;
    for (const p_team_member& m : squad) sum += m.fightPower;
    return sum;
}

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// A slot holds one content node at a time, because the old children go before the new one is
// added. Passing no content just empties the slot, which is how onResetWnd clears the squads and
// heads.
void replaceContent(engine::Node* slot, engine::Node* content) {
    if (!slot) return;
    slot->removeAllChildrenWithCleanup(true);
    if (content) slot->addChild(content);
}

// The slot's unit: its first child, or none.
engine::Node* unitOf(engine::Node* slot) {
    // The child array is tested before the count because a node that never had a child may have no
    // array at all.
    if (!slot || !slot->getChildren() || slot->getChildrenCount() == 0) return nullptr;
    return static_cast<engine::Node*>(slot->getChildren()->objectAtIndex(0));
}

// Changes the drawing order among the slot's siblings only. A drag lifts its slot to 1 so that the
// unit is drawn over siblings at 0, and the end of the drag puts it back to 0.
void raise(engine::Node* slot, int zOrder) {
    if (slot && slot->getParent()) slot->getParent()->reorderChild(slot, zOrder);
}
}  // namespace

QZ_LayerThreeVsThree* QZ_LayerThreeVsThree::create() {
    auto* screen = new QZ_LayerThreeVsThree();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerThreeVsThree::~QZ_LayerThreeVsThree() {
    // Goes first so that no reply can be delivered to a screen that is being torn down.
    QZ_Replies::unregisterAll(this);
    // The table belongs to the container and can outlive this destructor if something else still
    // holds it, so its two pointers back to the screen are cleared. It is not released here, since
    // m_table is only a borrowed pointer.
    if (m_table) {
        m_table->setDelegate(nullptr);
        m_table->setDataSource(nullptr);
    }
    // The lists below, together with the two slot arrays, cover every member bound in
    // onAssignCCBMemberVariable. A newly bound member needs its entry here as well.
    engine::LabelTTF** labels[] = {&m_pRankFX,          &m_pIntegralFX,       &m_pOurPower,       &m_pEnemyPower,
                                   &m_pRefreshOurNeed,  &m_pRefreshEnemyNeed, &m_pRefreshOurfree, &m_pRefreshEnemyfree,
                                   &m_pTimeTip,         &m_pOverTime};
    for (engine::LabelTTF** l : labels) engine::safeRelease(*l);
    engine::MenuItemImage** items[] = {&m_pArenaMenuItem, &m_pRankMenuItem, &m_pMyReportMenuItem, &m_pNBReportMenuItem,
                                       &m_pInstructionMenuItem};
    for (engine::MenuItemImage** i : items) engine::safeRelease(*i);
    QZ_RELEASE_MEMBER_ARRAY(m_pTeam);
    QZ_RELEASE_MEMBER_ARRAY(m_pEnemy);
    engine::Node** nodes[] = {&m_pFirstRole,   &m_pSecondRole,   &m_pThirdRole,    &m_pTeamContainer,
                              &m_pContainer,   &m_pNodeRefresh,  &m_pNodePower,    &m_pNodeEnd,
                              &m_pNodeInfo,    &m_pConsionSize,  &m_pRankViewSize, &m_pMyReportViewSize,
                              &m_pNBViewSize};
    for (engine::Node** n : nodes) engine::safeRelease(*n);
}

bool QZ_LayerThreeVsThree::init() {
    if (!QZ_LayerWindow::init()) return false;
    // Each number listed here has its case in onServerMsgRecv. A new reply needs both, since the
    // handler drops numbers it does not know.
    QZ_Replies::registerAll(this,
                            {kInfoReply, kRankReply, kReplaysReply, kFightReply, kRefreshReply, kChangePosReply,
                             kIsOpenReply, kCloseReply},
                            callfuncND_selector(QZ_LayerThreeVsThree::onServerMsgRecv));
    QZ_LayoutFile::readInto(this, kMainLayout, this);
    // These layouts bind through the same function as the main one, with this screen as the owner.
    // Their size nodes have to be in place before rowSize can give the table a row height.
    for (const char* rows : {kEnemyUnitLayout, kRankRowLayout, kMyReportLayout, kFamousReportLayout})
        QZ_LayoutFile::readMembersOnly(rows, this);
    if (m_pContainer) PlatformHelper::convertScollerViewSuitable(m_pContainer);
    for (engine::MenuItemImage* tab : {m_pArenaMenuItem, m_pRankMenuItem, m_pMyReportMenuItem, m_pNBReportMenuItem})
        if (tab) tab->setZoomOnTouchDown(false);
    if (m_pTeamContainer) {
        const engine::Size& size = m_pTeamContainer->getContentSize();
        for (int i = 0; i < kSlots; ++i) {
            // Puts the slots at the centres of three equal bands, from the top down: with a height
            // of 600, slots 0, 1 and 2 get y = 500, 300 and 100. The own squad stands at a quarter
            // of the width and the enemy squad at three quarters.
            const float y = size.height * static_cast<float>(5 - 2 * i) / 6.0f;
            if (m_pTeam[i]) m_pTeam[i]->setPosition(engine::Point(size.width / 4, y));
            if (m_pEnemy[i]) m_pEnemy[i]->setPosition(engine::Point(size.width * 3 / 4, y));
        }
    }
    // Draws the event view at once from whatever the manager already holds, as m_viewMode starts
    // as kEventView. No request is sent from here, so fresh data arrives only with a later reply.
    onResetWnd();
    setTouchEnabled(true);
    return true;
}

bool QZ_LayerThreeVsThree::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                     engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pRankFX", engine::LabelTTF*, m_pRankFX);
    QZ_BIND_MEMBER("m_pIntegralFX", engine::LabelTTF*, m_pIntegralFX);
    QZ_BIND_MEMBER_ARRAY("m_pTeam%d", engine::Node*, m_pTeam, 1);
    QZ_BIND_MEMBER_ARRAY("m_pEnemy%d", engine::Node*, m_pEnemy, 1);
    QZ_BIND_MEMBER("m_pOurPower", engine::LabelTTF*, m_pOurPower);
    QZ_BIND_MEMBER("m_pEnemyPower", engine::LabelTTF*, m_pEnemyPower);
    QZ_BIND_MEMBER("m_pRefreshOurNeed", engine::LabelTTF*, m_pRefreshOurNeed);
    QZ_BIND_MEMBER("m_pRefreshEnemyNeed", engine::LabelTTF*, m_pRefreshEnemyNeed);
    QZ_BIND_MEMBER("m_pRefreshOurfree", engine::LabelTTF*, m_pRefreshOurfree);
    QZ_BIND_MEMBER("m_pRefreshEnemyfree", engine::LabelTTF*, m_pRefreshEnemyfree);
    QZ_BIND_MEMBER("m_pTimeTip", engine::LabelTTF*, m_pTimeTip);
    QZ_BIND_MEMBER("m_pOverTime", engine::LabelTTF*, m_pOverTime);
    QZ_BIND_MEMBER("m_pFirstRole", engine::Node*, m_pFirstRole);
    QZ_BIND_MEMBER("m_pSecondRole", engine::Node*, m_pSecondRole);
    QZ_BIND_MEMBER("m_pThirdRole", engine::Node*, m_pThirdRole);
    QZ_BIND_MEMBER("m_pArenaMenuItem", engine::MenuItemImage*, m_pArenaMenuItem);
    QZ_BIND_MEMBER("m_pRankMenuItem", engine::MenuItemImage*, m_pRankMenuItem);
    QZ_BIND_MEMBER("m_pMyReportMenuItem", engine::MenuItemImage*, m_pMyReportMenuItem);
    QZ_BIND_MEMBER("m_pNBReportMenuItem", engine::MenuItemImage*, m_pNBReportMenuItem);
    QZ_BIND_MEMBER("m_pInstructionMenuItem", engine::MenuItemImage*, m_pInstructionMenuItem);
    QZ_BIND_MEMBER("m_pTeamContainer", engine::Node*, m_pTeamContainer);
    QZ_BIND_MEMBER("m_pContainer", engine::Node*, m_pContainer);
    QZ_BIND_MEMBER("m_pNodeRefresh", engine::Node*, m_pNodeRefresh);
    QZ_BIND_MEMBER("m_pNodePower", engine::Node*, m_pNodePower);
    QZ_BIND_MEMBER("m_pNodeEnd", engine::Node*, m_pNodeEnd);
    QZ_BIND_MEMBER("m_pNodeInfo", engine::Node*, m_pNodeInfo);
    QZ_BIND_MEMBER("m_pConsionSize", engine::Node*, m_pConsionSize);
    QZ_BIND_MEMBER("m_pRankViewSize", engine::Node*, m_pRankViewSize);
    QZ_BIND_MEMBER("m_pMyReportViewSize", engine::Node*, m_pMyReportViewSize);
    QZ_BIND_MEMBER("m_pNBViewSize", engine::Node*, m_pNBViewSize);
    // Reached when none of the bindings above has taken the name, which tells the layout reader
    // that this screen does not own it.
    return false;
}

engine::SEL_MenuHandler QZ_LayerThreeVsThree::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                           const std::string& selectorName) {
    QZ_BIND_MENU("OnArenaClick", QZ_LayerThreeVsThree::OnArenaClick);
    QZ_BIND_MENU("OnRankClick", QZ_LayerThreeVsThree::OnRankClick);
    QZ_BIND_MENU("OnMyReportClick", QZ_LayerThreeVsThree::OnMyReportClick);
    QZ_BIND_MENU("OnNBReportClick", QZ_LayerThreeVsThree::OnNBReportClick);
    QZ_BIND_MENU("OnInstructionClick", QZ_LayerThreeVsThree::OnInstructionClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerThreeVsThree::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    QZ_BIND_CONTROL("OnRefreshOurClick", QZ_LayerThreeVsThree::OnRefreshOurClick);
    QZ_BIND_CONTROL("OnFightClick", QZ_LayerThreeVsThree::OnFightClick);
    QZ_BIND_CONTROL("OnRefreshEnemyClick", QZ_LayerThreeVsThree::OnRefreshEnemyClick);
    return nullptr;
}

// --- replies (the manager has read them already): 15802, 15822 u8 result; 15804 the ranking
// (no result); 15806 u8 result; 15808 the series; 15810, 15812 u8 result; 15820 u8 open flag.
void QZ_LayerThreeVsThree::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    ReplyReader reader(QZ_Replies::open(data, number));
    uint8_t result = 0;
    // The ranking and the fight replies do not begin with a result byte, so nothing is read for
    // them and result stays 0. Their cases below must not test it.
    if (number != kRankReply && number != kFightReply) reader.u8(result);
    switch (number) {
        case kInfoReply:
        case kCloseReply:
            // A refused reply returns before dirty, so the current view and its mode stay as they
            // are. On success both numbers lead to the event view, and onResetWnd then chooses
            // between its open and closed form.
            if (result != kDone) return;
            m_viewMode = kEventView;
            break;
        case kRankReply: m_viewMode = kRankView; break;
        // The byte is not a success flag here but the kind of list: 1 selects the own reports, any
        // other value the famous ones.
        case kReplaysReply: m_viewMode = result == kDone ? kMyReportView : kFamousReportView; break;
        // Keeps the mode and only falls through to the redraw, so whichever view is showing is
        // rebuilt.
        case kFightReply: break;
        case kRefreshReply:
            if (result != kDone && result != kRefreshPaid) return;
            break;
        case kChangePosReply:
            if (result != kDone) return;
            break;
        case kIsOpenReply:
            // The opening state has changed, so the old target no longer applies. The ticking
            // stops in every view, but only the event view asks for new data. Nothing is marked
            // dirty here because the answer to that request causes the redraw.
            stopCountDown();
            if (m_viewMode != kEventView) return;
            if (result == kDone) manager()->cs_teampvp_info();
            else manager()->cs_teampvp_close();
            return;
        default: return;
    }
    dirty();
}

// --- buttons

void QZ_LayerThreeVsThree::OnArenaClick(engine::Ref*) {
    // Tapping the tab already on show sends nothing and only sets the highlight again, so that the
    // tap does not leave the tab looking unselected. From another view the request depends on the
    // open flag, and the highlight moves when the reply redraws the screen. The other three tab
    // handlers follow the same pattern.
    if (m_viewMode == kEventView) selectTab(kEventView);
    else if (manager()->getIsOpen()) manager()->cs_teampvp_info();
    else manager()->cs_teampvp_close();
}

void QZ_LayerThreeVsThree::OnRankClick(engine::Ref*) {
    if (m_viewMode == kRankView) selectTab(kRankView);
    else manager()->cs_teampvp_rankinfo();
}

void QZ_LayerThreeVsThree::OnMyReportClick(engine::Ref*) {
    if (m_viewMode == kMyReportView) selectTab(kMyReportView);
    else manager()->cs_teampvp_myreplay(kMyReports);
}

void QZ_LayerThreeVsThree::OnNBReportClick(engine::Ref*) {
    if (m_viewMode == kFamousReportView) selectTab(kFamousReportView);
    else manager()->cs_teampvp_myreplay(kFamousReports);
}

void QZ_LayerThreeVsThree::OnInstructionClick(engine::Ref*) {
    if (QZ_LayerTVTInstruction* popup = QZ_LayerTVTInstruction::create()) pushLayer(popup, true);
}

// Changes nothing on screen by itself. The new squad and price appear when the refresh reply comes
// back with result 1 or 2.
void QZ_LayerThreeVsThree::OnRefreshOurClick(engine::Ref*, unsigned int) { manager()->cs_teampvp_refresh(kOwnSide); }

void QZ_LayerThreeVsThree::OnRefreshEnemyClick(engine::Ref*, unsigned int) {
    manager()->cs_teampvp_refresh(kEnemySide);
}

void QZ_LayerThreeVsThree::OnFightClick(engine::Ref*, unsigned int) { manager()->cs_teampvp_fight(); }

// --- refresh

void QZ_LayerThreeVsThree::selectTab(int mode) {
    // The order has to match the ViewMode values, because the mode is used directly as the index:
    // mode 2 highlights the own reports tab and clears the other three.
    engine::MenuItemImage* tabs[] = {m_pArenaMenuItem, m_pRankMenuItem, m_pMyReportMenuItem, m_pNBReportMenuItem};
    for (int i = 0; i < 4; ++i) {
        if (!tabs[i]) continue;
        if (i == mode) tabs[i]->selected();
        else tabs[i]->unselected();
    }
}

// Every view starts with the six slots and the three heads empty.
void QZ_LayerThreeVsThree::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    for (engine::Node* n : {m_pContainer, m_pTeamContainer, m_pNodeRefresh, m_pNodePower, m_pNodeEnd, m_pFirstRole,
                            m_pSecondRole, m_pThirdRole, m_pNodeInfo})
        show(n, false);
    for (int i = 0; i < kSlots; ++i) {
        replaceContent(m_pTeam[i], nullptr);
        replaceContent(m_pEnemy[i], nullptr);
    }
    for (engine::Node* head : {m_pFirstRole, m_pSecondRole, m_pThirdRole}) replaceContent(head, nullptr);
    // The dragged unit has just been removed with the slot contents, so a drag in progress ends
    // here. Later move and end events then see a value not below kSlots and return early.
    m_dragged = kNotDragged;
    // Stops the ticking for all views. The list views have no count-down, and the event view
    // starts its own again when there is a target.
    stopCountDown();
    if (m_viewMode != kEventView) {
        showList();
        return;
    }
    // The delegate is cleared before the table goes away with the container's children, and
    // m_table is set to null afterwards so that neither the destructor nor a later reset touches a
    // dead table.
    if (m_table) m_table->setDelegate(nullptr);
    if (m_pContainer) m_pContainer->removeAllChildrenWithCleanup(true);
    m_table = nullptr;
    selectTab(kEventView);
    show(m_pNodeInfo, true);
    // The open view needs both the open flag and a successful info record. If either is missing,
    // the closed view is shown, even while the event is flagged as open.
    const p_teampvp_info* info = manager()->getInfo();
    if (manager()->getIsOpen() && info && info->result == kDone) showOpenView();
    else showClosedView();
}

void QZ_LayerThreeVsThree::showOpenView() {
    // Dereferences the record without a test, so it may be called only after onResetWnd has
    // checked that the record exists.
    const p_teampvp_info& info = *manager()->getInfo();
    show(m_pTeamContainer, true);
    show(m_pNodeRefresh, true);
    show(m_pNodePower, true);
    show(m_pNodeEnd, false);
    setText(m_pRankFX, engine::formatString("%d", static_cast<int>(info.rank)));
    setText(m_pIntegralFX, engine::formatString("%d", static_cast<int>(info.score)));
    setText(m_pTimeTip, "活动结束倒计时:");
    setText(m_pOurPower, Util::getShortDesc(squadPower(info.ownSquad)));
    setText(m_pEnemyPower, Util::getShortDesc(squadPower(info.enemySquad)));
    // Both sides share one price. With a cost of 20, an own flag of 1 and an enemy flag of 0, the
    // own side shows its free label and the enemy side shows the text with 20.
    const std::string price = engine::formatString("元宝:%d", static_cast<int>(info.refreshCost));
    show(m_pRefreshOurfree, info.ownRefreshFree == 1);
    show(m_pRefreshOurNeed, info.ownRefreshFree != 1);
    if (info.ownRefreshFree != 1) setText(m_pRefreshOurNeed, price);
    show(m_pRefreshEnemyfree, info.enemyRefreshFree == 1);
    show(m_pRefreshEnemyNeed, info.enemyRefreshFree != 1);
    if (info.enemyRefreshFree != 1) setText(m_pRefreshEnemyNeed, price);
    startCountDown(info.endTime);
    placeSquad(info.ownSquad, m_pTeam, 0);
    placeSquad(info.enemySquad, m_pEnemy, 1);
}

// The first three members, each in the slot of its position (1 to 3; others are not shown).
void QZ_LayerThreeVsThree::placeSquad(const std::vector<p_team_member>& squad, engine::Node* const* slots,
                                      uint8_t enemyLayout) {
    for (size_t i = 0; i < squad.size() && i < static_cast<size_t>(kSlots); ++i) {
        const uint8_t pos = squad[i].position;
        if (pos < 1 || pos > kSlots) continue;
        // Positions count from 1 and slots from 0, so position 3 goes to slots[2]. If two members
        // carry the same position, the later one replaces the earlier.
        replaceContent(slots[pos - 1], QZ_TVTNodeItem::create(squad[i], enemyLayout, false));
    }
}

// Without the first-three record the closed view shows zeros and no heads.
void QZ_LayerThreeVsThree::showClosedView() {
    setText(m_pTimeTip, "活动开启倒计时:");
    show(m_pTeamContainer, false);
    show(m_pNodeRefresh, false);
    show(m_pNodePower, false);
    show(m_pNodeEnd, true);
    for (engine::Node* head : {m_pFirstRole, m_pSecondRole, m_pThirdRole}) show(head, true);
    const p_teampvp_first_three_info* first = manager()->getFirstThree();
    setText(m_pRankFX, engine::formatString("%d", first ? static_cast<int>(first->rank) : 0));
    setText(m_pIntegralFX, engine::formatString("%d", first ? static_cast<int>(first->score) : 0));
    if (!first) {
        // There is no opening time to count towards, so the text is set to zeros and no tick is
        // started.
        setText(m_pOverTime, countDownText(0));
        return;
    }
    for (size_t i = 0; i < first->topThree.size() && i < static_cast<size_t>(kSlots); ++i) {
        const p_teampvp_rank& entry = first->topThree[i];
        // Only ranks 1 and 2 are matched, and every other rank falls to the third head. The slot
        // follows the entry's rank and not its place in the list.
        engine::Node* slot = entry.rank == 1 ? m_pFirstRole : entry.rank == 2 ? m_pSecondRole : m_pThirdRole;
        replaceContent(slot, QZ_NodeTVTRankHead::create(entry));
    }
    startCountDown(first->openTime);
}

void QZ_LayerThreeVsThree::showList() {
    selectTab(m_viewMode);
    show(m_pContainer, true);
    if (!m_pContainer) return;
    // The old table is about to be destroyed with the container's children, so it must not call
    // back into the screen. m_table takes the new table right after.
    if (m_table) m_table->setDelegate(nullptr);
    m_pContainer->removeAllChildrenWithCleanup(true);
    m_table = TableView::create(this, m_pContainer->getContentSize());
    m_table->setDirection(engine::ScrollViewDirection::Vertical);
    m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
    m_table->setSwallowsTouches(true);
    m_table->setDelegate(this);
    m_pContainer->addChild(m_table);
    // Comes last so that the rows are laid out with the direction, fill order and delegate already
    // set. The table then asks the methods below, which answer according to m_viewMode.
    m_table->reloadData();
}

// --- lists

engine::Size QZ_LayerThreeVsThree::rowSize() const {
    engine::Node* probe = m_viewMode == kMyReportView       ? m_pMyReportViewSize
                          : m_viewMode == kFamousReportView ? m_pNBViewSize
                                                            : m_pRankViewSize;
    // All rows of one list have the same size. Without the size node the rows get a default size
    // instead of a crash.
    return probe ? probe->getContentSize() : engine::Size();
}

engine::Size QZ_LayerThreeVsThree::cellSizeForTable(TableView*) { return rowSize(); }

unsigned QZ_LayerThreeVsThree::numberOfCellsInTableView(TableView*) {
    switch (m_viewMode) {
        case kRankView: return static_cast<unsigned>(manager()->getRankList().size());
        case kMyReportView: return static_cast<unsigned>(manager()->getMyReplays().size());
        case kFamousReportView: return static_cast<unsigned>(manager()->getGoldReplays().size());
        default: return 0;
    }
}

TableViewCell* QZ_LayerThreeVsThree::tableCellAtIndex(TableView* table, unsigned idx) {
    // The cell is used without clearing it, so this relies on the call handing back a cell with no
    // old row in it.
    TableViewCell* cell = table->dequeueEmptiedCell();
    engine::Node* row = nullptr;
    QZ_TVTManager* m = manager();
    // The index is checked again because the manager's lists can change after the table asked for
    // their length. An index past the end gives a cell without a row.
    if (m_viewMode == kRankView && idx < m->getRankList().size())
        row = QZ_LayerTVTRankNode::create(&m->getRankList()[idx]);
    else if (m_viewMode == kMyReportView && idx < m->getMyReplays().size())
        row = QZ_MyReportTVTNodeItem::create(&m->getMyReplays()[idx]);
    else if (m_viewMode == kFamousReportView && idx < m->getGoldReplays().size())
        row = QZ_NBReportTVTNodeItem::create(&m->getGoldReplays()[idx]);
    if (row) {
        const float width = m_pContainer ? m_pContainer->getContentSize().width : 0.0f;
        // Centres the row in its cell: a container 600 wide and a row 120 high give (300, 60).
        row->setPosition(engine::Point(width / 2, rowSize().height / 2));
        cell->addChild(row);
    }
    return cell;
}

// --- count-down

std::string QZ_LayerThreeVsThree::countDownText(int64_t remaining) {
    if (remaining <= 0) return "00:00:00";
    // Hours are not wrapped into days, and two digits are only the minimum width: 3725 seconds
    // give 01:02:05 and 360000 give 100:00:00.
    return engine::formatString("%02d:%02d:%02d", static_cast<int>(remaining / 3600),
                                static_cast<int>(remaining / 60 % 60), static_cast<int>(remaining % 60));
}

void QZ_LayerThreeVsThree::startCountDown(uint32_t target) {
    // Both times are widened to signed 64 bits before subtracting, so a target already passed
    // gives a negative number and not a huge unsigned one.
    const int64_t remaining =
        static_cast<int64_t>(target) - static_cast<int64_t>(SocketClient::getInstance()->getServerTime());
    stopCountDown();
    // Set straight away because the first tick comes only after a full second. A target that has
    // passed shows zeros and schedules nothing.
    setText(m_pOverTime, countDownText(remaining));
    if (remaining > 0) schedule(schedule_selector(QZ_LayerThreeVsThree::tickCountDown), kTickSeconds);
}

void QZ_LayerThreeVsThree::stopCountDown() { unschedule(schedule_selector(QZ_LayerThreeVsThree::tickCountDown)); }

void QZ_LayerThreeVsThree::tickCountDown(float) {
    uint32_t target = 0;
    // The target is read anew each second, so a changed end or opening time takes effect without a
    // restart. If the record has gone, the ticking stops and the last text stays.
    if (manager()->getIsOpen()) {
        if (!manager()->getInfo()) return stopCountDown();
        target = manager()->getInfo()->endTime;
    } else {
        if (!manager()->getFirstThree()) return stopCountDown();
        target = manager()->getFirstThree()->openTime;
    }
    const int64_t remaining =
        static_cast<int64_t>(target) - static_cast<int64_t>(SocketClient::getInstance()->getServerTime());
    setText(m_pOverTime, countDownText(remaining));
    // Reaching zero only ends the ticking. The view itself changes through a reply and not from
    // here.
    if (remaining <= 0) stopCountDown();
}

// --- dragging an own unit onto another own slot

void QZ_LayerThreeVsThree::registerWithTouchDispatcher() {
    // The last argument makes the screen swallow a touch it has claimed, so that handlers after it
    // do not get the same touch.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

bool QZ_LayerThreeVsThree::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    m_dragged = kNotDragged;
    // Returning false leaves the touch to others and no move or end event follows. That is the
    // outcome without a touch box, on an empty slot or outside all three slots.
    if (!m_pConsionSize) return false;
    const engine::Size& box = m_pConsionSize->getContentSize();
    for (int i = 0; i < kSlots; ++i) {
        engine::Node* slot = m_pTeam[i];
        if (!unitOf(slot)) continue;
        const engine::Point p = slot->convertToNodeSpace(touch->getLocation());
        // The box is centred on the slot's origin: with a size of 120 by 100, a touch counts up to
        // 60 to either side and up to 50 above or below.
        if (std::fabs(p.x) <= box.width / 2 && std::fabs(p.y) <= box.height / 2) {
            raise(slot, 1);
            m_dragged = static_cast<uint8_t>(i);
            return true;
        }
    }
    return false;
}

void QZ_LayerThreeVsThree::ccTouchMoved(engine::Touch* touch, engine::Event*) {
    if (m_dragged >= kSlots) return;
    engine::Node* slot = m_pTeam[m_dragged];
    // The unit is a child of its slot, so the touch is converted into the slot's own coordinates
    // before it becomes the unit's position.
    if (engine::Node* unit = unitOf(slot)) unit->setPosition(slot->convertToNodeSpace(touch->getLocation()));
}

// The first other own slot under the drop gets the request (also an empty one); the unit stays
// where it was dropped until the reply redraws the squads.
void QZ_LayerThreeVsThree::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    if (m_dragged >= kSlots) return;
    const int from = m_dragged;
    // Cleared before the search, so that after a request the drag is over and the finished touch
    // can move nothing more.
    m_dragged = kNotDragged;
    const engine::Size box = m_pConsionSize ? m_pConsionSize->getContentSize() : engine::Size();
    for (int j = 0; j < kSlots; ++j) {
        if (j == from || !m_pTeam[j]) continue;
        const engine::Point p = m_pTeam[j]->convertToNodeSpace(touch->getLocation());
        if (std::fabs(p.x) <= box.width / 2 && std::fabs(p.y) <= box.height / kDropHeightDivisor) {
            raise(m_pTeam[from], 0);
            // The server counts positions from 1: dragging from slot 0 to slot 2 sends 1 and 3.
            manager()->cs_teampvp_changepos(static_cast<uint8_t>(from + 1), static_cast<uint8_t>(j + 1));
            return;
        }
    }
    // No slot was hit, so the index is put back first. dropBack returns at once when m_dragged
    // holds no slot.
    m_dragged = static_cast<uint8_t>(from);
    dropBack();
}

void QZ_LayerThreeVsThree::ccTouchCancelled(engine::Touch*, engine::Event*) { dropBack(); }

void QZ_LayerThreeVsThree::dropBack() {
    if (m_dragged >= kSlots) return;
    engine::Node* slot = m_pTeam[m_dragged];
    m_dragged = kNotDragged;
    if (engine::Node* unit = unitOf(slot))
        unit->runAction(engine::MoveTo::create(kMoveBackSeconds, engine::Point(0, 0)));
    raise(slot, 0);
}
