// The compare scene and its cards on the shipped layouts: modes, card places, labels, the back
// button, the detail request and the 10443 reply the card reads itself.
#include "Game/Dungeon/QZ_TerraceData.h"
#include "Game/General/QZ_LayerEqCompare.h"
#include "Game/RedCliff/QZ_WorldWarData.h"
#include "Game/Team/QZ_DataTeamCompare.h"
#include "Game/Team/QZ_NodeTeamCompare.h"
#include "Game/Team/QZ_SceneTeamCompare.h"
#include "Game/UI/QZ_GameLoaders.h"
#include "TeamFixture.h"
#include "engine/Director.h"
#include "support/ShippedResources.h"

namespace teamtest {
namespace {

class CompareSceneTest : public TeamTest {
protected:
    void SetUp() override {
        TeamTest::SetUp();
        QZ_GameLoaders::registerAll();
        // A fatal failure here leaves SetUp early and gtest skips the test body, but TearDown
        // still runs, so it has to cope with a half-made fixture.
        ASSERT_TRUE(testsupport::copyShippedFolder("ccbfiles", res.path()));
        generals(generalRow(11) + generalRow(12) + generalRow(13) + generalRow(14));
        QZ_RoleData::getInstance()->setLevel(30);
        QZ_RoleData::getInstance()->setUID(77);
        QZ_RoleData::getInstance()->setName("Me");
        // This scene is the bottom of the stack and counts as one, so a single pushed compare
        // scene gives a scene count of 2.
        m_base = runNewScene();
        team();
    }
    void TearDown() override {
        engine::Director::getInstance()->reset();
        step();
        QZ_TerraceData::destroyInstance();
        QZ_WorldWarData::destroyInstance();
        TeamTest::TearDown();
    }
    // The peri table with Fox (5) and Crane (9), and the terrace info: Fox level 3, in battle when
    // foxInBattle, Crane level 1.
    void peris(bool foxInBattle) {
        res.write("xml/treeace/peri.xml",
                  "<root><peri periid=\"5\" periname=\"Fox\"/><peri periid=\"9\" periname=\"Crane\"/></root>");
        // The instance is replaced after the file is written, so the new one finds this peri.xml
        // and not an earlier state.
        QZ_TerraceData::destroyInstance();
        QZ_TerraceData::getInstance();
        // After the count of 2 come four u32 per peri: id, level, a zero and the in-battle flag.
        // Fox is 5, 3, 0, flag and Crane is 9, 1, 0, 0.
        deliver(wire->reply(16002).u8(0).u32(3).u16(2).u32(5).u32(3).u32(0).u32(foxInBattle ? 1 : 0).u32(9).u32(1)
                    .u32(0).u32(0));
    }
    // Another player's team of n generals of types 11, 12 ...
    QZ_DataTeamCompare* other(int n, uint32_t roleID = 42) {
        QZ_DataTeamCompare* t = QZ_DataTeamCompare::create();
        t->setRoleID(roleID);
        t->setName("Cao");
        t->setRoleLevel(55);
        t->setRoleFightPower(98765);
        for (int i = 0; i < n; ++i) {
            GerData* g = GerData::create();
            // Types cycle through the four rows loaded in SetUp: eight generals get 11, 12, 13,
            // 14, 11, 12, 13, 14. The levels 10, 11, 12 and so on keep equal types apart.
            g->setGerTypeID(static_cast<uint16_t>(11 + i % 4));
            g->setGerLevel(static_cast<uint16_t>(10 + i));
            t->getGerArray()->addObject(g);
        }
        return t;
    }
    // The compare layer of the running scene, or none.
    QZ_SceneTeamCompare* running() {
        engine::Scene* s = engine::Director::getInstance()->getRunningScene();
        // The search covers direct children of the scene, so a compare layer nested deeper would
        // not be found.
        for (engine::Ref* r : *s->getChildren())
            if (auto* c = dynamic_cast<QZ_SceneTeamCompare*>(r)) return c;
        return nullptr;
    }
    static std::vector<QZ_NodeTeamCompare*> cards(engine::Node* container) {
        // The order is child order, which the tests read as row order from the top. The pointers
        // are not retained, so the container must outlive the result.
        std::vector<QZ_NodeTeamCompare*> out;
        for (engine::Ref* r : *container->getChildren())
            if (auto* c = dynamic_cast<QZ_NodeTeamCompare*>(r)) out.push_back(c);
        return out;
    }
    // Every label's text under a node, depth first, joined by "|".
    static std::string texts(engine::Node* root) {
        std::string out;
        // Card children are skipped so that a scene's text holds just its own labels. The root
        // itself is not filtered, so passing a card gives that card's labels. Each text ends with
        // a bar, which lets a test look for a whole label such as "|33|".
        if (auto* l = dynamic_cast<engine::LabelTTF*>(root)) out += l->getString() + "|";
        for (engine::Ref* r : *root->getChildren())
            if (!dynamic_cast<QZ_NodeTeamCompare*>(r)) out += texts(static_cast<engine::Node*>(r));
        return out;
    }
    engine::Scene* m_base = nullptr;
};

TEST_F(CompareSceneTest, SummaryOfSevenGeneralsPushesTheSceneWithSixCardsStackedDown) {
    testsupport::WireFrame f = wire->reply(10420);
    f.u32(42).str("Cao").u16(55).u64(98765).u16(7);
    // Seven entries of quality, level and type are sent, one more than the six rows of a side, so
    // the last general must get no card.
    for (int i = 0; i < 7; ++i) f.u16(0).u16(10).u16(static_cast<uint16_t>(11 + i % 4));
    f.u32(0).u32(0);
    deliver(f);
    step();
    QZ_SceneTeamCompare* compare = running();
    ASSERT_NE(compare, nullptr);
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), 2u);
    std::vector<QZ_NodeTeamCompare*> enemy = cards(compare->getEnemyPos());
    ASSERT_EQ(enemy.size(), 6u);
    engine::Size box = compare->getEnemyPos()->getContentSize();
    // Card k lies k box heights below the centre of the first box. With a box 100 high the y
    // values run 50, -50, -150 down to -450.
    for (int k = 0; k < 6; ++k) {
        EXPECT_FLOAT_EQ(enemy[k]->getPosition().x, box.width / 2);
        EXPECT_FLOAT_EQ(enemy[k]->getPosition().y, box.height / 2 - k * box.height);
        EXPECT_EQ(enemy[k]->getRoleID(), 42);
        // The 10420 entries carry no role id of their own, so the general must have been given the
        // id from the head of the reply.
        EXPECT_EQ(enemy[k]->getGer()->getRoleId(), 42u);
        EXPECT_FALSE(enemy[k]->getIsAlien());
    }
    EXPECT_EQ(compare->getData()->getRoleID(), 42u);
}

