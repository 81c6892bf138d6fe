// The ladder screen and its rows: the tutorial row, the layouts by rank, the scroll to the first
// row the player may challenge, the marks and the buttons.
#include <gtest/gtest.h>

#include "ArenaFixture.h"
#include "Common/TableViewCell.h"
#include "Game/Activity/QZ_MoneyEevntManager.h"
#include "Game/Activity/QZ_TutorialManager.h"
#include "Game/Arena/QZ_DataPVPManager.h"
#include "Game/Arena/QZ_LayerPVPRanking.h"
#include "Game/Arena/QZ_NodePVPInfo.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Social/QZ_FriendManager.h"
#include "engine/LabelTTF.h"
#include "support/ActivityData.h"
#include "support/Prompts.h"

namespace arenatest {
namespace {

// Tests push a list first and then build either the whole screen or a single row from one of its
// entries. A screen already open is marked with dirty() and redrawn in the next step.
class LadderScreenTest : public ArenaTest {
protected:
    QZ_DataPVPManager* ladder() { return QZ_DataPVPManager::getInstance(); }
    // The list must have been pushed before this, as the step already draws the rows from it.
    QZ_LayerPVPRanking* screen() {
        QZ_LayerPVPRanking* s = QZ_LayerPVPRanking::create();
        scene()->addChild(s);
        step();
        return s;
    }
    QZ_NodePVPInfo* row(QZ_DataPVPRank* entry) {
        QZ_NodePVPInfo* r = QZ_NodePVPInfo::create(entry, false);
        scene()->addChild(r);
        step();
        return r;
    }
    static bool shown(engine::Node* root, const char* name) {
        engine::Node* n = member(root, name);
        return n && n->isVisible();
    }
    // Ranks run from first to last, both included, with 500 + rank as the id. The entry at ownRank
    // gets the id own instead; the default 0 matches none of the ranks used here.
    std::vector<Entry> ranks(uint16_t first, uint16_t last, uint32_t own = 0, uint16_t ownRank = 0) {
        std::vector<Entry> out;
        for (uint16_t r = first; r <= last; ++r) out.push_back({r == ownRank ? own : 500u + r, r});
        return out;
    }
    // Just the id is set, so the friend and enemy marks have to be found by id and not by name.
    static void addFriend(engine::Array* list, uint32_t id) {
        QZ_DataFriend* f = QZ_DataFriend::create();
        f->setRoleID(id);
        list->addObject(f);
    }
};

TEST_F(LadderScreenTest, TheTutorialRowIsTwoAboveTheOwnRowOrElevenWithout) {
    // Rank 25 in a list from 20 is index 5, and two rows above it is 3.
    pushLadderList(30, ranks(20, 35, kOwnID, 25));  // own at index 5
    QZ_LayerPVPRanking* s = screen();
    EXPECT_EQ(s->getOwnIndex(), 5);
    EXPECT_EQ(s->getTutorialRow(), 3);
    // These 21 entries fill indexes 0 to 20. At rank 30 the manager adds the own entry at 21,
    // which gives row 19.
    pushLadderList(30, ranks(20, 40));
    s->dirty();
    step();
    EXPECT_EQ(s->getOwnIndex(), 21) << "the own entry the list appends";
    EXPECT_EQ(s->getTutorialRow(), 19);
    // At rank 12 no own entry is added, so there is no row to count from and the fixed row 11 is
    // used.
    pushLadderList(12, ranks(20, 40));
    s->dirty();
    step();
    EXPECT_EQ(s->getOwnIndex(), -1);
    EXPECT_EQ(s->getTutorialRow(), 11);
}

// The first three ranks have a layout each, 4 to 10 share one and 11 begins the plain one. Rank 0
// falls in with the shared layout, not the plain one.
TEST_F(LadderScreenTest, RowLayoutsByRank) {
    struct Case {
        uint16_t rank;
        const char* layout;
    };
    const Case cases[] = {{1, "ccbfiles/obj_role_unit_top1.ccbi"}, {2, "ccbfiles/obj_role_unit_top2.ccbi"},
                          {3, "ccbfiles/obj_role_unit_top3.ccbi"}, {7, "ccbfiles/obj_role_unit_top4.ccbi"},
                          {0, "ccbfiles/obj_role_unit_top4.ccbi"}, {10, "ccbfiles/obj_role_unit_top4.ccbi"},
                          {11, "ccbfiles/obj_role_unit.ccbi"}};
    for (const Case& c : cases) EXPECT_STREQ(QZ_NodePVPInfo::layoutOfRank(c.rank), c.layout) << c.rank;
}

TEST_F(LadderScreenTest, TheFirstFightableRowComesToTheTopARowLessWhenFirst) {
    pushLadderList(16, ranks(7, 20));  // 11 at index 4 is the first fightable
    QZ_LayerPVPRanking* s = screen();
    TableView* table = s->getTable();
    ASSERT_NE(table, nullptr);
    // The offset at which the first row is at the top; adding a row height scrolls down by one
    // row.
    float top = table->getViewSize().height - table->getContentSize().height;
    float row = s->getRowSize().height;
    // With a row height of 0 the offsets compared below would be equal wherever the list stood.
    ASSERT_GT(row, 0.0f);
    EXPECT_FLOAT_EQ(table->getContentOffset().y, top + 4 * row);
    // After a fight reply the screen redraws from the list: the reload and the same scroll.
    wire().reply(10805).u8(9).push();
    step(2);
    EXPECT_FLOAT_EQ(table->getContentOffset().y, top + 4 * row);
    // From rank 1 the first challenge is rank 2 at index 1. One row less brings the offset back to
    // the top, so the player's own row stays in view.
    pushLadderList(1, ranks(1, 8, kOwnID, 1));  // first fightable at index 1, the player first
    s->dirty();
    step();
    top = table->getViewSize().height - table->getContentSize().height;
    EXPECT_FLOAT_EQ(table->getContentOffset().y, top + row - row);
}

TEST_F(LadderScreenTest, TheLadderTutorialStepAsksToOpen) {
    // The PvP guide at its ladder step, which leaves the poll to the screen.
    QZ_TutorialManager::destroyInstance();
    // The manager is destroyed before and fetched after the table is written, so that it reads
    // these two steps. Step 203 depends on 201, which is passed next to make 203 due.
    testsupport::writeTutorialTable({{201, 3001}, {203, 3002, 201}});
    QZ_TutorialManager* t = QZ_TutorialManager::getInstance();
    t->change_tutorial_cannel(1, 201);
    ASSERT_TRUE(t->canTriggerByTypeID(203));
    pushLadderList(16, ranks(11, 14));
    screen();
    EXPECT_FALSE(t->getIsNeedOpen()) << "the screen checks the step when it redraws";
    // Even a refused fight makes the screen redraw, and it is in that redraw that the step is
    // checked. Opening the screen alone leaves the flag unset.
    wire().reply(10805).u8(9).push();
    step(2);
    EXPECT_TRUE(t->getIsNeedOpen());
}

TEST_F(LadderScreenTest, ARowShowsItsEntry) {
    role()->setPVPTimes(2);
    // The 23 packs reborn 2 and title 3. The power is shown in units of ten thousand with the rest
    // dropped: 1234567 gives 123.
    pushLadderList(16, {{300, 12, "Cao", 23, "Wei", 1, 55, 1234567}});
    QZ_NodePVPInfo* r = row(ladder()->getEntry(0));
    // The cast is unchecked, so each name used here must be a label that exists.
    auto text = [&](const char* name) { return static_cast<engine::LabelTTF*>(member(r, name))->getString(); };
    EXPECT_EQ(text("roleName"), "Cao");
    EXPECT_EQ(text("roleRank"), "12");
    EXPECT_EQ(text("roleLevel"), "55");
    EXPECT_EQ(text("fightPower"), "123万");
    EXPECT_EQ(text("m_pUnion"), "GWei");
    EXPECT_TRUE(shown(r, "nodeBattle"));
    EXPECT_FALSE(shown(r, "nodeCheck"));
    EXPECT_TRUE(shown(r, "m_pSpriteRebornTag")) << "reborn 2";
    EXPECT_FALSE(shown(r, "m_pIsEmper"));
}

TEST_F(LadderScreenTest, ALongGuildNameIsCutOnACharacterBoundary) {
    std::string guild;
    for (int i = 0; i < 40; ++i) guild += "洛";  // 120 bytes
    pushLadderList(16, {{300, 12, "Cao", 0, guild}});
    QZ_NodePVPInfo* r = row(ladder()->getEntry(0));
    std::string shown = static_cast<engine::LabelTTF*>(member(r, "m_pUnion"))->getString();
    // The prefix G takes one of the 99 bytes. The 98 left hold 32 characters of three bytes, 96 in
    // all, and the two spare bytes stay unused.
    EXPECT_EQ(shown.size(), 1u + 32 * 3) << "a 100-byte buffer holds 99 bytes, and no part of a character";
    EXPECT_EQ(shown.substr(1), guild.substr(0, 96));
}

// Player 300 is in both lists, and the friend mark wins. The emperor is recognised by name, so it
// falls on 301, whose name matches.
TEST_F(LadderScreenTest, MarksOfFriendEnemyAndEmperor) {
    QZ_FriendManager* friends = QZ_FriendManager::getInstance();
    addFriend(friends->getFriendList(), 300);
    addFriend(friends->getEnemyList(), 300);
    addFriend(friends->getEnemyList(), 301);
    QZ_MoneyEevntManager::getInstance()->getSignEmperor()->setEmperorName("Lu");
    // The third entry has an empty name and is in neither list, so no mark may show on it.
    pushLadderList(5, {{300, 1, "Cao"}, {301, 2, "Lu"}, {302, 3, ""}});
    QZ_NodePVPInfo* both = row(ladder()->getEntry(0));
    EXPECT_TRUE(shown(both, "nodeFriend"));
    EXPECT_FALSE(shown(both, "nodeEnemy"));
    EXPECT_TRUE(shown(both, "nodeBattle")) << "rank 1 may be challenged from 5";
    QZ_NodePVPInfo* enemy = row(ladder()->getEntry(1));
    EXPECT_TRUE(shown(enemy, "nodeEnemy"));
    EXPECT_TRUE(shown(enemy, "m_pIsEmper"));
    QZ_NodePVPInfo* none = row(ladder()->getEntry(2));
    EXPECT_FALSE(shown(none, "nodeFriend"));
    EXPECT_FALSE(shown(none, "nodeEnemy"));
    EXPECT_FALSE(shown(none, "m_pIsEmper"));
}

TEST_F(LadderScreenTest, TheOwnRowShowsNeitherButtonAndComparesNothing) {
    pushLadderList(16, {{500, 15}, {kOwnID, 16}});
    QZ_NodePVPInfo* r = row(ladder()->getEntry(1));
    EXPECT_FALSE(shown(r, "nodeBattle"));
    EXPECT_FALSE(shown(r, "nodeCheck"));
    wire().clearSent();
    // The handlers are called directly, since the row offers no visible button. They have to
    // refuse the player's own entry themselves.
    r->onCompareClick(nullptr);
    r->onCheckClicked(nullptr);
    EXPECT_EQ(wire().sentCount(10419), 0u);
}

// The press goes through the button's binding and not straight to the handler. The entry has to
// become the target as well, because the later reply takes the opponent from there.
TEST_F(LadderScreenTest, FightSendsTheEntryAndKeepsItAsTarget) {
    role()->setPVPTimes(1);
    pushLadderList(16, {{300, 12, "Cao"}});
    QZ_NodePVPInfo* r = row(ladder()->getEntry(0));
    wire().clearSent();
    clearPrompts();
    ASSERT_TRUE(press(r, "onFightClicked"));
    step();
    ASSERT_EQ(wire().sentCount(10804), 1u);
    testsupport::WireFields f = wire().lastSent(10804)->fields();
    EXPECT_EQ(f.u32(), 300u);
    EXPECT_EQ(f.u16(), 12);
    EXPECT_EQ(ladder()->getTarget()->name, "Cao");
    EXPECT_TRUE(testsupport::promptedLine("wait(60)"));
}

TEST_F(LadderScreenTest, FightWithoutChallengesOffersTheNextPurchase) {
    // The price of 40 is the entry for two purchases already made.
    writeTable("xml/role_buyenergy.xml", "<root><rolebuyPVPtime><PVP times=\"2\" gold=\"40\"/></rolebuyPVPtime></root>");
    writeTable("xml/role_vip_config.xml", "<root pvprecovery=\"5\"><vip level=\"0\" pvpbuymax=\"5\"/></root>");
    // The new role data reads the tables above but has lost the id given by the fixture, so it is
    // set again before the list arrives and is compared with it.
    QZ_RoleData::destroyInstance();
    role()->setUID(static_cast<int>(kOwnID));
    role()->setPVPTimes(0);
    role()->setPvpBuyTimes(2);
    pushLadderList(16, {{300, 12}});
    QZ_NodePVPInfo* r = row(ladder()->getEntry(0));
    wire().clearSent();
    // With no challenges left the handler must stop before sending and offer the purchase. The 3
    // in the prompt is what remains of the 5 allowed after 2 bought.
    r->onFightClicked(nullptr);
    EXPECT_EQ(wire().sentCount(10804), 0u);
    EXPECT_TRUE(testsupport::promptedLine("confirm(30000603|40|5|3|5|30000583|30000584)")) << prompts();
}

}  // namespace
}  // namespace arenatest
