/*
 * Supplies the power ranking's side of a page whose flow lives in QZ_LayerRankMatch. The base
 * class calls these overrides for the layout, deadline, rows and texts, and most of them pass
 * straight on to QZ_PowerMatchManager.
 */
#include "Game/Activity/QZ_LayerPowerMatch.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Game/Activity/QZ_NodePowerMatch.h"
#include "Game/Activity/QZ_PowerMatchManager.h"

namespace {
QZ_PowerMatchManager* manager() { return QZ_PowerMatchManager::getInstance(); }
}  // namespace

QZ_LayerPowerMatch* QZ_LayerPowerMatch::create(int32_t number) {
    auto* page = new QZ_LayerPowerMatch();
    return engine::autoreleasedIfInit(page, page->init(number));
}

std::string QZ_LayerPowerMatch::countDown(int64_t t) {
    // Each remainder strips the larger units: t = 93784 gives 1 day, 2 hours, 3 minutes and 4
    // seconds.
    return QZ_Format::fillKey(RankMatchText::kPowerCountDown, t / 86400, t % 86400 / 3600, t % 3600 / 60, t % 60);
}

// Counts the manager's rows at the moment of asking, not the copy in m_cellCount.
unsigned QZ_LayerPowerMatch::numberOfCellsInTableView(TableView*) { return rowCount(); }

const char* QZ_LayerPowerMatch::pageLayout() const { return "ccbfiles/obj_event_zdlmatch.ccbi"; }
uint16_t QZ_LayerPowerMatch::refreshReply() const { return RankMatchIds::kPowerRefreshReply; }
void QZ_LayerPowerMatch::sendRefresh() const { manager()->cs_activity_fightpowerRank_refresh(); }
uint32_t QZ_LayerPowerMatch::stopTime() const { return manager()->getStopTime(); }
unsigned QZ_LayerPowerMatch::rowCount() const { return manager()->getArray()->count(); }
QZ_NodeRankMatch* QZ_LayerPowerMatch::makeRow(int position) const { return QZ_NodePowerMatch::create(position); }
std::string QZ_LayerPowerMatch::endedText() const { return QZ_TextMgr::getText(RankMatchText::kPowerEnded); }
