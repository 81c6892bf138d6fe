/*
 * Supplies what the level ranking adds to the shared rank row: its data source, its layouts and
 * the text of the mark. create() looks up the record and hands it to the base init(), which calls
 * back markText() or noNameMark() while filling the row.
 */
#include "Game/Activity/QZ_NodeLevelMatch.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Game/Activity/QZ_LevelMatchManager.h"
#include "Game/Role/QZ_RoleData.h"

QZ_NodeLevelMatch* QZ_NodeLevelMatch::create(int position) {
    auto* row = new QZ_NodeLevelMatch();
    engine::Array* rows = QZ_LevelMatchManager::getInstance()->getArray();
    // A position below 0 or past the end gives a null unit, and the base init() then leaves the
    // layout unfilled.
    QZ_RankMatchUnit* unit = position >= 0 && unsigned(position) < rows->count()
                                 ? static_cast<QZ_RankMatchUnit*>(rows->objectAtIndex(position))
                                 : nullptr;
    return engine::autoreleasedIfInit(
        row, row->init(position, rowLayoutFormat(), RankMatchIds::kLevelOwnRows, unit));
}

std::string QZ_NodeLevelMatch::levelText(uint64_t roleExp) {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    const int level = role->getLevelByExp(static_cast<long long>(roleExp));
    const uint64_t e1 = static_cast<uint64_t>(role->getExpByLevel(level));
    const uint64_t e0 = static_cast<uint64_t>(role->getExpByLevel(level - 1));
    // Equal bounds would also make the division below divide by zero.
    if (e0 == e1) return QZ_Format::fillKey(RankMatchText::kTopLevel, level);
    // With bounds 1000 and 1500, an experience of 1200 gives 200 * 100 / 500 = 40; the division
    // rounds down.
    const uint64_t progress = (roleExp - e0) * 100 / (e1 - e0);
    return QZ_Format::fillKey(RankMatchText::kLevelProgress, level, progress);
}

std::string QZ_NodeLevelMatch::markText(QZ_RankMatchUnit* unit) const {
    // The cast is unchecked: it relies on the level manager's array holding QZ_LevelMatchUnit
    // records.
    return levelText(static_cast<QZ_LevelMatchUnit*>(unit)->getRoleExp());
}

std::string QZ_NodeLevelMatch::noNameMark() const { return QZ_TextMgr::getText(RankMatchText::kNoLevel); }
