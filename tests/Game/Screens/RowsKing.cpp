// Rows of the king and emperor contests (Classes/Game/Arena): the king's main screen in each of
// its panels, history, ranking, buff popup and rows, and both rule screens.
#include <string>

#include "Common/SerBuffer.h"
#include "Common/SocketClient.h"
#include "Common/SocketHeartBit.h"
#include "Game/Arena/QZ_KingDataManager.h"
#include "Game/Arena/QZ_KingFightUnit.h"
#include "Game/Arena/QZ_KingFightUnitDescrible.h"
#include "Game/Arena/QZ_KingRankUnit.h"
#include "Game/Arena/QZ_EmperorBetInfoData.h"
#include "Game/Arena/QZ_EmperorData.h"
#include "Game/Arena/QZ_EmperorDataManager.h"
#include "Game/Arena/QZ_EmperorLiveData.h"
#include "Game/Arena/QZ_LayerEmperor.h"
#include "Game/Arena/QZ_LayerEmperorBet.h"
#include "Game/Arena/QZ_LayerEmperorGuess.h"
#include "Game/Arena/QZ_LayerEmperorHelp.h"
#include "Game/Arena/QZ_LayerEmperorReplay.h"
#include "Game/Arena/QZ_NodeEmperorGuess.h"
#include "Game/Arena/QZ_NodeEmperorHead.h"
#include "Game/Arena/QZ_NodeEmperorRpUnit.h"
#include "Game/Arena/QZ_LayerKing.h"
#include "Game/Arena/QZ_LayerKingAddBuffer.h"
#include "Game/Arena/QZ_LayerKingHelp.h"
#include "Game/Arena/QZ_LayerKingRank.h"
#include "Game/Arena/QZ_LayerKingRankUnit.h"
#include "Game/Arena/QZ_LayerKingReport.h"
#include "Game/Arena/QZ_LayerRpUnit.h"
#include "Game/Role/QZ_RoleData.h"
#include "ReplyDelivery.h"
#include "ScreenTable.h"
#include "engine/Array.h"