TEST_F(CompareSceneTest, PositionsOneAndFourFilledGiveTwoCardsInTheFirstTwoRows) {
    // pos() counts from zero, so indexes 0 and 3 are the positions one and four of the test name.
    pos(0)->setGer(ger(1, 12, 20));
    pos(3)->setGer(ger(2, 13, 21));
    pos(7)->setGer(ger(3, 14, 22));  // an assistant position has no card
    QZ_SceneTeamCompare* compare = QZ_SceneTeamCompare::create(other(1));
    ASSERT_NE(compare, nullptr);
    std::vector<QZ_NodeTeamCompare*> mine = cards(compare->getMyPos());
    ASSERT_EQ(mine.size(), 2u);
    engine::Size box = compare->getMyPos()->getContentSize();
    EXPECT_FLOAT_EQ(mine[0]->getPosition().y, box.height / 2);
    // The empty positions between the two leave no gap: the general from position four takes the
    // second row, one box height down, not the fourth.
    EXPECT_FLOAT_EQ(mine[1]->getPosition().y, box.height / 2 - box.height);
    EXPECT_EQ(mine[1]->getGer()->getGerID(), 2u);
    EXPECT_EQ(mine[0]->getRoleID(), 77);
}

TEST_F(CompareSceneTest, LabelsShowBothSidesAndThePeris) {
    peris(true);
    QZ_DataTeamCompare* t = other(2);
    // The other side's peri comes from the team data, so Crane shows level 7 here although the
    // terrace info says level 1. The own side shows Fox because it is the one in battle.
    t->setPeriId(9);
    t->setPeriLv(7);
    pos(1)->setGer(ger(1, 12, 20, 1234));
    QZ_SceneTeamCompare* compare = QZ_SceneTeamCompare::create(t);
    ASSERT_NE(compare, nullptr);
    EXPECT_EQ(texts(compare), "Cao|55|98765|Crane Lv7|Me|30|1234|Fox Lv3|Team|Back|");
    t->retain();  // past the frame of the next answer
    peris(false);
    // With no peri in battle and a peri id of 0, both sides show 60000171 in place of a name and
    // level.
    t->setPeriId(0);
    EXPECT_EQ(texts(QZ_SceneTeamCompare::create(t)), "Cao|55|98765|60000171|Me|30|1234|60000171|Team|Back|");
    // Balances the retain above; without it the team would outlive the test.
    t->release();
}

