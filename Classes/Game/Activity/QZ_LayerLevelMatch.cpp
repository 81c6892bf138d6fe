/*
 * Supplies the level ranking's layout, texts, rows and refresh request to the shared rank page,
 * which decides when to use them. Data comes from the level match manager, and the page adds no
 * state of its own.
 */
#include "Game/Activity/QZ_LayerLevelMatch.h"

#include "Common/QZ_Format.h"
#include "Game/Activity/QZ_LevelMatchManager.h"
#include "Game/Activity/QZ_NodeLevelMatch.h"

namespace {
QZ_LevelMatchManager* manager() { return QZ_LevelMatchManager::getInstance(); }
}  // namespace

QZ_LayerLevelMatch* QZ_LayerLevelMatch::create(int32_t number) {
    auto* page = new QZ_LayerLevelMatch();
    return engine::autoreleasedIfInit(page, page->init(number));
}

std::string QZ_LayerLevelMatch::countDown(int64_t t) {
    // Splits seconds into days, hours and minutes: 90061 gives 1, 1 and 2. The added minute keeps
    // the last 59 seconds from reading as zero, so 59 gives 0, 0 and 1.
    return QZ_Format::fill(RankMatchText::kLevelCountDown, t / 86400, t % 86400 / 3600, t % 3600 / 60 + 1);
}

const char* QZ_LayerLevelMatch::pageLayout() const { return "ccbfiles/obj_event_lvmatch.ccbi"; }
uint16_t QZ_LayerLevelMatch::refreshReply() const { return RankMatchIds::kLevelRefreshReply; }
void QZ_LayerLevelMatch::sendRefresh() const { manager()->cs_activity_levelRank_refresh(); }
uint32_t QZ_LayerLevelMatch::stopTime() const { return manager()->getStopTime(); }
// Counts the manager's array at each call, so the result follows its current content.
unsigned QZ_LayerLevelMatch::rowCount() const { return manager()->getArray()->count(); }
QZ_NodeRankMatch* QZ_LayerLevelMatch::makeRow(int position) const { return QZ_NodeLevelMatch::create(position); }
std::string QZ_LayerLevelMatch::endedText() const { return RankMatchText::kLevelEnded; }
