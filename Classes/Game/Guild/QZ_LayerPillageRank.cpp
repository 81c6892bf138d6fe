/*
 * Lists the stations held by the shared pillage store and keeps no copy of them. init binds the
 * layout, measures a row and adds the table; after that the table asks this screen for counts,
 * sizes and cells. Counts and rows are taken from the store at the time of the call, so onResetWnd
 * has only to reload the table.
 */
#include "Game/Guild/QZ_LayerPillageRank.h"

#include "Common/PlatformHelper.h"
#include "Common/TableView.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/QZ_GuildPillageData.h"
#include "Game/Guild/QZ_NodePillageRank.h"
#include "Game/UI/QZ_LayoutFile.h"

namespace {
size_t stationCount() { return QZ_GuildPillageData::getInstance()->getStations().size(); }
}  // namespace

QZ_LayerPillageRank* QZ_LayerPillageRank::create() {
    auto* screen = new QZ_LayerPillageRank();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerPillageRank::~QZ_LayerPillageRank() { engine::safeRelease(scrollsize); }

bool QZ_LayerPillageRank::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    // The size is taken before the table is added, because the table uses this screen as its data
    // source and gets m_rowSize from it.
    if (stationCount() > 0)
        if (QZ_NodePillageRank* probe = QZ_NodePillageRank::create(0)) m_rowSize = probe->getRowSize();
    if (scrollsize) {
        PlatformHelper::convertScollerViewAndBgSuitable(scrollsize, nullptr);
        m_table = GuildScreenKit::addTable(scrollsize, this, this);
    }
    return true;
}

bool QZ_LayerPillageRank::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                    engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("scrollsize", engine::Node*, scrollsize);
    return false;
}

engine::SEL_MenuHandler QZ_LayerPillageRank::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) {
    QZ_BIND_MENU("downinfoClose", QZ_LayerPillageRank::downinfoClose);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerPillageRank::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerPillageRank::onResetWnd() {
    if (m_table) m_table->reloadData();
}

void QZ_LayerPillageRank::downinfoClose(engine::Ref*) { popLayer(false); }

engine::Size QZ_LayerPillageRank::cellSizeForTable(TableView*) { return m_rowSize; }

unsigned QZ_LayerPillageRank::numberOfCellsInTableView(TableView*) { return static_cast<unsigned>(stationCount()); }

TableViewCell* QZ_LayerPillageRank::tableCellAtIndex(TableView* table, unsigned idx) {
    // The list is checked again for each cell: with 3 stations, idx 2 builds a row, while idx 3
    // passes a null row to cellWithRow.
    engine::Node* row = idx < stationCount() ? QZ_NodePillageRank::create(static_cast<int>(idx)) : nullptr;
    return GuildScreenKit::cellWithRow(table, row, m_rowSize);
}
