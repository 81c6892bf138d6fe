/*
 * Builds the arena ranking screen on top of a shared list screen: the constructor hands the base
 * its layout, row layout, size probe and reply number, and the overrides supply the row count, the
 * rows and the request. All ranking data is read from the arena manager at the moment of drawing,
 * so nothing is cached here. The player's own row is rebuilt beside the list on every reset.
 */
#include "Game/Arena/QZ_LayerArenaRank.h"

#include "Game/Arena/ArenaIds.h"
#include "Game/Arena/QZ_ArenaManager.h"
#include "Game/Arena/QZ_NodeArenaRank.h"

using namespace ArenaIds;

QZ_LayerArenaRank* QZ_LayerArenaRank::create() {
    auto* screen = new QZ_LayerArenaRank();
    return engine::autoreleasedIfInit(screen, screen->initList());
}

QZ_LayerArenaRank::QZ_LayerArenaRank()
    : QZ_LayerArenaList("ccbfiles/gui_arena_rank.ccbi", "ccbfiles/obj_arena_rank.ccbi", "m_pAreanRankSize", kArenaRankReply) {}

QZ_LayerArenaRank::~QZ_LayerArenaRank() { engine::safeRelease(m_pNodeSelf); }

bool QZ_LayerArenaRank::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                  engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerArenaList);
    QZ_BIND_MEMBER("m_pNodeSelf", engine::Node*, m_pNodeSelf);
    return false;
}

engine::SEL_MenuHandler QZ_LayerArenaRank::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    return QZ_LayerArenaList::onResolveCCBCCMenuItemSelector(target, selectorName);
}

engine::SEL_ControlHandler QZ_LayerArenaRank::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const std::string& selectorName) {
    return QZ_LayerArenaList::onResolveCCBCCControlSelector(target, selectorName);
}

// The list, then the own row in its holder.
void QZ_LayerArenaRank::onResetWnd() {
    QZ_LayerArenaList::onResetWnd();
    if (!m_pNodeSelf) return;
    // A reset can run many times on one screen, so the previous own row goes first; otherwise the
    // rows would pile up on each other.
    m_pNodeSelf->removeAllChildrenWithCleanup(true);
    if (QZ_NodeArenaRank* own = QZ_NodeArenaRank::create(QZ_ArenaManager::getInstance()->getMyRankData().rank)) {
        // Half the list's row size centres the own row: a row of 600 by 100 puts it at (300, 50).
        own->setPosition(engine::Point(getRowSize().width / 2, getRowSize().height / 2));
        m_pNodeSelf->addChild(own);
    }
}

unsigned QZ_LayerArenaRank::rowCount() const {
    return static_cast<unsigned>(QZ_ArenaManager::getInstance()->getRankList().size());
}

engine::Node* QZ_LayerArenaRank::makeRow(unsigned idx) {
    const auto& list = QZ_ArenaManager::getInstance()->getRankList();
    // An index past the end gives no row instead of reading outside the list. The row is created
    // from the entry's rank, not from idx.
    return idx < list.size() ? QZ_NodeArenaRank::create(list[idx].rank) : nullptr;
}

void QZ_LayerArenaRank::sendRequest() { QZ_ArenaManager::getInstance()->cs_arena_rank_info(); }
