// The rank-up screen of a general: its routes by star and rank, the stars and the rank bar, the
// cost general it picks, the coin price, the commit checks in order and the reply's effects.
#include "Game/General/GerData.h"
#include "Game/General/GeneralIds.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_LayerGerEnhance.h"
#include "Game/General/QZ_LayerGerEnhanceSpecial.h"
#include "Game/General/QZ_LayerGerEquipment.h"
#include "Game/General/QZ_StarGerManager.h"
#include "Game/Dungeon/QZ_DiviningData.h"
#include "Game/Role/QZ_RoleData.h"
#include "GerViewFixture.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

namespace gerview {
namespace {

using Enh = QZ_LayerGerEnhance;

// Small tables with round prices, so that each expected cost can be worked out by hand. The
// breakthrough tests below reuse them through inheritance.
class GerRankUpTest : public GerViewTest {
protected:
    void SetUp() override {
        GerViewTest::SetUp();
        // 2001 star 2 (god cost 50, no entry), 2002 star 3 (god cost 51), 2004 star 4 (god cost 52),
        // 2005 star 5.
        writeTable("xml/general.xml",
                   "<generals>" + plainGeneral(2001, 2, 50) + plainGeneral(2002, 3, 51) + plainGeneral(2004, 4, 52) + plainGeneral(2005, 5) + "</generals>");
        // Star 3: rank q costs 100 q; star 5 has rows 10, 25 and 29 only.
        std::string coins;
        // Star 3 has every rank from 0 to 30, so its prices are plain differences of hundreds.
        for (int q = 0; q <= 30; ++q)
            coins += "<rank star=\"3\" quality=\"" + std::to_string(q) + "\" coin=\"" + std::to_string(100 * q) + "\"/>";
        // The gaps in star 5 are deliberate: the price test needs ranks without a row, and rows
        // whose difference falls below 0.
        coins += "<rank star=\"5\" quality=\"10\" coin=\"1000\"/><rank star=\"5\" quality=\"25\" coin=\"900\"/>"
                 "<rank star=\"5\" quality=\"29\" coin=\"1500\"/>";
        writeTable("xml/ger_rank.xml", "<r>" + coins + "</r>");
        // 51: coins 3; 52: five entries, of which four show.
        writeTable("xml/ger_rank_god.xml",
                   "<r><ger id=\"51\"><item typeid=\"21100\" num=\"3\"/></ger><ger id=\"52\">"
                   "<item typeid=\"21100\" num=\"50\"/><item typeid=\"21101\" num=\"50\"/>"
                   "<item typeid=\"21102\" num=\"50\"/><item typeid=\"21100\" num=\"5\"/>"
                   "<item typeid=\"21101\" num=\"5\"/></ger></r>");
        // A manager made earlier would keep its own state; the next getInstance() starts from the
        // tables just written.
        QZ_GerManager::destroyInstance();
        loadTexts("10000300=Lv%d->%d\n10000301=A%d->%d\n10000302=H%lld->%lld\n10000303=%llu coins\n"
                  "10000304=top rank\n10000305=no cost\n70000188=letters\n70000187=starred\n10000202=sure?\n"
                  "10000204=yes\n10000003=no\n");
        // More than any price in these tables, the highest being 3000, so coins stop a commit only
        // where a test lowers them.
        role()->setCoin(100000);
        clearPrompts();
    }
    // Looks at the scene's direct children only and returns the first of the wanted type, or null.
    // The child list itself may be null.
    template <class T>
    T* onScene() {
        engine::Array* children = scene()->getChildren();
        for (unsigned i = 0; children && i < children->count(); ++i)
            if (auto* found = dynamic_cast<T*>(children->objectAtIndex(i))) return found;
        return nullptr;
    }
    // The scene owns the screen, and the returned pointer is good only while the screen stays
    // there. The step lets a frame pass before a test looks at it.
    Enh* open(uint64_t uid) {
        Enh* s = Enh::create(1, uid);
        scene()->addChild(s);
        step();
        return s;
    }
};

// Special routes come up at ranks 9, 19 and 29, depending on the star; the top tip shows where a
// star can go no further. The table entry matters for 2 stars at rank 9, god route with it and top
// tip without, while 4 stars get the god route even when the flag is false.
TEST_F(GerRankUpTest, RouteByStarAndRank) {
    struct Case {
        int star, rank;
        bool godEntry;
        Enh::Route route;
    } cases[] = {
        {5, 29, false, Enh::kRouteEmperor}, {5, 30, false, Enh::kRouteMaxTip}, {3, 19, false, Enh::kRouteMaxTip},
        {4, 19, false, Enh::kRouteSaint},   {4, 20, false, Enh::kRouteMaxTip}, {2, 9, false, Enh::kRouteMaxTip},
        {2, 9, true, Enh::kRouteGod},       {4, 9, false, Enh::kRouteGod},     {5, 19, false, Enh::kRouteSaint},
        {3, 29, false, Enh::kRouteRank},    {4, 29, false, Enh::kRouteRank},   {5, 12, false, Enh::kRouteRank},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Enh::routeFor(c.star, c.rank, c.godEntry), c.route) << c.star << "/" << c.rank;

    // On the screen: the god-route table decides for stars below 4, and one node shows.
    addGer(1, 2001, 9);
    // Both generals stand at rank 9, but only the god cost of 2002, number 51, has an entry in the
    // table.
    addGer(2, 2002, 9);
    Enh* noEntry = open(1);
    Enh* withEntry = open(2);
    EXPECT_EQ(noEntry->getRoute(), Enh::kRouteMaxTip);
    EXPECT_EQ(withEntry->getRoute(), Enh::kRouteGod);
    // Going through all five nodes also catches a second node left visible.
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(shown(noEntry->getRouteNode(static_cast<Enh::Route>(k))), k == Enh::kRouteMaxTip) << k;
        EXPECT_EQ(shown(withEntry->getRouteNode(static_cast<Enh::Route>(k))), k == Enh::kRouteGod) << k;
    }
}

// Rank 12 splits into one full ten and a rest of 2. The ten adds a red star after the three yellow
// ones of a 3-star general, and the rest fills two units of the bar.
TEST_F(GerRankUpTest, StarsAndRankBar) {
    addGer(1, 2002, 12);
    Enh* s = open(1);
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(shown(s->getStar(i)), i <= 4) << i;
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(s->getStar(i)->getColor(), engine::Color3B(255, 255, 0)) << i;
    EXPECT_EQ(s->getStar(4)->getColor(), engine::Color3B(255, 0, 0));
    // With a unit of 0 the width check below would hold for any rank.
    ASSERT_GT(s->getBarUnit(), 0);
    EXPECT_EQ(s->getExpBar()->getTextureRect().size.width, 2 * s->getBarUnit());
}

// UID 2 has the lowest rank but is in the line-up. UIDs 4 and 5 share rank 1, and the earlier one
// in the list is taken. UID 6 has the lowest rank too, but another type.
TEST_F(GerRankUpTest, CostGeneralIsTheFirstOfTheLowestRankOutsideTheLineUp) {
    addGer(1, 2002, 3);
    putInTeam(0, addGer(2, 2002, 0));  // in the line-up: skipped
    addGer(3, 2002, 4);
    addGer(4, 2002, 1);
    addGer(5, 2002, 1);
    addGer(6, 2004, 0);  // another kind
    Enh* s = open(1);
    EXPECT_EQ(s->getCostGerID(), 4u);
    // A cost general adds its own rank and one more. The price is the target row less the rows of
    // both generals, here 100.
    EXPECT_EQ(s->getTargetRank(), 3 + 1 + 1);
    EXPECT_EQ(s->getCost(), 500u - 300 - 100);
    EXPECT_FALSE(shown(s->getCover()));
    EXPECT_EQ(s->getCostNameLabel()->getColor(), engine::Color3B(255, 255, 255));
    // A cost general chosen by hand survives the redraw although its rank 4 is not the lowest. A
    // choice of another type is dropped, and the automatic pick comes back.
    s->resetCostGerID(3);
    s->onResetWnd();
    EXPECT_EQ(s->getCostGerID(), 3u);
    s->resetCostGerID(6);  // another kind: not kept
    s->onResetWnd();
    EXPECT_EQ(s->getCostGerID(), 4u);
}

// The only other general of the type is in the line-up, so none is left to spend. The screen still
// shows a price, for going from rank 3 to 4: 400 - 300 = 100.
TEST_F(GerRankUpTest, WithoutCostGeneralTheCoverShowsAndThePriceIsForOneRank) {
    addGer(1, 2002, 3);
    putInTeam(0, addGer(2, 2002, 0));
    Enh* s = open(1);
    EXPECT_EQ(s->getCostGerID(), 0u);
    EXPECT_TRUE(shown(s->getCover()));
    EXPECT_EQ(s->getCostNameLabel()->getColor(), engine::Color3B(255, 0, 0));
    // The slot is not left blank: it holds one child even without a cost general.
    EXPECT_EQ(s->getCostIcon()->getChildrenCount(), 1u);
    EXPECT_EQ(s->getTargetRank(), 4);
    EXPECT_EQ(s->getCost(), 100u);
    EXPECT_EQ(s->getCostLabel()->getString(), "100 coins");
}

// The arguments are star, current rank, rank of the cost general (-1 for none) and target rank. A
// negative difference gives 0, a missing row of the target gives 0, and a missing row of the
// current rank drops the subtraction.
TEST_F(GerRankUpTest, PriceRowsAndTheirGaps) {
    EXPECT_EQ(Enh::rankUpCost(5, 10, 25, 30), 0u);     // key 29: 1500 - 1000 - 900 < 0
    EXPECT_EQ(Enh::rankUpCost(5, 10, -1, 25), 0u);     // 900 - 1000 < 0
    EXPECT_EQ(Enh::rankUpCost(5, 11, -1, 29), 1500u);  // no row of rank 11: the key row's coin
    EXPECT_EQ(Enh::rankUpCost(5, 10, 3, 14), 0u);      // no key row
    // Target 30 is priced by row 29 even though star 3 has a row 30: the result is 100, where row
    // 30 would give 200.
    EXPECT_EQ(Enh::rankUpCost(3, 28, 1, 30), 2900u - 2800 - 100);
    // On the screen: a cost of rank 25 on rank 10 reaches the top.
    addGer(1, 2005, 10);
    addGer(2, 2005, 25);
    Enh* s = open(1);
    // 10 + 25 + 1 would be 36; the target stops at 30.
    EXPECT_EQ(s->getTargetRank(), 30);
    EXPECT_EQ(s->getCost(), 0u);
}

// The commit's checks stop at the first that holds, in this order.
TEST_F(GerRankUpTest, CommitChecksInOrder) {
    // Each row holds the state before the click, a piece of the expected message, and whether the
    // click alone sends the request. The letters row is starred as well, to show that letters are
    // checked first.
    struct Case {
        const char* name;
        uint16_t rank;
        bool cost;
        uint16_t letters;
        bool starred;
        int coin;
        const char* said;
        bool sent;
    } cases[] = {
        {"top", 30, true, 0, false, 100000, "top rank", false},
        {"none", 3, false, 0, false, 100000, "no cost", false},
        {"letters", 3, true, 1, true, 100000, "letters", false},
        {"starred", 3, true, 0, true, 100000, "starred", false},
        {"coins", 3, true, 0, false, 10, "GoNoticeWarning subtype=3 type=0", false},
        {"plain", 3, true, 0, false, 100000, "wait(15", true},
    };
    uint64_t uid = 10;
    for (const Case& c : cases) {
        uid += 10;
        // The generals of the last row must go, or one of them could be picked as the cost
        // general.
        QZ_GerManager::getInstance()->getGerDataArray()->removeAllObjects();
        role()->setCoin(c.coin);
        addGer(uid, 2002, c.rank);
        if (c.cost) {
            GerData* cost = addGer(uid + 1, 2002, 0);
            cost->setGerLetterLevel(c.letters);
            if (c.starred) {
                // The reply carries no UID, so the request for this general has to come before it.
                QZ_StarGerManager::getInstance()->cs_gerstar_info(uid + 1);
                wire().reply(13802).u8(0).u16(0).push();
            }
        }
        step();
        Enh* s = open(uid);
        // Opening the screen may itself leave prompts or requests; from here on only those of the
        // click count.
        clearPrompts();
        wire().clearSent();
        s->onCommitClicked(nullptr, 0);
        std::string said = prompts() + logText();
        EXPECT_NE(said.find(c.said), std::string::npos) << c.name << ": " << prompts();
        EXPECT_EQ(wire().sentCount(general_ids::kGerUpRank), c.sent ? 1u : 0u) << c.name;
        // Letters and stars only ask for confirmation. One press sends the request, even in the
        // row where both hold.
        if (c.letters || c.starred) {
            pressFirst();
            EXPECT_EQ(wire().sentCount(general_ids::kGerUpRank), 1u) << c.name;
        }
        s->removeFromParent();
        // The starred state would otherwise carry over into the next row.
        QZ_StarGerManager::destroyInstance();
    }
}

// The reply spends the only possible cost general, so the redraw finds none and the cost UID
// becomes 0.
TEST_F(GerRankUpTest, SuccessRedrawsAndPlaysTheEffect) {
    addGer(1, 2002, 3);
    addGer(2, 2002, 0);
    Enh* s = open(1);
    s->onCommitClicked(nullptr, 0);
    ASSERT_EQ(wire().sentCount(general_ids::kGerUpRank), 1u);
    wire().reply(general_ids::kGerUpRankReply).u8(1).u64(1).u64(2).push();
    step();
    EXPECT_EQ(QZ_GerManager::getInstance()->getGerDataByUID(2), nullptr);
    EXPECT_TRUE(shown(s->getEffect(0)));
    EXPECT_TRUE(shown(s->getEffect(1)));
    EXPECT_EQ(s->getCostGerID(), 0u);
    // The effect has to be over before the failure reply, or the last check could not tell an old
    // effect from a new one.
    for (int i = 0; i < 60; ++i) step();
    EXPECT_FALSE(shown(s->getEffect(0)));
    // A failure changes nothing.
    wire().reply(general_ids::kGerUpRankReply).u8(2).push();
    step();
    EXPECT_FALSE(shown(s->getEffect(0)));
}

// The general can vanish while its screen is open. The redraw notices and logs it, and after the
// next step the screen stands without a general: no name, and the plain rank node shown.
TEST_F(GerRankUpTest, LostTargetTurnsToTheEmptyScreen) {
    addGer(1, 2002, 3);
    Enh* s = open(1);
    QZ_GerManager::getInstance()->removeGerByUID(1);
    s->onResetWnd();
    EXPECT_NE(logText().find("gerUID:1 not exist."), std::string::npos);
    step();
    EXPECT_EQ(s->getGerID(), 0u);
    EXPECT_FALSE(shown(s->getNameLabel()));
    EXPECT_TRUE(shown(s->getRouteNode(Enh::kRouteRank)));
}

// The new screen must take over the UID of the general; at rank 9 with an entry this is the god
// route.
TEST_F(GerRankUpTest, BreakthroughButtonsReplaceTheScreen) {
    addGer(1, 2002, 9);
    Enh* s = open(1);
    s->onGodClicked(nullptr, 0);
    step();
    auto* special = onScene<QZ_LayerGerEnhanceSpecial>();
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(special->getGerID(), 1u);
}

using Special = QZ_LayerGerEnhanceSpecial;

// Inherits the tables and the helpers only. The tests written for GerRankUpTest are not run a
// second time for this class.
class GerBreakthroughTest : public GerRankUpTest {
protected:
    Special* openSpecial(uint64_t uid) {
        Special* s = Special::create(uid);
        scene()->addChild(s);
        step();
        return s;
    }
};

// The rank-up screen would show the top tip for this general; this screen still shows the god node
// but fills no slot. The 50 in the log is the general's god cost, not its rank.
TEST_F(GerBreakthroughTest, WithoutAnEntryTheGodRouteShowsNoSlotAndLogs) {
    addGer(1, 2001, 9);
    Special* s = openSpecial(1);
    EXPECT_TRUE(shown(s->getRouteNode(Enh::kRouteGod)));
    EXPECT_NE(logText().find("Ger rank up err! rank:50"), std::string::npos);
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(s->getCostIcon(n)->getChildrenCount(), 0u) << n;
}

// Gold (21101) counts the bonus gold too, as every price in gold does.
TEST_F(GerBreakthroughTest, FirstFourItemsAgainstCoinsGoldAndReputation) {
    // Gold and bonus gold come to 49, one short of 50, while the reputation is exactly enough.
    // That tests both sides of the limit.
    role()->setCoin(60);
    role()->setGold(10);
    role()->setGoldBoune(39);
    role()->setReputation(50);
    addGer(1, 2004, 9);
    Special* s = openSpecial(1);
    bool lacking[] = {false, true, false, false};  // coins 60/50, gold 10 + 39/50, reputation 50/50, coins 60/5
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(s->getCostIcon(n)->getChildrenCount(), 1u) << n;
        EXPECT_EQ(shown(s->getCover(n)), lacking[n - 1]) << n;
        EXPECT_EQ(s->getCostName(n)->getColor() == engine::Color3B(255, 0, 0), lacking[n - 1]) << n;
    }
    EXPECT_EQ(Special::heldOf(21101), 49);
    EXPECT_EQ(Special::heldOf(21102), 50);
    clearPrompts();
    // One lacking item of the four is enough to hold back the request.
    s->onGodClicked(nullptr, 0);
    EXPECT_EQ(wire().sentCount(general_ids::kGerUpRank), 0u);
    role()->setGoldBoune(40);  // 10 + 40: enough, though the gold alone is not
    // The covers change only with a redraw, so the new amount needs one before it shows.
    s->onResetWnd();
    EXPECT_FALSE(shown(s->getCover(2)));
    s->onGodClicked(nullptr, 0);
    EXPECT_EQ(wire().sentCount(general_ids::kGerUpRank), 1u);
}

