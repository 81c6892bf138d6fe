/*
 * Shows the current rob targets in a scrolling table and follows the server through three
 * registered replies. The constructor names the layout and registers, onInitDidFinish builds the
 * table inside the bound place, and each reset takes a new row count and reloads the table. The
 * target records stay in QZ_TreasureScrambleManager: a row gets only an index and reads the list
 * itself. The row also sends the fight request, so the panel learns of a fight from its reply.
 */
#include "Game/Arena/QZ_TreasureRobEnemyPanel.h"

#include <algorithm>

#include "Common/PlatformHelper.h"
#include "Common/QZ_Format.h"
#include "Common/QZ_GameInfo.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/TableViewCell.h"
#include "Game/Arena/ArenaText.h"
#include "Game/Arena/QZ_TreasureDelegate.h"
#include "Game/Arena/QZ_TreasureRobEnemySubItem.h"
#include "Game/Arena/QZ_TreasureScrambleManager.h"
#include "Game/Arena/TreasureIds.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

using namespace TreasureIds;
using ArenaText::setText;

namespace {
// Divides the height of the place: a place 400 high gives rows of 100, so six rows need 600 and
// the list has to scroll.
constexpr float kRowsInPlace = 4.0f;
constexpr uint16_t kSuccessTextRow = 11;
}  // namespace

// The delegate is kept as a plain pointer, so it must outlive the panel or be replaced through
// setDelegate.
QZ_TreasureRobEnemyPanel* QZ_TreasureRobEnemyPanel::create(QZ_TreasureDelegate* delegate) {
    auto* panel = new QZ_TreasureRobEnemyPanel();
    panel->m_delegate = delegate;
    return engine::autoreleasedIfInit(panel, panel->init());
}

QZ_TreasureRobEnemyPanel::QZ_TreasureRobEnemyPanel() {
    setWndccb(kTargetListLayout);
    QZ_Replies::registerAll(this, {kTargetsReply, kFightReply, kTargetsByComposeReply},
                            callfuncND_selector(QZ_TreasureRobEnemyPanel::onServerMsgRecv));
}

QZ_TreasureRobEnemyPanel::~QZ_TreasureRobEnemyPanel() {
    // Replies arrive through a selector on this object, so the registration made in the
    // constructor has to end before the object does.
    QZ_Replies::unregisterAll(this);
    m_delegate = nullptr;
    // The table is a child node and can still exist after this body has run; clearing its delegate
    // keeps it from calling into a panel that is being destroyed.
    if (m_table) m_table->setDelegate(nullptr);
    engine::safeRelease(m_pRobSuccessDes);
    engine::safeRelease(m_pTreasureRobTimes);
    engine::safeRelease(m_pPlace);
    engine::safeRelease(m_pNoBody);
}

bool QZ_TreasureRobEnemyPanel::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                         engine::Node* node) {
    QZ_BIND_MEMBER("robSuccessDes", engine::LabelTTF*, m_pRobSuccessDes);
    QZ_BIND_MEMBER("treasureRobTimes", engine::LabelTTF*, m_pTreasureRobTimes);
    QZ_BIND_MEMBER("SubItemPositionSign", engine::Node*, m_pPlace);
    QZ_BIND_MEMBER("NoBody", engine::Node*, m_pNoBody);
    return false;
}

engine::SEL_MenuHandler QZ_TreasureRobEnemyPanel::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                               const std::string& selectorName) {
    QZ_BIND_MENU("onclickrefresh", QZ_TreasureRobEnemyPanel::onclickrefresh);
    QZ_BIND_MENU("onclickback", QZ_TreasureRobEnemyPanel::onclickback);
    return nullptr;
}

engine::SEL_ControlHandler QZ_TreasureRobEnemyPanel::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_TreasureRobEnemyPanel::onInitDidFinish() {
    QZ_LayerWindowEx::onInitDidFinish();
    // Without the place no table is made and m_table stays null, which is why the reset and the
    // destructor test it.
    if (!m_pPlace) return;
    const engine::Size& place = m_pPlace->getContentSize();
    // The row size comes from the place as the layout sized it, before the conversion call below;
    // the table's view size is read after that call. Swapping the steps could change the row
    // height.
    m_cellSize = engine::Size(place.width, place.height / kRowsInPlace);
    PlatformHelper::convertScollerViewSuitable(m_pPlace);
    m_table = TableView::create(this, m_pPlace->getContentSize());
    m_table->setDirection(engine::ScrollViewDirection::Vertical);
    m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
    m_table->setDelegate(this);
    // The place keeps the table alive from here on; m_table itself holds no reference.
    m_pPlace->addChild(m_table);
}

void QZ_TreasureRobEnemyPanel::onResetWnd() {
    QZ_LayerWindowEx::onResetWnd();
    QZ_RoleData* role = QZ_RoleData::getInstance();
    setText(m_pTreasureRobTimes, engine::formatString("%d/%d", static_cast<int>(role->getPlunderTimes()),
                                                      static_cast<int>(role->getPlunderTimesMax())));
    QZ_TreasureScrambleManager* treasure = QZ_TreasureScrambleManager::getInstance();
    // When the current material has no template, the success text keeps what it showed before.
    if (ItemTemplete* piece = ItemManager::getInstance()->findItemTemplete(treasure->getCurrentRobMaterial()))
        setText(m_pRobSuccessDes,
                QZ_Format::fill(QZ_GameInfo::GetDescription("gameinfo.xml", kSuccessTextRow), piece->getItemName()));
    // The count must be set before reloadData, because the table asks numberOfCellsInTableView for
    // it. Nine targets give 6 rows, two give 2, none gives 0 and shows the NoBody node. min needs
    // its type spelled out since size() and kShownRows differ in type.
    m_rows = static_cast<unsigned>(std::min<size_t>(treasure->getFightRoleList121().size(), kShownRows));
    if (m_pNoBody) m_pNoBody->setVisible(m_rows == 0);
    if (m_table) m_table->reloadData();
}

void QZ_TreasureRobEnemyPanel::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    // A message that cannot be opened changes nothing on the panel.
    if (!QZ_Replies::open(data, number)) return;
    if (number == kFightReply) popLayer(true);
    else dirty();
}

void QZ_TreasureRobEnemyPanel::onclickrefresh(engine::Ref*) {
    if (m_delegate) m_delegate->cs_plunder_get_target_by_compose(0, true);
}

void QZ_TreasureRobEnemyPanel::onclickback(engine::Ref*) { popLayer(true); }

engine::Size QZ_TreasureRobEnemyPanel::cellSizeForTable(TableView*) { return m_cellSize; }

unsigned QZ_TreasureRobEnemyPanel::numberOfCellsInTableView(TableView*) { return m_rows; }

// Puts a newly created row into the cell on each call instead of refilling an old one. The row is
// centred in the cell, and idx also serves as its tag.
TableViewCell* QZ_TreasureRobEnemyPanel::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueEmptiedCell();
    if (QZ_TreasureRobEnemySubItem* row = QZ_TreasureRobEnemySubItem::create()) {
        row->setPosition(engine::Point(m_cellSize.width / 2, m_cellSize.height / 2));
        cell->addChild(row, 0, static_cast<int>(idx));
        // setIndex fills the row at once from the manager's list, so nothing else has to be passed
        // in.
        row->setIndex(idx);
    }
    return cell;
}
