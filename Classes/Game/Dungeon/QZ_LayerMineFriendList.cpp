/*
 * Fills a vertical table with one row per mining partner or per received invitation, chosen by the
 * mode given at construction. The row size is measured first, then the layout supplies the
 * container and the table is built inside it. The table pulls its count and rows from the
 * manager's lists through the data source methods, so a reload is enough to show changed data.
 */
#include "Game/Dungeon/QZ_LayerMineFriendList.h"

#include "Common/PlatformHelper.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Dungeon/QZ_MiningDataManager.h"
#include "Game/Dungeon/QZ_NodeMineFriendInvite.h"
#include "Game/UI/QZ_LayoutFile.h"

namespace {
QZ_MiningDataManager* mining() { return QZ_MiningDataManager::getInstance(); }
}

QZ_LayerMineFriendList* QZ_LayerMineFriendList::create() {
    auto* list = new QZ_LayerMineFriendList(QZ_NodeMineFriendInvite::kInvite, kLayout);
    return engine::autoreleasedIfInit(list, list->init());
}

// The table is a child of the container and is not released separately.
QZ_LayerMineFriendList::~QZ_LayerMineFriendList() { engine::safeRelease(m_pPositionSign); }

bool QZ_LayerMineFriendList::init() {
    if (!QZ_LayerWindow::init()) return false;
    // This row is made only to be measured. It has to happen before the table exists, because
    // cellSizeForTable answers with this size.
    if (QZ_NodeMineFriendInvite* probe = QZ_NodeMineFriendInvite::create(m_mode)) m_cellSize = probe->getCellSize();
    QZ_LayoutFile::readInto(this, m_layout, this);
    if (m_pPositionSign) {
        // The container is stretched before its size is read, otherwise the table would get the
        // unstretched size.
        PlatformHelper::convertScollerViewSuitable(m_pPositionSign);
        m_table = TableView::create(this, m_pPositionSign->getContentSize());
        m_table->setDirection(engine::ScrollViewDirection::Vertical);
        m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
        m_table->setDelegate(this);
        m_table->setTouchEnabled(true);
        m_pPositionSign->addChild(m_table);
        // Loaded last, once direction, fill order and delegate are set.
        m_table->reloadData();
    }
    return true;
}

bool QZ_LayerMineFriendList::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                       engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("PositionSign", engine::Node*, m_pPositionSign);
    return false;
}

engine::SEL_MenuHandler QZ_LayerMineFriendList::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                               const std::string& selectorName) {
    QZ_BIND_MENU("OnClose", QZ_LayerMineFriendList::OnClose);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerMineFriendList::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// Fetched from the manager on every call and not stored, so count and rows follow its current
// list.
const std::vector<QZ_MineFriendData>& QZ_LayerMineFriendList::records() const {
    return m_mode == QZ_NodeMineFriendInvite::kAnswer ? mining()->GetMinePartnerInvites() : mining()->GetMineFriends();
}

engine::Size QZ_LayerMineFriendList::cellSizeForTable(TableView*) { return m_cellSize; }

unsigned QZ_LayerMineFriendList::numberOfCellsInTableView(TableView*) { return static_cast<unsigned>(records().size()); }

// Reuses a scrolled-out cell when the table has one. Such a cell already carries its row under
// kCellTag, so only the data is replaced; a new cell gets a row first.
TableViewCell* QZ_LayerMineFriendList::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueCell();
    if (!cell) cell = TableViewCell::create();
    auto* row = dynamic_cast<QZ_NodeMineFriendInvite*>(cell->getChildByTag(kCellTag));
    if (!row && (row = QZ_NodeMineFriendInvite::create(m_mode))) {
        // Puts the row at the cell's middle: a 600 by 120 cell gives (300, 60).
        row->setPosition(engine::Point(m_cellSize.width / 2, m_cellSize.height / 2));
        // Set once per row, which holds for reused rows because the mode does not change after
        // construction.
        row->SetCallBack(this, m_mode == QZ_NodeMineFriendInvite::kAnswer
                                   ? callfunc_selector(QZ_LayerMineFriendList::ButtonCallBack)
                                   : callfunc_selector(QZ_LayerMineFriendList::CloseCallBack));
        cell->addChild(row, 0, kCellTag);
    }
    const std::vector<QZ_MineFriendData>& list = records();
    // The index is checked against the current list; past its end the row is left as it was.
    if (row && idx < list.size()) row->refreshData(list[idx]);
    return cell;
}

void QZ_LayerMineFriendList::OnClose(engine::Ref*) { popLayer(true); }

void QZ_LayerMineFriendList::CloseCallBack() { popLayer(true); }

// Runs after an answer; the reload asks for the number of rows again, so the table fits the
// changed list.
void QZ_LayerMineFriendList::ButtonCallBack() {
    if (m_table) m_table->reloadData();
}
