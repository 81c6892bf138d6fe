// The red-dot rules over prepared bags: the item codes, the empty treasure slots by level, the
// exchange item's count and the main lists over the whole line-up.
#include <gtest/gtest.h>

#include <string>

#include "Game/General/GerTemplete.h"
#include "Game/General/NoticeObject.h"
#include "Game/Team/QZ_TeamData.h"
#include "NodeNoticeFixture.h"

namespace {

using noticetest::NodeNoticeTest;

TEST_F(NodeNoticeTest, Equipment_EnhanceOne_RankUpTwo_BothThree) {
    templete(100, 1, 3, 5);
    ItemData* alone = own(1, 100, 1);
    EXPECT_EQ(code(alone), 1) << "below the level cap, no material";
    ItemData* capped = own(2, 100, 10);
    own(3, 100, 10, 0, 1, 77);  // equipped: no material
    EXPECT_EQ(code(capped), 2) << "item 1 is the material";
    own(4, 100, 10);
    EXPECT_EQ(code(alone), 3);
}

TEST_F(NodeNoticeTest, TypeId26001_NeverHasANotice) {
    templete(26001, 1, 3, 5);
    ItemData* item = own(1, 26001, 1);
    own(2, 26001, 1);
    EXPECT_EQ(code(item), 0);
}

TEST_F(NodeNoticeTest, BetterUnequippedPieceOfTheType_ReplacesWithFive) {
    templete(100, 1, 2);
    templete(101, 1, 3);
    auto* ger = engine::autoreleased(new GerData());
    ger->setGerID(77);
    ItemData* worn = own(1, 100, 10, 0, 1, 77);
    own(2, 101, 10);
    uint64_t uid = 0;
    EXPECT_EQ(NodeNotice::ItemHasNodeNotice(worn, ger, uid), 5);
    EXPECT_EQ(uid, 2u);
}

TEST_F(NodeNoticeTest, TreasureAtItsTopRank_WithForgeCostsAndFodder_Six) {
    writeResource("xml/treasure_forge_cost.xml",
                  "<r><cost id=\"1\" name=\"coin\" num=\"100\"/><cost id=\"2\" name=\"rep\" num=\"100\"/></r>");
    templete(300, 25, 3, 3);
    templete(301, 25, 3, 2);
    ItemData* top = own(1, 300, 1, 3);
    EXPECT_EQ(code(top), 0) << "no fodder";
    own(2, 301, 1, 0);
    EXPECT_EQ(code(top), 6);
    role()->setReputation(99);
    EXPECT_EQ(code(top), 0) << "reputation short";
}

TEST_F(NodeNoticeTest, TreasureSlotsAtLevel25_OnlyTheFirstOpens) {
    templete(400, 4, 3);
    own(1, 400);
    role()->setLevel(25);
    NoticeObject* slot = NoticeObject::create(4, 77, 4);
    EXPECT_TRUE(NodeNotice::CanEquipNodeNotice(4, slot));
    EXPECT_FALSE(NodeNotice::CanEquipNodeNotice(5, slot));
    EXPECT_FALSE(NodeNotice::CanEquipNodeNotice(6, slot));
    role()->setLevel(19);
    EXPECT_FALSE(NodeNotice::CanEquipNodeNotice(4, slot));
}

TEST_F(NodeNoticeTest, ExchangeItem_FourGiveNothing_FiveGiveTheCountEntry) {
    templete(21110, 19, 1);
    ItemData* stack = own(1, 21110, 1, 0, 4);
    EXPECT_TRUE(NodeNotice::MainNodeNotice(kNoticeTypeExchange).empty());
    stack->setItemNumber(5);
    std::vector<NoticeVecType> list = NodeNotice::MainNodeNotice(kNoticeTypeExchange);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].itemCountFlag, 1);
}

TEST_F(NodeNoticeTest, QualityTwentyNine_RanksOnlyWithEveryKingMaterial) {
    writeResource("xml/ger_rank_god.xml",
                  "<r><ger id=\"5\"><item typeid=\"500\" num=\"2\"/><item typeid=\"501\" num=\"1\"/></ger></r>");
    auto* G = new GerTemplete();
    G->setGerTypeID(9);
    G->setGerStar(4);
    G->setRankKingID(5);
    QZ_GerManager::getInstance()->addGerTemplete(G);
    G->release();
    auto* ger = engine::autoreleased(new GerData());
    ger->setGerID(77);
    ger->setGerTypeID(9);
    ger->setGerQuallity(29);
    ger->setGerLevel(10);
    templete(500, 19, 1);
    templete(501, 19, 1);
    own(1, 500, 1, 0, 2);
    EXPECT_EQ(NodeNotice::GerHasNodeNotice(ger, false, true)->flag[GerNoticeFlags::kRank], 0) << "501 missing";
    own(2, 501, 1, 0, 1);
    EXPECT_EQ(NodeNotice::GerHasNodeNotice(ger, false, true)->flag[GerNoticeFlags::kRank], 1);
}

