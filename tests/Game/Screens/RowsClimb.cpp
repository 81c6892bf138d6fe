// Rows of the floor-climbing screens: the lobby open, closed, with its help and with the ranking
// board.
#include "Common/SocketClient.h"
#include "Game/Dungeon/QZ_EventData2.h"
#include "Game/Dungeon/QZ_EventManager.h"
#include "Game/Dungeon/QZ_EventRole.h"
#include "Game/Dungeon/QZ_LayerHuaRong.h"
#include "Game/Dungeon/QZ_LayerHuarongAutoPassReward.h"
#include "Game/Dungeon/QZ_LayerHuarongQuick.h"
#include "Game/Dungeon/QZ_LayerHuarongQuickReward.h"
#include "Game/Dungeon/QZ_LayerHuarongReward.h"
#include "Game/Dungeon/QZ_NodeHuarongCard.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/UI/QZ_RewardData.h"
#include "Game/Dungeon/QZ_LayerResultHuaRong.h"
#include "Game/Dungeon/QZ_LayerResultHuaRong2.h"
#include "Game/Dungeon/QZ_NodeHuaRong.h"
#include "Game/Fight/FightRecord.h"
#include "ScreenTable.h"

namespace screentest {
namespace {

// The climb record: open (or opening in an hour), 3 challenges, best floor 7 at star 2, no run.
QZ_EventData2* climb(bool open) {
    // This is the manager's own record, changed in place and shared by the rows. Each field a row
    // depends on is therefore set again here, whatever the row before left behind.
    QZ_EventData2* c = QZ_EventManager::getInstence()->getClimb();
    // Open means a begin time of 0, which has already passed. Closed means 3600 seconds after the
    // server's present time, so the climb is still an hour away whenever the test runs.
    c->setBeginTime(open ? 0 : static_cast<int32_t>(SocketClient::getInstance()->getServerTime() + 3600));
    c->setChallengeTimes(3);
    c->setBestScore(7);
    c->setStar(2);
    c->setCurStar(2);
    // Zero means no run is under way. floor() calls this function first and then overwrites the
    // number.
    c->setCurDungeonNum(0);
    // The ranking list lives on with the record, so without this step each call would add three
    // more names to it.
    c->getCurRankList()->removeAllObjects();
    for (const char* name : {"cao", "liu", "sun"}) {
        QZ_EventRole* r = QZ_EventRole::create();
        r->name = name;
        // The three players have equal scores, so the list order comes from the names' order in
        // the loop and not from sorting by score.
        r->setSore(9);
        c->getCurRankList()->addObject(r);
    }
    return c;
}

QZ_LayerHuaRong* lobby(Ctx& c, bool open) {
    // The record must be ready before create(), which takes no arguments. The screen is returned
    // by its own type, so that rows can go on to open the help or the board.
    climb(open);
    auto* screen = QZ_LayerHuaRong::create();
    c.push(screen);
    return screen;
}

QZ_NodeHuaRong* floor(Ctx& c) {
    // climb() resets the run to 0 and returns the record, so the 4 has to be set after it and
    // before the screen is created.
    climb(true)->setCurDungeonNum(4);
    auto* screen = QZ_NodeHuaRong::create();
    c.push(screen);
    return screen;
}

// A won or lost fight with two item rewards; new ones for the quick result, which owns them.
sc_fight* fight(bool won, bool owned) {
    // Two static slots, one for each outcome, so a won and a lost fight can exist side by side.
    // They outlive the row, so the plain result screen can hold the pointer without having to free
    // it.
    static sc_fight kept[2];
    // With owned set, the caller gets a fresh heap object that the quick result has to release.
    // Passing a static slot there would make it delete memory that did not come from new.
    sc_fight* f = owned ? new sc_fight() : &kept[won ? 1 : 0];
    // A win is written as 1 and a loss as 2, not as 1 and 0.
    f->fightResult = won ? 1 : 2;
    f->fightType = 6;
    return f;
}
p_reward* reward(bool owned) {
    // The same ownership rule as in fight(): the static object for screens that just read it, a
    // new one for the quick result that owns it. One slot is enough here, as the contents never
    // differ.
    static p_reward kept;
    p_reward* r = owned ? new p_reward() : &kept;
    r->coin = 7;
    return r;
}

// One reward of type 1 and one of type 2, with amounts 100 and 1, so the grid has both kinds to
// draw.
engine::Array* gridRewards() {
    engine::Array* list = engine::Array::create();
    list->addObject(QZ_RewardData::makeValue(1, 21100, 100));
    list->addObject(QZ_RewardData::makeValue(2, 1001, 1));
    return list;
}

}  // namespace

// The lobby and the floor screen each appear in several states, told apart by the second field.
// Comparing the expected texts of two states shows which selectors a panel adds and which it
// changes.
QZ_SCREEN_ROWS(climb) = {
    {"QZ_LayerHuaRong", "open", [](Ctx& c) -> engine::Node* { return lobby(c, true); },
        "onBattleClick: send 17209, send 11304, removeALLMessage, wait(15)\n"
        "onBattleClick#2: hidden\n"
        "onChooseGroup0Click: ran\n"
        "onChooseGroup1Click: ran\n"
        "onChooseGroup2Click: ran\n"
        "onRankClick: send 11313, removeALLMessage, wait(600)\n"
        "onDetailClick: ran\n"
        "onCloseClick: ran\n"},
    {"QZ_LayerHuaRong", "closed", [](Ctx& c) -> engine::Node* { return lobby(c, false); },
        "onBattleClick: hidden\n"
        "onBattleClick#2: hidden\n"
        "onChooseGroup0Click: ran\n"
        "onChooseGroup1Click: ran\n"
        "onChooseGroup2Click: ran\n"
        "onRankClick: send 11313, removeALLMessage, wait(600)\n"
        "onDetailClick: ran\n"
        "onCloseClick: ran\n"},
    {"QZ_LayerHuaRong", "help", [](Ctx& c) -> engine::Node* {
         QZ_LayerHuaRong* s = lobby(c, true);
         // Opens the help by calling the handler directly with no sender. The expected text then
         // gains onDetailCloseClick, which the plain open row does not have.
         s->onDetailClick(nullptr);
         return s; },
        "onBattleClick: send 17209, send 11304, removeALLMessage, wait(15)\n"
        "onBattleClick#2: hidden\n"
        "onChooseGroup0Click: ran\n"
        "onChooseGroup1Click: ran\n"
        "onChooseGroup2Click: ran\n"
        "onRankClick: send 11313, removeALLMessage, wait(600)\n"
        "onDetailClick: ran\n"
        "onCloseClick: ran\n"
        "onDetailCloseClick: ran\n"},
    {"QZ_LayerHuaRong", "board", [](Ctx& c) -> engine::Node* {
         QZ_LayerHuaRong* s = lobby(c, true);
         // The board gets the screen as its owner and the same record that lobby() has just
         // filled, so it has three players to list. With the board up, onBattleClick and
         // onRankClick no longer send.
         s->getBoard().show(s, QZ_EventManager::getInstence()->getClimb());
         return s; },
        "onBattleClick: ran\n"
        "onBattleClick#2: hidden\n"
        "onChooseGroup0Click: ran\n"
        "onChooseGroup1Click: ran\n"
        "onChooseGroup2Click: ran\n"
        "onRankClick: ran\n"
        "onDetailClick: ran\n"
        "onCloseClick: ran\n"
        "onStarOneListClick: send 11313, removeALLMessage, wait(15)\n"
        "onStarTowListClick: send 11313, removeALLMessage, wait(15)\n"
        "onStarThreeListClick: send 11313, removeALLMessage, wait(15)\n"
        "onStarFourListClick: send 11313, removeALLMessage, wait(15)\n"
        "onYesTayMenu: send 11311, removeALLMessage, wait(600)\n"
        "onTodayClick: hidden\n"
        "onRankCloseClick: ran\n"},
    {"QZ_NodeHuaRong", "floor", [](Ctx& c) -> engine::Node* { return floor(c); },
        "onOneClick: send 11331, removeALLMessage, wait(600)\n"
        "onTwoClick: send 11331, removeALLMessage, wait(600)\n"
        "onThreeClick: send 11331, removeALLMessage, wait(600)\n"
        "onBuffClick: ran\n"
        "onRankListClick: send 11313, removeALLMessage, wait(600)\n"
        "onJumpFightClick: removeALLMessage, confirm(|60000017|60000010|60000011)\n"
        "onBackClick: ran\n"},
    {"QZ_NodeHuaRong", "buff", [](Ctx& c) -> engine::Node* {
         QZ_NodeHuaRong* s = floor(c);
         // Opens the buff panel through its own handler. The three fight selectors, which send
         // 11331 in the "floor" row, send nothing while it is open, and the six buff selectors
         // appear.
         s->onBuffClick(nullptr);
         return s; },
        "onOneClick: ran\n"
        "onTwoClick: ran\n"
        "onThreeClick: ran\n"
        "onBuffClick: ran\n"
        "onRankListClick: ran\n"
        "onJumpFightClick: ran\n"
        "onBackClick: ran\n"
        "onBufferOneClick: send 11321, removeALLMessage, wait(600)\n"
        "onBufferTwoClick: send 11321, removeALLMessage, wait(600)\n"
        "onBufferThreeClick: send 11321, removeALLMessage, wait(600)\n"
        "onBufferFourClick: send 11321, removeALLMessage, wait(600)\n"
        "onBufferFiveClick: send 11321, removeALLMessage, wait(600)\n"
        "onBufferSixClick: send 11321, removeALLMessage, wait(600)\n"
        "onBufferCloseClick: ran\n"},
    {"QZ_NodeHuaRong", "board", [](Ctx& c) -> engine::Node* {
         QZ_NodeHuaRong* s = floor(c);
         // As in the lobby's "board" row, but owned by the floor screen. The star lists send the
         // same 11313 here, but with a wait of 600 instead of 15.
         s->getBoard().show(s, QZ_EventManager::getInstence()->getClimb());
         return s; },
        "onOneClick: ran\n"
        "onTwoClick: ran\n"
        "onThreeClick: ran\n"
        "onBuffClick: ran\n"
        "onRankListClick: ran\n"
        "onJumpFightClick: ran\n"
        "onBackClick: ran\n"
        "onStarOneListClick: send 11313, removeALLMessage, wait(600)\n"
        "onStarTowListClick: send 11313, removeALLMessage, wait(600)\n"
        "onStarThreeListClick: send 11313, removeALLMessage, wait(600)\n"
        "onStarFourListClick: send 11313, removeALLMessage, wait(600)\n"
        "onYesTayMenu: send 11311, removeALLMessage, wait(600)\n"
        "onTodayClick: hidden\n"
        "onRankCloseClick: ran\n"},
    {"QZ_LayerResultHuaRong", "won", [](Ctx& c) { return c.push(QZ_LayerResultHuaRong::create(fight(true, false), reward(false))); },
        "onCallGerClick: -QZ_LayerResultHuaRong, scene none\n"},
    {"QZ_LayerResultHuaRong", "lost", [](Ctx& c) { return c.push(QZ_LayerResultHuaRong::create(fight(false, false), reward(false))); },
        "onCallGerClick: -QZ_LayerResultHuaRong, scene none\n"},
    {"QZ_LayerResultHuaRong2", "won", [](Ctx& c) { return c.push(QZ_LayerResultHuaRong2::create(fight(true, true), reward(true), 6)); },
        "onCloseClick: -QZ_LayerResultHuaRong2\n"
        "onCommitClicked: -QZ_LayerResultHuaRong2\n"},
    {"QZ_LayerHuarongQuick", "", [](Ctx& c) {
         QZ_LayerHuarongQuick* d = QZ_LayerHuarongQuick::create();
         // The reachable level is set after create() and before push, so it is in place when the
         // popup is shown.
         d->setCanReachLevel(12);
         return c.push(d); },
        "onCloseClick: -QZ_LayerHuarongQuick\n"
        "onQuickClicked: send 11375, removeALLMessage, wait(5)\n"},
    {"QZ_LayerHuarongRewardList", "quick", [](Ctx& c) {
         // An empty reward list: the popup has to open and close without rewards. Contrast the
         // "autopass" row, which has two and so has an onIconClick line.
         QZ_LayerHuarongQuickReward* p = QZ_LayerHuarongQuickReward::create(engine::Array::create());
         p->setMorale(40);
         p->setDungeon(12);
         return c.push(p); },
        "onCloseClick: -QZ_LayerHuarongQuickReward\n"
        "onConfirmClick: -QZ_LayerHuarongQuickReward\n"},
    {"QZ_LayerHuarongRewardList", "autopass", [](Ctx& c) {
         // The rewards go into the climb record before the popup is created, because create()
         // takes no list. They are appended to what the record's list already holds.
         QZ_EventManager::getInstence()->getClimb()->getAutoPassRewardList()->addObjectsFromArray(gridRewards());
         return c.push(QZ_LayerHuarongAutoPassReward::create()); },
        "onIconClick: disabled\n"
        "onCloseClick: -QZ_LayerHuarongAutoPassReward\n"
        "onConfirmClick: -QZ_LayerHuarongAutoPassReward\n"},
    {"QZ_LayerHuarongReward", "", [](Ctx& c) {
         // The state is put in the shared record before the popup is created; with 2 the commit
         // button is expected to be hidden.
         QZ_EventManager::getInstence()->getClimb()->setIsHaveSyccReward(2);
         return c.push(QZ_LayerHuarongReward::create()); },
        "onCommitClicked: hidden\n"},
    {"QZ_NodeHuarongCard", "", [](Ctx& c) { return c.push(QZ_NodeHuarongCard::create()); },
        "onClickCard: ran\n"},
};

// The board is no row of its own because it needs an owner screen; the two "board" rows above open
// it and list its selectors.
QZ_SCREEN_OMISSIONS(climb) = {
    {"QZ_HuaRongRankBoard", "the climb's ranking board, read with its screen as owner; pressed in the climb screens' rows"},
};

}  // namespace screentest
