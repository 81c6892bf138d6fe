// Kingdom war screens.
#include "Common/SerBuffer.h"
#include "Common/SocketClient.h"
#include "Game/CityWar/QZ_LayerQZWarFightResult.h"
#include "Game/CityWar/QZ_LayerQZWarBossInfo.h"
#include "Game/CityWar/QZ_LayerQZWarCityInfo.h"
#include "Game/CityWar/QZ_LayerQZWarKingdomInfo.h"
#include "Game/CityWar/QZ_LayerQZWarMap.h"
#include "Game/CityWar/QZ_LayerQZWarMessage.h"
#include "Game/CityWar/QZ_LayerQZWarRank.h"
#include "Game/CityWar/QZ_LayerQZWarReport.h"
#include "Game/CityWar/QZ_NodeQZWarReport.h"
#include "Game/CityWar/QZ_LayerQZWarSignUp.h"
#include "Game/CityWar/QZ_LayerQZWarTeamRank.h"
#include "Game/CityWar/QZ_NodeQZWarRank.h"
#include "Game/CityWar/QZ_NodeQZWarTeamRank.h"
#include "Game/CityWar/QZ_LayerQZWarTeleport.h"
#include "Game/CityWar/QZ_LayerQZWarUserGuide.h"
#include "Game/CityWar/QZ_NodeQZWarArrow.h"
#include "Game/CityWar/QZ_NodeQZWarBoss.h"
#include "Game/CityWar/QZ_NodeQZWarCity.h"
#include "Game/CityWar/QZ_NodeQZWarCityBattleQueue.h"
#include "Game/CityWar/QZ_NodeQZWarHorse.h"
#include "Game/CityWar/QZ_NodeQZWarTeleport.h"
#include "support/QZWarSample.h"
#include "Game/Fight/QZ_NetStructFight.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "support/FightRecordBuilder.h"
#include "Game/CityWar/QZ_QZWarData.h"
#include "Game/Role/QZ_RoleData.h"
#include "ReplyDelivery.h"
#include "ScreenTable.h"

