#include "Game/Arena/QZ_LayerExtremeRankList.h"

#include "Common/TableViewCell.h"
#include "Game/Arena/ExtremeIds.h"
#include "Game/Arena/QZ_DataExtreme.h"
#include "Game/Arena/QZ_NodeExtremeRank.h"
#include "Game/UI/QZ_LayoutFile.h"

QZ_LayerExtremeRankList* QZ_LayerExtremeRankList::create() {
    auto* screen = new QZ_LayerExtremeRankList();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerExtremeRankList::~QZ_LayerExtremeRankList() {
    if (m_table) m_table->setDelegate(nullptr);
    engine::safeRelease(m_pNodeScroll);
}

bool QZ_LayerExtremeRankList::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, ExtremeIds::kRankLayout, this);
    m_rows = static_cast<unsigned>(QZ_DataExtreme::getInstance()->getRankInfos().size());
    if (QZ_NodeExtremeRank* probe = QZ_NodeExtremeRank::create()) m_rowSize = probe->getNodeSize();
    if (m_pNodeScroll) {
        m_table = TableView::create(this, m_pNodeScroll->getContentSize());
        m_table->setDirection(engine::ScrollViewDirection::Vertical);
        m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
        m_table->setDelegate(this);
        m_pNodeScroll->addChild(m_table);
        m_table->reloadData();
    }
    setTouchEnabled(true);
    return true;
}

bool QZ_LayerExtremeRankList::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                        engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNodeScroll", engine::Node*, m_pNodeScroll);
    return false;
}

engine::SEL_MenuHandler QZ_LayerExtremeRankList::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerExtremeRankList::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const std::string& selectorName) {
    QZ_BIND_CONTROL("onRankCloseClick", QZ_LayerExtremeRankList::onRankCloseClick);
    return nullptr;
}

void QZ_LayerExtremeRankList::onRankCloseClick(engine::Ref*, unsigned int) { popLayer(false); }

engine::Size QZ_LayerExtremeRankList::cellSizeForTable(TableView*) { return m_rowSize; }

unsigned QZ_LayerExtremeRankList::numberOfCellsInTableView(TableView*) { return m_rows; }

// A row is filled only while its index is inside the list (the list may have shrunk since).
TableViewCell* QZ_LayerExtremeRankList::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueCell();
    if (cell) cell->removeAllChildrenWithCleanup(true);
    else cell = TableViewCell::create();
    const auto& list = QZ_DataExtreme::getInstance()->getRankInfos();
    if (QZ_NodeExtremeRank* row = QZ_NodeExtremeRank::create()) {
        if (idx < list.size()) row->setInfo(&list[idx]);
        row->setPosition(engine::Point(m_rowSize.width / 2, m_rowSize.height / 2));
        cell->addChild(row);
    }
    return cell;
}