// The two passes differ only in the rank of UID 2. At exactly the limit of 10 the success sends
// request 13901 and clears the first-visit flag; at 11 neither happens.
TEST_F(GerBreakthroughTest, SuccessAtTheDivineLimitIntroducesDivining) {
    for (uint16_t other : {10, 11}) {
        const bool atLimit = other == 10;
        // Set again in each pass, because the pass at the limit clears it.
        QZ_DiviningData::getInstance()->setFirstIn(true);
        role()->setRoleDivineLimit(10);
        QZ_GerManager::getInstance()->getGerDataArray()->removeAllObjects();
        addGer(1, 2002, 9);
        addGer(2, 2005, other);
        Special* s = openSpecial(1);
        wire().clearSent();
        // The cost UID is 0 here: no general is spent in this reply.
        wire().reply(general_ids::kGerUpRankReply).u8(1).u64(1).u64(0).push();
        step();
        EXPECT_TRUE(shown(s->getEffect(0)));
        EXPECT_EQ(wire().sentCount(13901), atLimit ? 1u : 0u) << other;
        EXPECT_EQ(QZ_DiviningData::getInstance()->getFirstIn(), !atLimit) << other;
        // Without this the first screen would still be there to react to the second pass's reply.
        s->removeFromParent();
    }
}

// At rank 10 a 3-star general is past the god step, so this screen only offers the way back. The
// rank-up screen opens for the same UID, with entry 0.
TEST_F(GerBreakthroughTest, RankButtonLeadsBackToTheRankUpScreen) {
    addGer(1, 2002, 10);
    Special* s = openSpecial(1);
    EXPECT_TRUE(shown(s->getRouteNode(Enh::kRouteRank)));
    s->onRankClicked(nullptr, 0);
    step();
    auto* rank = onScene<QZ_LayerGerEnhance>();
    ASSERT_NE(rank, nullptr);
    EXPECT_EQ(rank->getGerID(), 1u);
    EXPECT_EQ(rank->getEntry(), 0);
}

}  // namespace
}  // namespace gerview
