/*
 * Runs the shared life of a reward popup: showList reads the row size, listens for the claim
 * reply, redraws and builds the table, and the destructor undoes the registration and the retains.
 */
#include "Game/Activity/DailyRewardList.h"

#include "Common/QZ_ReplyManager.h"
#include "Common/TableView.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "Game/UI/QZ_LayoutFile.h"

namespace {
constexpr uint16_t kDrawReply = 11006;
}  // namespace

DailyRewardList::~DailyRewardList() {
    QZ_Replies::unregisterAll(this);
    engine::safeRelease(m_container);
    engine::safeRelease(cellSize);
}

void DailyRewardList::showList(const char* rowLayout, engine::SEL_CallFuncND onReply) {
    QZ_LayoutFile::readMembersOnly(rowLayout, this);
    // The size is copied before the table exists, since cellSizeForTable answers from m_cellSize.
    if (cellSize) m_cellSize = cellSize->getContentSize();
    QZ_Replies::registerAll(this, {kDrawReply}, onReply);
    onResetWnd();
    // The container must be bound by now, from the screen's own layout.
    m_table = GuildScreenKit::addTable(m_container, this, this);
    if (m_table) m_table->reloadData();
}

bool DailyRewardList::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("cellSize", engine::Node*, cellSize);
    return false;
}

engine::Size DailyRewardList::cellSizeForTable(TableView*) { return m_cellSize; }

void DailyRewardList::tableCellTouched(TableView*, TableViewCell*) {}
