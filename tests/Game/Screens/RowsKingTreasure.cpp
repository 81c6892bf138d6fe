// Rows of the king treasure house's popups: a base box's contents, the rank popup and the rows.
#include <cstdint>

#include "Game/Activity/CPropBox.h"
#include "Game/Activity/QZ_KingTreasuresEventManager.h"
#include "Game/Activity/QZ_LayerEventKingTreasure.h"
#include "Game/Activity/QZ_LayerKingBoxInfo.h"
#include "Game/Activity/QZ_LayerKingStoreHouseRank.h"
#include "Game/Activity/QZ_NodeKingHouseRankUint.h"
#include "ScreenTable.h"
#include "support/ActivityData.h"

namespace screentest {
namespace {

using testsupport::WireFrame;

void rewardBlock(WireFrame& f) { f.u32(0).u32(0).u32(0).u32(10).u32(0).u16(1).u16(30001).u8(0).u8(0).u16(2).u16(0); }

// Box progress 2 with no box opened; boxes 1 and 2 hold two of item 30001 and 10 gold; the top
// list of two rows and the own row (rank 0).
QZ_KingTreasuresEventManager* house() {
    QZ_KingTreasuresEventManager* k = QZ_KingTreasuresEventManager::getInstance();
    testsupport::deliver(k, WireFrame(13003).u8(1).u8(0).u8(2).u16(0).u32(0).u16(0).u16(10).u16(5).u32(0));
    WireFrame boxes(13021);
    boxes.u16(2);
    for (uint8_t b = 1; b <= 2; ++b) {
        boxes.u8(b).u32(b * 100u);
        rewardBlock(boxes);
    }
    testsupport::deliver(k, boxes);
    WireFrame ranks(13017);
    ranks.u8(1).u8(0).u8(0).u16(0).u32(0).str("");
    rewardBlock(ranks);
    ranks.u16(2);
    for (uint16_t r = 1; r <= 2; ++r) {
        ranks.u8(0).u16(r).u32(100u - r).str("player");
        rewardBlock(ranks);
    }
    testsupport::deliver(k, ranks);
    return k;
}

// The page on its own (the hub's stand-in keeps its pages hidden); a board of coin cards.
engine::Node* kingPage(Ctx& c) {
    QZ_KingTreasuresEventManager* k = house();
    WireFrame board(13012);
    board.u8(1).u16(16);
    for (uint8_t pos = 1; pos <= 16; ++pos) board.u8(pos).u8(1).u8(4).u8(0).u32(pos * 10u);
    testsupport::deliver(k, board);
    return c.push(QZ_LayerEventKingTreasure::create());
}

engine::Node* propBox(Ctx& c, uint8_t type, uint8_t kind) {
    CPropBox* box = CPropBox::create();
    p_treaHouse_card card;
    card.pos = 3;
    card.type = type;
    card.kind = kind;
    card.count = 2;
    card.value = 30001;
    box->setCard(card);
    box->setPosition(engine::Point(160, 240));
    return c.add(box);
}

engine::Node* rankRow(Ctx& c, uint16_t rank) {
    p_treaHouse_ranker row;
    row.rank = rank;
    row.mark = 10;
    row.name = "player";
    QZ_NodeKingHouseRankUint* node = QZ_NodeKingHouseRankUint::create(row);
    node->setPosition(engine::Point(160, 240));
    return c.add(node);
}

}  // namespace

QZ_SCREEN_ROWS(kingtreasure) = {
    // No free times, box progress 2 (boxes 1 and 2 not opened), idle; without a hub above, the box
    // and rank popups are logged, not shown.
    {"QZ_LayerEventKingTreasure", "idle", [](Ctx& c) { return kingPage(c); },
        "onTreasureBox1Clicked: ran\n"
        "onTreasureBox2Clicked: ran\n"
        "onTreasureBox3Clicked: ran\n"
        "onTreasureBox4Clicked: ran\n"
        "onTreasureBox5Clicked: ran\n"
        "onRankBarClicked: send 13016, removeALLMessage, wait(15)\n"
        "onRefreshCliecked: send 13011, removeALLMessage, wait(15)\n"
        "onGetRewardClicked: hidden\n"
        "onPassAnimationClick: hidden\n"
        "onFreeTimesClicked: hidden\n"
        "onSearchOneTimeClicked: send 13006, removeALLMessage, wait(15)\n"
        "onSearchTenTimesClicked: send 13009, removeALLMessage, wait(15)\n"
        "onSearchHundredTimesClicked: send 13025, removeALLMessage, wait(15)\n"},
    // An item without a template in the tables: no detail popup.
    {"CPropBox", "item", [](Ctx& c) { return propBox(c, 1, 2); }, "onCheckClicked: ran\n"},
    {"CPropBox", "special", [](Ctx& c) { return propBox(c, 2, 0); }, "onCheckClicked: ran\n"},
    {"QZ_LayerKingBoxInfo", "claimable", [](Ctx& c) {
         house();
         return c.push(QZ_LayerKingBoxInfo::create(1)); },
        "onGetRewardClicked: -QZ_LayerKingBoxInfo, send 13013, removeALLMessage, wait(15)\n"
        "onOkClicked: hidden\n"},
    {"QZ_LayerKingBoxInfo", "not reached", [](Ctx& c) {
         house();
         return c.push(QZ_LayerKingBoxInfo::create(3)); },
        "onGetRewardClicked: hidden\n"
        "onOkClicked: -QZ_LayerKingBoxInfo\n"},
    {"QZ_LayerKingStoreHouseRank", "", [](Ctx& c) {
         house();
         return c.add(QZ_LayerKingStoreHouseRank::create()); },
        "onCloseClick: -QZ_LayerKingStoreHouseRank\n"},
    {"QZ_NodeKingHouseRankUint", "first", [](Ctx& c) { return rankRow(c, 1); }, "(no selectors)\n"},
    {"QZ_NodeKingHouseRankUint", "others", [](Ctx& c) { return rankRow(c, 9); }, "(no selectors)\n"},
};

}  // namespace screentest