namespace screentest {
namespace {

// Puts the kingdom war screens on show one at a time and lists what a click on their controls is
// expected to do. The helpers encode server messages and hand them to the shared war data, and a
// row's function then creates the screen that reads this data and returns the node under test.
// State therefore has to be delivered before the screen is created. Rows that need a running round
// begin with battle(), which itself sends the stage first. Nodes that live on the map are reached
// through a map opened for them.
QZ_QZWarData* war() { return QZ_QZWarData::getInstance(); }

// 16302: the stage, its end a minute on, the sign-up flag.
void stage(uint8_t stage, uint8_t signedUp) {
    // Fields are written in the order and width the receiver reads them, so a changed type here
    // shifts what follows. The end time comes from the socket client's server time, which keeps it
    // a minute ahead whenever the row runs.
    SerBuffer b;
    b.WriteUINT8(1);
    b.WriteUINT8(stage);
    b.WriteUINT32(SocketClient::getInstance()->getServerTime() + 60);
    b.WriteUINT8(signedUp);
    deliverReply(war(), 16302, b);
}

// 16335: rank 1 Shu with an empty reward.
void balance() {
    SerBuffer b;
    b.WriteUINT16(1);
    // The list holds ints, and the loop variable narrows them to one byte apiece, so this adds
    // three bytes.
    for (uint8_t v : {2, 30, 4}) b.WriteUINT8(v);
    b.WriteUINT32(900);
    b.WriteUINT8(1);
    // The empty reward takes 24 bytes: five 32-bit zeros here and the two 16-bit zeros after the
    // loop, which are the counts of its lists.
    for (int i = 0; i < 5; ++i) b.WriteUINT32(0);
    b.WriteUINT16(0);
    b.WriteUINT16(0);
    b.WriteUINT8(3);
    deliverReply(war(), 16335, b);
}

// A replayed fight of the war over a fight scene.
sc_fight* warFight() {
    // The record is built as bytes and read back through the parser, so the fight has the shape a
    // received one would have. Buffer and parser end with this function, while the returned
    // pointer goes on to both the scene and the result layer.
    SerBuffer buffer;
    testsupport::fillBuffer(buffer, testsupport::smallFight().body());
    QZ_NetStructFight parser;
    sc_fight* fight = parser.sc_fight_request(&buffer);
    // Set after parsing, so it replaces the type read from the record.
    fight->fightType = 20;
    return fight;
}

// 16322: two battles of two fights each, the player's fight (defender, won) with a replay.
void fightRecord() {
    // The 2 after the leading byte is the number of battles and has to match the loop below; the
    // last 2 in the loop's first line is likewise the number of fights.
    testsupport::WireFrame f(16322);
    f.u8(1).u16(2);
    for (int b = 0; b < 2; ++b) {
        f.u8(2).u8(1).u16(2);
        // The role id travels as 32 bits. Using the real id of the current player is what makes
        // the first fight the player's own.
        uint32_t me = static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID());
        // The last field is the replay: 88 for b = 0 and 0 for b = 1. Only the first fight of the
        // first battle has one, and the QZ_NodeQZWarReport row picks exactly that fight to get the
        // 16326 request.
        f.u8(1).u32(me).u16(1001).str("Me").u8(1).u64(10).u32(6).u16(1001).str("A").u8(1).u64(20).u64(b == 0 ? 88 : 0);
        f.u8(2).u32(7).u16(1001).str("D").u8(1).u64(10).u32(8).u16(1001).str("B").u8(1).u64(20).u64(0);
        f.u8(1);
    }
    f.u32(10).u32(30).u32(50).u8(0).u16(1).u32(2);
    testsupport::deliverToWar(f);
}

// The sample round on the shipped map, in stage 3; the player (role 10001) is alive in city 2.
void battle(bool dead = false, uint32_t local = 2) {
    // The defaults give a living player in city 2. Passing true marks the player dead, and the
    // second argument moves the player, as the city info row does with city 1.
    stage(3, 1);
    testsupport::QZWarField field = testsupport::sampleField();
    field.dead = dead ? 1 : 0;
    field.local = local;
    testsupport::WireFrame f(16308);
    testsupport::writeBattleField(f, field);
    testsupport::deliverToWar(f);
}

// The own city entered: the defence queue with a general, the join slot free.
void ownCamp() {
    testsupport::WireFrame f(16314);
    // The camp is that of city 2. Queue 2 holds one general and queue 3 is empty; the member row
    // reads the first and the battle queue row shows the second.
    testsupport::writeCamp(f, 2, {{2, {{"Guan", 500000, 1001, 77, 2}}}, {3, {}}});
    testsupport::deliverToWar(f);
}

// 16350: price 10, city 2 with one of three teleports used.
void teleports() {
    testsupport::WireFrame f(16350);
    // After the price comes a count of one entry: city 2, 1 used, 3 in total, which leaves two
    // teleports.
    f.u16(10).u16(1).u32(2).u8(1).u8(3);
    testsupport::deliverToWar(f);
}

// 16347: two members of the own kingdom, the player in city 3.
void memberRanks() {
    testsupport::WireFrame f(16347);
    // An entry is a name, the city, a number, the rank and the role id. The second one carries the
    // current player's id, which lets the rank layer offer a row of the player's own.
    f.u8(1).u16(2).str("Cao").u32(1).u32(300).u16(1).u32(9001);
    f.str("Me").u32(3).u32(130).u16(2).u32(static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID()));
    testsupport::deliverToWar(f);
}

// Returns the map with its own type, so that a row can go on to ask it for cities, bosses or
// arrows or call its handlers. The map is already pushed by then.
QZ_LayerQZWarMap* openMap(Ctx& c) {
    auto* map = QZ_LayerQZWarMap::create();
    c.push(map);
    return map;
}

// Searches depth first and tests a node before its children, so a match at the root wins over one
// below it. Gives null when the tree has no T.
template <class T>
T* firstBelow(engine::Node* node) {
    // A null root counts as nothing found, so the result of c.run can be passed in directly.
    if (!node) return nullptr;
    if (auto* t = dynamic_cast<T*>(node)) return t;
    for (engine::Ref* r : *node->getChildren())
        if (T* t = firstBelow<T>(static_cast<engine::Node*>(r))) return t;
    return nullptr;
}

}  // namespace

