/*
 * Shows the arena manager's data for one rank number. init stores the number, reads the layout to
 * bind the labels and then calls onResetWnd, which needs both. The row keeps the number and not
 * the data, so a further call of onResetWnd looks the entry up again.
 */
#include "Game/Arena/QZ_NodeArenaRank.h"

#include "Game/Arena/ArenaIds.h"
#include "Game/Arena/ArenaText.h"
#include "Game/Arena/QZ_ArenaManager.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

QZ_NodeArenaRank* QZ_NodeArenaRank::create(int rank) {
    auto* row = new QZ_NodeArenaRank();
    return engine::autoreleasedIfInit(row, row->init(rank));
}

QZ_NodeArenaRank::~QZ_NodeArenaRank() {
    // The list holds addresses, so that each release works on the member itself and not on a copy
    // of the pointer.
    engine::LabelTTF** labels[] = {&m_pRank, &m_pName, &m_pLevel, &m_pWinCount, &m_pReward};
    for (engine::LabelTTF** l : labels) engine::safeRelease(*l);
    engine::safeRelease(m_pAreanRankSize);
    engine::safeRelease(m_pNodeRank);
    engine::safeRelease(m_pNodeNoRank);
}

bool QZ_NodeArenaRank::init(int rank) {
    if (!QZ_LayerWindow::init()) return false;
    m_rank = rank;
    QZ_LayoutFile::readInto(this, ArenaIds::kArenaRankRowLayout, this);
    // The result of the lookup does not reach init: a rank without data still gives a row.
    onResetWnd();
    return true;
}

bool QZ_NodeArenaRank::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                 engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pAreanRankSize", engine::Node*, m_pAreanRankSize);
    QZ_BIND_MEMBER("m_pRank", engine::LabelTTF*, m_pRank);
    QZ_BIND_MEMBER("m_pName", engine::LabelTTF*, m_pName);
    QZ_BIND_MEMBER("m_pLevel", engine::LabelTTF*, m_pLevel);
    QZ_BIND_MEMBER("m_pWinCount", engine::LabelTTF*, m_pWinCount);
    QZ_BIND_MEMBER("m_pReward", engine::LabelTTF*, m_pReward);
    QZ_BIND_MEMBER("m_pNodeRank", engine::Node*, m_pNodeRank);
    QZ_BIND_MEMBER("m_pNodeNoRank", engine::Node*, m_pNodeNoRank);
    return false;
}

engine::SEL_MenuHandler QZ_NodeArenaRank::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeArenaRank::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_NodeArenaRank::onResetWnd() {
    const ArenaRankData* data = QZ_ArenaManager::getInstance()->getRankData(m_rank);
    // Without data the labels and both rank nodes stay as they were, which after creation means as
    // the layout set them.
    if (!data) {
        engine::log("QZ_NodeArenaRank get NULL data for rank=%d", m_rank);
        return;
    }
    // The row's own number decides which node shows: 0 or less shows m_pNodeNoRank, 1 and above
    // m_pNodeRank. The printed rank comes from the data instead.
    if (m_pNodeNoRank) m_pNodeNoRank->setVisible(m_rank < 1);
    if (m_pNodeRank) m_pNodeRank->setVisible(m_rank >= 1);
    if (m_pRank) m_pRank->setString(std::to_string(data->rank));
    if (m_pName) m_pName->setString(data->name);
    if (m_pLevel) m_pLevel->setString(std::to_string(data->level));
    if (m_pWinCount) m_pWinCount->setString(std::to_string(data->winCount));
    if (m_pReward) m_pReward->setString(ArenaText::rewardLine(data->reward));
}
