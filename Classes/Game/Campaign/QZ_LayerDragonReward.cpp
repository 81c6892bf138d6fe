/*
 * Shows up to two reward rows in a table, starting at the area given to create. init fixes the row
 * count and the cell size before the table is made, since the table asks this object for both
 * through the data source methods. Each cell is then built on demand from m_areaIndex and the
 * cell's index.
 */
#include "Game/Campaign/QZ_LayerDragonReward.h"

#include "Common/QZ_ReplyManager.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Activity/QZ_DragonTreasureData.h"
#include "Game/Campaign/DragonTreasureIds.h"
#include "Game/Campaign/QZ_NodeDragonReward.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/UI/QZ_LayoutFile.h"

using namespace DragonTreasureIds;

QZ_LayerDragonReward* QZ_LayerDragonReward::create(int areaIndex) {
    auto* list = new QZ_LayerDragonReward();
    return engine::autoreleasedIfInit(list, list->init(areaIndex));
}

QZ_LayerDragonReward::~QZ_LayerDragonReward() {
    // Matches the registration in init, so that no reply is delivered to a destroyed screen.
    QZ_Replies::unregisterAll(this);
    engine::safeRelease(TeamList);
}

bool QZ_LayerDragonReward::init(int areaIndex) {
    if (!QZ_LayerWindow::init()) return false;
    m_areaIndex = areaIndex;
    QZ_Replies::registerAll(this, {kAreaRewardsReply}, callfuncND_selector(QZ_LayerDragonReward::onServerMsgRecv));
    QZ_LayoutFile::readInto(this, kRewardListLayout, this);
    // The probe is only measured and never added to the screen.
    if (QZ_NodeDragonReward* probe = QZ_NodeDragonReward::create(kProbeArea)) m_cellSize = probe->getCellSize();
    int areas = static_cast<int>(QZ_DragonTreasureData::getInstance()->getAreaRewards()->count());
    // With 10 areas, index 8 gives two rows, index 9 one and index 10 none. The count is held as
    // an int, so with no areas the last index is -1 instead of a huge unsigned value, and index 0
    // gives no rows.
    m_rows = areaIndex < areas - 1 ? 2 : areaIndex == areas - 1 ? 1 : 0;
    m_table = GuildScreenKit::addTable(TeamList, this, this);
    if (m_table) m_table->reloadData();
    return true;
}

bool QZ_LayerDragonReward::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                     engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("TeamList", engine::Node*, TeamList);
    return false;
}

engine::SEL_MenuHandler QZ_LayerDragonReward::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                           const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerDragonReward::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerDragonReward::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::Size QZ_LayerDragonReward::cellSizeForTable(TableView*) { return m_cellSize; }

unsigned QZ_LayerDragonReward::numberOfCellsInTableView(TableView*) { return m_rows; }

TableViewCell* QZ_LayerDragonReward::tableCellAtIndex(TableView* table, unsigned idx) {
    // Areas are numbered from 1 while both indexes start at 0: with m_areaIndex 3 the rows show
    // areas 4 and 5.
    QZ_NodeDragonReward* row = QZ_NodeDragonReward::create(static_cast<uint32_t>(m_areaIndex + 1 + idx));
    return GuildScreenKit::cellWithRow(table, row, m_cellSize, -1);
}

// Only the message number is read.
void QZ_LayerDragonReward::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    QZ_Replies::open(data, number);
}

void QZ_LayerDragonReward::onCloseClick(engine::Ref*) { popLayer(false); }
