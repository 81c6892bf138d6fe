/*
 * Supplies the power ranking's records, layouts and mark text to the shared rank row. The base
 * init() does the drawing and calls the two text overrides.
 */
#include "Game/Activity/QZ_NodePowerMatch.h"

#include "Common/QZ_Format.h"
#include "Game/Activity/QZ_PowerMatchManager.h"
#include "Game/Team/QZ_TeamData.h"

QZ_NodePowerMatch* QZ_NodePowerMatch::create(int position) {
    auto* row = new QZ_NodePowerMatch();
    engine::Array* rows = QZ_PowerMatchManager::getInstance()->getArray();
    // The cast to unsigned follows the sign test, so -1 is not taken for a huge index.
    QZ_RankMatchUnit* unit = position >= 0 && unsigned(position) < rows->count()
                                 ? static_cast<QZ_RankMatchUnit*>(rows->objectAtIndex(position))
                                 : nullptr;
    return engine::autoreleasedIfInit(
        row, row->init(position, rowLayoutFormat(), RankMatchIds::kPowerOwnRows, unit));
}

std::string QZ_NodePowerMatch::markText(QZ_RankMatchUnit* unit) const {
    std::string power;
    // The formatted power comes back through the second argument. The cast relies on the power
    // manager's array holding QZ_PowerMatchUnit records.
    QZ_TeamData::getInstance()->formatFightPower(static_cast<QZ_PowerMatchUnit*>(unit)->getRoleFightPower(), power);
    return QZ_Format::fill(RankMatchText::kPower, power.c_str());
}

std::string QZ_NodePowerMatch::noNameMark() const { return RankMatchText::kNoPower; }