namespace screentest {
namespace {

// The contest as an enter reply leaves it: state, round, signed up.
QZ_KingDataManager* king(uint8_t state, uint8_t round, bool joined) {
    // The reply is plain bytes in sequence, so the order and width of these writes must match what
    // QZ_KingDataManager reads for message 12102. Writing a UINT8 where a UINT16 is read would
    // shift every field after it.
    SerBuffer b;
    b.WriteUINT32(2000000000);
    b.WriteUINT8(state);
    b.WriteUINT8(round);
    b.WriteUINT16(30);
    b.WriteUINT32(4);
    // Wrapping the literal makes the argument a std::string, the same type emperor() passes for
    // its player names.
    b.Write(std::string("Cao"));
    b.WriteUINT16(5);
    b.WriteUINT8(2);
    b.WriteUINT8(joined ? 1 : 0);
    b.WriteUINT16(12);
    // The state enters through the reply handler of the singleton and stays there until the next
    // reply. A row therefore has to call king() before it creates a screen that reads the contest.
    QZ_KingDataManager* k = QZ_KingDataManager::getInstance();
    deliverReply(k, 12102, b);
    return k;
}

QZ_KingFightUnit* fight(const char* first, const char* second, uint8_t type) {
    // The replay uid is always 77, so fights made here differ only in their names and type. The
    // type is passed on unchanged; the rows use 0x81 and 0x02.
    QZ_KingFightUnit* f = QZ_KingFightUnit::create();
    f->setFirstName(first);
    f->setSecondName(second);
    f->setType(type);
    f->setFightReplayUID(77);
    return f;
}

QZ_KingFightUnitDescrible* separator(uint8_t type) {
    // The text is always "S", so the type alone sets one separator apart from another. The rows
    // use 2 for a header and 3 for a winner, and the emperor's replay unit is given one as well.
    QZ_KingFightUnitDescrible* d = QZ_KingFightUnitDescrible::create();
    d->setType(type);
    d->setDescrible("S");
    return d;
}

engine::Node* kingScreen(Ctx& c, uint8_t state, uint8_t round, bool joined, uint8_t vip = 2) {
    // VIP level and contest state are both set before create(), so the screen is built from them.
    // The level is written on every call, so the 1 passed by the "vip" row cannot carry over into
    // a later row that relies on the default of 2.
    QZ_RoleData::getInstance()->setVipLevel(vip);
    king(state, round, joined);
    return c.push(QZ_LayerKing::create());
}

// The emperor contest as an enter reply leaves it: that stage, bout 2, the next fight far ahead,
// eight players (role ids 101 to 108), player 101 the emperor and the bet on 102.
QZ_EmperorDataManager* emperor(uint8_t stage, uint16_t betState) {
    // As in king(), the order and width of the writes must match what the manager reads, here for
    // message 12804. The fixed part comes first, then the player count and the players, and the
    // 64-bit time last.
    SerBuffer b;
    b.WriteUINT8(1);
    b.WriteUINT8(0);
    b.WriteUINT8(stage);
    b.WriteUINT8(2);
    b.WriteUINT16(betState);
    b.WriteUINT32(100);
    b.WriteUINT32(102);
    b.WriteUINT32(101);
    // This count must equal the number of passes of the loop below. With a larger count the reader
    // would take the bytes of the time for another player; with a smaller one it would read a
    // player's bytes as the time.
    b.WriteUINT16(8);
    for (uint32_t i = 0; i < 8; ++i) {
        // The first pass writes 101, "E0", 1, 4, 1 and the last one 108, "E7", 71, 1, 1.
        b.WriteUINT32(101 + i);
        b.Write("E" + std::to_string(i));
        // The value runs from 1 to 71 in steps of 10, so it differs for each player and the cast
        // to eight bits loses nothing.
        b.WriteUINT8(static_cast<uint8_t>(i * 10 + 1));
        // Player 101, the emperor, gets 4 here and the other seven get 1.
        b.WriteUINT8(i == 0 ? 4 : 1);
        b.WriteUINT8(1);
    }
    // The value is above 2147483647, the largest signed 32-bit number, so code that narrows it to
    // a signed int would see a negative time.
    b.WriteUINT64(4000000000ULL);
    // The singleton keeps this reply until another arrives, so rows call emperor() before they
    // create the screen or fetch data from the manager.
    QZ_EmperorDataManager* e = QZ_EmperorDataManager::getInstance();
    deliverReply(e, 12804, b);
    return e;
}

QZ_EmperorLiveData* bout(const char* first, const char* second) {
    // The win flag and replay uid 88 are fixed, so bouts differ only in their names. This is the
    // emperor's counterpart of fight(): its replay button expects message 12817, where that of a
    // king fight expects 12140.
    QZ_EmperorLiveData* f = QZ_EmperorLiveData::create();
    f->setFirstName(first);
    f->setSecondName(second);
    f->setIsWin(1);
    f->setFightReplayUID(88);
    return f;
}

// The contest managers keep the last reply they were given, so a row that needs a certain state
// delivers it itself, while rows built from plain data such as QZ_LayerRpUnit do without. The four
// QZ_LayerKing rows each leave one of the charge, join, buff and battle buttons reachable: state
// 1, round 2, joined gives the buff; state 1, round 1, not joined gives join; the same round
// joined at VIP 1 gives charge; state 2, not joined gives battle.
QZ_SCREEN_ROWS(king) = {
    {"QZ_LayerKing", "joined", [](Ctx& c) { return kingScreen(c, 1, 2, true); },
        "onChargeClick: hidden\n"
        "onJoinClick: hidden\n"
        "onAddBuffClick: +QZ_LayerKingAddBuffer\n"
        "onBattleClick: hidden\n"
        "onRankClick: send 12160, removeALLMessage, wait(60)\n"
        "onLastRankClick: send 12160, removeALLMessage, wait(60)\n"
        "onReportClick: send 12150, removeALLMessage, wait(60)\n"
        "onDetailClick: +QZ_LayerKingHelp, -QZ_LayerKing\n"
        "onCloseClick: ran\n"},
    {"QZ_LayerKing", "sign-up", [](Ctx& c) { return kingScreen(c, 1, 1, false); },
        "onChargeClick: hidden\n"
        "onJoinClick: send 12110, removeALLMessage, wait(60)\n"
        "onAddBuffClick: hidden\n"
        "onBattleClick: hidden\n"
        "onRankClick: send 12160, removeALLMessage, wait(60)\n"
        "onLastRankClick: send 12160, removeALLMessage, wait(60)\n"
        "onReportClick: send 12150, removeALLMessage, wait(60)\n"
        "onDetailClick: +QZ_LayerKingHelp, -QZ_LayerKing\n"
        "onCloseClick: ran\n"},
    {"QZ_LayerKing", "vip", [](Ctx& c) { return kingScreen(c, 1, 1, true, 1); },
        "onChargeClick: +QZ_SceneMain, +QZ_LayerChatMain, -QZ_LayerKing, scene QZ_SceneMain, send 11901, send 15901, send 15604, "
        "send 12106, shell MISDKManager.showFlow\n"
        "onJoinClick: hidden\n"
        "onAddBuffClick: hidden\n"
        "onBattleClick: hidden\n"
        "onRankClick: send 12160, removeALLMessage, wait(60)\n"
        "onLastRankClick: send 12160, removeALLMessage, wait(60)\n"
        "onReportClick: send 12150, removeALLMessage, wait(60)\n"
        "onDetailClick: +QZ_LayerKingHelp, -QZ_LayerKing\n"
        "onCloseClick: ran\n"},
    {"QZ_LayerKing", "full", [](Ctx& c) { return kingScreen(c, 2, 1, false); },
        "onChargeClick: hidden\n"
        "onJoinClick: hidden\n"
        "onAddBuffClick: hidden\n"
        "onBattleClick: toast(10000522)\n"
        "onRankClick: send 12160, removeALLMessage, wait(60)\n"
        "onLastRankClick: send 12160, removeALLMessage, wait(60)\n"
        "onReportClick: send 12150, removeALLMessage, wait(60)\n"
        "onDetailClick: +QZ_LayerKingHelp, -QZ_LayerKing\n"
        "onCloseClick: ran\n"},
    {"QZ_LayerKingReport", "", [](Ctx& c) -> engine::Node* {
         king(3, 4, true);
         QZ_LayerKingReport* report = QZ_LayerKingReport::create();
         // If create() fails, the row hands back null, since reSetData() below needs a real
         // object.
         if (!report) return nullptr;
         engine::Array* list = engine::Array::create();
         // The list puts a fight between two separators of different types, so one report shows
         // each kind of entry that the QZ_LayerRpUnit rows build singly.
         list->addObject(separator(3));
         list->addObject(fight("ZhaoYun", "B", 0x81));
         list->addObject(separator(2));
         // The list is handed over before the push, so the report already has its entries when it
         // is shown.
         report->reSetData(list, 2, 1, 0);
         return c.push(report); },
        "onStarOneListClick: send 12150, removeALLMessage, wait(60)\n"
        "onStarTowListClick: send 12150, removeALLMessage, wait(60)\n"
        "onStarThreeListClick: send 12150, removeALLMessage, wait(60)\n"
        "onRankSelfClick: ran\n"
        "onRankAllClick: hidden\n"
        "onCloseClick: -QZ_LayerKingReport\n"},
    {"QZ_LayerKingReport", "own", [](Ctx& c) -> engine::Node* {
         king(1, 1, true);
         QZ_LayerKingReport* report = QZ_LayerKingReport::create();
         if (!report) return nullptr;
         engine::Array* list = engine::Array::create();
         // One fight without separators is enough here, and its type is 0x02 where the row above
         // uses 0x81.
         list->addObject(fight("A", "B", 0x02));
         report->reSetData(list, 1, 1, 0);
         // The handler is called directly to bring the report into its own-fights view before it
         // is pushed. The two buttons then trade places: onRankSelfClick is hidden, and
         // onRankAllClick, hidden in the row above, now adds a QZ_LayerRpUnit.
         report->onRankSelfClick(nullptr, 0);
         return c.push(report); },
        "onStarOneListClick: send 12150, removeALLMessage, wait(60)\n"
        "onStarTowListClick: send 12150, removeALLMessage, wait(60)\n"
        "onStarThreeListClick: send 12150, removeALLMessage, wait(60)\n"
        "onRankSelfClick: hidden\n"
        "onRankAllClick: +QZ_LayerRpUnit\n"
        "onCloseClick: -QZ_LayerKingReport\n"},
    {"QZ_LayerRpUnit", "fight", [](Ctx& c) { return c.push(QZ_LayerRpUnit::create(fight("A", "B", 0x81))); },
        "onClickReport: send 12140, removeALLMessage, wait(60)\n"},
    {"QZ_LayerRpUnit", "header", [](Ctx& c) { return c.push(QZ_LayerRpUnit::create(separator(2))); },
        "(no selectors)\n"},
    {"QZ_LayerRpUnit", "winner", [](Ctx& c) { return c.push(QZ_LayerRpUnit::create(separator(3))); },
        "(no selectors)\n"},
    {"QZ_LayerKingRank", "", [](Ctx& c) -> engine::Node* {
         king(1, 2, true);
         QZ_LayerKingRank* rank = QZ_LayerKingRank::create();
         if (!rank) return nullptr;
         engine::Array* rows = engine::Array::create();
         // Only the name and the total are set, so the other scores of this entry keep the values
         // create() gave them.
         QZ_KingRankUnit* row = QZ_KingRankUnit::create();
         row->setName("ZhaoYun");
         row->setToatlScore(9);
         rows->addObject(row);
         // The entries are passed in before the push, as with the report.
         rank->resetData(2, rows, 0);
         return c.push(rank); },
        "onCloseClick: -QZ_LayerKingRank\n"},
    {"QZ_LayerKingRankUnit", "", [](Ctx& c) -> engine::Node* {
         // The unit is built on its own, without the ranking around it or a contest reply, because
         // setData() gives it all this row needs.
         QZ_LayerKingRankUnit* row = QZ_LayerKingRankUnit::create();
         QZ_KingRankUnit* data = QZ_KingRankUnit::create();
         data->setName("A");
         data->setScore3(5);
         if (row) row->setData(data, 3);
         return c.push(row); },
        "(no selectors)\n"},
    {"QZ_LayerKingAddBuffer", "", [](Ctx& c) {
         // This is the state of the "joined" row, where onAddBuffClick opens this popup, so it is
         // tested under the conditions in which a player reaches it.
         king(1, 2, true);
         return c.push(QZ_LayerKingAddBuffer::create()); },
        "onBufferOneClick: send 12120, removeALLMessage, wait(60)\n"
        "onBufferTowClick: send 12120, removeALLMessage, wait(60)\n"
        "onDetailCloseClick: -QZ_LayerKingAddBuffer\n"},
    {"QZ_LayerKingHelp", "", [](Ctx& c) { return c.push(QZ_LayerKingHelp::create()); },
        "onTodayClick: -QZ_LayerKingHelp\n"},
    {"QZ_LayerEmperor", "", [](Ctx& c) {
         // The stage decides which replay buttons show. At stage 4 all seven send 12807; the stage
         // 1 row below has only the four of 1_1 to 1_4, and the stage 2 row adds 2_1 and 2_2. No
         // bet button shows here.
         emperor(4, 1);
         return c.push(QZ_LayerEmperor::create()); },
"onBetResultClick: send 12810, removeALLMessage, wait(15)\n"
        "onDetailClick: +QZ_LayerEmperorHelp, -QZ_LayerEmperor\n"
        "onReplay1_1Click: send 12807, removeALLMessage, wait(15)\n"
        "onBet1_1Click: hidden\n"
        "onReplay1_2Click: send 12807, removeALLMessage, wait(15)\n"
        "onBet1_2Click: hidden\n"
        "onReplay1_3Click: send 12807, removeALLMessage, wait(15)\n"
        "onBet1_3Click: hidden\n"
        "onReplay1_4Click: send 12807, removeALLMessage, wait(15)\n"
        "onBet1_4Click: hidden\n"
        "onReplay2_1Click: send 12807, removeALLMessage, wait(15)\n"
        "onBet2_1Click: hidden\n"
        "onReplay2_2Click: send 12807, removeALLMessage, wait(15)\n"
        "onBet2_2Click: hidden\n"
        "onReplay3_1Click: send 12807, removeALLMessage, wait(15)\n"
        "onBet3_1Click: hidden\n"
        "onCloseLiveClick: hidden\n"},
    {"QZ_LayerEmperor", "bet window", [](Ctx& c) {
         // The server clock is set before create(), so whether betting is open does not depend on
         // when the test runs. The number is 11:00 UTC, which is 19:00 at UTC+8. The four
         // first-round bet buttons are then expected to send 12815.
         SocketClient::getInstance()->getHeartBit()->setServerTime(1735815600);  // Thursday 19:00 in Asia/Shanghai
         emperor(1, 2);
         return c.push(QZ_LayerEmperor::create()); },
        "onBetResultClick: send 12810, removeALLMessage, wait(15)\n"
        "onDetailClick: +QZ_LayerEmperorHelp, -QZ_LayerEmperor\n"
        "onReplay1_1Click: send 12807, removeALLMessage, wait(15)\n"
        "onBet1_1Click: send 12815, removeALLMessage, wait(15)\n"
        "onReplay1_2Click: send 12807, removeALLMessage, wait(15)\n"
        "onBet1_2Click: send 12815, removeALLMessage, wait(15)\n"
        "onReplay1_3Click: send 12807, removeALLMessage, wait(15)\n"
        "onBet1_3Click: send 12815, removeALLMessage, wait(15)\n"
        "onReplay1_4Click: send 12807, removeALLMessage, wait(15)\n"
        "onBet1_4Click: send 12815, removeALLMessage, wait(15)\n"
        "onReplay2_1Click: hidden\n"
        "onBet2_1Click: hidden\n"
        "onReplay2_2Click: hidden\n"
        "onBet2_2Click: hidden\n"
        "onReplay3_1Click: hidden\n"
        "onBet3_1Click: hidden\n"
        "onCloseLiveClick: hidden\n"},
    {"QZ_LayerEmperor", "live", [](Ctx& c) -> engine::Node* {
         // Bet state 2 is the same as in the row above, but the stage is 2, and all bet buttons
         // are expected to be hidden.
         emperor(2, 2);
         QZ_LayerEmperor* screen = QZ_LayerEmperor::create();
         if (!screen) return nullptr;
         // This is the body of a fight broadcast: two names, three single bytes and a 64-bit
         // value, in the order the handler reads them.
         SerBuffer b;
         b.Write(std::string("A"));
         b.Write(std::string("B"));
         b.WriteUINT8(1);
         b.WriteUINT8(5);
         b.WriteUINT8(1);
         b.WriteUINT64(9);
         // The handler is called directly and gets the address of a local buffer, so it has to
         // read what it needs before it returns.
         screen->sc_emperor_broadcast_fightinfo(&b);
         c.push(screen);
         // Message 12820 goes out with an empty body, so its arrival alone counts. It is delivered
         // to the screen instead of the manager, after the fight info and the push. The live panel
         // is open by then: onCloseLiveClick, hidden in the other two rows, removes two
         // QZ_NodeEmperorRpUnit nodes and sends 12803.
         SerBuffer over;
         deliverReply(screen, 12820, over);
         return screen; },
"onBetResultClick: send 12810, removeALLMessage, wait(15)\n"
        "onDetailClick: +QZ_LayerEmperorHelp, -QZ_LayerEmperor\n"
        "onReplay1_1Click: send 12807, removeALLMessage, wait(15)\n"
        "onBet1_1Click: hidden\n"
        "onReplay1_2Click: send 12807, removeALLMessage, wait(15)\n"
        "onBet1_2Click: hidden\n"
        "onReplay1_3Click: send 12807, removeALLMessage, wait(15)\n"
        "onBet1_3Click: hidden\n"
        "onReplay1_4Click: send 12807, removeALLMessage, wait(15)\n"
        "onBet1_4Click: hidden\n"
        "onReplay2_1Click: send 12807, removeALLMessage, wait(15)\n"
        "onBet2_1Click: hidden\n"
        "onReplay2_2Click: send 12807, removeALLMessage, wait(15)\n"
        "onBet2_2Click: hidden\n"
        "onReplay3_1Click: hidden\n"
        "onBet3_1Click: hidden\n"
        "onCloseLiveClick: -QZ_NodeEmperorRpUnit, -QZ_NodeEmperorRpUnit, send 12803, removeALLMessage, wait(15)\n"},
    {"QZ_LayerEmperorBet", "", [](Ctx& c) -> engine::Node* {
         emperor(1, 2);
         QZ_LayerEmperorBet* bet = QZ_LayerEmperorBet::create();
         if (!bet) return nullptr;
         // The three passes store id 1 with 1000, id 2 with 2000 and id 3 with 3000 at indexes 0
         // to 2.
         for (uint8_t i = 0; i < 3; ++i) bet->setIDAndMoney(i, static_cast<uint8_t>(i + 1), 1000u * (i + 1));
         // Roles 101 and 102 are the first two players in the reply from emperor(), so both sides
         // of the bet are known to the manager.
         bet->setRoleID(0, 101, 5000);
         bet->setRoleID(1, 102, 7000);
         // The reset follows the setters so that it works with the stakes and roles just stored,
         // and it is done before the window is pushed.
         bet->onResetWnd();
         return c.push(bet); },
"onRoleOneClick: ran\n"
        "onRoleTwoClick: ran\n"
        "onFiCoin1Click: ran\n"
        "onFiCoin2Click: ran\n"
        "oFiCoin3Click: ran\n"
        "onCloseClick: -QZ_LayerEmperorBet\n"
        "onBetClick: send 12813, removeALLMessage, wait(15)\n"},
    {"QZ_LayerEmperorGuess", "", [](Ctx& c) {
         engine::Array* records = engine::Array::create();
         QZ_EmperorBetInfoData* r = QZ_EmperorBetInfoData::create();
         r->firstName = "A";
         r->secondName = "B";
         // The name bet on equals the first name and the record is marked 1, while the single
         // QZ_NodeEmperorGuess row uses 2, so both values are shown once.
         r->betName = "A";
         r->setBetMoney(15);
         r->setIsRight(1);
         records->addObject(r);
         return c.push(QZ_LayerEmperorGuess::create(records)); },
        "onCloseClick: -QZ_LayerEmperorGuess\n"},
    {"QZ_NodeEmperorGuess", "", [](Ctx& c) {
         // The names are left as create() made them, so this node also covers a record without any
         // names set.
         QZ_EmperorBetInfoData* r = QZ_EmperorBetInfoData::create();
         r->setBetMoney(15);
         r->setIsRight(2);
         return c.push(QZ_NodeEmperorGuess::create(r)); },
        "(no selectors)\n"},
    {"QZ_LayerEmperorReplay", "", [](Ctx& c) {
         // The bouts are passed to create() directly, so this screen needs no contest reply
         // beforehand.
         engine::Array* list = engine::Array::create();
         list->addObject(bout("A", "B"));
         return c.push(QZ_LayerEmperorReplay::create(list)); },
        "onCloseClick: -QZ_LayerEmperorReplay\n"},
    {"QZ_NodeEmperorRpUnit", "fight", [](Ctx& c) { return c.push(QZ_NodeEmperorRpUnit::create(bout("A", "B"))); },
        "onClickReport: send 12817, removeALLMessage, wait(60)\n"},
    {"QZ_NodeEmperorRpUnit", "header", [](Ctx& c) { return c.push(QZ_NodeEmperorRpUnit::create(separator(2))); },
        "(no selectors)\n"},
    {"QZ_NodeEmperorHead", "", [](Ctx& c) -> engine::Node* {
         // The reply must come first, since it fills the array read in the next line. That array
         // needs at least two entries, and the static_cast is unchecked, so the entry at index 1
         // has to be a QZ_EmperorData.
         QZ_EmperorDataManager* e = emperor(1, 2);
         return c.push(QZ_NodeEmperorHead::create(static_cast<QZ_EmperorData*>(e->getBetArray()->objectAtIndex(1)))); },
        "(no selectors)\n"},
    {"QZ_LayerEmperorHelp", "", [](Ctx& c) { return c.push(QZ_LayerEmperorHelp::create()); },
        "onCloseClick: -QZ_LayerEmperorHelp\n"},
};

// Neither name has a screen of its own to open. The help base is covered through the rows of
// QZ_LayerKingHelp and QZ_LayerEmperorHelp, which must stay in the table for this reason to hold.
QZ_SCREEN_OMISSIONS(king) = {
    {"KingIds", "constants of the king and emperor contests' message numbers and layout names; not a class"},
    {"QZ_LayerContestHelp", "the base of the two contests' rule screens, which have rows"},
};

}  // namespace
}  // namespace screentest