TEST_F(CompareSceneTest, TwoTeamsPutTheFirstOnThePlayersSideInAlienMode) {
    QZ_DataTeamCompare* first = other(3, 501);
    first->setName("First");
    first->setRoleLevel(9);
    // Eight generals on this side and three on the other check the limit of six cards and the
    // short side in one go.
    QZ_DataTeamCompare* second = other(8, 502);
    team()->setLastServerID(4);
    QZ_SceneTeamCompare* compare = QZ_SceneTeamCompare::create(first, second);
    ASSERT_NE(compare, nullptr);
    EXPECT_EQ(compare->getMode(), QZ_SceneTeamCompare::Mode::TwoTeams);
    EXPECT_EQ(compare->getTargetData(), first);
    std::vector<QZ_NodeTeamCompare*> mine = cards(compare->getMyPos());
    std::vector<QZ_NodeTeamCompare*> theirs = cards(compare->getEnemyPos());
    ASSERT_EQ(mine.size(), 3u);
    ASSERT_EQ(theirs.size(), 6u);
    EXPECT_TRUE(mine[0]->getIsAlien());
    EXPECT_EQ(mine[0]->getRoleID(), 501);
    EXPECT_TRUE(theirs[5]->getIsAlien());
    // The second team's labels come first because the enemy side precedes the player's side. Its
    // four labels with their bars take 22 characters, so 24 reach just far enough to show the
    // first team's "Fi".
    EXPECT_EQ(texts(compare).substr(0, 24), "Cao|55|98765|60000171|Fi");
    theirs[0]->onDel1Clicked(nullptr);
    // In alien mode a card asks with 14639 and its own team's role id, and the usual 10442 must
    // stay unsent.
    EXPECT_EQ(wire->lastSent(14639)->fields().u32(), 502u);
    EXPECT_EQ(wire->sentCount(10442), 0u);
}