// A row holds the class name, a label that tells two rows of one class apart, the function that
// builds the screen, and the expected text with one line per handler. In that text a plus or minus
// marks a node that appears or goes, "send" a request by its number, and "ran" a handler with no
// such effect listed.
QZ_SCREEN_ROWS(qzwar) = {
    {"QZ_LayerQZWarFightResult", "", [](Ctx& c) -> engine::Node* {
         sc_fight* fight = warFight();
         // The result layer needs the running QZ_SceneGame as well as the fight, so the scene is
         // started first and the game node looked up inside it. If none is found the row returns
         // null and creates no layer.
         QZ_SceneGame* game = firstBelow<QZ_SceneGame>(c.run(QZ_SceneGame::scene(fight)));
         return game ? c.add(QZ_LayerQZWarFightResult::create(fight, game)) : nullptr; },
        "onBackClick: -QZ_SceneGame, -QZ_LayerQZWarFightResult, scene none\n", 0.5f},
    {"QZ_LayerQZWarSignUp", "", [](Ctx& c) {
         // Stage 1 without a sign-up, together with a VIP limit of 0, is the state in which the
         // sign button sends 16305. The three top buttons stay hidden here.
         stage(1, 0);
         QZ_RoleData::getInstance()->setQZWarVipLimit(0);
         return c.push(QZ_LayerQZWarSignUp::create()); },
        "onCloseClick: ran\n"
        "onSignClick: send 16305, removeALLMessage, wait(15)\n"
        "onTopClick1: hidden\n"
        "onTopClick2: hidden\n"
        "onTopClick3: hidden\n"},
    {"QZ_LayerQZWarSignUp", "balance", [](Ctx& c) {
         // In stage 4 the picture is reversed: the sign button is hidden and the three top buttons
         // run, with a single rank delivered.
         stage(4, 1);
         balance();
         return c.push(QZ_LayerQZWarSignUp::create()); },
        "onCloseClick: ran\n"
        "onSignClick: hidden\n"
        "onTopClick1: ran\n"
        "onTopClick2: ran\n"
        "onTopClick3: ran\n"},
    {"QZ_LayerQZWarMap", "", [](Ctx& c) -> engine::Node* {
         // With a living player the rebirth button is hidden, and as the function panel is still
         // closed, so are its six buttons.
         battle();
         return openMap(c); },
        "onBuyRebornClick: hidden\n"
        "onMessageClick: +QZ_LayerQZWarMessage, -QZ_LayerQZWarMap, send 16355, send 16341\n"
        "onUserGuideClick: +QZ_LayerQZWarUserGuide, -QZ_LayerQZWarMap\n"
        "onCenterMyCityClick: send 16313, removeALLMessage, wait(15)\n"
        "onGatherClick: send 16344, toast(70000201), removeALLMessage, wait(5)\n"
        "onFuncShowClick: ran\n"
        "onRankClick: hidden\n"
        "onKingdomInfoClick: hidden\n"
        "onReportClick: hidden\n"
        "onTeamRankClick: hidden\n"
        "onTeleportClick: hidden\n"
        "onFuncHideClick: hidden\n"
        "onBigerClicked: ran\n"
        "onLowerClicked: ran\n"},
    {"QZ_LayerQZWarMap", "panel", [](Ctx& c) -> engine::Node* {
         // A dead player turns two results around: the rebirth button now sends 16328 and the
         // gather button is disabled.
         battle(true);
         fightRecord();
         QZ_LayerQZWarMap* map = openMap(c);
         // Calls the handler directly to open the panel before the clicks are tried. Without it
         // the rank, kingdom, report, team rank, teleport and hide buttons would be hidden as in
         // the row above.
         map->onFuncShowClick(nullptr);
         return map; },
        "onBuyRebornClick: send 16328, removeALLMessage, wait(15)\n"
        "onMessageClick: +QZ_LayerQZWarMessage, -QZ_LayerQZWarMap, send 16355, send 16341\n"
        "onUserGuideClick: +QZ_LayerQZWarUserGuide, -QZ_LayerQZWarMap\n"
        "onCenterMyCityClick: send 16313, removeALLMessage, wait(15)\n"
        "onGatherClick: disabled\n"
        "onFuncShowClick: hidden\n"
        "onRankClick: +QZ_LayerQZWarRank, -QZ_LayerQZWarMap, send 16336\n"
        "onKingdomInfoClick: +QZ_LayerQZWarKingdomInfo, send 16330\n"
        "onReportClick: +QZ_LayerQZWarReport, -QZ_LayerQZWarMap\n"
        "onTeamRankClick: +QZ_LayerQZWarTeamRank, send 16346\n"
        "onTeleportClick: +QZ_LayerQZWarTeleport, send 16349\n"
        "onFuncHideClick: ran\n"
        "onBigerClicked: ran\n"
        "onLowerClicked: ran\n"},
    {"QZ_NodeQZWarCity", "", [](Ctx& c) -> engine::Node* {
         battle();
         return openMap(c)->getCityNode(2); },
        "onCityClicked: send 16313, removeALLMessage, wait(15)\n"},
    {"QZ_NodeQZWarBoss", "", [](Ctx& c) -> engine::Node* {
         battle();
         // The boss is looked up by city number; 4 is also what the boss info row passes to its
         // layer.
         return openMap(c)->getBossNode(4); },
        "onClicked: +QZ_LayerQZWarBossInfo\n"},
    {"QZ_NodeQZWarArrow", "", [](Ctx& c) -> engine::Node* {
         battle();
         QZ_LayerQZWarMap* map = openMap(c);
         // The player stands in city 2 and the arrow wanted is the one leading to city 1. If the
         // map has no such arrow the row returns null.
         for (QZ_NodeQZWarArrow* a : map->getArrows())
             if (a->getTargetCityId() == 1) return a;
         return nullptr; },
        "onDirectionClick: send 16317, removeALLMessage, wait(15)\n"},
    {"QZ_NodeQZWarHorse", "", [](Ctx& c) { return c.add(QZ_NodeQZWarHorse::create(1)); },
        "(no selectors)\n"},
    {"QZ_LayerQZWarCityInfo", "", [](Ctx& c) -> engine::Node* {
         battle(false, 1);  // from the born point, city 2 of the own kingdom takes teleports
         ownCamp();
         // 1000 gold covers the price of 10 that teleports() delivers, so the click gets as far as
         // the confirmation.
         QZ_RoleData::getInstance()->setGold(1000);
         teleports();
         return c.push(QZ_LayerQZWarCityInfo::create(2)); },
        "onAttackCallClick: send 16344, toast(70000202), removeALLMessage, wait(5)\n"
        "onTeleportClick: removeALLMessage, confirm(70000219|70000220|70000219|10000003)\n"
        "onCloseClick: -QZ_LayerQZWarCityInfo\n"
        "onGerInfoClick: hidden\n"},
    {"QZ_LayerQZWarCityInfo", "member", [](Ctx& c) -> engine::Node* {
         // Here the player is already in city 2, the city being shown, and the teleport button is
         // disabled, unlike in the row above.
         battle();
         ownCamp();
         auto* info = QZ_LayerQZWarCityInfo::create(2);
         c.push(info);
         // Opens the details of the general from ownCamp(), found under queue 2. This makes
         // onGerInfoClick available and adds the icon. Without ownCamp() the at() calls would have
         // no entry to return.
         info->showMemberInfo(war()->getCampInfo().marches.at(2).members.at(0));
         return info; },
        "onAttackCallClick: send 16344, toast(70000202), removeALLMessage, wait(5)\n"
        "onTeleportClick: disabled\n"
        "onCloseClick: -QZ_LayerQZWarCityInfo\n"
        "onGerInfoClick: ran\n"
        "onIconClick: disabled\n"},
    {"QZ_NodeQZWarCityBattleQueue", "", [](Ctx& c) -> engine::Node* {
         battle();
         ownCamp();
         // Queue 3 of city 2 is the empty one: the four general slots are disabled and the fifth
         // button sends 16317, the request the map's arrow also sends.
         return c.add(QZ_NodeQZWarCityBattleQueue::create(2, 3)); },
        "onGerClick1: disabled\n"
        "onGerClick2: disabled\n"
        "onGerClick3: disabled\n"
        "onGerClick4: disabled\n"
        "onGerClick5: send 16317, removeALLMessage, wait(15)\n"},
    {"QZ_LayerQZWarBossInfo", "", [](Ctx& c) -> engine::Node* {
         battle();
         return c.push(QZ_LayerQZWarBossInfo::create(4)); },
        "onCloseClick: -QZ_LayerQZWarBossInfo\n"},
    {"QZ_LayerQZWarKingdomInfo", "", [](Ctx& c) -> engine::Node* { return c.push(QZ_LayerQZWarKingdomInfo::create()); },
        "onCloseClick: -QZ_LayerQZWarKingdomInfo\n"},
    {"QZ_LayerQZWarUserGuide", "", [](Ctx& c) -> engine::Node* { return c.push(QZ_LayerQZWarUserGuide::create()); },
        "onCloseClick: -QZ_LayerQZWarUserGuide\n"},
    {"QZ_LayerQZWarTeleport", "", [](Ctx& c) -> engine::Node* {
         battle();
         teleports();
         return c.push(QZ_LayerQZWarTeleport::create()); },
        "onCloseClick: -QZ_LayerQZWarTeleport\n"},
    {"QZ_NodeQZWarTeleport", "", [](Ctx& c) -> engine::Node* {
         battle();
         teleports();
         QZ_RoleData::getInstance()->setGold(1000);
         QZ_LayerQZWarMap* map = openMap(c);
         auto* row = QZ_NodeQZWarTeleport::create(war()->getTPList().at(0));
         // The list has its single entry only after teleports(), so at(0) depends on that call.
         row->setPosition(engine::Point(160, 150));
         // The row is placed on the map itself, with a z-order of 50 to lie above children of a
         // lower order.
         map->addChild(row, 50);
         return row; },
        "onTeleportClick: send 16352, removeALLMessage, wait(5)\n"},
    {"QZ_LayerQZWarReport", "", [](Ctx& c) -> engine::Node* {
         battle();
         fightRecord();
         // Opens on battle 0. The record has two battles, so tabs 1 and 2 are usable and 3 and 4
         // hidden; a click on either usable tab replaces the two fight rows with two new ones.
         return c.push(QZ_LayerQZWarReport::create(0)); },
        "onTabClick1: +QZ_NodeQZWarReport, +QZ_NodeQZWarReport, -QZ_NodeQZWarReport, -QZ_NodeQZWarReport\n"
        "onTabClick2: +QZ_NodeQZWarReport, +QZ_NodeQZWarReport, -QZ_NodeQZWarReport, -QZ_NodeQZWarReport\n"
        "onTabClick3: hidden\n"
        "onTabClick4: hidden\n"
        "onResultClick: ran\n"
        "onCloseClick: -QZ_LayerQZWarReport\n"},
    {"QZ_NodeQZWarReport", "", [](Ctx& c) -> engine::Node* {
         battle();
         fightRecord();
         // The node receives the address of a fight inside the stored record, so the record has to
         // be delivered before this and must not be replaced while the node uses the pointer.
         return c.add(QZ_NodeQZWarReport::create(&war()->getFightRecord().battles.at(0).fights.at(0))); },
        "onIconClick: disabled\n"
        "onReplayClick: send 16326, removeALLMessage, wait(15)\n"},
    {"QZ_LayerQZWarMessage", "", [](Ctx& c) -> engine::Node* {
         battle();
         return c.push(QZ_LayerQZWarMessage::create()); },
        "onChatClicked: ran\n"
        "onNotifyClicked: ran\n"
        "onCloseClick: -QZ_LayerQZWarMessage\n"
        "onSendTouch: disabled\n"
        "onCommitClicked: toast(10000663)\n"},
    {"QZ_LayerQZWarRank", "", [](Ctx& c) -> engine::Node* { return c.push(QZ_LayerQZWarRank::create()); },
        "onCloseClick: -QZ_LayerQZWarRank\n"},
    {"QZ_NodeQZWarRank", "", [](Ctx& c) -> engine::Node* { return c.add(QZ_NodeQZWarRank::create(nullptr)); },
        "(no selectors)\n"},
    {"QZ_LayerQZWarTeamRank", "", [](Ctx& c) -> engine::Node* {
         battle();
         memberRanks();
         QZ_LayerQZWarMap* map = openMap(c);
         auto* ranks = QZ_LayerQZWarTeamRank::create();
         // The rank layer is pushed through the map and not through c, so that it sits on the map
         // as its parent screen.
         map->pushLayer(ranks, false);
         return ranks; },
        "onCloseClick: -QZ_LayerQZWarTeamRank\n"},
    {"QZ_NodeQZWarTeamRank", "", [](Ctx& c) -> engine::Node* {
         battle();
         memberRanks();
         QZ_LayerQZWarMap* map = openMap(c);
         auto* ranks = QZ_LayerQZWarTeamRank::create();
         map->pushLayer(ranks, false);
         // Only the player's own row is returned. It exists because memberRanks() includes the
         // current role id; its location click closes the layer and sends 16313.
         return ranks->getOwnRow(); },
        "onLocationClick: -QZ_LayerQZWarTeamRank, send 16313, removeALLMessage, wait(15)\n"},
};

// Classes without a row of their own are named here with the reason.
QZ_SCREEN_OMISSIONS(qzwar) = {
    {"QZWarRankScreen", "the base of the two rank screens, opened through their rows"},
    {"QZ_QZWarData", "the data manager names the horse effects' layouts for the map; it opens none"},
};

}  // namespace screentest
