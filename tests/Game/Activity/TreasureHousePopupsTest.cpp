// The treasure house's popups: the base box's slots and buttons, the rank rows' layouts and
// unknown marks, the rank popup's list and own row.
#include <gtest/gtest.h>

#include <string>

#include "ActivityFixture.h"
#include "Game/Activity/QZ_KingTreasuresEventManager.h"
#include "Game/Activity/QZ_LayerKingBoxInfo.h"
#include "Game/Activity/QZ_LayerKingHouseRankList.h"
#include "Game/Activity/QZ_LayerKingStoreHouseRank.h"
#include "Game/Activity/QZ_NodeKingHouseRankUint.h"
#include "engine/LabelTTF.h"
#include "engine/ScrollView.h"
#include "support/NodeLookup.h"

namespace activitytest {
namespace {

using testsupport::WireFrame;
using testsupport::findMember;
using testsupport::findNode;

// A reward block of that many distinct items (30001 on), two of each.
void block(WireFrame& f, int items) {
    // The five leading amounts are zero, so the items are the only rewards and the first item
    // takes the first slot.
    f.u32(0).u32(0).u32(0).u32(0).u32(0).u16(static_cast<uint16_t>(items));
    for (int i = 0; i < items; ++i) f.u16(static_cast<uint16_t>(30001 + i)).u8(0).u8(0).u16(2);
    // A zero count closes the block with an empty second list.
    f.u16(0);
}

void ranker(WireFrame& f, uint16_t rank, uint32_t mark, const char* name) {
    // A rank entry is a byte, the rank, the mark and the name, followed by a one-item reward
    // block.
    f.u8(0).u16(rank).u32(mark).str(name);
    block(f, 1);
}

class TreasureHousePopupsTest : public ActivityFixture {
protected:
    void SetUp() override {
        ActivityFixture::SetUp();
        loadTexts("70000061=N\n");
        // Names run from I0 for 30001 to I7 for 30008, which covers the largest block used here,
        // so a label's text tells which item filled it.
        for (int i = 0; i < 8; ++i) itemRow(static_cast<uint16_t>(30001 + i), "I" + std::to_string(i), 1);
        // Created here so that the manager exists when a test pushes its first frame.
        QZ_KingTreasuresEventManager::getInstance();
    }
    void TearDown() override {
        // Boxes, progress and ranks live in this singleton; destroying it keeps them out of the
        // next test.
        QZ_KingTreasuresEventManager::destroyInstance();
        ActivityFixture::TearDown();
    }
    // Box progress and the opened boxes of a list reply (state 1, nothing else).
    void progress(uint8_t boxes, std::initializer_list<uint8_t> opened = {}) {
        WireFrame f(13003);
        f.u8(1).u8(0).u8(boxes).u16(static_cast<uint16_t>(opened.size()));
        // An opened box is listed by its number, counted from 1, with a zero byte behind it.
        for (uint8_t b : opened) f.u8(b).u8(0);
        push(f.u32(0).u16(0).u16(10).u16(5).u32(0));
    }
    // Base box 3 (index 2) holds that many items.
    void boxContents(int items) {
        WireFrame f(13021);
        f.u16(3);
        // The frame carries all three boxes; boxes 1 and 2 keep a single item, so a popup reading
        // the wrong box would show too few slots.
        for (uint8_t b = 1; b <= 3; ++b) {
            f.u8(b).u32(b * 100u);
            block(f, b == 3 ? items : 1);
        }
        push(f);
    }
    static bool shown(engine::Node* root, const std::string& member) {
        engine::Node* n = findMember(root, member);
        // Looks at the node's own flag only, not its parents'; a missing member counts as not
        // shown.
        return n && n->isVisible();
    }
};

TEST_F(TreasureHousePopupsTest, ABoxShowsItsFirstSixEntries) {
    // Eight items for six slots: the last two have no place and must be left out.
    boxContents(8);
    QZ_LayerKingBoxInfo* box = open(QZ_LayerKingBoxInfo::create(2));
    for (int k = 1; k <= 6; ++k) EXPECT_TRUE(shown(box, "name" + std::to_string(k))) << k;
    auto* label = dynamic_cast<engine::LabelTTF*>(findMember(box, "num6"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "N:2");
    // The same popup is refilled with fewer items, so slots 3 to 6, visible until now, have to be
    // hidden again.
    boxContents(2);
    box->onResetWnd();
    EXPECT_TRUE(shown(box, "name2"));
    EXPECT_FALSE(shown(box, "name3"));
}

TEST_F(TreasureHousePopupsTest, TheOpenButtonNeedsTheProgressAndAnUnopenedBox) {
    boxContents(1);
    struct Case {
        uint8_t progress;
        std::initializer_list<uint8_t> opened;
        bool get;
    } cases[] = {{2, {}, false}, {3, {}, true}, {3, {3}, false}};
    for (const Case& c : cases) {
        progress(c.progress, c.opened);
        QZ_LayerKingBoxInfo* box = open(QZ_LayerKingBoxInfo::create(2));
        EXPECT_EQ(shown(box, "GetBtn"), c.get) << int(c.progress);
        // Exactly one of the two buttons shows in each case.
        EXPECT_EQ(shown(box, "OkBtn"), !c.get) << int(c.progress);
    }
    wire().clearSent();
    QZ_LayerKingBoxInfo* box = open(QZ_LayerKingBoxInfo::create(2));
    box->onGetRewardClicked(nullptr);
    ASSERT_NE(wire().lastSent(13013), nullptr);
    // Index 2 goes out as box number 3.
    EXPECT_EQ(wire().lastSent(13013)->fields().u8(), 3u);
}

TEST_F(TreasureHousePopupsTest, RanksOneToThreeHaveLayoutsOfTheirOwn) {
    EXPECT_EQ(QZ_NodeKingHouseRankUint::layoutFor(2), "ccbfiles/obj_kingstore_order02.ccbi");
    // Rank 0, meaning unranked, shares the fourth layout with the ranks below the third.
    EXPECT_EQ(QZ_NodeKingHouseRankUint::layoutFor(0), "ccbfiles/obj_kingstore_order04.ccbi");
    EXPECT_EQ(QZ_NodeKingHouseRankUint::layoutFor(7), "ccbfiles/obj_kingstore_order04.ccbi");
}

TEST_F(TreasureHousePopupsTest, AnUnrankedRowShowsUnknownMarks_ARewardFillsItsSlots) {
    // Left at its defaults, the row has no rank and no reward, which gives the question marks and
    // the hidden slot.
    p_treaHouse_ranker row;
    QZ_NodeKingHouseRankUint* node = QZ_NodeKingHouseRankUint::create(row);
    scene()->addChild(node);
    EXPECT_EQ(dynamic_cast<engine::LabelTTF*>(findMember(node, "mark"))->getString(), "???");
    EXPECT_EQ(dynamic_cast<engine::LabelTTF*>(findMember(node, "rolename"))->getString(), "???");
    EXPECT_FALSE(shown(node, "itemname1"));
    // The rank reward arrives in a message of its own; its two items are 30001 and 30002.
    WireFrame f(13019);
    f.u8(1).u8(2);
    block(f, 2);
    push(f);
    row.rank = 2;
    row.mark = 50;
    row.name = "Cao";
    row.reward = QZ_KingTreasuresEventManager::getInstance()->getRankReward();
    // The row shares the manager's reward object, so the row's reference is added by hand.
    row.reward->retain();
    node->reset(row);
    EXPECT_EQ(dynamic_cast<engine::LabelTTF*>(findMember(node, "mark"))->getString(), "50");
    // The second item is 30002, named I1, with a count of 2.
    EXPECT_EQ(dynamic_cast<engine::LabelTTF*>(findMember(node, "itemname2"))->getString(), "I1*2");
    EXPECT_FALSE(shown(node, "itemname3"));
}

TEST_F(TreasureHousePopupsTest, TheRankPopupListsTheTopRowsAndTheOwnRow) {
    // The list is not created without rows, but the popup must still open: it leaves out the
    // scroll view and keeps the player's own row.
    EXPECT_EQ(QZ_LayerKingHouseRankList::create(), nullptr) << "no top rows";
    QZ_LayerKingStoreHouseRank* empty = open(QZ_LayerKingStoreHouseRank::create());
    EXPECT_EQ(findNode<engine::ScrollView>(empty), nullptr);
    EXPECT_NE(findNode<QZ_NodeKingHouseRankUint>(findMember(empty, "selfranknode")), nullptr);
    WireFrame f(13017);
    f.u8(1).u8(0);
    // The own entry comes before the list and, at rank 4, is not part of it, so the list holds
    // three rows and not four.
    ranker(f, 4, 70, "me");
    f.u16(3);
    ranker(f, 1, 90, "A");
    ranker(f, 2, 80, "B");
    ranker(f, 3, 75, "C");
    push(f);
    QZ_LayerKingHouseRankList* list = QZ_LayerKingHouseRankList::create();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getChildrenCount(), 3u);
    auto* first = static_cast<QZ_NodeKingHouseRankUint*>(list->getChildByTag(0));
    float rowHeight = first->getNodeSize().height;
    EXPECT_FLOAT_EQ(list->getContentSize().height, 3 * rowHeight);
    // Rows are stacked from the top: the content is 3 rows high and the first sits half a row
    // below its upper edge, 3 - 0.5 = 2.5.
    EXPECT_FLOAT_EQ(first->getPositionY(), 2.5f * rowHeight);
    EXPECT_EQ(first->getRow()->name, "A");
}

}  // namespace
}  // namespace activitytest
