/*
 * Shows the stored score list in a table, with the player's own rank and reward beside it. It asks
 * the server for nothing: the start screen opens it when the list reply has arrived, and it reads
 * the data manager. init fixes the row count and row size before the table loads, while each row's
 * content is looked up at the moment its cell is wanted. It leaves by the close button or by the
 * battle end push.
 */
#include "Game/RedCliff/QZ_LayerRankList.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/TableView.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/RedCliff/BeginRankInfo.h"
#include "Game/RedCliff/QZ_DataRedCliff.h"
#include "Game/RedCliff/QZ_NodeRank.h"
#include "Game/RedCliff/RedCliffIds.h"
#include "Game/RedCliff/RedCliffKit.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

using GuildScreenKit::setText;
using GuildScreenKit::show;

namespace {
constexpr unsigned kOwnRewards = 3;

// Null once the data manager is gone; both callers test for it.
engine::Array* ranks() {
    return QZ_DataRedCliff::isReady() ? QZ_DataRedCliff::getInstance()->getBeginRankList() : nullptr;
}
}  // namespace

QZ_LayerRankList* QZ_LayerRankList::create() {
    auto* screen = new QZ_LayerRankList();
    return engine::autoreleasedIfInit(screen, screen->init());
}

// The reply registration goes first, so no message can reach a half-released screen. m_table is a
// borrowed pointer and is not released here.
QZ_LayerRankList::~QZ_LayerRankList() {
    QZ_Replies::unregisterAll(this);
    engine::safeRelease(m_pScoller);
    for (engine::LabelTTF** l : {&m_pLabelReward, &m_pLabelTime, &m_pLabelMyRank}) engine::safeRelease(*l);
}

bool QZ_LayerRankList::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_Replies::registerAll(this, {RedCliff::kBattleEndPush}, callfuncND_selector(QZ_LayerRankList::onServerMsgRecv));
    QZ_LayoutFile::readInto(this, kLayout, this);
    engine::Array* list = ranks();
    m_rows = list ? list->count() : 0;
    // One row is made only to be measured; cellSizeForTable then gives this size for every row.
    if (QZ_NodeRank* probe = QZ_NodeRank::create()) m_rowSize = probe->getNodeSize();
    m_table = GuildScreenKit::addTable(m_pScoller, this, this);
    // Loading asks this object for the number of rows, their size and their cells, so m_rows and
    // m_rowSize have to be set by now.
    if (m_table) m_table->reloadData();
    onResetWnd();
    return true;
}

bool QZ_LayerRankList::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pScoller", engine::Node*, m_pScoller);
    QZ_BIND_MEMBER("m_pLabelReward", engine::LabelTTF*, m_pLabelReward);
    QZ_BIND_MEMBER("m_pLabelTime", engine::LabelTTF*, m_pLabelTime);
    QZ_BIND_MEMBER("m_pLabelMyRank", engine::LabelTTF*, m_pLabelMyRank);
    return false;
}

engine::SEL_MenuHandler QZ_LayerRankList::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                         const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerRankList::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerRankList::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// Own reward only for exactly three values; own rank "%d", or "60000217" at 0.
void QZ_LayerRankList::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    if (!QZ_DataRedCliff::isReady()) return;
    QZ_DataRedCliff* cliff = QZ_DataRedCliff::getInstance();
    engine::Array* own = cliff->getBeginRewardList();
    if (own->count() == kOwnRewards) setText(m_pLabelReward, RedCliffKit::rewardText(own));
    show(m_pLabelReward, own->count() == kOwnRewards);
    setText(m_pLabelMyRank, cliff->getRank() == 0 ? QZ_TextMgr::getText("60000217") : QZ_Format::fill("%d", cliff->getRank()));
}

TableViewCell* QZ_LayerRankList::tableCellAtIndex(TableView* table, unsigned idx) {
    engine::Array* list = ranks();
    QZ_NodeRank* row = nullptr;
    // The list may have become shorter than m_rows since the screen opened: with 20 rows at
    // opening and 15 now, rows 15 to 19 leave row null and become empty cells. The assignment
    // stands last in the condition, so a row node is made only for an index that exists.
    if (list && idx < list->count() && (row = QZ_NodeRank::create()))
        row->setInfo(static_cast<BeginRankInfo*>(list->objectAtIndex(idx)));
    return GuildScreenKit::cellWithRow(table, row, m_rowSize);
}

void QZ_LayerRankList::onCloseClick(engine::Ref*) { popLayer(false); }

// 16441 battle end push: the list closes.
void QZ_LayerRankList::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    if (!QZ_Replies::open(data, number)) return;
    if (number == RedCliff::kBattleEndPush) popLayer(false);
}
