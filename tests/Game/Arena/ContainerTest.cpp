// The PvP container: the screen of each id, the first pushed and later ones put in its place.
#include <gtest/gtest.h>

#include "ArenaFixture.h"
#include "Game/Arena/QZ_LayerEmperor.h"
#include "Game/Arena/QZ_LayerKing.h"
#include "Game/Arena/QZ_LayerPVP.h"
#include "Game/Arena/QZ_LayerThreeVsThree.h"
#include "Game/Arena/QZ_TreasureRobTable.h"
#include "Game/Arena/QZ_LayerOnesFight.h"
#include "Game/Arena/QZ_LayerOnesJonin.h"
#include "Game/Arena/QZ_OnesData.h"
#include "Game/Arena/QZ_PvpTable.h"
#include "Game/Dungeon/QZ_LayerHorseRun.h"
#include "Game/Dungeon/QZ_LayerHorseRunMain.h"
#include "Game/Dungeon/QZ_LayerMining.h"
#include "Game/RedCliff/QZ_LayerBattleShipBegin.h"
#include "Game/RedCliff/QZ_LayerEntry.h"
#include "Game/RedCliff/QZ_LayerRedChiffMain.h"
#include "Game/RedCliff/QZ_LayerWorldWarMain.h"
#include "Game/CityWar/QZ_LayerCityBattleMap.h"
#include "Game/CityWar/QZ_LayerQZWarMap.h"
#include "Game/CityWar/QZ_LayerQZWarSignUp.h"
#include "Game/RedCliff/QZ_LayerWorldWarRegister.h"
#include "Game/RedCliff/QZ_WorldWarData.h"
#include "Game/Arena/QZ_LayerArenaMain.h"
#include "Game/Arena/QZ_LayerExtremeMain.h"
#include "Game/BloodWar/QZ_LayerBloodWarMain.h"

