// Rows of the guild war and guild boss screens (Classes/Game/Guild): sign-up, reports, the
// war map and its slots, the fighter detail, the fight result; the boss hub, battle, ranks, drops
// and the hatch, feed and time popups, on the player's guild of testsupport::seedPlayersGuild.
#include "Common/SocketClient.h"
#include "Game/Guild/QZ_LayerResultUnionWar.h"
#include "Game/Guild/QZ_LayerUnionBoss.h"
#include "Game/Guild/QZ_LayerUnionBossBattle.h"
#include "Game/Guild/QZ_LayerUnionBossDrop.h"
#include "Game/Guild/QZ_LayerUnionBossLeaderBoard.h"
#include "Game/Guild/QZ_LayerUnionBossLvUp.h"
#include "Game/Guild/QZ_LayerUnionBossSetTime.h"
#include "Game/Guild/QZ_LayerUnionFightDetail.h"
#include "Game/Guild/QZ_LayerUnionWar.h"
#include "Game/Guild/QZ_LayerUnionWarMain.h"
#include "Game/Guild/QZ_LayerUnionWarReport.h"
#include "Game/Guild/QZ_NodeUnionBossDrop.h"
#include "Game/Guild/QZ_NodeUnionFightDetailUnite.h"
#include "Game/Guild/QZ_NodeUnionFightUnite.h"
#include "Game/Guild/QZ_NodeUnionReportUnite.h"
#include "Game/Guild/QZ_UnionBossData.h"
#include "Game/Guild/QZ_UnionFighteRecord.h"
#include "Game/Guild/QZ_UnionWarDataManager.h"
#include "ScreenTable.h"
#include "engine/Array.h"
#include "support/GuildSample.h"

