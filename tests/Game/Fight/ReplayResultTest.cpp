// The replay result screen and its general heads.
#include <gtest/gtest.h>

#include "FightFixture.h"
#include "Game/Fight/FightNodes.h"
#include "Game/Fight/QZ_LayerResultRepLay.h"
#include "Game/Fight/QZ_NodeReplayGerUnite.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/General/QZ_GerManager.h"
#include "engine/Director.h"
#include "engine/Scene.h"

using namespace testsupport;
using fighttest::FightFixture;

namespace {

class ReplayResultTest : public FightFixture {
protected:
    // Plays a record in mode 7 to its end and searches the layer's children for the result screen.
    // It returns null when none was added, so callers assert on the result before using it.
    QZ_LayerResultRepLay* playReplay(const FightRecordBuilder& b) {
        QZ_SceneGame* layer = push(QZ_SceneGame::scene(parse(b, 7), "攻方", "守方", 77, 1, 0));
        m_layer = layer;
        // EXPECT is used because gtest's ASSERT macros return without a value and so do not
        // compile in a function that returns a pointer.
        EXPECT_TRUE(playToEnd(layer));
        engine::Array* children = layer->getChildren();
        for (unsigned i = 0; i < children->count(); ++i)
            if (auto* r = dynamic_cast<QZ_LayerResultRepLay*>(static_cast<engine::Node*>(children->objectAtIndex(i)))) return r;
        return nullptr;
    }
    // A child of another type stays in the list as null, so the size and the indexes match the
    // column's children. The loop goes by getChildrenCount(), so an empty column gives an empty
    // list without touching getChildren().
    std::vector<QZ_NodeReplayGerUnite*> heads(engine::Node* column) {
        std::vector<QZ_NodeReplayGerUnite*> out;
        for (unsigned i = 0; i < column->getChildrenCount(); ++i)
            out.push_back(dynamic_cast<QZ_NodeReplayGerUnite*>(static_cast<engine::Node*>(column->getChildren()->objectAtIndex(i))));
        return out;
    }
    // Set by playReplay() and not retained here. A test that needs the layer after it may have
    // been removed must hold its own reference.
    QZ_SceneGame* m_layer = nullptr;
};

TEST_F(ReplayResultTest, HeadsOfCardsAtZeroTwoAndFiveStackInOrder) {
    FightRecordBuilder b;
    // Positions 1, 3 and 6 are indexes 0, 2 and 5. The gaps between them must not leave empty
    // places in the column.
    b.fighter(1, 101, 1, 100, 100).fighter(3, 103, 3, 100, 100).fighter(6, 106, 6, 100, 100);
    b.fighter(9, 201, -1, 100, 100).fighter(10, 202, -2, 100, 100);
    // Played from the last added: first the card at -1 loses all 100 hit points and dies, then the
    // card at -2 loses 99 of its 100.
    b.action(-2, 20, {}, 0, -99).action(-1, 20, {}, 0, -100, kFightStateDeath).result(1);
    QZ_LayerResultRepLay* screen = playReplay(b);
    ASSERT_NE(screen, nullptr);
    std::vector<QZ_NodeReplayGerUnite*> mine = heads(screen->getMyColumn());
    ASSERT_EQ(mine.size(), 3u);
    const engine::Size& size = screen->getMyColumn()->getContentSize();
    uint16_t types[] = {101, 103, 106};
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_NE(mine[i], nullptr);
        EXPECT_EQ(mine[i]->getGerTypeID(), types[i]);
        EXPECT_FLOAT_EQ(mine[i]->getPositionX(), size.width / 2);
        // The heads go down by one column height each: 0.5, -0.5 and -1.5 times the height for i =
        // 0, 1 and 2.
        EXPECT_FLOAT_EQ(mine[i]->getPositionY(), (0.5f - static_cast<float>(i)) * size.height);
    }
    std::vector<QZ_NodeReplayGerUnite*> theirs = heads(screen->getEnemyColumn());
    ASSERT_EQ(theirs.size(), 2u);
    EXPECT_TRUE(theirs[0]->isDead());
    EXPECT_TRUE(theirs[0]->getMember("m_pNodeIsDead")->isVisible());
    EXPECT_FALSE(theirs[1]->isDead());  // 1 hit point left
    EXPECT_FALSE(theirs[1]->getMember("m_pNodeIsDead")->isVisible());
    // Result 1 shows the success node and hides the failed one. BackTwicePopsOnce plays result 0
    // and finds the failed node shown.
    EXPECT_TRUE(screen->getMember("m_pNodeSuccess")->isVisible());
    EXPECT_FALSE(screen->getMember("m_pNodeFailed")->isVisible());
    // With this call the own label carries the second name handed to the scene, and the enemy
    // label the first.
    EXPECT_EQ(fight::labelText(screen->getMember("my_role_name")), "守方");
    EXPECT_EQ(fight::labelText(screen->getMember("enemy_role_name")), "攻方");
}

