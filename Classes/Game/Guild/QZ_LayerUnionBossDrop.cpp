/*
 * Lists the drops of one boss as a table with a row per level, scrolled at opening towards the
 * boss's present level. init copies the levels and measures a row before it builds the table,
 * because the table's callbacks answer from m_levels and m_cellSize. Rows are created on demand
 * and refilled when their cell is reused.
 */
#include "Game/Guild/QZ_LayerUnionBossDrop.h"

#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Guild/GuildPrompts.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/QZ_NodeUnionBossDrop.h"
#include "Game/Guild/QZ_UnionBossData.h"
#include "Game/Guild/UnionBossKit.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

QZ_LayerUnionBossDrop* QZ_LayerUnionBossDrop::create(int bossId) {
    auto* popup = new QZ_LayerUnionBossDrop();
    return engine::autoreleasedIfInit(popup, popup->init(bossId));
}

QZ_LayerUnionBossDrop::~QZ_LayerUnionBossDrop() {
    engine::safeRelease(m_pButton);
    engine::safeRelease(m_pNodeScroller);
    engine::safeRelease(m_pLabelTitle);
}

bool QZ_LayerUnionBossDrop::init(int bossId) {
    if (!QZ_LayerWindow::init()) return false;
    m_bossId = bossId;
    QZ_UnionBossData* data = QZ_UnionBossData::getInstance();
    // Taken once at opening; the row count and the row contents both come from this copy, so they
    // cannot disagree.
    m_levels = data->GetLvVec(bossId);
    engine::Node* root = QZ_LayoutFile::readInto(this, kLayout, this);
    GuildScreenKit::addPopupBackdrop(this, root);
    // This row is made only to measure its size and is never added to the screen. If it cannot be
    // created, m_cellSize keeps its default.
    if (QZ_NodeUnionBossDrop* probe = QZ_NodeUnionBossDrop::create()) m_cellSize = probe->getNodeSize();
    m_table = GuildScreenKit::addTable(m_pNodeScroller, this, this);
    if (m_table) {
        m_table->reloadData();
        if (const QZ_UnionBossInfoUnit* boss = data->GetUnionBossInfo(bossId)) {
            // Level 5 skips 4 rows; with rows 120 high the offset grows by 480, which moves the
            // content up. Levels 0 and 1 skip none. This counts on the level list starting at 1
            // without gaps. Clamping stops the last levels from scrolling past the end.
            int rows = boss->level > 1 ? boss->level - 1 : 0;
            engine::Point offset = m_table->getContentOffset();
            offset.y += rows * m_cellSize.height;
            m_table->setContentOffset(m_table->clampedOffset(offset));
        }
    }
    GuildScreenKit::setText(m_pLabelTitle, UnionBossKit::bossName(bossId, "BOSS") + GuildPrompts::text("80000060"));
    return true;
}

bool QZ_LayerUnionBossDrop::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                      engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pButton", engine::Node*, m_pButton);
    QZ_BIND_MEMBER("m_pNodeScroller", engine::Node*, m_pNodeScroller);
    QZ_BIND_MEMBER("m_pLabelTitle", engine::LabelTTF*, m_pLabelTitle);
    return false;
}

engine::SEL_MenuHandler QZ_LayerUnionBossDrop::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerUnionBossDrop::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                const std::string& selectorName) {
    QZ_BIND_CONTROL("onCloseClick", QZ_LayerUnionBossDrop::onCloseClick);
    return nullptr;
}

engine::Size QZ_LayerUnionBossDrop::cellSizeForTable(TableView*) { return m_cellSize; }

unsigned QZ_LayerUnionBossDrop::numberOfCellsInTableView(TableView*) { return static_cast<unsigned>(m_levels.size()); }

TableViewCell* QZ_LayerUnionBossDrop::tableCellAtIndex(TableView* table, unsigned idx) {
    if (idx >= m_levels.size()) return nullptr;
    TableViewCell* cell = table->dequeueCell();
    // A reused cell may lack a row if creating one failed earlier; the row is then null and is
    // built below, as for a new cell.
    QZ_NodeUnionBossDrop* row = cell ? dynamic_cast<QZ_NodeUnionBossDrop*>(cell->getChildByTag(kRowTag)) : nullptr;
    if (!cell) cell = TableViewCell::create();
    if (!row) {
        cell->removeAllChildrenWithCleanup(true);
        row = QZ_NodeUnionBossDrop::create();
        // The cell is still returned, only empty, so the table gets a valid cell for an index in
        // range.
        if (!row) return cell;
        row->setTag(kRowTag);
        row->setPosition(engine::Point(m_cellSize.width / 2, m_cellSize.height / 2));
        cell->addChild(row);
    }
    // Set for new and reused rows alike, since a reused one still holds the level it showed
    // before. UpdateInfo comes last, after both values are in place.
    row->setID(m_bossId);
    row->setLV(m_levels[idx]);
    row->UpdateInfo();
    return cell;
}

void QZ_LayerUnionBossDrop::onCloseClick(engine::Ref*, unsigned int) { popLayer(false); }
