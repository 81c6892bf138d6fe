/*
 * Shows the treasure bag under two tabs, one with the table of treasures and one with the piece
 * node. Row 0 of the table is a fixed recast unit, and the treasures follow it, shifted by one
 * index. onResetWnd() fetches the notices, reloads the rows and updates the counter; makeRow()
 * turns the notices into a marker on each row. Changing tabs merely switches visibility and
 * rebuilds nothing.
 */
#include "Game/Item/QZ_LayerListTreasure.h"

#include "Common/QZ_Format.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_LayerTreasureSell.h"
#include "Game/Item/QZ_NodeItemUnit.h"
#include "Game/Item/QZ_NodeRecastUnit.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/MenuItemSprite.h"

namespace {
constexpr int kForgeKind = 6;    // the notice kind of a treasure that can be forged
constexpr int kForgeMarker = 4;  // the row's treasure-forge marker
}  // namespace

QZ_LayerListTreasure* QZ_LayerListTreasure::create(int32_t mode) {
    QZ_LayerListTreasure* bag = new QZ_LayerListTreasure();
    return engine::autoreleasedIfInit(bag, bag->init(mode));
}

QZ_LayerListTreasure::QZ_LayerListTreasure() : QZ_LayerItemRowList("SubItemPositionSign") {}

QZ_LayerListTreasure::~QZ_LayerListTreasure() {
    engine::safeRelease(m_pItemCount);
    engine::safeRelease(m_pBtTreasure);
    engine::safeRelease(m_pBtPiece);
    engine::safeRelease(m_pNodePiece);
}

// readLayouts() binds the tabs and the counter, so the code that uses them comes after it. The
// closing onTreasureClicked() call sets the starting tab; without it the buttons, table and piece
// node would keep whatever state the layout gave them.
bool QZ_LayerListTreasure::init(int32_t mode) {
    if (!QZ_LayerWindow::init()) return false;
    setSubType(mode);
    readLayouts(kLayout);
    createTable(true);
    // The cast gives null both for an unbound tab and for another kind of menu item, and either is
    // skipped.
    for (engine::MenuItem* tab : {m_pBtTreasure, m_pBtPiece})
        if (auto* sprite = dynamic_cast<engine::MenuItemSprite*>(tab)) sprite->setZoomOnTouchDown(false);
    onResetWnd();
    onTreasureClicked(nullptr);
    return true;
}

void QZ_LayerListTreasure::onResetWnd() {
    // Fetched before the reload, because makeRow() reads m_notices while the cells are built; the
    // other way round the rows would carry the markers of the previous refresh.
    m_notices = NodeNotice::MainNodeNotice(kNoticeTypeTreasure);
    reloadTable();
    unsigned count = ItemManager::getInstance()->treasureArray->count();
    if (m_pItemCount) {
        m_pItemCount->setString(QZ_Format::fill("%d/%d", count, kBagLimit));
        // A bag exactly at kBagLimit is already red; one piece fewer is white.
        m_pItemCount->setColor(count < static_cast<unsigned>(kBagLimit) ? engine::Color3B::WHITE
                                                                        : engine::Color3B::RED);
    }
}

// The buttons act as tabs only because their selected state is set by hand here. Table and piece
// node always get opposite visibility, so a new way of changing tabs should go through this
// method.
void QZ_LayerListTreasure::selectTab(bool treasures) {
    if (m_pBtTreasure) treasures ? m_pBtTreasure->selected() : m_pBtTreasure->unselected();
    if (m_pBtPiece) treasures ? m_pBtPiece->unselected() : m_pBtPiece->selected();
    if (m_pNodePiece) m_pNodePiece->setVisible(!treasures);
    if (m_table) m_table->setVisible(treasures);
}

void QZ_LayerListTreasure::onTreasureClicked(engine::Ref*) {
    engine::log("onTreasureClicked");
    selectTab(true);
}

void QZ_LayerListTreasure::onPieceClicked(engine::Ref*) {
    engine::log("onPieceClicked");
    selectTab(false);
}

