/*
 * Lists the damage rows the store holds in a scrolling table. init() fixes the row count and
 * measures a row, then builds the table, which asks back for each cell through tableCellAtIndex().
 * The rows are read from the store at that moment and not copied.
 */
#include "Game/Guild/QZ_LayerPillageBossDamage.h"

#include "Common/TableView.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/QZ_GuildPillageData.h"
#include "Game/Guild/QZ_NodePillageBossDamage.h"
#include "Game/UI/QZ_LayoutFile.h"

QZ_LayerPillageBossDamage* QZ_LayerPillageBossDamage::create() {
    auto* screen = new QZ_LayerPillageBossDamage();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerPillageBossDamage::~QZ_LayerPillageBossDamage() { engine::safeRelease(m_pScroll); }

bool QZ_LayerPillageBossDamage::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    // Taken before the table is added, because numberOfCellsInTableView() answers with it. It
    // isn't updated later.
    m_rows = static_cast<unsigned>(QZ_GuildPillageData::getInstance()->getBossDamages().size());
    // This row is created only to be measured and is never shown.
    if (QZ_NodePillageBossDamage* probe = QZ_NodePillageBossDamage::create()) m_rowSize = probe->getNodeSize();
    if (m_pScroll) m_table = GuildScreenKit::addTable(m_pScroll, this, this);
    return true;
}

bool QZ_LayerPillageBossDamage::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                          engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pScroll", engine::Node*, m_pScroll);
    return false;
}

engine::SEL_MenuHandler QZ_LayerPillageBossDamage::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerPillageBossDamage::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                   const std::string& selectorName) {
    QZ_BIND_CONTROL("onCloseClick", QZ_LayerPillageBossDamage::onCloseClick);
    return nullptr;
}

void QZ_LayerPillageBossDamage::onCloseClick(engine::Ref*, unsigned int) { popLayer(false); }

TableViewCell* QZ_LayerPillageBossDamage::tableCellAtIndex(TableView* table, unsigned idx) {
    const auto& rows = QZ_GuildPillageData::getInstance()->getBossDamages();
    QZ_NodePillageBossDamage* row = nullptr;
    // The store's list may have become shorter since init(), so the index is checked again; past
    // the end the cell is made with a null row.
    if (idx < rows.size() && (row = QZ_NodePillageBossDamage::create())) row->setInfo(rows[idx].get());
    return GuildScreenKit::cellWithRow(table, row, m_rowSize);
}
