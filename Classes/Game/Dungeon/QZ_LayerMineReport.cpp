/*
 * Lists the mine reports in a vertical table, using the same layout as the mining layer. Parts of
 * that layout not wanted here are hidden, and the report tab is fixed in its pressed look. Opening
 * the list also clears the manager's count of new reports. Rows are read from the manager by index
 * whenever the table asks for them, and both the mine area tab and the close button leave by
 * popping this layer.
 */
#include "Game/Dungeon/QZ_LayerMineReport.h"

#include "Common/PlatformHelper.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Dungeon/QZ_LayerMining.h"
#include "Game/Dungeon/QZ_MiningDataManager.h"
#include "Game/Dungeon/QZ_NodeMineReport.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"

namespace {
QZ_MiningDataManager* mining() { return QZ_MiningDataManager::getInstance(); }

// The tab of the open list shows its pressed picture while disabled.
void pressedWhenDisabled(engine::MenuItemSprite* tab) {
    // The tab is bound from the layout and may be absent.
    if (!tab) return;
    auto* selected = dynamic_cast<engine::Sprite*>(tab->getSelectedImage());
    // A new sprite is built from the pressed picture's frame, because the original already belongs
    // to the tab as its selected image. Without a frame the disabled picture is left alone, but
    // the tab is still disabled below.
    if (selected && selected->displayFrame())
        tab->setDisabledImage(engine::Sprite::createWithSpriteFrame(selected->displayFrame()));
    tab->setEnabled(false);
}
}  // namespace

QZ_LayerMineReport* QZ_LayerMineReport::create() {
    auto* list = new QZ_LayerMineReport();
    return engine::autoreleasedIfInit(list, list->init());
}

// Covers the members bound from the layout. The table is not among them: it is a child of the
// report container.
QZ_LayerMineReport::~QZ_LayerMineReport() {
    for (engine::Node** n : {&m_pReportContainer, &m_pNodeTips, &m_pNodeMineBtn, &m_pNodeNewHistNum})
        engine::safeRelease(*n);
    engine::safeRelease(m_pFightReportBtn);
    engine::safeRelease(m_pMineAreaBtn);
    engine::safeRelease(m_pLabelHistNumber);
}

bool QZ_LayerMineReport::init() {
    if (!QZ_LayerWindow::init()) return false;
    // A throwaway row gives the cell size; it must be known before the table asks for it. If no
    // row can be made, the size keeps its default.
    if (QZ_NodeMineReport* probe = QZ_NodeMineReport::create()) m_cellSize = probe->getDesignSize();
    QZ_LayoutFile::readInto(this, QZ_LayerMining::kLayout, this);
    if (m_pReportContainer) {
        // Stretching comes first so that the table is created with the final container size.
        PlatformHelper::convertScollerViewSuitable(m_pReportContainer);
        m_table = TableView::create(this, m_pReportContainer->getContentSize());
        m_table->setDirection(engine::ScrollViewDirection::Vertical);
        m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
        m_table->setDelegate(this);
        m_table->setTouchEnabled(true);
        m_pReportContainer->addChild(m_table);
    }
    // These nodes come with the shared layout. They are hidden whatever the data, and nothing in
    // this class shows them again.
    for (engine::Node* n : {m_pNodeTips, m_pNodeMineBtn, m_pNodeNewHistNum})
        if (n) n->setVisible(false);
    pressedWhenDisabled(m_pFightReportBtn);
    for (engine::MenuItemSprite* tab : {m_pFightReportBtn, m_pMineAreaBtn})
        if (tab) tab->setZoomOnTouchDown(false);
    // Reports count as seen once the list opens, even if the player never scrolls to them.
    mining()->setNewHistNum(0);
    // The first load waits until the table is fully set up; without a container there is no table
    // and the popup stays without a list.
    if (m_table) m_table->reloadData();
    return true;
}

bool QZ_LayerMineReport::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pReportContainer", engine::Node*, m_pReportContainer);
    QZ_BIND_MEMBER("m_pNodeTips", engine::Node*, m_pNodeTips);
    QZ_BIND_MEMBER("m_pNodeMineBtn", engine::Node*, m_pNodeMineBtn);
    QZ_BIND_MEMBER("m_pFightReportBtn", engine::MenuItemSprite*, m_pFightReportBtn);
    QZ_BIND_MEMBER("m_pMineAreaBtn", engine::MenuItemSprite*, m_pMineAreaBtn);
    QZ_BIND_MEMBER("m_pNodeNewHistNum", engine::Node*, m_pNodeNewHistNum);
    QZ_BIND_MEMBER("m_pLabelHistNumber", engine::LabelTTF*, m_pLabelHistNumber);
    return false;
}

engine::SEL_MenuHandler QZ_LayerMineReport::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                           const std::string& selectorName) {
    QZ_BIND_MENU("onMineAreaBtnClick", QZ_LayerMineReport::onMineAreaBtnClick);
    QZ_BIND_MENU("onCloseClick", QZ_LayerMineReport::onCloseClick);
    return nullptr;
}

// No control button of the layout is handled here; the two actions are menu items.
engine::SEL_ControlHandler QZ_LayerMineReport::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::Size QZ_LayerMineReport::cellSizeForTable(TableView*) { return m_cellSize; }

unsigned QZ_LayerMineReport::numberOfCellsInTableView(TableView*) {
    return static_cast<unsigned>(mining()->GetMineReports().size());
}

// A reused cell keeps its row under kCellTag and gets new data only; a row is created just for
// cells that lack one.
TableViewCell* QZ_LayerMineReport::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueCell();
    if (!cell) cell = TableViewCell::create();
    auto* row = dynamic_cast<QZ_NodeMineReport*>(cell->getChildByTag(kCellTag));
    if (!row && (row = QZ_NodeMineReport::create())) {
        // Places the row at the cell's centre, so a 640 by 100 cell puts it at (320, 50).
        row->setPosition(engine::Point(m_cellSize.width / 2, m_cellSize.height / 2));
        cell->addChild(row, 0, kCellTag);
    }
    // The lookup can give null for an index; a reused row then keeps the report it showed before.
    if (row)
        if (QZ_MineReportData* report = mining()->GetMineReportByIndex(static_cast<int>(idx))) row->refreshData(*report);
    return cell;
}

// Going back to the mine area means closing this list, so the tab does the same as the close
// button and creates no new layer.
void QZ_LayerMineReport::onMineAreaBtnClick(engine::Ref*) { popLayer(true); }

void QZ_LayerMineReport::onCloseClick(engine::Ref*) { popLayer(true); }
