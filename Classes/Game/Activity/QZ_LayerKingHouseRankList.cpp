/*
 * Builds a column of rank rows sized to hold them all, so that a scroll view can use it as
 * content. Rows are first collected from a manager through an overridable step and then placed by
 * a shared one.
 */
#include "Game/Activity/QZ_LayerKingHouseRankList.h"

#include "Game/Activity/QZ_KingTreasuresEventManager.h"
#include "Game/Activity/QZ_NodeKingHouseRankUint.h"

QZ_LayerKingHouseRankList* QZ_LayerKingHouseRankList::create() {
    auto* list = new QZ_LayerKingHouseRankList();
    return engine::autoreleasedIfInit(list, list->init());
}

// The virtual call is made from init, not the constructor, so a derived list's own source of rows
// is used.
bool QZ_LayerKingHouseRankList::init() { return engine::Layer::init() && initByEventManager(); }

void QZ_LayerKingHouseRankList::onResetWnd() {
    // Old rows must go first, or the new ones would be stacked on them with the same tags.
    removeAllChildren();
    initByEventManager();
}

bool QZ_LayerKingHouseRankList::initByEventManager() {
    QZ_KingTreasuresEventManager* house = QZ_KingTreasuresEventManager::getInstance();
    std::vector<p_treaHouse_ranker> rows;
    for (int i = 0; i < house->getRank(); ++i) {
        p_treaHouse_ranker entry;
        // Stops at the first rank without an entry, so the rows collected have no gaps.
        if (!house->queryTop20RankInfoByIndex(i, entry)) break;
        rows.push_back(entry);
    }
    return placeRows(rows);
}

bool QZ_LayerKingHouseRankList::placeRows(const std::vector<p_treaHouse_ranker>& rows) {
    if (rows.empty()) return false;
    // The sample is used for its size alone; the first row is created again in the loop.
    QZ_NodeKingHouseRankUint* sample = QZ_NodeKingHouseRankUint::create(rows.front());
    if (!sample) return false;
    engine::Size row = sample->getNodeSize();
    float height = row.height * static_cast<float>(rows.size());
    setContentSize(engine::Size(row.width, height));
    for (size_t i = 0; i < rows.size(); ++i) {
        QZ_NodeKingHouseRankUint* node = QZ_NodeKingHouseRankUint::create(rows[i]);
        if (!node) continue;
        addChild(node, 0, static_cast<int>(i));
        // y grows upwards, so the first row sits highest: three rows of height 40 give a height of
        // 120 and centres at 100, 60 and 20.
        node->setPosition(engine::Point(row.width / 2, height - row.height / 2 - static_cast<float>(i) * row.height));
    }
    return true;
}
