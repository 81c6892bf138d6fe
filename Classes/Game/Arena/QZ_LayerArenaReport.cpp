/*
 * Lists the player's past arena fights by giving the shared list screen a layout, a row type and a
 * request; the rows are looked up in the arena manager's report list each time.
 */
#include "Game/Arena/QZ_LayerArenaReport.h"

#include "Game/Arena/ArenaIds.h"
#include "Game/Arena/QZ_ArenaManager.h"
#include "Game/Arena/QZ_NodeArenaReport.h"

using namespace ArenaIds;

QZ_LayerArenaReport* QZ_LayerArenaReport::create() {
    auto* screen = new QZ_LayerArenaReport();
    return engine::autoreleasedIfInit(screen, screen->initList());
}

QZ_LayerArenaReport::QZ_LayerArenaReport()
    : QZ_LayerArenaList("ccbfiles/gui_arena_report.ccbi", "ccbfiles/obj_arena_report.ccbi", "m_pArenaReportSize", kArenaReportReply) {}

unsigned QZ_LayerArenaReport::rowCount() const {
    return static_cast<unsigned>(QZ_ArenaManager::getInstance()->getReportList().size());
}

engine::Node* QZ_LayerArenaReport::makeRow(unsigned idx) {
    const auto& list = QZ_ArenaManager::getInstance()->getReportList();
    // The row gets only the replay id of the entry. An index at or past the list's size yields no
    // row.
    return idx < list.size() ? QZ_NodeArenaReport::create(list[idx].replayID) : nullptr;
}

void QZ_LayerArenaReport::sendRequest() { QZ_ArenaManager::getInstance()->cs_arena_replay(); }
