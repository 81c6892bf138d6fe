/*
 * Runs the screen of one palace treasure chapter: a list of its dungeons, its name and buff, and
 * the popups that report outcomes. init loads the chapter data into QZ_ManagerPalaceTreasure,
 * measures a row, builds the list and fills the screen through onResetWnd. The list then calls
 * back for its count, cell size and cells. Server messages reach onServerMsgRecv, which uses the
 * manager's stored fight result or the message's own result byte to choose a popup to push. The
 * popups take no arguments here and read what they show from the same manager.
 */
#include "Game/BloodWar/QZ_LayerPalaceTreasureBattle.h"

#include "Common/QZ_ReplyManager.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/BloodWar/BloodWarView.h"
#include "Game/BloodWar/PalaceTreasureIds.h"
#include "Game/BloodWar/QZ_LayerPalaceTreasureBattleSuccess.h"
#include "Game/BloodWar/QZ_LayerPalaceTreasureChapterFailed.h"
#include "Game/BloodWar/QZ_LayerPalaceTreasureChapterSuccess.h"
#include "Game/BloodWar/QZ_ManagerPalaceTreasure.h"
#include "Game/BloodWar/QZ_NodePalaceTreasureBattle.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

using namespace PalaceTreasureIds;

namespace {
QZ_ManagerPalaceTreasure* pt() { return QZ_ManagerPalaceTreasure::getInstance(); }
}  // namespace

QZ_LayerPalaceTreasureBattle* QZ_LayerPalaceTreasureBattle::create(uint16_t chapterID) {
    // The chapter id goes in through the constructor because init() takes no arguments and already
    // needs it to load the chapter.
    auto* screen = new QZ_LayerPalaceTreasureBattle(chapterID);
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerPalaceTreasureBattle::~QZ_LayerPalaceTreasureBattle() {
    // Unregistering comes first, so that no reply can be delivered to a screen that is being
    // destroyed.
    QZ_Replies::unregisterAll(this);
    // Dropped before m_scrollNode is released: the list is its child, and releasing the parent
    // first could destroy the list while m_table still points to it.
    BloodWarView::dropList(m_table);
    engine::safeRelease(m_scrollNode);
    engine::safeRelease(m_buffDescLab);
    engine::safeRelease(m_nameLab);
}

bool QZ_LayerPalaceTreasureBattle::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_Replies::registerAll(this, {kChapterRewardPush, kLevelRewardPush, kBattleReply},
                            callfuncND_selector(QZ_LayerPalaceTreasureBattle::onServerMsgRecv));
    QZ_LayoutFile::readInto(this, kBattleLayout, this);
    // The chapter's data must be loaded before the count is taken on the line after next, and the
    // count before the list is made, since numberOfCellsInTableView returns m_count.
    pt()->initPTChapterXml(m_chapterID);
    pt()->initPTChapterBuffXml();
    m_count = pt()->m_chapterDungeonArr->count();
    // This row exists only to be measured and is not added to the screen. Without it m_cellSize
    // keeps its default, which cellSizeForTable then reports to the list.
    if (QZ_NodePalaceTreasureBattle* probe = QZ_NodePalaceTreasureBattle::create(0, 0)) m_cellSize = probe->getCellSize();
    // Empties the holder before the list goes in; done afterwards, it would take the new list out
    // as well.
    if (m_scrollNode) m_scrollNode->removeAllChildrenWithCleanup(true);
    m_table = BloodWarView::makeList(m_scrollNode, this, this);
    setTouchEnabled(true);
    onResetWnd();
    return true;
}

bool QZ_LayerPalaceTreasureBattle::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                             engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_scrollNode", engine::Node*, m_scrollNode);
    QZ_BIND_MEMBER("m_buffDescLab", engine::LabelTTF*, m_buffDescLab);
    QZ_BIND_MEMBER("m_nameLab", engine::LabelTTF*, m_nameLab);
    return false;
}

engine::SEL_MenuHandler QZ_LayerPalaceTreasureBattle::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                     const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerPalaceTreasureBattle::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerPalaceTreasureBattle::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerPalaceTreasureBattle::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    if (m_table) m_table->reloadData();
    // The buff text follows the manager's current buff id, not m_chapterID, so it is set even when
    // the chapter has no template and the toast below appears.
    BloodWarView::setText(m_buffDescLab, pt()->getChapterBuffByID(pt()->getCurChapterBuffID()));
    if (ChapterTemplate* chapter = pt()->getChapterTempDataByID(m_chapterID)) BloodWarView::setText(m_nameLab, chapter->getName());
    else BloodWarView::toastKey("90000260");
}

TableViewCell* QZ_LayerPalaceTreasureBattle::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueEmptiedCell();
    // The row is identified by chapter and zero-based list position, so the first cell asks for
    // dungeon index 0.
    if (QZ_NodePalaceTreasureBattle* row = QZ_NodePalaceTreasureBattle::create(m_chapterID, static_cast<uint16_t>(idx))) {
        // Places the row at the middle of the cell: a 600 by 120 cell gives (300, 60).
        row->setPosition(engine::Point(m_cellSize.width / 2, m_cellSize.height / 2));
        cell->addChild(row);
    }
    return cell;
}

// 20309: u8 result (the fight result stored by the manager). 20310: the cleared chapter's buff and
// the chapters left (no result byte). 20316: u8 result.
void QZ_LayerPalaceTreasureBattle::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    // Fills number with the message number that the branches below compare; a message that can't
    // be opened is ignored.
    if (!QZ_Replies::open(data, number)) return;
    if (number == kBattleReply) {
        // The outcome is taken from the manager, not from the message, so the manager must have
        // handled this reply before this screen does. Any result other than a loss leaves the
        // stored value as it is.
        if (pt()->getFightResult() != kFightLost) return;
        // Clearing the stored result keeps the same loss from being acted on a second time.
        pt()->setFightResult(0);
        pushLayer(QZ_LayerPalaceTreasureChapterFailed::create(), false);
    } else if (number == kChapterRewardPush) {
        pushLayer(QZ_LayerPalaceTreasureChapterSuccess::create(), false);
    } else {
        // Only kLevelRewardPush gets here, as it is the last of the three numbers registered in
        // init. The result byte is compared only after it has been read successfully.
        uint8_t result = 0;
        if (QZ_Replies::result(data, result) && result == 1) pushLayer(QZ_LayerPalaceTreasureBattleSuccess::create(), false);
    }
}

void QZ_LayerPalaceTreasureBattle::onCloseClick(engine::Ref*) { popLayer(false); }
