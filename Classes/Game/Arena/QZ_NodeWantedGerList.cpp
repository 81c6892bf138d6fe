/*
 * Lists the generals that may take a place in a wanted task and reports the chosen one to the
 * start popup. build collects the candidates once and retains them, takes the row size from the
 * row layout, then reads the chooser's own layout and puts a table into it. The table asks this
 * object for its size, count and cells, so candidates and row size must be ready before
 * reloadData. A choice arrives in chooseCallback, which tells the popup and closes the list.
 */
#include "Game/Arena/QZ_NodeWantedGerList.h"

#include "Common/PlatformHelper.h"
#include "Common/QZ_TextMgr.h"
#include "Common/TableViewCell.h"
#include "Game/Arena/QZ_NodeWantedIntro.h"
#include "Game/Arena/WantedScreenIds.h"
#include "Game/General/GerData.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_NodeGerUnit.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

using namespace WantedUi;

QZ_NodeWantedGerList* QZ_NodeWantedGerList::create(uint64_t currentGerId, uint16_t typeId) {
    auto* list = new QZ_NodeWantedGerList();
    return engine::autoreleasedIfInit(list, list->build(currentGerId, typeId));
}

QZ_NodeWantedGerList::~QZ_NodeWantedGerList() {
    // m_table is a plain pointer kept alive by its parent m_pListSize, so it is detached from this
    // delegate before that node is released below.
    if (m_table) m_table->setDelegate(nullptr);
    for (GerData* g : m_candidates) g->release();
    engine::safeRelease(size);
    engine::safeRelease(m_pListSize);
    engine::safeRelease(m_pLabelPre);
    engine::safeRelease(m_pLabelEq);
}

bool QZ_NodeWantedGerList::build(uint64_t currentGerId, uint16_t typeId) {
    if (!QZ_LayerWindow::init()) return false;
    QZ_TeamData* team = QZ_TeamData::getInstance();
    if (engine::Array* owned = QZ_GerManager::getInstance()->getGerDataArray())
        for (engine::Ref* o : *owned) {
            auto* g = static_cast<GerData*>(o);
            // Left out are the general already in the place, those of another kind and those in
            // the line-up. With a current id of 5, general 5 is skipped while general 6 of the
            // same kind, outside the team, is kept.
            if (g->getGerID() == currentGerId || g->getGerTypeID() != typeId || team->checkInTeam(g)) continue;
            g->retain();
            m_candidates.push_back(g);
        }
    // Read just to bind "size" and learn a row's measure. It comes before the table is made, as
    // cellSizeForTable answers with m_rowSize.
    QZ_LayoutFile::readMembersOnly(kChooserRowLayout, this);
    if (size) m_rowSize = size->getContentSize();
    QZ_LayoutFile::readInto(this, kChooserLayout, this);
    if (m_pListSize) {
        // Done before the table is created, so the table takes whatever size the node has after
        // the adjustment.
        PlatformHelper::convertScollerViewSuitable(m_pListSize);
        m_table = TableView::create(this, m_pListSize->getContentSize());
        m_table->setDirection(engine::ScrollViewDirection::Vertical);
        m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
        m_table->setDelegate(this);
        m_pListSize->addChild(m_table);
    }
    if (m_pLabelPre) m_pLabelPre->setString(QZ_TextMgr::getText(kChooserTitle));
    if (m_pLabelEq) m_pLabelEq->setVisible(false);
    if (m_table) m_table->reloadData();
    setTouchEnabled(true);
    return true;
}

bool QZ_NodeWantedGerList::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                     engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("size", engine::Node*, size);
    QZ_BIND_MEMBER("m_pListSize", engine::Node*, m_pListSize);
    QZ_BIND_MEMBER("m_pLabelPre", engine::LabelTTF*, m_pLabelPre);
    QZ_BIND_MEMBER("m_pLabelEq", engine::LabelTTF*, m_pLabelEq);
    return false;
}

engine::SEL_MenuHandler QZ_NodeWantedGerList::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_NodeWantedGerList::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeWantedGerList::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// Redraws the rows from the candidates gathered in build; generals gained since then are not
// added.
void QZ_NodeWantedGerList::onResetWnd() {
    if (m_table) m_table->reloadData();
}

// The popup is told first, while the list is still on it and its logic parent can be found. The
// list is popped only if it still has a parent after that call.
void QZ_NodeWantedGerList::chooseCallback(unsigned long long uid) {
    if (auto* popup = dynamic_cast<QZ_NodeWantedIntro*>(getLogicParent())) popup->afterChooseGer(uid);
    if (getParent()) popLayer(false);
}

void QZ_NodeWantedGerList::onCloseClick(engine::Ref*) { popLayer(true); }

engine::Size QZ_NodeWantedGerList::cellSizeForTable(TableView*) { return m_rowSize; }

unsigned QZ_NodeWantedGerList::numberOfCellsInTableView(TableView*) { return static_cast<unsigned>(m_candidates.size()); }

// Cells are centred by hand: a list 600 wide with rows 120 high puts the unit at (300, 60). An
// index past the end, or a unit that could not be created, gives back the cell without a row in
// it.
TableViewCell* QZ_NodeWantedGerList::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueEmptiedCell();
    if (idx < m_candidates.size())
        if (QZ_NodeGerUnit* row = QZ_NodeGerUnit::create(m_candidates[idx], false)) {
            row->setUnitType(kChooserUnitType);
            row->setPosition(engine::Point((m_pListSize ? m_pListSize->getContentSize().width : 0) / 2, m_rowSize.height / 2));
            cell->addChild(row);
        }
    return cell;
}
