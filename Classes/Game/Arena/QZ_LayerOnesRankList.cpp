/*
 * Shows one list of names in a popup, two to a table row under a header row. init keeps the array,
 * derives the row count from it and builds the table; tableCellAtIndex then maps a row index back
 * to a pair of names. The kind decides between the sky and earth texts in both the title and the
 * header. Row count and index mapping depend on the same layout of rows and must be changed
 * together.
 */
#include "Game/Arena/QZ_LayerOnesRankList.h"

#include "Common/QZ_TextMgr.h"
#include "Common/TableViewCell.h"
#include "Game/Arena/OnesIds.h"
#include "Game/Arena/QZ_NodeUnitOnesShow.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"

QZ_LayerOnesRankList* QZ_LayerOnesRankList::create(engine::Array* names, int kind) {
    auto* popup = new QZ_LayerOnesRankList();
    return engine::autoreleasedIfInit(popup, popup->init(names, kind));
}

QZ_LayerOnesRankList::~QZ_LayerOnesRankList() {
    if (m_table) m_table->setDelegate(nullptr);
    engine::safeRelease(m_names);
    engine::safeRelease(m_pListName);
    engine::safeRelease(m_pNode);
}

bool QZ_LayerOnesRankList::init(engine::Array* names, int kind) {
    if (!QZ_LayerWindow::init()) return false;
    // A null array is replaced by an empty one, so the code below can use m_names without a check.
    engine::assignRetained(m_names, names ? names : engine::Array::create());
    m_kind = kind;
    QZ_LayoutFile::readInto(this, OnesIds::kRankListLayout, this);
    if (m_pListName) m_pListName->setString(QZ_TextMgr::getText(isEarth() ? "10000459" : "10000458"));
    // Half the names, rounded up, plus the header: 5 names give (5 + 1) / 2 + 1 = 4 rows, and no
    // names give 1.
    m_rows = (m_names->count() + 1) / 2 + 1;
    // A header unit is made just to measure it; header and name rows share this size.
    if (QZ_NodeUnitOnesShow* probe = QZ_NodeUnitOnesShow::create(1, " ")) m_rowSize = probe->getNodeSize();
    if (m_pNode) {
        m_table = TableView::create(this, m_pNode->getContentSize());
        m_table->setDirection(engine::ScrollViewDirection::Vertical);
        m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
        m_table->setDelegate(this);
        m_pNode->addChild(m_table);
        // Loads the cells last, once the row count, the row size and the delegate are set.
        m_table->reloadData();
    }
    setTouchEnabled(true);
    return true;
}

bool QZ_LayerOnesRankList::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pListName", engine::LabelTTF*, m_pListName);
    QZ_BIND_MEMBER("m_pNode", engine::Node*, m_pNode);
    return false;
}

engine::SEL_MenuHandler QZ_LayerOnesRankList::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerOnesRankList::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerOnesRankList::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerOnesRankList::onCloseClick(engine::Ref*) { popLayer(true); }

engine::Size QZ_LayerOnesRankList::cellSizeForTable(TableView*) { return m_rowSize; }

unsigned QZ_LayerOnesRankList::numberOfCellsInTableView(TableView*) { return m_rows; }

TableViewCell* QZ_LayerOnesRankList::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueEmptiedCell();
    // Expects engine::String elements and an index within the array, which the tests below ensure.
    auto name = [this](unsigned i) { return static_cast<engine::String*>(m_names->objectAtIndex(i))->getString(); };
    QZ_NodeUnitOnesShow* row = nullptr;
    if (idx == 0) {
        row = QZ_NodeUnitOnesShow::create(1, QZ_TextMgr::getText(isEarth() ? "10000249" : "10000248"));
    } else {
        // Row 1 starts at name 0, row 2 at name 2. With 5 names, row 3 starts at 4: there is no
        // name 5, so the second test applies and the row shows one name.
        unsigned first = 2 * idx - 2;
        if (first + 1 < m_names->count()) row = QZ_NodeUnitOnesShow::create(0, name(first), name(first + 1));
        else if (first < m_names->count()) row = QZ_NodeUnitOnesShow::create(0, name(first));
    }
    if (row) {
        row->setPosition(engine::Point(m_rowSize.width / 2, m_rowSize.height / 2));
        cell->addChild(row, 0, static_cast<int>(idx));
    }
    return cell;
}