TEST_F(ReplayResultTest, BackTwicePopsOnce) {
    QZ_LayerResultRepLay* screen = playReplay(fighttest::smallFight().result(0));
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->getMember("m_pNodeFailed")->isVisible());
    engine::Director* director = engine::Director::getInstance();
    // Counted after the fight scene is up, so one pop gives one less, and a second pop would show
    // as two less.
    size_t scenes = director->getSceneCount();
    screen->onBackClicked(nullptr, 0);
    // The second click comes before any frame has run, as a fast double click would.
    screen->onBackClicked(nullptr, 0);
    step();
    EXPECT_EQ(director->getSceneCount(), scenes - 1);
    EXPECT_EQ(director->getRunningScene(), root());
}

TEST_F(ReplayResultTest, ReplayAsksTheSceneAndCloses) {
    QZ_LayerResultRepLay* screen = playReplay(fighttest::smallFight());
    ASSERT_NE(screen, nullptr);
    engine::RetainScope hold(m_layer);
    // The replay click takes the screen off its parent, which could free it. The reference keeps
    // getParent() valid, and the one on the layer does the same for isReplayStarted().
    engine::RetainScope holdScreen(screen);
    screen->onReplayClicked(nullptr, 0);
    EXPECT_TRUE(m_layer->isReplayStarted());
    EXPECT_EQ(screen->getParent(), nullptr);
}

TEST_F(ReplayResultTest, HeadShowsNameEliteAndHiddenLevel) {
    GerTemplete* t = GerTemplete::create();
    t->setGerTypeID(101);
    t->setGerName("张飞");
    t->setGerStar(3);
    // The template must be registered before the head is created, since the head gets only the
    // type ID 101 and takes the name from the template.
    QZ_GerManager::getInstance()->addGerTemplete(t);
    // The second argument 13 shows as the elite prefix and "+3". The last argument, false, hides
    // the level, but its label is still filled with 40.
    QZ_NodeReplayGerUnite* head = QZ_NodeReplayGerUnite::create(101, 13, 40, false);
    root()->addChild(head);
    EXPECT_EQ(fight::labelText(head->getMember("name")), "精·张飞+3");
    EXPECT_EQ(fight::labelText(head->getMember("level")), "40");
    EXPECT_FALSE(head->getMember("level")->isVisible());
    EXPECT_TRUE(head->getMember("sprite_elite")->isVisible());
    EXPECT_EQ(head->getMember("sprite_quality")->getColor(), engine::Color3B(160, 32, 240));
    EXPECT_FALSE(head->getMember("m_pUniqueSkillActive")->isVisible());
    // The other end of the ranges: 1 gives no elite mark, and level 0 leaves a single space as the
    // text instead of "0".
    QZ_NodeReplayGerUnite* low = QZ_NodeReplayGerUnite::create(101, 1, 0, true);
    root()->addChild(low);
    EXPECT_FALSE(low->getMember("sprite_elite")->isVisible());
    EXPECT_EQ(fight::labelText(low->getMember("level")), " ");
}

}  // namespace
