// The destiny rules: all-of and any-of needs met by the main team, lieutenants and assistants.
#include "TeamFixture.h"
#include "support/ActivityData.h"

namespace teamtest {
namespace {

// General type 11 owns destinies 1, 2 and 3 while types 12 and 13 own none, so the tests place 11
// and vary who stands beside it. IsUnLockDestiny answers 0 for not met, 1 for met by the active
// line-up and 2 for met through an assistant or between inactive lieutenants.
class DestinyTest : public TeamTest {
protected:
    void SetUp() override {
        TeamTest::SetUp();
        // destinyNeed values form the all-of group and destinyNeedlist values the any-of group;
        // with destinyType 1 they are general types, with 2 item ids. Destiny 2 names no need, and
        // 999 gets no item template in this fixture.
        res.write("xml/destiny.xml",
                  "<r><destiny destinyID=\"1\" destinyType=\"1\" destinyNeed1=\"12\"/>"
                  "<destiny destinyID=\"2\" destinyType=\"1\"/>"
                  "<destiny destinyID=\"3\" destinyType=\"1\" destinyNeed1=\"13\" destinyNeedlist1=\"12\"/>"
                  "<destiny destinyID=\"4\" destinyType=\"2\" destinyNeed1=\"500\" destinyNeed2=\"999\"/>"
                  "<destiny destinyID=\"5\" destinyType=\"2\" destinyNeed1=\"501\" destinyNeedlist1=\"999\"/></r>");
        res.write("xml/item/LiBoxTemlete.xml", "<r><libox><liid>1</liid><value>11</value></libox></r>");
        // An assistant's item of rank 0 opens no destiny and one of rank 1 or more opens one, so
        // the tests switch bonds on and off by that rank.
        res.write("xml/item/ger_assistant_destiny.xml",
                  "<r><destiny><itemLevel>1</itemLevel><destinyNumber>1</destinyNumber></destiny></r>");
        generals(generalRow(11, {1, 2, 3}) + generalRow(12) + generalRow(13));
        ger(1, 11);
        ger(2, 12);
        ger(3, 13);
        ger(4, 11);
        itemTemplete(500, 1);
        itemTemplete(501, 1);
        team();
    }
    QZ_DestinyData* destiny(int id) { return QZ_DestinyManager::getInstance()->getDestinyDataByID(id); }
    GerData* g(uint64_t uid) { return gers()->getGerDataByUID(uid); }
    // Puts a general on an assistant position (7-9 as index 6-8) with an item of that rank.
    void assistant(int index, uint64_t uid, int rank) {
        pos(index)->setGer(g(uid));
        // A negative rank leaves the position without an item. Otherwise the item's uid is 900
        // plus the index, by which the tests find it later, such as 906 for index 6.
        if (rank >= 0) {
            item(900 + index, 600, 1, static_cast<uint8_t>(rank));
            team()->getAssisPosData(index - 6)->setItemUID(900 + index);
        }
    }
};

// Destiny 3 lists 13 as all-of and 12 as any-of, and either group is enough: it is met with 12
// alone and again with 13 alone.
TEST_F(DestinyTest, AllOfNeedsTheMainTeamAndAnyOfOneListedGeneral) {
    pos(0)->setGer(g(1));
    EXPECT_EQ(team()->IsUnLockDestiny(destiny(1), pos(0)), 0);
    EXPECT_EQ(team()->IsUnLockDestiny(destiny(3), pos(0)), 0);
    pos(1)->setGer(g(2));
    EXPECT_EQ(team()->IsUnLockDestiny(destiny(1), pos(0)), 1);
    EXPECT_EQ(team()->IsUnLockDestiny(destiny(3), pos(0)), 1);  // any-of: 12 is listed
    pos(1)->setGer(nullptr);
    pos(2)->setGer(g(3));
    EXPECT_EQ(team()->IsUnLockDestiny(destiny(3), pos(0)), 1);  // all-of: 13 is needed
    EXPECT_EQ(team()->IsUnLockDestiny(destiny(1), pos(5)), 0);                       // empty record
    EXPECT_EQ(team()->IsUnLockDestiny(destiny(1), static_cast<TeamDataStruct*>(nullptr)), 0);
}

// The assistant's item has rank 5, enough to open a destiny, so the 0 comes from the empty needs
// and not from the item.
TEST_F(DestinyTest, EmptyAllOfNeedsAreMetOnABattlePositionButNotOnAnAssistantPosition) {
    pos(0)->setGer(g(1));
    EXPECT_EQ(team()->IsUnLockDestiny(destiny(2), pos(0)), 1);
    assistant(6, 4, 5);
    EXPECT_EQ(team()->IsUnLockDestiny(destiny(2), pos(6)), 0);
}

TEST_F(DestinyTest, AssistantBondCountsAsFarAsItsItemUnlocks) {
    pos(1)->setGer(g(2));  // the needed general fights
    assistant(6, 1, 0);    // rank 0 unlocks no destiny
    EXPECT_EQ(team()->getGerAssisPosActiveDestinyNumber(0), 0);
    EXPECT_FALSE(team()->isAssisDestinyUnlockByNeedType(11, 12));
    EXPECT_EQ(team()->IsUnLockDestiny(destiny(1), pos(6)), 0);
    // The rank is read from the item when the question is asked: raising it from 0 to 3 is enough,
    // with no change to the position.
    ItemManager::getInstance()->getItemDataByUID(906)->setItemRank(3);
    EXPECT_TRUE(team()->isAssisDestinyUnlockByNeedType(11, 12));
    EXPECT_EQ(team()->IsUnLockDestiny(destiny(1), pos(6)), 1);
    EXPECT_TRUE(log.contains("isAssisDestinyUnlockByNeedType 11<-12, nCurDesIndex=1, nDesNumber=1"));
}

TEST_F(DestinyTest, AssistantWithoutItemUnlocksNothing) {
    pos(1)->setGer(g(2));
    assistant(6, 1, -1);
    EXPECT_EQ(team()->getGerAssisPosActiveDestinyNumber(0), 0);
    EXPECT_FALSE(team()->isAssisDestinyUnlockByNeedType(11, 12));
    team()->getAssisPosData(0)->setItemUID(4040);  // names no item
    EXPECT_EQ(team()->getGerAssisPosActiveDestinyNumber(0), 0);
}

TEST_F(DestinyTest, BattleGeneralMeetsItsBondThroughAnAssistantAsTwo) {
    pos(0)->setGer(g(1));
    // Here the assistant is the needed general, not the owner of the bond; his item must still
    // open a destiny before he counts.
    assistant(7, 2, 0);
    EXPECT_EQ(team()->IsUnLockDestiny(destiny(1), pos(0)), 0);  // the assistant's item has rank 0
    ItemManager::getInstance()->getItemDataByUID(907)->setItemRank(1);
    EXPECT_EQ(team()->IsUnLockDestiny(destiny(1), pos(0)), 2);
    int out = 0;
    EXPECT_TRUE(team()->IsUnlockByOtherGer(11, 12, false, &out));
    EXPECT_EQ(out, 2);
    pos(1)->setGer(g(2));
    pos(7)->setGer(nullptr);
    EXPECT_TRUE(team()->IsUnlockByOtherGer(11, 12, false, &out));
    EXPECT_EQ(out, 1);
    EXPECT_TRUE(log.contains("IsUnlockByOtherGer single success! 11(1)<-12(1)"));
}

// The first assistant of type 11 has an item of rank 0 and the second one of rank 9. The look-up
// by need stops at the first, so the higher rank does not help.
TEST_F(DestinyTest, OnlyTheFirstAssistantOfATypeIsLookedAt) {
    pos(0)->setGer(g(2));
    assistant(6, 1, 0);
    assistant(7, 4, 9);
    EXPECT_FALSE(team()->isAssisDestinyUnlockByNeedType(11, 12));
    EXPECT_TRUE(team()->isAssisDestinyUnlockSingle(11));  // any of them with a ranked item
}

// Box 1 has the value 11, so giving it to the slot makes lieutenant 11 active. Before that, a
// general 12 on a battle position does not help him; afterwards the same general meets the bond
// with result 1.
TEST_F(DestinyTest, InactiveLieutenantMeetsBondsThroughLieutenantsOnly) {
    li(0)->setGer(g(1));
    li(1)->setGer(g(2));
    EXPECT_EQ(team()->IsUnLockDestiny(destiny(1), li(0)), 2);
    li(1)->setGer(nullptr);
    pos(0)->setGer(g(2));
    EXPECT_EQ(team()->IsUnLockDestiny(destiny(1), li(0)), 0);
    li(0)->setSpecialID(1);  // its box names type 11: active
    EXPECT_EQ(team()->IsUnLockDestiny(destiny(1), li(0)), 1);
    EXPECT_EQ(team()->getGerTypeActivePos(11), 2);
    EXPECT_EQ(team()->getGerTypeActivePos(12), 1);
    EXPECT_EQ(team()->getGerTypeActivePos(13), 0);
}

TEST_F(DestinyTest, EquipmentNeedWithoutTemplateCountsAsMetInAllOfAndNotInAnyOf) {
    pos(0)->setGer(g(1));
    EXPECT_EQ(team()->IsUnLockDestiny(destiny(4), pos(0)), 0);
    ItemData* sword = item(70, 500, 1);
    pos(0)->setItem(1, sword);
    // Item 500 is worn and 999 has no template, which counts as met, so both needs of destiny 4
    // hold.
    EXPECT_EQ(team()->IsUnLockDestiny(destiny(4), pos(0)), 1);
    EXPECT_EQ(team()->IsUnLockDestiny(destiny(5), pos(0)), 0);  // 501 not worn, 999 not met
    li(0)->setGer(g(1));
    EXPECT_EQ(team()->IsUnLockDestiny(destiny(4), li(0)), 0);
    li(0)->setEquip1(sword);
    EXPECT_EQ(team()->IsUnLockDestiny(destiny(4), li(0)), 1);
    // An assistant's item bond needs its item to unlock the bond as well.
    assistant(8, 4, 9);
    pos(8)->setItem(1, sword);
    EXPECT_EQ(team()->IsUnLockDestiny(destiny(4), pos(8)), 0);
}

// The relation has a direction: 11 names 12 and 13, but the row of 12 names nobody. The type ids 0
// and 404 have no general row and give false.
TEST_F(DestinyTest, BondsAreNamedByTheTemplatesDestinies) {
    EXPECT_TRUE(team()->hasDestinyForGerType(11, 12));
    EXPECT_TRUE(team()->hasDestinyForGerType(11, 13));
    EXPECT_FALSE(team()->hasDestinyForGerType(12, 11));
    EXPECT_FALSE(team()->hasDestinyForGerType(0, 12));
    EXPECT_FALSE(team()->hasDestinyForGerType(404, 12));
}

TEST_F(DestinyTest, StandupCountsTheMainTeamsNewDestiniesForTheAchievement) {
    QZ_AchievementManager::destroyInstance();
    testsupport::writeAchievementTable({{55, 123, 10, ""}});
    testsupport::giveAchievements({{55, 0}});
    auto* record = static_cast<QZ_AchievementData*>(QZ_AchievementManager::getInstance()->getAchievementArray()->objectAtIndex(0));
    pos(1)->setGer(g(2));
    deliver(wire->reply(10408).u8(1).u8(1).u64(1));
    // general 11 on position 1 meets destinies 1 and 3 (general 12 fights) and 2 (no needs).
    EXPECT_TRUE(log.contains("Destiny times :cur:3,pre:0"));
    EXPECT_EQ(record->getAchievementCompleteTimes(), 3);
    // The same stand-up again leaves the count at 3, so the difference is 0 and the achievement is
    // not advanced a second time.
    deliver(wire->reply(10408).u8(1).u8(1).u64(1));
    EXPECT_TRUE(log.contains("Destiny times :cur:3,pre:3"));
    EXPECT_EQ(log.count("QZ_AchievementManager::addTime 123"), 1);
}

}  // namespace
}  // namespace teamtest