TEST_F(CompareSceneTest, ShowDetailModeShowsOrHidesEveryDetailButton) {
    // Puts a card on the player's side too; otherwise the check for an empty side below would
    // fail.
    pos(0)->setGer(ger(1, 12));
    for (bool show : {false, true}) {
        QZ_SceneTeamCompare* compare = QZ_SceneTeamCompare::create(other(2), show);
        ASSERT_NE(compare, nullptr);
        for (engine::Node* side : {compare->getEnemyPos(), compare->getMyPos()}) {
            // Without this check the loop over the cards would pass on a side that has none.
            ASSERT_FALSE(cards(side).empty());
            for (QZ_NodeTeamCompare* card : cards(side)) EXPECT_EQ(card->isDetailShown(), show);
        }
    }
    QZ_SceneTeamCompare* plain = QZ_SceneTeamCompare::create(other(1));
    EXPECT_TRUE(cards(plain->getEnemyPos())[0]->isDetailShown());
    // A literal 0 is also a null pointer constant, so it could be taken for a missing second team.
    // The checks pin that it means show-detail mode with the buttons hidden.
    QZ_SceneTeamCompare* shipView = QZ_SceneTeamCompare::create(other(1), 0);  // as the red cliff calls it
    EXPECT_EQ(shipView->getMode(), QZ_SceneTeamCompare::Mode::ShowDetail);
    EXPECT_FALSE(cards(shipView->getEnemyPos())[0]->isDetailShown());
    EXPECT_NE(QZ_SceneTeamCompare::scene(other(1), 0), nullptr);
}

TEST_F(CompareSceneTest, PressingBackTwicePopsOneScene) {
    engine::Director::getInstance()->pushScene(QZ_SceneTeamCompare::scene(other(2)));
    step();
    QZ_SceneTeamCompare* below = running();  // stays on the stack
    engine::Director::getInstance()->pushScene(QZ_SceneTeamCompare::scene(other(1)));
    step();
    ASSERT_EQ(engine::Director::getInstance()->getSceneCount(), 3u);
    QZ_SceneTeamCompare* top = running();
    // A weak reference lets the test see the layer's end without keeping it alive, which a
    // retained pointer would do.
    engine::WeakRef<QZ_SceneTeamCompare> topRef(top);
    top->onBackClicked(nullptr, 0);
    // Both presses come before a frame runs, so the layer is still there for the second one. A
    // second pop would bring the count from 3 to 1 and remove the scene below as well.
    top->onBackClicked(nullptr, 0);
    step();
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), 2u);
    EXPECT_FALSE(topRef.alive()) << "the top compare scene is gone";
    ASSERT_NE(below, nullptr);
    EXPECT_EQ(running(), below);
    running()->onTeamClicked(nullptr, 0);
    EXPECT_TRUE(log.contains("onTeamClicked."));
}

TEST_F(CompareSceneTest, OwnCardAsksWithServerZeroAndOthersWithTheLastViewedServer) {
    pos(0)->setGer(ger(1, 12));
    team()->setLastServerID(6);
    QZ_SceneTeamCompare* compare = QZ_SceneTeamCompare::create(other(1));
    QZ_NodeTeamCompare* own = cards(compare->getMyPos())[0];
    own->onDel1Clicked(nullptr);
    // The body is a big-endian u32 role id followed by a u16 server: 4D is 77, the player's id,
    // and the server is 0.
    EXPECT_EQ(testsupport::toHex(wire->lastSent(10442)->body), "00 00 00 4D 00 00");
    EXPECT_TRUE(own->isWaitingForDetail());
    cards(compare->getEnemyPos())[0]->onDel2Clicked(nullptr);
    // 2A is role 42 and 06 the last viewed server. The second button sends the same request as the
    // first.
    EXPECT_EQ(testsupport::toHex(wire->lastSent(10442)->body), "00 00 00 2A 00 06");
}

