// Rows of the red cliff battle (Classes/Game/RedCliff): the battle map, the ship node, the ship
// chooser, the three popups, the island detail with its ship and report rows, the mini map and its dot;
// the begin screen, the first-win popup, the score list and its row, the preparation screen and its cell.
#include "Common/SocketClient.h"
#include "Game/RedCliff/BeginRankInfo.h"
#include "Game/RedCliff/QZ_DataRedCliff.h"
#include "Game/RedCliff/QZ_LayerBattleShipBegin.h"
#include "Game/RedCliff/QZ_LayerEntry.h"
#include "Game/RedCliff/QZ_LayerRankList.h"
#include "Game/RedCliff/QZ_NodeFirstWin.h"
#include "Game/RedCliff/QZ_NodeMemberInfo.h"
#include "Game/RedCliff/QZ_NodeRank.h"
#include "Game/RedCliff/QZ_LayerRedChiffMain.h"
#include "Game/RedCliff/QZ_LayerWindHelp.h"
#include "Game/RedCliff/QZ_NodeBackCamp.h"
#include "Game/RedCliff/QZ_NodeChooseShip.h"
#include "Game/RedCliff/QZ_NodeFightWarn.h"
#include "Game/RedCliff/QZ_NodeIslandDetail.h"
#include "Game/RedCliff/QZ_NodeIslandShip.h"
#include "Game/RedCliff/QZ_NodeMiniMap.h"
#include "Game/RedCliff/QZ_NodeMiniShip.h"
#include "Game/RedCliff/QZ_NodeViewUnit.h"
#include "Game/RedCliff/Qz_NodeShipUnit.h"
#include "Game/Role/QZ_RoleData.h"
#include "ReplyDelivery.h"
#include "ScreenTable.h"
#include "support/GuildSample.h"
#include "support/RedCliffSample.h"

namespace screentest {
namespace {

// Sets up the red cliff screens in their different states and lists the expected outcome of their
// clicks. The helpers write server messages for a running battle, an island, the sign-up and a
// found match, and deliver them to the battle's data before a row creates its screen. The screens
// then read that data, apart from small nodes that are filled by setInfo or a similar call. The
// current player's role id runs through the messages, so the screens can tell the own ship from
// the others.
uint32_t own() { return static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID()); }
// Server time, read anew on each call. End times are written as offsets from it, so they lie ahead
// whenever a row runs.
uint32_t now() { return SocketClient::getInstance()->getServerTime(); }

// A running battle: the own Shu ship at the given place and state, a team-mate at home, a Wei ship.
void battle(uint8_t state, uint16_t start, uint8_t wind = 0) {
    // The rows use three combinations: state 1 at 3001 is at home, state 2 from 3001 is sailing,
    // and state 3 at 10002 is inside a fort. A wind other than 0 makes the main screen's wind
    // button visible.
    testsupport::CliffMain m;
    m.endTime = now() + 3600;
    m.wind = wind;
    // A ship starts with role id, camp, state and place. Only the own ship takes the arguments;
    // role 5 of camp 3 stays at 3002 and role 6 of camp 2 at 2001, both in state 1.
    m.ships = {{own(), 3, state, start, 0, 0, 0, 3001, 1}, {5, 3, 1, 3002, 0, 0, 0, 3002, 2}, {6, 2, 1, 2001, 0, 0, 0, 2001, 1}};
    testsupport::deliverCliffMain(m);
}

// 16434 for an island: one defender (the own ship) and one attacker (the Wei ship).
void islandDetail(uint16_t island) {
    testsupport::WireFrame f(16434);
    // The last 1 is the number of defenders, which the next line supplies. The end time takes 64
    // bits here, so the 32-bit sum is widened.
    f.u8(1).u16(1).u16(island).u8(3).u16(5).u64(now() + 600).u16(1);
    f.u32(own()).str("Me").u8(1).u8(1).u64(900).u16(30).u16(80);
    // Begins with the number of attackers. Role 6 is the same Wei ship that battle() places, so
    // both messages agree on who it is.
    f.u16(1).u32(6).str("Wei").u8(1).u8(1).u64(700).u16(30).u16(40);
    testsupport::deliverToCliff(f);
}

// Sign-up open (16411), a first win with one reward (16468), a score list of one row (16460).
void signUp() {
    testsupport::WireFrame info(16411);
    // The sign-up closes in an hour, written as 64 bits.
    info.u8(1).u64(now() + 3600).u16(120).u16(0).u16(2);
    testsupport::deliverToCliff(info);
    testsupport::WireFrame win(16468);
    // The reward is five zero amounts followed by two counted lists. The first list has one entry,
    // item 30001 with a quantity of 2; the second has a count of 0.
    win.u64(now() + 600).u16(1).u32(0).u32(0).u32(0).u32(0).u32(0).u16(1).u16(30001).u8(0).u8(0).u16(2).u16(0);
    testsupport::deliverToCliff(win);
    testsupport::WireFrame list(16460);
    // This part has the same reward layout with both lists empty. The rows of the score list start
    // on the next line with their own count.
    list.u16(1).u32(0).u32(0).u32(0).u32(0).u32(0).u16(0).u16(0);
    // One row for the current player, whose reward is one of item 30001. The QZ_NodeRank row
    // depends on this entry being there.
    list.u16(1).u8(1).u32(own()).str("Me").u16(50).u16(3).u32(0).u32(0).u32(0).u32(0).u32(0).u16(1).u16(30001).u8(0).u8(0).u16(1).u16(0);
    testsupport::deliverToCliff(list);
}

// Matched (16416): the battle begins in a minute, the player against one foe.
void matched() {
    testsupport::WireFrame f(16416);
    // The start time is 32 bits wide in this message, unlike the 64-bit times above. The two sides
    // follow, each led by its count of one player.
    f.u32(now() + 60).u16(1).u32(own()).str("Me").u8(1).u8(1).u64(900).u16(30).u16(100);
    f.u16(1).u32(6).str("Foe").u8(0).u8(1).u64(700).u16(30).u16(100);
    testsupport::deliverToCliff(f);
}

// Places a window at (160, 240) before pushing it, for windows that the row positions itself. A
// null window skips the placing and is still handed to push.
engine::Node* centred(Ctx& c, QZ_LayerWindow* w) {
    if (w) w->setPosition(engine::Point(160, 240));
    return c.push(w);
}

}  // namespace

