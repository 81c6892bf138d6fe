/*
 * Shows one match in a popup: names and total wins at the top, and below them a table with a row
 * for each fight. init retains the record and takes the number of fights from it, and
 * tableCellAtIndex works out a row's running score from the fights up to that row. Attacker and
 * defender change places from row to row, so names, servers and scores have to be swapped
 * together.
 */
#include "Game/Arena/QZ_LayerOnesReplay.h"

#include <string>

#include "Common/QZ_Format.h"
#include "Common/TableViewCell.h"
#include "Game/Arena/OnesIds.h"
#include "Game/Arena/QZ_NodeOnesRplayUnit.h"
#include "Game/Arena/QZ_OnesRec.h"
#include "Game/Arena/QZ_OnesReplayUint.h"
#include "Game/Arena/QZ_OnesRole.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"

namespace {
// An id missing from the server list gives an empty name, so the row is still shown.
std::string serverName(uint16_t id) {
    const QZ_ServerEntry* server = QZ_ServerList::getInstance()->getServerListByID(id);
    return server ? server->name : std::string();
}
}  // namespace

QZ_LayerOnesReplay* QZ_LayerOnesReplay::create(int, QZ_OnesRec* record) {
    auto* popup = new QZ_LayerOnesReplay();
    return engine::autoreleasedIfInit(popup, popup->init(record));
}

QZ_LayerOnesReplay::~QZ_LayerOnesReplay() {
    // The table is owned by its parent node and may still exist after this body has run, so it
    // must lose its delegate before the record is released.
    if (m_table) m_table->setDelegate(nullptr);
    engine::safeRelease(m_record);
    for (engine::LabelTTF** l : {&m_pRoleOneName, &m_pRoleOneScore, &m_pRoleTwoName, &m_pRoleTwoScore}) engine::safeRelease(*l);
    engine::safeRelease(m_pNodeSize);
}

bool QZ_LayerOnesReplay::init(QZ_OnesRec* record) {
    // Without a record init fails, before anything from the record is read.
    if (!QZ_LayerWindow::init() || !record) return false;
    engine::assignRetained(m_record, record);
    // The row count is taken once; fights added to the record while the popup is open get no row.
    m_rows = record->getFights()->count();
    QZ_LayoutFile::readInto(this, OnesIds::kMatchLayout, this);
    // This unit is created for its size alone, which the table needs before the reload below.
    if (QZ_NodeOnesRplayUnit* probe = QZ_NodeOnesRplayUnit::create()) m_rowSize = probe->getUnitSize();
    if (m_pNodeSize) {
        m_table = TableView::create(this, m_pNodeSize->getContentSize());
        m_table->setDirection(engine::ScrollViewDirection::Vertical);
        m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
        m_table->setDelegate(this);
        m_pNodeSize->addChild(m_table);
        m_table->reloadData();
    }
    if (m_pRoleOneName) m_pRoleOneName->setString(record->getRoleOne()->getName());
    if (m_pRoleTwoName) m_pRoleTwoName->setString(record->getRoleTwo()->getName());
    // The totals come from the roles' own win counts and are not added up from the fights, unlike
    // the scores in the rows.
    if (m_pRoleOneScore) m_pRoleOneScore->setString(QZ_Format::fill("%d", record->getRoleOne()->getWinCount()));
    if (m_pRoleTwoScore) m_pRoleTwoScore->setString(QZ_Format::fill("%d", record->getRoleTwo()->getWinCount()));
    setTouchEnabled(true);
    return true;
}

bool QZ_LayerOnesReplay::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pRoleOneName", engine::LabelTTF*, m_pRoleOneName);
    QZ_BIND_MEMBER("m_pRoleOneScore", engine::LabelTTF*, m_pRoleOneScore);
    QZ_BIND_MEMBER("m_pRoleTwoName", engine::LabelTTF*, m_pRoleTwoName);
    QZ_BIND_MEMBER("m_pRoleTwoScore", engine::LabelTTF*, m_pRoleTwoScore);
    QZ_BIND_MEMBER("m_pNodeSize", engine::Node*, m_pNodeSize);
    return false;
}

engine::SEL_MenuHandler QZ_LayerOnesReplay::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerOnesReplay::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerOnesReplay::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerOnesReplay::onCloseClick(engine::Ref*) { popLayer(true); }

engine::Size QZ_LayerOnesReplay::cellSizeForTable(TableView*) { return m_rowSize; }

unsigned QZ_LayerOnesReplay::numberOfCellsInTableView(TableView*) { return m_rows; }

// Row i: the wins of each role over fights 0 to i; role one attacks when i is even.
TableViewCell* QZ_LayerOnesReplay::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueEmptiedCell();
    // An index without a fight returns the empty cell, before the loop below uses the record.
    QZ_OnesReplayUint* fight = m_record ? m_record->fightAt(idx) : nullptr;
    QZ_NodeOnesRplayUnit* row = fight ? QZ_NodeOnesRplayUnit::create() : nullptr;
    if (!row) return cell;
    int a = 0, b = 0;
    // Counts from fight 0 for each row, so cells can be built in any order while scrolling, with
    // no score carried over from the row before. The earlier fights are used without a check and
    // must exist whenever fight idx does.
    for (unsigned i = 0; i <= idx; ++i) (m_record->fightAt(i)->getIsAtkWin() == 1 ? a : b) += 1;
    QZ_OnesRole* one = m_record->getRoleOne();
    QZ_OnesRole* two = m_record->getRoleTwo();
    // a and b belong to role one and role two, not to attacker and defender, so they change sides
    // with the roles. With flags 1, 1, 0, row 1 has a = 2 and b = 0; role two attacks there, so
    // the attacker shows 0 and the defender 2. In row 2 role one attacks again and the row shows 2
    // to 1.
    bool oneAttacks = idx % 2 == 0;
    QZ_OnesRole* atk = oneAttacks ? one : two;
    QZ_OnesRole* def = oneAttacks ? two : one;
    row->setAtkName(atk->getName());
    row->setAtkServerName(serverName(atk->getServerID()));
    row->setAtkWinCount(oneAttacks ? a : b);
    row->setDefName(def->getName());
    row->setDefServerName(serverName(def->getServerID()));
    row->setDefWinCount(oneAttacks ? b : a);
    // Hands the fight's id to the row, so that the row refers to this very fight.
    row->setRplayID(fight->getRelayID());
    row->setPosition(engine::Point(m_rowSize.width / 2, m_rowSize.height / 2));
    cell->addChild(row, 0, static_cast<int>(idx));
    return cell;
}
