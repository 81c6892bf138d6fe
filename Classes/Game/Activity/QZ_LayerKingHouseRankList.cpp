#include "Game/Activity/QZ_LayerKingHouseRankList.h"

#include "Game/Activity/QZ_KingTreasuresEventManager.h"
#include "Game/Activity/QZ_NodeKingHouseRankUint.h"

QZ_LayerKingHouseRankList* QZ_LayerKingHouseRankList::create() {
    auto* list = new QZ_LayerKingHouseRankList();
    return engine::autoreleasedIfInit(list, list->init());
}

bool QZ_LayerKingHouseRankList::init() { return engine::Layer::init() && initByEventManager(); }

void QZ_LayerKingHouseRankList::onResetWnd() {
    removeAllChildren();
    initByEventManager();
}

bool QZ_LayerKingHouseRankList::initByEventManager() {
    QZ_KingTreasuresEventManager* house = QZ_KingTreasuresEventManager::getInstance();
    int rows = house->getRank();
    p_treaHouse_ranker first;
    if (rows <= 0 || !house->queryTop20RankInfoByIndex(0, first)) return false;
    engine::Size row = QZ_NodeKingHouseRankUint::create(first)->getNodeSize();
    float height = row.height * static_cast<float>(rows);
    setContentSize(engine::Size(row.width, height));
    for (int i = 0; i < rows; ++i) {
        p_treaHouse_ranker entry;
        if (!house->queryTop20RankInfoByIndex(i, entry)) break;
        QZ_NodeKingHouseRankUint* node = QZ_NodeKingHouseRankUint::create(entry);
        if (!node) continue;
        addChild(node, 0, i);
        node->setPosition(engine::Point(row.width / 2, height - row.height / 2 - static_cast<float>(i) * row.height));
    }
    return true;
}
