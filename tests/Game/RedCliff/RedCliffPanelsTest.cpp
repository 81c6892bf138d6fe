// The red cliff battle's panels: the ship chooser and ship node, the three popups, the island
// detail with its ships, count-downs, fort fight push, join and leave, and its report rows.
#include <gtest/gtest.h>

#include "Common/SocketClient.h"
#include "Common/SocketHeartBit.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/RedCliff/QZ_DataRedCliff.h"
#include "Game/RedCliff/QZ_NodeBackCamp.h"
#include "Game/RedCliff/QZ_NodeChooseShip.h"
#include "Game/RedCliff/QZ_NodeFightWarn.h"
#include "Game/RedCliff/QZ_NodeIslandDetail.h"
#include "Game/RedCliff/QZ_NodeIslandShip.h"
#include "Game/RedCliff/QZ_NodeViewUnit.h"
#include "Game/RedCliff/Qz_NodeShipUnit.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/ProgressTimer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "support/GameScreenFixture.h"
#include "support/GuildSample.h"
#include "support/NodeLookup.h"
#include "support/Prompts.h"
#include "support/RedCliffSample.h"

namespace {

constexpr uint32_t kOwn = 7001;
constexpr uint32_t kNow = 1700000000;

// Builds a table of types 1 to n whose speed and health text depend on the type: type 3 has speed
// 13 and health "h3". A label then shows which row it was filled from.
std::string ships(int n) {
    std::string rows;
    for (int k = 1; k <= n; ++k)
        rows += "<ship><type>" + std::to_string(k) + "</type><name>s</name><goldcost>1</goldcost><speed>" + std::to_string(10 + k) +
                "</speed><buildnumber>1</buildnumber><heathbuff>h" + std::to_string(k) + "</heathbuff><atkbuff>a</atkbuff>"
                "<sailingtime>100</sailingtime><deadtime>60</deadtime><pic>p</pic></ship>";
    return "<ships>" + rows + "</ships>";
}

// Panels are opened in a window host as in the game. The data they draw is delivered first, the
// panel is made and pushed, and one step lets it appear; server frames and clicks then drive it,
// and sent frames, labels and child nodes show the result.
class RedCliffPanelsTest : public testsupport::GameScreenFixture {
protected:
    void SetUp() override {
        GameScreenFixture::SetUp();
        loadTexts("60000209=%s beat %s\n90000105=attacked\n30000863=%02d:%02d:%02d\n90000108=cooling\n90000107=calm\n"
                  "60000196=cost %d\n");
        role()->setUID(static_cast<int>(kOwn));
        setShipTable(4);
        SocketClient::getInstance()->getHeartBit()->setServerTime(kNow);
        host = QZ_LayerWindow::create();
        scene()->addChild(host);
        clearPrompts();
    }
    // The file is written before the manager is made anew, so the fresh manager works with the new
    // rows.
    void setShipTable(int n) {
        writeTable("xml/battleship_ship.xml", ships(n));
        QZ_GuildDataManager::destroyInstance();
        QZ_GuildDataManager::getInstance();
    }
    static QZ_DataRedCliff* cliff() { return QZ_DataRedCliff::getInstance(); }
    // Both ships are in the fort on the middle island, 10002: the own Shu ship and Wei ship 6.
    // leftCD is the own ship's remaining cool-down in seconds; 0 lets it leave at once.
    static void battle(uint64_t leftCD = 0) {
        testsupport::CliffMain m;
        m.endTime = kNow + 3600;
        m.ships = {{kOwn, 3, 3, 10002, 0, 0, 0, 3001, 1, leftCD}, {6, 2, 3, 10002, 0, 0, 0, 2001, 2}};
        testsupport::deliverCliffMain(m);
    }
    // 16434: the own ship defends, the Wei ship attacks; the next fight at nextFight.
    static void detail(uint64_t nextFight) {
        // After the success byte and the island count come island, owner camp, output and next
        // fight time, then two ship lists, each led by its count. The first list is the defenders,
        // the second the attackers. The last number of a ship is its health percent, 40 for Wei.
        testsupport::WireFrame f(16434);
        f.u8(1).u16(1).u16(10002).u8(3).u16(5).u64(nextFight).u16(1);
        f.u32(kOwn).str("Me").u8(1).u8(1).u64(900).u16(30).u16(80);
        f.u16(1).u32(6).str("Wei").u8(1).u8(1).u64(700).u16(30).u16(40);
        testsupport::deliverToCliff(f);
    }
    // The order matters: the panel is created from the battle and island data already delivered.
    // The next fight is 600 s ahead, so the count-down starts at 00:10:00.
    QZ_NodeIslandDetail* panel(bool inFort = true, uint64_t leftCD = 0) {
        battle(leftCD);
        detail(kNow + 600);
        QZ_NodeIslandDetail* p = QZ_NodeIslandDetail::create(10002, inFort);
        host->pushLayer(p, false);
        step();
        return p;
    }
    static std::string text(engine::Node* root, const char* member) {
        auto* l = static_cast<engine::LabelTTF*>(testsupport::findMember(root, member));
        // A label that is not found reads "?", so the comparison fails instead of the test
        // crashing.
        return l ? l->getString() : "?";
    }
    // Sends the fort fight push, with two names, the winner's role id, its kills and a flag, and
    // steps once so that the panel has handled it on return.
    void fortFight(const std::string& a, const std::string& b, uint32_t role, uint16_t kills, uint8_t flag) {
        wire().push(16455).str(a).str(b).u32(role).u16(kills).u8(flag).push();
        step();
    }
    // The scene holds the window; this is a borrowed pointer, set again for each test.
    QZ_LayerWindow* host = nullptr;
};

TEST_F(RedCliffPanelsTest, WithoutAGuildOnlyTheFirstShipCanBeChosenAndIsActive) {
    battle();
    QZ_NodeChooseShip* c = QZ_NodeChooseShip::create();
    host->pushLayer(c, false);
    step();
    auto* button0 = static_cast<engine::ControlButton*>(testsupport::findMember(c, "m_pButton0"));
    auto* button1 = static_cast<engine::ControlButton*>(testsupport::findMember(c, "m_pButton1"));
    EXPECT_TRUE(button0->isEnabled());
    EXPECT_FALSE(button1->isEnabled());
    EXPECT_TRUE(testsupport::findMember(c, "m_pActive0")->isVisible());
    EXPECT_TRUE(testsupport::findMember(c, "m_pLocked1")->isVisible());
    // Rows count from 0 and types from 1, so row 2 shows type 3 with speed 13, and row 3 shows
    // "h4".
    EXPECT_EQ(text(c, "m_pShipSpeed2"), "13");
    EXPECT_EQ(text(c, "m_pShipHealth3"), "h4");
    // Row 4 would be type 5, for which the table has no template. The click must do nothing; the
    // window stays open for the next one.
    c->onGoBattleClick(4);  // four templates: row 5 has none
    c->onGoBattleClick(0);  // no guild: closes, sends nothing
    step(2);
    EXPECT_EQ(wire().sentCount(16422), 0u);
    EXPECT_EQ(testsupport::findNode<QZ_NodeChooseShip>(host), nullptr);
}

TEST_F(RedCliffPanelsTest, InAGuildRowsFollowTheShipStatesAndAnyReplyClosesWithThePendingShip) {
    role()->setClan(77);
    // Types 1 to 3 have a state and type 2 carries true, which disables its button in row 1. Type
    // 4 has a template but no state, and row 3 counts as locked as well.
    testsupport::seedShips({{1, 0, false}, {2, 0, true}, {3, 0, false}}, {});
    battle();
    QZ_NodeChooseShip* c = QZ_NodeChooseShip::create();
    host->pushLayer(c, false);
    step();
    EXPECT_TRUE(static_cast<engine::ControlButton*>(testsupport::findMember(c, "m_pButton2"))->isEnabled());
    EXPECT_FALSE(static_cast<engine::ControlButton*>(testsupport::findMember(c, "m_pButton1"))->isEnabled());
    EXPECT_FALSE(static_cast<engine::ControlButton*>(testsupport::findMember(c, "m_pButton3"))->isEnabled())
        << "no ship state reads locked";
    // Row 2 stands for type 3. The choice is kept as pending when the request goes out and becomes
    // the current ship once the reply is in, which also closes the window.
    c->onGoBattleClick(2);
    EXPECT_EQ(wire().sentCount(16422), 1u);
    wire().reply(16423).u8(3).push();
    step(2);
    EXPECT_EQ(QZ_GuildDataManager::getInstance()->getCurrentChooseShip(), 3);
    EXPECT_EQ(testsupport::findNode<QZ_NodeChooseShip>(host), nullptr);
}

TEST_F(RedCliffPanelsTest, TheWindButtonFollowsTheWindAndBlows) {
    battle();
    QZ_NodeChooseShip* c = QZ_NodeChooseShip::create();
    host->pushLayer(c, false);
    step();
    EXPECT_FALSE(testsupport::findMember(c, "m_windBtn")->isVisible());
    // With no wind the button is hidden, yet the handler still guards itself: it shows the "calm"
    // text and sends no request.
    c->onWindClick(nullptr);
    EXPECT_TRUE(testsupport::promptedLine("toast(calm)"));
    // The wind starts while the window is open, so the push has to update the button there and
    // then.
    wire().push(16480).u8(1).u8(1).u8(40).push();
    step();
    EXPECT_TRUE(testsupport::findMember(c, "m_windBtn")->isVisible());
    EXPECT_TRUE(testsupport::findMember(c, "m_windOpen")->isVisible());
    c->onWindClick(nullptr);
    EXPECT_EQ(wire().sentCount(16475), 1u);
    // The reply turns the same button round: the click before it sent 16475, and the next one
    // sends 16477. What a click does thus depends on the last state the server confirmed.
    wire().reply(16476).u8(1).u8(1).push();
    step();
    EXPECT_TRUE(testsupport::findMember(c, "m_windClose")->isVisible());
    c->onWindClick(nullptr);
    EXPECT_EQ(wire().sentCount(16477), 1u);
}

TEST_F(RedCliffPanelsTest, AWeiShipNodeTurnsAround) {
    Qz_NodeShipUnit* wei = Qz_NodeShipUnit::create();
    // Type 2 uses the sprite at index 1, and the others are hidden. Camp 2 is turned by 180
    // degrees, ship and water alike, while camp 3 keeps 0. The last argument shows or hides the
    // water. Nothing here needs a scene or a frame.
    wei->showShip(2, 2, true);
    EXPECT_FLOAT_EQ(wei->getShipSprite(1)->getRotation(), 180.0f);
    EXPECT_TRUE(wei->getShipSprite(1)->isVisible());
    EXPECT_FALSE(wei->getShipSprite(0)->isVisible());
    EXPECT_FLOAT_EQ(wei->getWater()->getRotation(), 180.0f);
    Qz_NodeShipUnit* shu = Qz_NodeShipUnit::create();
    shu->showShip(2, 3, false);
    EXPECT_FLOAT_EQ(shu->getShipSprite(1)->getRotation(), 0.0f);
    EXPECT_FALSE(shu->getWater()->isVisible());
}

TEST_F(RedCliffPanelsTest, TheEndPopupShowsOnlyItsMessage) {
    QZ_NodeFightWarn* w = QZ_NodeFightWarn::create();
    w->setIntro("over");
    // The popup serves fights and the battle's end alike. Marking it as the end hides the title
    // and both intro lines and leaves the message.
    w->setIsEnd(true);
    EXPECT_EQ(text(w, "m_pLabelMessage"), "over");
    for (const char* m : {"m_pLabelTitle", "m_pLabelIntro1", "m_pLabelIntro2"}) EXPECT_FALSE(testsupport::findMember(w, m)->isVisible()) << m;
}

TEST_F(RedCliffPanelsTest, TheIslandPanelDrawsBothSides) {
    QZ_NodeIslandDetail* p = panel();
    EXPECT_EQ(text(p, "m_pLabelProduce"), "5");
    // The defender, first in the reply, is drawn under m_pLabelAttackName, and the attacker under
    // m_pLabelDefName. Go by the side, not by the label's name, when changing either.
    EXPECT_EQ(text(p, "m_pLabelAttackName"), "Me");
    EXPECT_EQ(text(p, "m_pLabelDefName"), "Wei");
    EXPECT_EQ(text(p, "m_pLabelFightTime"), "00:10:00");
    // true asks for the defenders' side and false for the attackers'. Slots count from 1, and a
    // slot without a ship gives null.
    ASSERT_NE(p->shipAt(true, 1), nullptr);
    ASSERT_NE(p->shipAt(false, 1), nullptr);
    EXPECT_EQ(p->shipAt(true, 2), nullptr);
    EXPECT_FLOAT_EQ(static_cast<QZ_NodeIslandShip*>(p->shipAt(false, 1))->getBar()->getPercentage(), 40.0f);
}

TEST_F(RedCliffPanelsTest, AFortFightNamesTheDefenderFirstAndKeepsOnePopup) {
    QZ_NodeIslandDetail* p = panel();
    // With flag 0 the text "%s beat %s" is filled with the second name and then the first. Flag 1
    // takes the fixed text "attacked" and uses no names.
    fortFight("A", "B", 6, 7, 0);
    EXPECT_EQ(p->getFightText(), "B beat A");
    fortFight("C", "D", 6, 2, 1);
    EXPECT_EQ(p->getFightText(), "attacked");
    // One more frame lets a replaced popup go before the children are counted.
    step();
    int popups = 0;
    for (engine::Ref* o : *p->getChildren())
        if (dynamic_cast<QZ_NodeFightWarn*>(o)) ++popups;
    EXPECT_EQ(popups, 1);
    EXPECT_TRUE(p->isFightMessageOpen());
    // Under the popup a ship tap sends nothing; closing it lets the ships be tapped again.
    auto* wei = static_cast<QZ_NodeIslandShip*>(p->shipAt(false, 1));
    wei->onDetailClick(nullptr);
    EXPECT_EQ(wire().sentCount(16456), 0u);
    testsupport::findNode<QZ_NodeFightWarn>(p)->onCloseClick(nullptr, 0);
    step();
    EXPECT_FALSE(p->isFightMessageOpen());
    wei->onDetailClick(nullptr);
    // The own ship answers no tap, so the count stays at the one request sent for the Wei ship.
    static_cast<QZ_NodeIslandShip*>(p->shipAt(true, 1))->onDetailClick(nullptr);  // the own ship
    EXPECT_EQ(wire().sentCount(16456), 1u);
}

TEST_F(RedCliffPanelsTest, KillBubblesShowAtTheNextRedrawClampedToFive) {
    QZ_NodeIslandDetail* p = panel();
    fortFight("A", "B", 6, 7, 0);
    // The push stores the kills, and the bubble is drawn when the ships are next redrawn. Seven
    // kills are cut to five, the highest bubble there is a node for.
    p->refreshShip();
    engine::Node* wei = p->shipAt(false, 1);
    EXPECT_TRUE(testsupport::findMember(wei, "m_pNodeKill5")->isVisible());
    // Six seconds of frames are enough for the bubble to have hidden itself again.
    frames().step(60 * 6, 1.0f / 60);
    EXPECT_FALSE(testsupport::findMember(wei, "m_pNodeKill5")->isVisible());
}

TEST_F(RedCliffPanelsTest, TheCoolDownCountsDownAndIsWrittenBack) {
    // 3725 s is 1 h, 2 min and 5 s.
    QZ_NodeIslandDetail* p = panel(true, 3725);
    EXPECT_EQ(text(p, "m_backTime"), "01:02:05");
    // One frame more than a second, in case sixty rounded steps add up to slightly less than 1.
    // The label draws the value before it is lowered, so it still reads 05 while the shared data
    // already holds 3724.
    frames().step(61, 1.0f / 60);
    EXPECT_EQ(text(p, "m_backTime"), "01:02:05");
    EXPECT_EQ(cliff()->getLeftCD(), 3724u);
    frames().step(60, 1.0f / 60);
    EXPECT_EQ(text(p, "m_backTime"), "01:02:04");
    // While the cool-down runs the click gives a toast, and no confirmation is opened.
    p->onBackCampClick(nullptr, 0);
    EXPECT_TRUE(testsupport::promptedLine("toast(cooling)"));
    EXPECT_EQ(testsupport::findNode<QZ_NodeBackCamp>(p), nullptr);
}

TEST_F(RedCliffPanelsTest, APastFightAsksOnceInFiveSeconds) {
    battle();
    // The fight time has passed, so the panel asks the server for fresh data. No answer comes, and
    // without a limit it would ask again at each second's tick.
    detail(kNow - 10);
    QZ_NodeIslandDetail* p = QZ_NodeIslandDetail::create(10002, true);
    host->pushLayer(p, false);
    frames().step(60 * 4, 1.0f / 60);
    EXPECT_EQ(wire().sentCount(16433), 1u);
    EXPECT_EQ(text(p, "m_pLabelFightTime"), "00:00:00");
    // By now both the frames, 240 and 61, and the server clock have moved on by five seconds, so a
    // second request is due.
    SocketClient::getInstance()->getHeartBit()->setServerTime(kNow + 5);
    frames().step(61, 1.0f / 60);
    EXPECT_EQ(wire().sentCount(16433), 2u);
}

TEST_F(RedCliffPanelsTest, ARefusedEntryKeepsTheJoinButton) {
    QZ_NodeIslandDetail* p = panel(false);
    EXPECT_TRUE(testsupport::findMember(p, "m_pButtonJoin")->isVisible());
    // A first byte of 2 refuses entry: the panel stays outside and the button must remain for
    // another try. With 1 the ship is inside, and the button to go back to camp appears.
    wire().reply(16445).u8(2).push();
    step();
    EXPECT_FALSE(p->isInFort());
    EXPECT_TRUE(testsupport::findMember(p, "m_pButtonJoin")->isVisible());
    wire().reply(16445).u8(1).u64(0).u16(0).push();
    step();
    EXPECT_TRUE(p->isInFort());
    EXPECT_TRUE(testsupport::findMember(p, "m_pButtonBackCamp")->isVisible());
}

TEST_F(RedCliffPanelsTest, TheLeaveConfirmationSendsOnlyOnSureAndClearsThePanelsFlag) {
    QZ_NodeIslandDetail* p = panel();
    p->onBackCampClick(nullptr, 0);
    QZ_NodeBackCamp* confirm = testsupport::findNode<QZ_NodeBackCamp>(p);
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(text(confirm, "m_pLabelMessage"), "cost 30");
    EXPECT_TRUE(p->isBackConfirmOpen());
    // Closing without confirming sends nothing but must still clear the panel's flag, because
    // ships cannot be tapped while it is set.
    confirm->onCloseClick(nullptr, 0);
    step();
    EXPECT_EQ(wire().sentCount(16446), 0u);
    EXPECT_FALSE(p->isBackConfirmOpen());
    p->onBackCampClick(nullptr, 0);
    // The flag is cleared when the request goes out, not when it is answered. The reply 3 below is
    // a refusal and leaves the panel open; 1 closes it.
    testsupport::findNode<QZ_NodeBackCamp>(p)->onSureClick(nullptr, 0);
    step();
    EXPECT_EQ(wire().sentCount(16446), 1u);
    EXPECT_FALSE(p->isBackConfirmOpen()) << "a refused leave must not leave the ships untappable";
    wire().reply(16447).u8(3).push();
    step();
    EXPECT_NE(testsupport::findNode<QZ_NodeIslandDetail>(host), nullptr);
    wire().reply(16447).u8(1).push();
    step(2);
    EXPECT_EQ(testsupport::findNode<QZ_NodeIslandDetail>(host), nullptr);
}

TEST_F(RedCliffPanelsTest, ReportsReloadWithTheirCountAndARowAsksForItsReplay) {
    QZ_NodeIslandDetail* p = panel();
    // Two reports, 41 and 42, each with its id, two names, two numbers and a closing name that
    // repeats one of the two.
    wire().reply(16437).u8(1).u16(2).u32(41).str("A").str("B").u64(1).u64(2).str("A").u32(42).str("C").str("D").u64(1).u64(2).str("D").push();
    step();
    EXPECT_EQ(p->numberOfCellsInTableView(nullptr), 2u);
    EXPECT_TRUE(testsupport::findMember(p, "m_pNodeViewList")->isVisible());
    QZ_NodeViewUnit* row = testsupport::findNode<QZ_NodeViewUnit>(p);
    ASSERT_NE(row, nullptr);
    // The request names the report and the island: 00 00 00 29 is 41 and 27 12 is 10002. Both
    // names are kept in the battle data for the replay.
    row->onShowClicked(nullptr, 0);
    ASSERT_EQ(wire().sent(16439).size(), 1u);
    EXPECT_EQ(testsupport::toHex(wire().sent(16439)[0].body), "00 00 00 29 27 12");
    EXPECT_EQ(cliff()->getReplayAtkName(), "A");
    EXPECT_EQ(cliff()->getReplayDefName(), "B");
    // A new list replaces the old one, so one row remains, not three.
    wire().reply(16437).u8(1).u16(1).u32(43).str("E").str("F").u64(1).u64(2).str("E").push();
    step();
    EXPECT_EQ(p->numberOfCellsInTableView(nullptr), 1u);
}

TEST_F(RedCliffPanelsTest, ASunkOwnShipClosesTheConfirmationAndJoinClosesThePanel) {
    QZ_NodeIslandDetail* p = panel();
    p->onBackCampClick(nullptr, 0);
    EXPECT_TRUE(p->isBackConfirmOpen());
    // The last number is the sink time, and a value there reports the own ship as sunk. Its leave
    // confirmation no longer makes sense and has to close along with its flag.
    wire().push(16427).u16(1).u32(kOwn).u8(1).u16(10002).u16(0).u64(0).u64(kNow).push();
    step(2);
    EXPECT_TRUE(p->isOwnShipSunk());
    EXPECT_FALSE(p->isBackConfirmOpen());
    EXPECT_EQ(testsupport::findNode<QZ_NodeBackCamp>(p), nullptr);
    // For a sunk ship the join click sends no entry request and closes the panel instead.
    p->onJoinClick(nullptr, 0);
    step();
    EXPECT_EQ(wire().sentCount(16444), 0u);
    EXPECT_EQ(testsupport::findNode<QZ_NodeIslandDetail>(host), nullptr);
}

}  // namespace