namespace arenatest {
namespace {

// The tests create a container for an id, add it to the scene and compare the class name of its
// screen as text, so a failure prints which screen came up instead. State that decides the screen,
// such as the contest's status or the war's state, has to be set before the container is made.
class ContainerTest : public ArenaTest {
protected:
    // The scene keeps the container after the test lets go of the pointer. A test that makes many
    // removes each one itself.
    QZ_LayerPVP* container(int id, bool flag = false) {
        QZ_LayerPVP* c = QZ_LayerPVP::create(id, flag);
        scene()->addChild(c);
        return c;
    }
    // Takes the first cast that succeeds, so a class derived from another one in the list would
    // have to stand before its base. "none" means that no screen exists, and "window" means one
    // whose class is not listed, which is what a new screen gives until it gets a line here.
    static std::string shown(QZ_LayerPVP* c) {
        QZ_LayerWindow* sub = c->getSubLayer();
        if (!sub) return "none";
        if (dynamic_cast<QZ_PvpTable*>(sub)) return "QZ_PvpTable";
        if (dynamic_cast<QZ_LayerThreeVsThree*>(sub)) return "QZ_LayerThreeVsThree";
        if (dynamic_cast<QZ_TreasureRobTable*>(sub)) return "QZ_TreasureRobTable";
        if (dynamic_cast<QZ_LayerArenaMain*>(sub)) return "QZ_LayerArenaMain";
        if (dynamic_cast<QZ_LayerKing*>(sub)) return "QZ_LayerKing";
        if (dynamic_cast<QZ_LayerEmperor*>(sub)) return "QZ_LayerEmperor";
        if (dynamic_cast<QZ_LayerOnesJonin*>(sub)) return "QZ_LayerOnesJonin";
        if (dynamic_cast<QZ_LayerOnesFight*>(sub)) return "QZ_LayerOnesFight";
        if (dynamic_cast<QZ_LayerExtremeMain*>(sub)) return "QZ_LayerExtremeMain";
        if (dynamic_cast<QZ_LayerHorseRunMain*>(sub)) return "QZ_LayerHorseRunMain";
        if (dynamic_cast<QZ_LayerHorseRun*>(sub)) return "QZ_LayerHorseRun";
        if (dynamic_cast<QZ_LayerWorldWarRegister*>(sub)) return "QZ_LayerWorldWarRegister";
        if (dynamic_cast<QZ_LayerMining*>(sub)) return "QZ_LayerMining";
        if (dynamic_cast<QZ_LayerWorldWarMain*>(sub)) return "QZ_LayerWorldWarMain";
        if (dynamic_cast<QZ_LayerQZWarSignUp*>(sub)) return "QZ_LayerQZWarSignUp";
        if (dynamic_cast<QZ_LayerRedChiffMain*>(sub)) return "QZ_LayerRedChiffMain";
        if (dynamic_cast<QZ_LayerBattleShipBegin*>(sub)) return "QZ_LayerBattleShipBegin";
        if (dynamic_cast<QZ_LayerEntry*>(sub)) return "QZ_LayerEntry";
        if (dynamic_cast<QZ_LayerBloodWarMain*>(sub)) return "QZ_LayerBloodWarMain";
        if (dynamic_cast<QZ_LayerCityBattleMap*>(sub)) return "QZ_LayerCityBattleMap";
        if (dynamic_cast<QZ_LayerQZWarMap*>(sub)) return "QZ_LayerQZWarMap";
        return "window";
    }
};

TEST_F(ContainerTest, EachIdShowsItsModeScreen) {
    // Indexed by id - 31: id 31 is the first entry, 41 the eleventh (QZ_LayerArenaMain) and 50 the
    // twentieth (QZ_LayerBloodWarMain). The order must follow the ids, and the loop's bounds must
    // match the length. Id 36 stands for two screens; the one listed is what it shows without a
    // contest status set.
    const char* expected[] = {"QZ_PvpTable", "QZ_TreasureRobTable", "QZ_LayerThreeVsThree", "QZ_LayerKing",
                              "QZ_LayerEmperor", "QZ_LayerOnesFight", "QZ_LayerMining", "QZ_LayerWorldWarRegister",
                              "QZ_LayerWorldWarMain", "QZ_LayerCityBattleMap", "QZ_LayerArenaMain",
                              "QZ_LayerQZWarSignUp", "QZ_LayerQZWarMap", "QZ_LayerBattleShipBegin", "QZ_LayerEntry",
                              "QZ_LayerRedChiffMain", "QZ_LayerExtremeMain", "QZ_LayerHorseRunMain",
                              "QZ_LayerHorseRun", "QZ_LayerBloodWarMain"};
    for (int id = 31; id <= 50; ++id) {
        QZ_LayerPVP* c = container(id);
        EXPECT_EQ(shown(c), expected[id - 31]) << id;
        EXPECT_EQ(c->getLayerPVPType(), id);
        // The screen has to be a direct child of the container, which lets it leave the scene
        // together with the container.
        EXPECT_EQ(c->getSubLayer()->getParent(), c) << id;
        // Each container goes before the next is made, and the step lets its release finish, so no
        // two mode screens are alive at once.
        c->removeFromParentAndCleanup(true);
        step();
    }
}

// Follows one container through three ids: 31 on creation, 41 in its place, and 60, which has no
// screen.
TEST_F(ContainerTest, TheFirstScreenIsPushedALaterOneTakesItsPlace) {
    QZ_LayerPVP* c = container(31);
    // Kept for the identity check below, while the table still lives. It must not be used after
    // the step that releases the table.
    QZ_LayerWindow* table = c->getSubLayer();
    ASSERT_EQ(shown(c), "QZ_PvpTable");
    EXPECT_EQ(QZ_PvpTable::getCurrentInstance(), table);
    c->enterLayer(41, false);
    EXPECT_EQ(shown(c), "QZ_LayerArenaMain");
    EXPECT_EQ(c->getSubLayer()->getParent(), c);
    EXPECT_EQ(c->getLayerPVPType(), 41);
    // Counted before any step: the old table must have left the children within enterLayer, not
    // merely be hidden beneath the new screen.
    EXPECT_EQ(c->getChildrenCount(), 2u) << "the layout's root and the screen";
    // The replaced table is destroyed at the end of the frame, so its current instance clears
    // after this step and not inside enterLayer.
    step();
    EXPECT_EQ(QZ_PvpTable::getCurrentInstance(), nullptr) << "the table went with the frame";
    // An unknown id must change neither the screen nor the stored type; otherwise the type would
    // name a screen that isn't there.
    c->enterLayer(60, false);
    EXPECT_EQ(shown(c), "QZ_LayerArenaMain");
    EXPECT_EQ(c->getLayerPVPType(), 41);
}

// Id 36 chooses between two screens when the container is created. Statuses 1 to 4 give
// QZ_LayerOnesJonin; 0, 5 and 9 probe both sides of that range and give QZ_LayerOnesFight.
TEST_F(ContainerTest, CrossServerScreenByTheContestsStatus) {
    for (uint8_t status : {0, 1, 2, 4, 5, 9}) {
        QZ_OnesData::getInstance()->setStatus(status);
        QZ_LayerPVP* c = container(36);
        EXPECT_EQ(shown(c), status >= 1 && status <= 4 ? "QZ_LayerOnesJonin" : "QZ_LayerOnesFight") << int(status);
        c->removeFromParentAndCleanup(true);
    }
}

// The same flag means different things by id: mining takes it as its quiet setting, while the
// world war enters only if the flag is set and a war is running.
TEST_F(ContainerTest, TheFlagQuietsMiningAndEntersARunningWorldWar) {
    // The static_cast relies on id 37 giving a QZ_LayerMining, which the test of each id checks by
    // class; the war helper relies on 39 in the same way.
    auto mining = [this](bool flag) {
        return static_cast<QZ_LayerMining*>(container(37, flag)->getSubLayer())->getQuiet();
    };
    EXPECT_TRUE(mining(true));
    EXPECT_FALSE(mining(false));
    auto war = [this](bool flag) {
        return static_cast<QZ_LayerWorldWarMain*>(container(39, flag)->getSubLayer())->getEntryFlag();
    };
    // Has to run before setWarState(1), as it covers the flag without a war. The two checks after
    // it cover the war with and without the flag.
    EXPECT_EQ(war(true), 0) << "no war running";
    QZ_WorldWarData::getInstance()->setWarState(1);
    EXPECT_EQ(war(true), 1);
    EXPECT_EQ(war(false), 0);
}

}  // namespace
}  // namespace arenatest
