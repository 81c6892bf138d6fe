/*
 * Shows one logged robbery as a row and requests its replay when pressed. init reads the layout
 * first, which binds the labels, and then fills them from the log at the row's position. Only that
 * position is kept, so a press looks the log up again in the store's current list.
 */
#include "Game/Guild/QZ_NodePillageReplay.h"

#include "Game/Guild/GuildPrompts.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/QZ_GuildPillageData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

using GuildScreenKit::setText;

namespace {
// Gives null outside the list. Both callers rely on this: init leaves the labels unfilled and a
// press does nothing.
const pillageReplayLog* logAt(int index) {
    const auto& logs = QZ_GuildPillageData::getInstance()->getReplayLogs();
    return index >= 0 && static_cast<size_t>(index) < logs.size() ? logs[static_cast<size_t>(index)].get() : nullptr;
}
}  // namespace

QZ_NodePillageReplay* QZ_NodePillageReplay::create(int index) {
    // Refuses a negative position before anything is allocated.
    if (index < 0) return nullptr;
    auto* row = new QZ_NodePillageReplay();
    return engine::autoreleasedIfInit(row, row->init(index));
}

QZ_NodePillageReplay::~QZ_NodePillageReplay() {
    // The null test is needed because a name missing from the layout leaves its member null.
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_pWinName, m_pAtcName, m_pDefName, m_pAtcGuildName,
                                                                m_pDefGuildName, nodeSize})
        if (n) n->release();
}

bool QZ_NodePillageReplay::init(int index) {
    if (!QZ_LayerWindow::init()) return false;
    m_index = index;
    QZ_LayoutFile::readInto(this, kLayout, this);
    if (const pillageReplayLog* log = logAt(index)) {
        setText(m_pAtcName, log->attackerName);
        setText(m_pAtcGuildName, log->attackerGuildName);
        setText(m_pDefName, log->defenderName);
        setText(m_pDefGuildName, log->defenderGuildName);
        // The log holds a flag and not a winner's name, so the name is chosen from the two sides:
        // when attackerWon is false, the defender's is shown.
        setText(m_pWinName, log->attackerWon ? log->attackerName : log->defenderName);
    }
    return true;
}

// Reports a default-built size when the layout gave no sizing node.
engine::Size QZ_NodePillageReplay::getRowSize() const { return nodeSize ? nodeSize->getContentSize() : engine::Size(); }

bool QZ_NodePillageReplay::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                     engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pWinName", engine::LabelTTF*, m_pWinName);
    QZ_BIND_MEMBER("m_pAtcName", engine::LabelTTF*, m_pAtcName);
    QZ_BIND_MEMBER("m_pDefName", engine::LabelTTF*, m_pDefName);
    QZ_BIND_MEMBER("m_pAtcGuildName", engine::LabelTTF*, m_pAtcGuildName);
    QZ_BIND_MEMBER("m_pDefGuildName", engine::LabelTTF*, m_pDefGuildName);
    QZ_BIND_MEMBER("nodeSize", engine::Node*, nodeSize);
    return false;
}

engine::SEL_MenuHandler QZ_NodePillageReplay::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    QZ_BIND_MENU("onReplayClick", QZ_NodePillageReplay::onReplayClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodePillageReplay::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_NodePillageReplay::onReplayClick(engine::Ref*) {
    const pillageReplayLog* log = logAt(m_index);
    // The list may have become shorter since the row was filled. Leaving before the wait starts
    // means no wait is begun without a request to follow it.
    if (!log) return;
    GuildPrompts::wait(30);
    // The request carries the log's own id, not the row's position.
    QZ_GuildPillageData::getInstance()->cs_familyGarrison_get_replay(log->replayId);
}