// ---------------------------------------------------------------- the main lists

// One prepared line-up per case; the list is written "uid code flags" per entry, in list order.
class NoticeListTest;
struct ListCase {
    const char* name;
    NoticeType type;
    void (*prepare)(NoticeListTest&);
    const char* expected;
};

class NoticeListTest : public NodeNoticeTest, public testing::WithParamInterface<ListCase> {
public:
    using NodeNoticeTest::own;
    using NodeNoticeTest::role;
    using NodeNoticeTest::templete;
    using NodeNoticeTest::writeResource;

    QZ_TeamData* team() { return QZ_TeamData::getInstance(); }
    void gerTemplete(uint16_t type, uint8_t star, uint16_t letter = 0) {
        auto* G = new GerTemplete();
        G->setGerTypeID(type);
        G->setGerStar(star);
        G->setGerLetter(letter);
        QZ_GerManager::getInstance()->addGerTemplete(G);
        G->release();
    }
    GerData* ownGer(uint64_t uid, uint16_t type, uint16_t level, uint16_t letterLevel = 0) {
        auto* ger = new GerData();
        ger->setGerID(uid);
        ger->setGerTypeID(type);
        ger->setGerLevel(level);
        ger->setGerLetterLevel(letterLevel);
        QZ_GerManager::getInstance()->getGerDataArray()->addObject(ger);
        ger->release();
        return ger;
    }
    GerData* atPosition(int pos, GerData* ger) {
        team()->m_pTeamPos[pos].setGer(ger);
        return ger;
    }
    // An item worn by the general.
    ItemData* wear(GerData* ger, uint64_t uid, uint16_t id, uint8_t level, uint8_t rank = 0) {
        return own(uid, id, level, rank, 1, ger->getGerID());
    }

    static std::string describe(const std::vector<NoticeVecType>& list) {
        std::string out;
        for (const NoticeVecType& e : list) {
            out += (out.empty() ? "" : " ") + std::to_string(e.uid) + " c" + std::to_string(e.code) + " ";
            for (uint8_t f : e.flags.flag) out += std::to_string(f);
        }
        return out;
    }
};

TEST_P(NoticeListTest, WalksTheWholeLineUp) {
    GetParam().prepare(*this);
    EXPECT_EQ(describe(NodeNotice::MainNodeNotice(GetParam().type)), GetParam().expected);
}

// Four-star generals of three types (no rank fodder of their type) in positions 1 and 5 and in
// the first lieutenant; the one at position 5 is at the level cap.
void gersInLineUp(NoticeListTest& t, bool lowStarGerOwned) {
    t.gerTemplete(1, 4);
    t.gerTemplete(2, 2);
    t.gerTemplete(3, 4);
    t.gerTemplete(5, 4);
    t.atPosition(0, t.ownGer(11, 1, 5));
    t.atPosition(4, t.ownGer(14, 3, 10));
    t.team()->getLieutenantData(0)->setGer(t.ownGer(21, 5, 3));
    if (lowStarGerOwned) t.ownGer(12, 2, 1);
}

// Enhanceable pieces (level 1 under the cap 10) at position 1 slot 1, position 3 slot 3 and on
// the first lieutenant; a capped piece without rank material at position 1 slot 2.
void equipInLineUp(NoticeListTest& t, uint8_t level) {
    t.templete(100, 1, 3, 5);
    t.templete(101, 2, 3, 5);
    t.templete(102, 3, 3, 5);
    t.gerTemplete(1, 4);
    GerData* a = t.atPosition(0, t.ownGer(11, 1, 10));
    GerData* b = t.atPosition(2, t.ownGer(13, 1, 10));
    GerData* c = t.ownGer(21, 1, 10);
    t.team()->getLieutenantData(0)->setGer(c);
    t.team()->m_pTeamPos[0].setItem(1, t.wear(a, 31, 100, level));
    t.team()->m_pTeamPos[0].setItem(2, t.wear(a, 32, 101, 10));
    t.team()->m_pTeamPos[2].setItem(3, t.wear(b, 33, 102, level));
    t.team()->getLieutenantData(0)->setEquip2(t.wear(c, 35, 101, level));
}