namespace screentest {
namespace {

// The war and boss times below are offsets from the server's time, which keeps the seeded phase
// the same on every run.
uint32_t now() { return SocketClient::getInstance()->getServerTime(); }
QZ_UnionWarDataManager* war() { return QZ_UnionWarDataManager::getInstance(); }

// Gives a list row a place in the middle of the window and pushes it alone. The null check covers
// the placing; push() still receives the null pointer.
engine::Node* centred(Ctx& c, QZ_LayerWindow* row) {
    if (row) row->setPosition(engine::Point(160, 240));
    return c.push(row);
}

// Makes one fight record. It is autoreleased, so the caller does not own it: whoever needs it for
// longer, such as an array or the row it is set on, has to retain it. The UID and both names are
// the same in every record, and just the stars and the result vary.
QZ_UnionFighteRecord* record(uint8_t stars, uint8_t result) {
    auto* r = engine::autoreleased(new QZ_UnionFighteRecord());
    r->setWinStar(stars);
    r->setResult(result);
    r->setRecordUID(900001);
    r->attackerName = "GuanYu";
    r->defenderName = "Enemy1";
    return r;
}

// Builds a list of n records whose stars run through 0, 1, 2, 3 and start again, all with result
// 2. records(2) has stars 0 and 1, records(1) a single record with none, and 0 gives an empty
// list. The array is autoreleased as well and keeps its records alive while it exists.
engine::Array* records(int n) {
    engine::Array* list = engine::Array::create();
    for (int k = 0; k < n; ++k) list->addObject(record(static_cast<uint8_t>(k % 4), 2));
    return list;
}

// The fighting phase with both guilds, the player's guild seeded.
void fighting() {
    testsupport::seedPlayersGuild();
    // The phase follows from how far back the start lies: 3500 seconds here for the fight, against
    // 1500 with the flag false in the sign-up row. Both are taken from now(), so they must move
    // with the server's clock and not be fixed times.
    testsupport::seedWarTimes(now() - 3500, true);
    testsupport::seedWarFighters();
}

// An enemy fighter inspected.
void inspecting() {
    // Has to come first, because the enemy guild and its fighters, read in the next lines, are
    // seeded there.
    fighting();
    QZ_FightUnionData* enemy = war()->getUinionRight();
    // The flag, the fighter and the name describe one selection and must agree: false goes with a
    // fighter from the right side, which is the enemy's.
    war()->setCheckIsOur(false);
    // objectAtIndex() returns the general base type, and static_cast does not check the object, so
    // the list must hold fighters and have at least one.
    war()->setNowCheckFighter(static_cast<QZ_UnionFighter*>(enemy->getFighters()->objectAtIndex(0)));
    // The same name is passed to QZ_LayerUnionFightDetail::create() in its row and is the defender
    // in record().
    war()->checkFighterName = "Enemy1";
}

// Describes one boss; place, state and level vary, the rest is fixed. It has 600 of 1000 hit
// points, so it is hurt but alive, and the present lies between its start a minute ago and its end
// an hour ahead.
testsupport::BossState boss(uint8_t pos, uint8_t state, uint16_t level) {
    testsupport::BossState b;
    b.pos = pos;
    b.state = state;
    b.level = level;
    b.general = 1001;
    b.hp = 600;
    b.maxHp = 1000;
    b.startTime = now() - 60;
    b.duration = 3600;
    b.endTime = now() + 3600;
    return b;
}

// Seeds four bosses, of which the first takes the state a row wants to see. State 0 is the egg and
// goes with level 0, any other state with level 1: bosses(0) makes boss(1, 0, 0) and bosses(3)
// makes boss(1, 3, 1). The other three stay the same, so differences between rows come from the
// first.
void bosses(uint8_t firstState) {
    testsupport::seedPlayersGuild();
    testsupport::seedBosses({boss(1, firstState, firstState == 0 ? 0 : 1), boss(2, 0, 0), boss(3, 1, 1), boss(4, 4, 2)});
    // Selects the boss at place 1, the one that firstState describes. With another place selected,
    // the hub's buttons would no longer follow the argument.
    QZ_UnionBossData::getInstance()->setCurBossPos(1);
}

}  // namespace

QZ_SCREEN_ROWS(guildwar) = {
    {"QZ_LayerUnionWar", "", [](Ctx& c) {
         testsupport::seedPlayersGuild();
         // With a start 1500 seconds back and the flag false the sign-up button sends its request
         // and the report button is hidden.
         testsupport::seedWarTimes(now() - 1500, false);
         return c.push(QZ_LayerUnionWar::create()); },
        "onSignClick: send 13503, removeALLMessage, wait(15)\n"
        "onReportClick: hidden\n"
        "onCloseClick: -QZ_LayerUnionWar\n"},
    {"QZ_LayerUnionWarReport", "", [](Ctx& c) { return c.push(QZ_LayerUnionWarReport::create(records(2))); },
        "onCloseClick: -QZ_LayerUnionWarReport\n"},
    {"QZ_NodeUnionReportUnite", "", [](Ctx& c) {
         QZ_NodeUnionReportUnite* row = QZ_NodeUnionReportUnite::create();
         // The record is set before the row is pushed. No guild or war is seeded, since the row
         // works from this record.
         row->setData(record(2, 2));
         return centred(c, row); },
        "onCheckClick: send 13519, removeALLMessage, wait(15)\n"},
    {"QZ_LayerUnionWarMain", "", [](Ctx& c) {
         fighting();
         return c.push(QZ_LayerUnionWarMain::create()); },
        "onReportClick: send 13515, removeALLMessage, wait(15)\n"
        "onBattleClick: ran\n"
        "onDetailClick: +QZ_LayerUnionWarHelp, -QZ_LayerUnionWarMain\n"
        "onCloseClick: -QZ_LayerUnionWarMain\n"},
    {"QZ_NodeUnionFightUnite", "own", [](Ctx& c) {
         fighting();
         // The left side is the player's guild, so it goes with true in create(). The index 0
         // relies on the fighters that fighting() has seeded.
         auto* f = static_cast<QZ_UnionFighter*>(war()->getUinionLeft()->getFighters()->objectAtIndex(0));
         return centred(c, QZ_NodeUnionFightUnite::create(true, f)); },
        "onFighterClick: send 13521, removeALLMessage, wait(15)\n"},
    {"QZ_NodeUnionFightUnite", "enemy", [](Ctx& c) {
         fighting();
         // The right side is the enemy's and goes with false; the flag and the side have to be
         // changed together. Clicking the fighter sends the same message as for an own one.
         auto* f = static_cast<QZ_UnionFighter*>(war()->getUinionRight()->getFighters()->objectAtIndex(0));
         return centred(c, QZ_NodeUnionFightUnite::create(false, f)); },
        "onFighterClick: send 13521, removeALLMessage, wait(15)\n"},
    {"QZ_LayerUnionFightDetail", "", [](Ctx& c) {
         inspecting();
         // inspecting() has already put an enemy under inspection in the war manager, and the name
         // here repeats that choice. The single record has no stars.
         return c.push(QZ_LayerUnionFightDetail::create(records(1), "Enemy1")); },
        "onBattleClick: send 13510, removeALLMessage, wait(15)\n"
        "onCloseClick: -QZ_LayerUnionFightDetail\n"},
    {"QZ_NodeUnionFightDetailUnite", "", [](Ctx& c) {
         QZ_NodeUnionFightDetailUnite* row = QZ_NodeUnionFightDetailUnite::create();
         // The one detail row given three stars, the highest number that records() would produce.
         row->setData(record(3, 2), 0);
         return centred(c, row); },
        "(no selectors)\n"},
    {"QZ_LayerResultUnionWar", "won", [](Ctx& c) {
         inspecting();
         // A win with three stars hides both entrance buttons.
         return c.push(QZ_LayerResultUnionWar::create(true, 3)); },
        "onGerEntranceClick: hidden\n"
        "onEquiEntranceClick: hidden\n"
        "onFightClicked: ran\n"
        "onCompareClicked: send 10419, removeALLMessage, wait(10)\n"
        "onBackClicked: -QZ_LayerResultUnionWar, scene none\n"},
    {"QZ_LayerResultUnionWar", "lost", [](Ctx& c) {
         inspecting();
         // The counterpart with no stars: the two entrance buttons are now visible, and each
         // closes the window and leaves the scene, as the back button does.
         return c.push(QZ_LayerResultUnionWar::create(false, 0)); },
        "onGerEntranceClick: -QZ_LayerResultUnionWar, scene none\n"
        "onEquiEntranceClick: -QZ_LayerResultUnionWar, scene none\n"
        "onFightClicked: ran\n"
        "onCompareClicked: send 10419, removeALLMessage, wait(10)\n"
        "onBackClicked: -QZ_LayerResultUnionWar, scene none\n"},
    {"QZ_LayerUnionBoss", "out", [](Ctx& c) {
         // State 3 shows the battle button and hides those for hatching, feeding, time and
         // checking.
         bosses(3);
         return c.push(QZ_LayerUnionBoss::create()); },
        "onIconClick: ran\n"
        "onIconClick#2: ran\n"
        "onIconClick#3: ran\n"
        "onIconClick#4: ran\n"
        "onBtnGoBattle: +QZ_LayerUnionBossBattle, -QZ_LayerUnionBoss\n"
        "onBtnActive: hidden\n"
        "onBtnLvUp: hidden\n"
        "onBtnSetTime: hidden\n"
        "onBtnCheck: hidden\n"
        "onBtnDrop: +QZ_LayerUnionBossDrop\n"
        "onCloseClick: -QZ_LayerUnionBoss\n"},
    {"QZ_LayerUnionBoss", "egg", [](Ctx& c) {
         // State 0 replaces the battle button with the one that opens the level-up window for
         // hatching.
         bosses(0);
         return c.push(QZ_LayerUnionBoss::create()); },
        "onIconClick: ran\n"
        "onIconClick#2: ran\n"
        "onIconClick#3: ran\n"
        "onIconClick#4: ran\n"
        "onBtnGoBattle: hidden\n"
        "onBtnActive: +QZ_LayerUnionBossLvUp\n"
        "onBtnLvUp: hidden\n"
        "onBtnSetTime: hidden\n"
        "onBtnCheck: hidden\n"
        "onBtnDrop: +QZ_LayerUnionBossDrop\n"
        "onCloseClick: -QZ_LayerUnionBoss\n"},
    {"QZ_LayerUnionBoss", "hatched", [](Ctx& c) {
         // State 1 offers feeding and checking. The check button leads to the same battle window
         // as the battle button of state 3, and also closes the hub.
         bosses(1);
         return c.push(QZ_LayerUnionBoss::create()); },
        "onIconClick: ran\n"
        "onIconClick#2: ran\n"
        "onIconClick#3: ran\n"
        "onIconClick#4: ran\n"
        "onBtnGoBattle: hidden\n"
        "onBtnActive: hidden\n"
        "onBtnLvUp: +QZ_LayerUnionBossLvUp\n"
        "onBtnSetTime: hidden\n"
        "onBtnCheck: +QZ_LayerUnionBossBattle, -QZ_LayerUnionBoss\n"
        "onBtnDrop: +QZ_LayerUnionBossDrop\n"
        "onCloseClick: -QZ_LayerUnionBoss\n"},
    {"QZ_LayerUnionBossBattle", "", [](Ctx& c) {
         bosses(3);
         return c.push(QZ_LayerUnionBossBattle::create(false)); },
        "onBtnBattle: send 14304, removeALLMessage, wait(15)\n"
        "onBtnLeaderBoard: send 14314, removeALLMessage, wait(15)\n"
        "onCloseClick: -QZ_LayerUnionBossBattle\n"},
    {"QZ_LayerUnionBossLeaderBoard", "", [](Ctx& c) {
         bosses(3);
         return c.push(QZ_LayerUnionBossLeaderBoard::create()); },
        "onCloseClick: -QZ_LayerUnionBossLeaderBoard\n"},
    {"QZ_LayerUnionBossDrop", "", [](Ctx& c) {
         bosses(3);
         return c.push(QZ_LayerUnionBossDrop::create(1)); },
        "onCloseClick: -QZ_LayerUnionBossDrop\n"},
    {"QZ_NodeUnionBossDrop", "", [](Ctx& c) {
         QZ_NodeUnionBossDrop* row = QZ_NodeUnionBossDrop::create();
         // The ID and the level are stored first and UpdateInfo() is called last, so that it works
         // with both values. No boss is seeded for this row.
         row->setID(1);
         row->setLV(1);
         row->UpdateInfo();
         return centred(c, row); },
        "(no selectors)\n"},
    {"QZ_LayerUnionBossLvUp", "hatch", [](Ctx& c) {
         bosses(0);
         // The argument has to suit the state: true goes with the egg that bosses(0) makes, and
         // confirming sends 14306.
         return c.push(QZ_LayerUnionBossLvUp::create(true)); },
        "onBtnConfirm: send 14306, removeALLMessage, wait(15)\n"
        "onBtnCancel: -QZ_LayerUnionBossLvUp\n"
        "onCloseClick: -QZ_LayerUnionBossLvUp\n"},
    {"QZ_LayerUnionBossLvUp", "feed", [](Ctx& c) {
         bosses(1);
         // False goes with the hatched boss of state 1, and confirming sends 14308 instead of
         // 14306.
         return c.push(QZ_LayerUnionBossLvUp::create(false)); },
        "onBtnConfirm: send 14308, removeALLMessage, wait(15)\n"
        "onBtnCancel: -QZ_LayerUnionBossLvUp\n"
        "onCloseClick: -QZ_LayerUnionBossLvUp\n"},
    {"QZ_LayerUnionBossSetTime", "", [](Ctx& c) {
         bosses(1);
         // The hub hides its time button in all three states shown above, so the popup is created
         // directly here instead of through a click.
         return c.push(QZ_LayerUnionBossSetTime::create()); },
        "onBtnMinus: ran\n"
        "onBtnPlus: ran\n"
        "onBtnConfirm: send 14310, removeALLMessage, wait(15)\n"
        "onBtnCancel: -QZ_LayerUnionBossSetTime\n"
        "onCloseClick: -QZ_LayerUnionBossSetTime\n"},
};

}  // namespace screentest