// The labels tell apart the states of one class. Where two controls share a handler, the second is
// listed with "#2", as for the two ships of the island detail.
QZ_SCREEN_ROWS(redcliff) = {
    {"QZ_LayerRedChiffMain", "at home", [](Ctx& c) {
         // At home with wind 1, the bases open the ship chooser, the wind button is shown and
         // three directions send 16429.
         battle(1, 3001, 1);
         return c.push(QZ_LayerRedChiffMain::create()); },
        "onClickUpBase: +QZ_NodeChooseShip\n"
        "onClickDownBase: +QZ_NodeChooseShip\n"
        "onClickLeftIsland: ran\n"
        "onClickMiddleIsland: ran\n"
        "onClickRightIsland: ran\n"
        "onKilllistClick: send 16431, removeALLMessage, wait(5)\n"
        "onMiniMapClick: +QZ_NodeMiniMap\n"
        "onMiniChatClick: send 16472, removeALLMessage, wait(5)\n"
        "onWindClick: +QZ_LayerWindHelp\n"
        "onGoUpClick: send 16429, removeALLMessage, wait(5)\n"
        "onGoDownClick: hidden\n"
        "onGoLeftClick: send 16429, removeALLMessage, wait(5)\n"
        "onGoRightClick: send 16429, removeALLMessage, wait(5)\n"
        "onGoBackClick: hidden\n"},
    {"QZ_LayerRedChiffMain", "in a fort", [](Ctx& c) {
         // 10002 is the middle island: of the three islands it is the one whose click sends 16433
         // while the ship is in its fort. The wind is left at 0, which hides the wind button.
         battle(3, 10002);
         return c.push(QZ_LayerRedChiffMain::create()); },
        "onClickUpBase: ran\n"
        "onClickDownBase: ran\n"
        "onClickLeftIsland: ran\n"
        "onClickMiddleIsland: send 16433, removeALLMessage, wait(5)\n"
        "onClickRightIsland: ran\n"
        "onKilllistClick: send 16431, removeALLMessage, wait(5)\n"
        "onMiniMapClick: +QZ_NodeMiniMap\n"
        "onMiniChatClick: send 16472, removeALLMessage, wait(5)\n"
        "onWindClick: hidden\n"
        "onGoUpClick: hidden\n"
        "onGoDownClick: hidden\n"
        "onGoLeftClick: hidden\n"
        "onGoRightClick: hidden\n"
        "onGoBackClick: hidden\n"},
    {"QZ_LayerRedChiffMain", "sailing", [](Ctx& c) {
         // Under way, the four direction buttons are hidden and the go-back button is available,
         // the one state of the three where it is.
         battle(2, 3001);
         return c.push(QZ_LayerRedChiffMain::create()); },
        "onClickUpBase: ran\n"
        "onClickDownBase: ran\n"
        "onClickLeftIsland: ran\n"
        "onClickMiddleIsland: ran\n"
        "onClickRightIsland: ran\n"
        "onKilllistClick: send 16431, removeALLMessage, wait(5)\n"
        "onMiniMapClick: +QZ_NodeMiniMap\n"
        "onMiniChatClick: send 16472, removeALLMessage, wait(5)\n"
        "onWindClick: hidden\n"
        "onGoUpClick: hidden\n"
        "onGoDownClick: hidden\n"
        "onGoLeftClick: hidden\n"
        "onGoRightClick: hidden\n"
        "onGoBackClick: ran\n"},
    {"Qz_NodeShipUnit", "", [](Ctx& c) {
         Qz_NodeShipUnit* n = Qz_NodeShipUnit::create();
         n->setPosition(engine::Point(160, 240));
         return c.add(n); },
        "(no selectors)\n"},
    {"QZ_NodeChooseShip", "", [](Ctx& c) {
         testsupport::seedPlayersGuild();
         // Ships 1 and 2 can be sent out. Ship 3 is seeded with true as its last value and is
         // disabled, as are 4 to 7, which are not seeded at all.
         testsupport::seedShips({{1, 10, false}, {2, 0, false}, {3, 0, true}}, {});
         // The wind of 1 is needed for the chooser's wind button to send 16475.
         battle(1, 3001, 1);
         return c.push(QZ_NodeChooseShip::create()); },
        "onGoBattleClick1: send 16422, removeALLMessage, wait(5)\n"
        "onGoBattleClick2: send 16422, removeALLMessage, wait(5)\n"
        "onGoBattleClick3: disabled\n"
        "onGoBattleClick4: disabled\n"
        "onGoBattleClick5: disabled\n"
        "onGoBattleClick6: disabled\n"
        "onGoBattleClick7: disabled\n"
        "onWindClick: send 16475, removeALLMessage, wait(5)\n"},
    {"QZ_NodeFightWarn", "", [](Ctx& c) {
         QZ_NodeFightWarn* w = QZ_NodeFightWarn::create();
         w->setIntro("A");
         return c.push(w); },
        "onCloseClick: -QZ_NodeFightWarn\n"},
    {"QZ_NodeBackCamp", "", [](Ctx& c) { return c.push(QZ_NodeBackCamp::create()); }, "onSureClick: -QZ_NodeBackCamp, send 16446, removeALLMessage, wait(5)\n"
        "onCloseClick: -QZ_NodeBackCamp\n"},
    {"QZ_LayerWindHelp", "", [](Ctx& c) { return c.push(QZ_LayerWindHelp::create()); }, "onCloseClick: -QZ_LayerWindHelp\n"},
    {"QZ_NodeIslandDetail", "", [](Ctx& c) {
         battle(1, 10002);
         // Delivered before the window is created, for the same island number, so that its lists
         // have a ship on either side.
         islandDetail(10002);
         // With false the player is shown as outside the fort: joining sends 16444 and going back
         // to camp is hidden. The first detail button belongs to the own ship and only runs, while
         // the second, the Wei ship's, sends 16456.
         return c.push(QZ_NodeIslandDetail::create(10002, false)); },
        "onDetailClick: ran\n"
        "onDetailClick#2: send 16456, removeALLMessage, wait(5)\n"
        "onJoinClick: send 16444, removeALLMessage, wait(5)\n"
        "onBackCampClick: hidden\n"
        "onInfoClick: ran\n"
        "onReportClick: send 16436, removeALLMessage, wait(5)\n"
        "onCloseClick: -QZ_NodeIslandDetail\n"},
    {"QZ_NodeIslandDetail", "in the fort", [](Ctx& c) {
         battle(3, 10002);
         islandDetail(10002);
         // With true, and the ship in state 3, the two buttons change places: joining is hidden
         // and going back to camp opens its popup.
         return c.push(QZ_NodeIslandDetail::create(10002, true)); },
        "onDetailClick: ran\n"
        "onDetailClick#2: send 16456, removeALLMessage, wait(5)\n"
        "onJoinClick: hidden\n"
        "onBackCampClick: +QZ_NodeBackCamp\n"
        "onInfoClick: ran\n"
        "onReportClick: send 16436, removeALLMessage, wait(5)\n"
        "onCloseClick: -QZ_NodeIslandDetail\n"},
    {"QZ_NodeIslandShip", "", [](Ctx& c) {
         battle(1, 10002);
         islandDetail(10002);
         QZ_NodeIslandShip* s = QZ_NodeIslandShip::create();
         // Role 6 is the foreign ship of the island message, so its detail click sends 16456, as
         // the second ship does in the island window.
         s->showShip(1, 2, 6, "Wei");
         s->setPosition(engine::Point(160, 240));
         return c.add(s); },
        "onDetailClick: send 16456, removeALLMessage, wait(5)\n"},
    {"QZ_NodeViewUnit", "", [](Ctx& c) {
         QZ_NodeViewUnit* r = QZ_NodeViewUnit::create();
         // The row is filled by hand and needs no message before it.
         r->setInfo(77, "A", "B", "A", 10002);
         return centred(c, r); },
        "onShowClicked: send 16439, removeALLMessage, wait(5)\n"},
    {"QZ_NodeMiniMap", "", [](Ctx& c) {
         battle(1, 3001);
         return c.push(QZ_NodeMiniMap::create()); },
        "onCloseClick: -QZ_NodeMiniMap\n"},
    {"QZ_NodeMiniShip", "", [](Ctx& c) {
         battle(1, 3001);
         QZ_NodeMiniShip* d = QZ_NodeMiniShip::create();
         d->setInfo(3, "Me");
         return centred(c, d); },
        "(no selectors)\n"},
    {"QZ_LayerBattleShipBegin", "", [](Ctx& c) {
         signUp();
         return c.push(QZ_LayerBattleShipBegin::create()); },
        "onMatchClick: send 16412, removeALLMessage, wait(5)\n"
        "onCancelClick: hidden\n"
        "onScoreListClick: send 16459, removeALLMessage, wait(5)\n"
        "onFirstWinClick: +QZ_NodeFirstWin\n"
        "onCloseClick: ran\n"},
    {"QZ_LayerBattleShipBegin", "waiting", [](Ctx& c) {
         signUp();
         QZ_LayerBattleShipBegin* screen = QZ_LayerBattleShipBegin::create();
         // The screen has to be pushed before the reply below arrives, so push's result is kept
         // and returned at the end.
         engine::Node* shown = c.push(screen);
         SerBuffer body;
         body.WriteUINT8(1);
         body.WriteUINT16(75);
         // This reply goes to the screen itself and not to the shared data. It switches the screen
         // to waiting: matching is hidden, cancelling sends 16414 and closing asks for
         // confirmation.
         deliverReply(screen, 16413, body);
         return shown; },
        "onMatchClick: hidden\n"
        "onCancelClick: send 16414, removeALLMessage, wait(5)\n"
        "onScoreListClick: send 16459, removeALLMessage, wait(5)\n"
        "onFirstWinClick: +QZ_NodeFirstWin\n"
        "onCloseClick: removeALLMessage, confirm(|60000177|60000055|60000056)\n"},
    {"QZ_NodeFirstWin", "", [](Ctx& c) {
         signUp();
         return c.push(QZ_NodeFirstWin::create()); },
        "onCloseClick: -QZ_NodeFirstWin\n"},
    {"QZ_LayerRankList", "", [](Ctx& c) {
         signUp();
         return c.push(QZ_LayerRankList::create()); },
        "onCloseClick: -QZ_LayerRankList\n"},
    {"QZ_NodeRank", "", [](Ctx& c) {
         signUp();
         QZ_NodeRank* r = QZ_NodeRank::create();
         // The array returns a general object type, hence the cast. Index 0 is the single row that
         // signUp() delivered; without that call there would be nothing to read.
         r->setInfo(static_cast<BeginRankInfo*>(QZ_DataRedCliff::getInstance()->getBeginRankList()->objectAtIndex(0)));
         return centred(c, r); },
        "(no selectors)\n"},
    {"QZ_LayerEntry", "", [](Ctx& c) {
         battle(1, 3001);
         // Follows battle(), so the preparation screen finds both the ships and the two matched
         // players. Its three direction buttons send 16462.
         matched();
         return c.push(QZ_LayerEntry::create()); },
        "onLeftClick: send 16462, removeALLMessage, wait(5)\n"
        "onMidClick: send 16462, removeALLMessage, wait(5)\n"
        "onRightClick: send 16462, removeALLMessage, wait(5)\n"
        "onCloseClicked: ran\n"},
    {"QZ_NodeMemberInfo", "", [](Ctx& c) {
         QZ_NodeMemberInfo* m = QZ_NodeMemberInfo::create();
         // The cell takes its values directly; own() marks it as the current player's.
         m->setInfo("Me", true, 1, 900, 30, own(), true);
         return centred(c, m); },
        "(no selectors)\n"},
};

}  // namespace screentest