// The own card is the one on the player's side, whatever the ids: another team that carries the
// player's own id (2^31 + 5) still asks with the last viewed server, the own card with server 0.
TEST_F(CompareSceneTest, OwnCardIsDecidedByItsSideNotByItsId) {
    const uint32_t id = 0x80000005u;
    // The id is stored as an int, where 0x80000005 becomes -2147483643. The bits are unchanged, so
    // the request still has to carry 80 00 00 05.
    QZ_RoleData::getInstance()->setUID(static_cast<int>(id));
    pos(0)->setGer(ger(1, 12));
    team()->setLastServerID(6);
    QZ_SceneTeamCompare* compare = QZ_SceneTeamCompare::create(other(1, id));
    QZ_NodeTeamCompare* own = cards(compare->getMyPos())[0];
    QZ_NodeTeamCompare* theirs = cards(compare->getEnemyPos())[0];
    EXPECT_TRUE(own->isOwnSide());
    EXPECT_FALSE(theirs->isOwnSide());
    theirs->onDel1Clicked(nullptr);
    EXPECT_EQ(testsupport::toHex(wire->lastSent(10442)->body), "80 00 00 05 00 06");
    own->onDel1Clicked(nullptr);
    EXPECT_EQ(testsupport::toHex(wire->lastSent(10442)->body), "80 00 00 05 00 00");
}

TEST_F(CompareSceneTest, DetailReplyOpensTheComparisonOnTheSceneAtTheCardsGeneral) {
    // The scene is pushed, not just created, because the comparison is added to the running scene
    // and is looked for there.
    engine::Director::getInstance()->pushScene(QZ_SceneTeamCompare::scene(other(3)));
    step();
    QZ_SceneTeamCompare* compare = running();
    ASSERT_NE(compare, nullptr);
    QZ_NodeTeamCompare* card = cards(compare->getEnemyPos())[2];  // type 13
    // The click is needed before the reply: it puts the card into the waiting state in which it
    // takes the 10443.
    card->onDel1Clicked(nullptr);
    testsupport::WireFrame f = wire->reply(10443);
    f.u32(42).str("Cao").u16(0).u64(0).u16(3);
    // The generals get ids 900 to 902 and types 11 to 13. The clicked card has type 13, the third
    // record, which is why the comparison opens at index 2.
    for (int i = 0; i < 3; ++i)
        f.u64(900 + i).u16(static_cast<uint16_t>(11 + i)).u16(0).u16(5).u32(1).u64(2).u64(3).u64(4);
    // One item with uid 1, owned by general 902 at position 2, so it must turn up in record 2,
    // slot 2.
    f.u16(1).u64(1).u16(30001).u8(1).u8(0).u64(902).u8(2).u32(0).u16(0);
    // No placements, then the attack bonus 120, the hp bonus 340 and one lieutenant of type 12.
    f.u16(0).u16(120).u16(340).u16(1).u16(12);
    deliver(f);
    EXPECT_FALSE(card->isWaitingForDetail());
    engine::Scene* s = engine::Director::getInstance()->getRunningScene();
    QZ_LayerEqCompare* eq = nullptr;
    for (engine::Ref* r : *s->getChildren())
        if (!eq) eq = dynamic_cast<QZ_LayerEqCompare*>(r);
    ASSERT_NE(eq, nullptr);
    // The comparison hangs on the scene as a child but keeps the compare layer as its logic
    // parent, so the two must not be confused.
    EXPECT_EQ(eq->getLogicParent(), compare);
    EXPECT_EQ(eq->getIndex(), 2);
    EXPECT_EQ(eq->getTitle(), "Cao");
    EXPECT_EQ(eq->getAttackBonus(), 120);
    EXPECT_EQ(eq->getHpBonus(), 340);
    EXPECT_EQ(eq->getRecord(2).getGer()->getGerID(), 902u);
    EXPECT_EQ(eq->getRecord(2).getItem(2)->getItemUID(), 1u);
    EXPECT_EQ(eq->getLieutenants()->count(), 1u);
    // A second 10443 is not the card's any more.
    deliver(wire->reply(10443).u32(42));
    EXPECT_EQ(eq->getRecord(2).getGer()->getGerID(), 902u);
}