void QZ_LayerListTreasure::onPVPTreasureClicked(engine::Ref*) {
    engine::log("onPVPTreasureClicked");
    QZ_RoleData* role = QZ_RoleData::getInstance();
    // With a limit of 20, level 19 gets the message with 20 filled in and stays here, while level
    // 20 goes on.
    if (role->getLevel() < role->getRolePlunderLimit()) {
        QZ_Message::sharedQZ_Message()->showMessage(
            QZ_Format::fillKey("10000218", role->getRolePlunderLimit()).c_str());
        return;
    }
    if (QZ_SceneMain* main = QZ_SceneMain::getRunning()) main->enterLayer(3, 32, false);
}

void QZ_LayerListTreasure::onRecastClicked() {
    if (QZ_LayerTreasureSell* reset = QZ_LayerTreasureSell::create()) pushLayer(reset, true);
}

// The rows only while the table stands in the bag.
unsigned QZ_LayerListTreasure::numberOfCellsInTableView(TableView* table) {
    if (!table || !table->getParent()) return 0;
    // One more for the recast row: 3 treasures give 4 cells, and an empty bag still shows one.
    // tableCellAtIndex() must keep to the same shift.
    return ItemManager::getInstance()->treasureArray->count() + 1;
}

TableViewCell* QZ_LayerListTreasure::tableCellAtIndex(TableView*, unsigned idx) {
    // A new cell on each call, none dequeued, so a recast unit never turns up in a treasure's
    // place or the reverse.
    TableViewCell* cell = TableViewCell::create();
    ItemArray* treasures = ItemManager::getInstance()->treasureArray;
    if (idx == 0) placeAtMiddle(cell, QZ_NodeRecastUnit::create(this));
    else if (idx - 1 < treasures->count()) placeAtMiddle(cell, makeRow(treasures->itemAt(idx - 1), idx));
    return cell;
}

QZ_NodeItemUnit* QZ_LayerListTreasure::makeRow(ItemData* item, unsigned) {
    QZ_NodeItemUnit* row = QZ_NodeItemUnit::create(m_subType, item);
    if (row) row->setNodeNotice(forgeMarker(m_notices, item));
    return row;
}

// Gives 0 for a treasure whose getItemGerID() is 0, whatever the notices say. Otherwise the first
// notice with the item's uid decides alone: code 6 gives marker 4, but a notice of code 2 standing
// before one of code 6 gives 0.
int QZ_LayerListTreasure::forgeMarker(const std::vector<NoticeVecType>& notices, const ItemData* item) {
    if (item->getItemGerID() == 0) return 0;
    for (const NoticeVecType& notice : notices)
        if (notice.uid == item->getItemUID()) return notice.code == kForgeKind ? kForgeMarker : 0;
    return 0;
}

bool QZ_LayerListTreasure::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                     engine::Node* node) {
    // The layout's names differ from the fields they fill, such as "btPiece" for m_pBtPiece, so
    // renaming a field must leave the string alone.
    QZ_BIND_BASE(QZ_LayerItemRowList);
    QZ_BIND_MEMBER("ItemCount", engine::LabelTTF*, m_pItemCount);
    QZ_BIND_MEMBER("btTreasure", engine::MenuItem*, m_pBtTreasure);
    QZ_BIND_MEMBER("btPiece", engine::MenuItem*, m_pBtPiece);
    QZ_BIND_MEMBER("nodePiece", engine::Node*, m_pNodePiece);
    return false;
}

engine::SEL_MenuHandler QZ_LayerListTreasure::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    QZ_BIND_MENU("onTreasureClicked", QZ_LayerListTreasure::onTreasureClicked);
    QZ_BIND_MENU("onPieceClicked", QZ_LayerListTreasure::onPieceClicked);
    QZ_BIND_MENU("onPVPTreasureClicked", QZ_LayerListTreasure::onPVPTreasureClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerListTreasure::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}