// Treasures at their top rank at position 1 slot 4 and position 4 slot 6, one below it at
// position 2 slot 5; the forge costs are met and a free rank-0 treasure is the fodder or not.
void treasuresInLineUp(NoticeListTest& t, bool fodder) {
    t.writeResource("xml/treasure_forge_cost.xml",
                    "<r><cost id=\"1\" name=\"coin\" num=\"100\"/><cost id=\"2\" name=\"rep\" num=\"100\"/></r>");
    t.templete(300, 25, 3, 3);
    t.templete(301, 25, 3, 2);
    t.gerTemplete(1, 4);
    GerData* a = t.atPosition(0, t.ownGer(11, 1, 10));
    GerData* b = t.atPosition(1, t.ownGer(12, 1, 10));
    GerData* c = t.atPosition(3, t.ownGer(14, 1, 10));
    t.team()->m_pTeamPos[0].setItem(4, t.wear(a, 41, 300, 1, 3));
    t.team()->m_pTeamPos[1].setItem(5, t.wear(b, 42, 300, 1, 1));
    t.team()->m_pTeamPos[3].setItem(6, t.wear(c, 43, 300, 1, 3));
    if (fodder) t.own(44, 301);
}

// Letter 4 at level 0 costs 100 coins, 50 reputation, two of item 500 and one of item 999 (no
// template, so always covered) and needs role level 10; letter 5 needs level 30. Generals of
// letter 4 at positions 2 and 3, one at its last letter level (no costs) at position 4.
void lettersInLineUp(NoticeListTest& t, uint16_t roleLevel, uint16_t item500, bool lockedFirst) {
    t.writeResource("xml/ger_letter.xml",
                    "<r><node openid=\"4\"><attr level=\"1\" limitlevel=\"10\">"
                    "<costitem typeid=\"21100\" num=\"100\"/><costitem typeid=\"21102\" num=\"50\"/>"
                    "<costitem typeid=\"500\" num=\"2\"/><costitem typeid=\"999\" num=\"1\"/></attr></node>"
                    "<node openid=\"5\"><attr level=\"1\" limitlevel=\"30\">"
                    "<costitem typeid=\"21100\" num=\"1\"/></attr></node></r>");
    t.role()->setLevel(roleLevel);
    t.templete(500, 19, 1);
    t.own(1, 500, 1, 0, item500);
    t.gerTemplete(1, 4, 4);
    t.gerTemplete(2, 4, 5);
    if (lockedFirst) t.atPosition(0, t.ownGer(10, 2, 1));
    t.atPosition(1, t.ownGer(11, 1, 1));
    t.atPosition(2, t.ownGer(12, 1, 1));
    t.atPosition(3, t.ownGer(13, 1, 1, 2));
}

INSTANTIATE_TEST_SUITE_P(
    Lists, NoticeListTest,
    testing::Values(
        ListCase{"Gers_BelowTheCapWithALowStarGeneral", kNoticeTypeGer,
                 [](NoticeListTest& t) { gersInLineUp(t, true); }, "11 c0 01000 21 c0 01000"},
        ListCase{"Gers_NoLowStarGeneralToFeed", kNoticeTypeGer, [](NoticeListTest& t) { gersInLineUp(t, false); }, ""},
        ListCase{"Equip_EnhanceableInPositionsAndLieutenant", kNoticeTypeEquip,
                 [](NoticeListTest& t) { equipInLineUp(t, 1); }, "31 c1 00000 33 c1 00000 35 c1 00000"},
        ListCase{"Equip_AllAtTheCap", kNoticeTypeEquip, [](NoticeListTest& t) { equipInLineUp(t, 10); }, ""},
        ListCase{"Treasures_TopRankWithFodder", kNoticeTypeTreasure,
                 [](NoticeListTest& t) { treasuresInLineUp(t, true); }, "41 c6 00000 43 c6 00000"},
        ListCase{"Treasures_NoFodder", kNoticeTypeTreasure, [](NoticeListTest& t) { treasuresInLineUp(t, false); }, ""},
        ListCase{"Letters_EveryCostCovered", kNoticeTypeLetter,
                 [](NoticeListTest& t) { lettersInLineUp(t, 20, 2, false); }, "11 c0 00001 12 c0 00001"},
        ListCase{"Letters_OneItemShort", kNoticeTypeLetter,
                 [](NoticeListTest& t) { lettersInLineUp(t, 20, 1, false); }, ""},
        ListCase{"Letters_RoleBelowTheLimit", kNoticeTypeLetter,
                 [](NoticeListTest& t) { lettersInLineUp(t, 9, 2, false); }, ""},
        // A letter waiting for a higher role level ends the walk.
        ListCase{"Letters_LockedLetterEndsTheWalk", kNoticeTypeLetter,
                 [](NoticeListTest& t) { lettersInLineUp(t, 20, 2, true); }, ""}),
    [](const testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

}  // namespace