TEST_F(CompareSceneTest, LayoutWithoutTheContainersStillOpensAndSaysSo) {
    // Replaces the copied layout with a bare layer, so nothing is there to bind to the container
    // members.
    res.write("ccbfiles/gui_result_compareteam.ccbi",
              "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>nodeGraph</key><dict>"
              "<key>baseClass</key><string>Layer</string></dict></dict></plist>");
    QZ_SceneTeamCompare* compare = QZ_SceneTeamCompare::create(other(2));
    ASSERT_NE(compare, nullptr);
    // A compare layer can exist with null containers, so code that uses getEnemyPos() must allow
    // for that.
    EXPECT_EQ(compare->getEnemyPos(), nullptr);
    EXPECT_TRUE(log.contains("Classes/Game/QZ_SceneTeamCompare function:onAssignCCBMemberVariable"));
    EXPECT_EQ(QZ_SceneTeamCompare::create(nullptr), nullptr);
}

TEST_F(CompareSceneTest, CardShowsNameLevelEliteAndQualityColour) {
    res.write("xml/description/config.xml", "<config><file path=\"quality.xml\"/></config>");
    // Just id 1 has a colour. A general of quality 15 takes it and shows the elite mark; one of
    // quality 3 falls back to white without the mark.
    res.write("xml/description/quality.xml", "<root><q id=\"1\" r=\"10\" g=\"20\" b=\"30\"/></root>");
    GerData* g = ger(1, 12, 33);
    g->setGerQuallity(15);
    QZ_NodeTeamCompare* card = QZ_NodeTeamCompare::create(g, engine::Point(5, 6));
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getPosition().x, 5);
    EXPECT_TRUE(texts(card).find("|33|") != std::string::npos);
    engine::Node* root = static_cast<engine::Node*>(card->getChildren()->objectAtIndex(0));
    // Children are picked by their place in the shipped layout, so reordering its nodes breaks
    // these checks even if the card code stays the same.
    auto child = [&](unsigned i) { return static_cast<engine::Node*>(root->getChildren()->objectAtIndex(i)); };
    EXPECT_EQ(child(0)->getColor(), engine::Color3B(10, 20, 30));  // sprite_quality
    EXPECT_TRUE(child(2)->isVisible());                             // sprite_elite
    EXPECT_FALSE(child(5)->isVisible());                            // no unique skill configured
    EXPECT_FALSE(child(6)->isVisible());
    g->setGerQuallity(3);
    // A new card is made because the quality is checked as it stands at creation; the first card
    // is not looked at again.
    QZ_NodeTeamCompare* plain = QZ_NodeTeamCompare::create(g, engine::Point());
    root = static_cast<engine::Node*>(plain->getChildren()->objectAtIndex(0));
    EXPECT_FALSE(static_cast<engine::Node*>(root->getChildren()->objectAtIndex(2))->isVisible());
    EXPECT_EQ(static_cast<engine::Node*>(root->getChildren()->objectAtIndex(0))->getColor(),
              engine::Color3B(255, 255, 255));
    EXPECT_EQ(QZ_NodeTeamCompare::create(nullptr, engine::Point()), nullptr);
}

TEST_F(CompareSceneTest, PeriFormatThatDoesNotFitIsShownRawWithALogLine) {
    const char texts[] = "60000170=%d of %d\n";
    // The size leaves out the terminating zero of the array. The text replaces the peri format
    // with two %d, while the first argument is a name, so formatting has to be refused.
    QZ_TextMgr::sharedQZ_TextMgr()->loadTextFromBytes(texts, sizeof texts - 1);
    peris(false);
    QZ_DataTeamCompare* t = other(1);
    t->setPeriId(9);
    QZ_SceneTeamCompare* compare = QZ_SceneTeamCompare::create(t);
    ASSERT_NE(compare, nullptr);
    // The local array hides the helper of the same name, so the call needs the class name in
    // front.
    EXPECT_TRUE(CompareSceneTest::texts(compare).find("|%d of %d|") != std::string::npos);
    EXPECT_TRUE(log.contains("format does not match its arguments"));
}

}  // namespace
}  // namespace teamtest
