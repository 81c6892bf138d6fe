// Rows of the event dungeons (Classes/Game/Dungeon): the two world-boss panels before and during a
// round and with their popups open, the ranking popup, the last-fight report, the damage number,
// the lucky cell, the boss result, and the Changban screen with its reward popup.
#include <functional>

#include "Common/SocketClient.h"
#include "Game/Dungeon/EventIds.h"
#include "Game/Dungeon/QZ_EventData.h"
#include "Game/Dungeon/QZ_EventHarm.h"
#include "Game/Dungeon/QZ_EventManager.h"
#include "Game/Dungeon/QZ_LayerChangban.h"
#include "Game/Dungeon/QZ_LayerChangbanReward.h"
#include "Game/Dungeon/QZ_LayerResultHuLao.h"
#include "Game/Dungeon/QZ_NodeHuLao.h"
#include "Game/Dungeon/QZ_NodeHuLaoPreReport.h"
#include "Game/Dungeon/QZ_NodeHuLaoReport.h"
#include "Game/Dungeon/QZ_NodeHulaoDamage.h"
#include "Game/Dungeon/QZ_NodeLuckyPlayer.h"
#include "Game/Dungeon/QZ_NodeNanMan.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_RewardData.h"
#include "ScreenTable.h"
#include "engine/Array.h"

namespace screentest {
namespace {

// The boss of the record: a round running (the player alive) or one starting in an hour.
QZ_EventData* boss(int record, bool running) {
    // This changes the boss held by the event manager, not a private copy, so the values stay for
    // whatever runs next. That is why the fields the rows depend on are written again on each
    // call, whatever state the previous row needed.
    QZ_EventData* b = QZ_EventManager::getInstence()->getBoss(record);
    // This flag is the only difference between a running and a waiting boss here. The health,
    // harm, rank and begin time are the same in both cases.
    b->setIsOpen(running);
    b->setMaxHp(2000000);
    b->setCurHp(1500000);
    b->setCurHarm(300000);
    b->setCurRank(4);
    // Zero takes back the revive time that a "dead" row may have left on this boss. panel() sets
    // its own value after this call, so the order of the two must stay.
    b->setRebornTime(0);
    // Counted from the server clock rather than fixed, so the start is an hour ahead whenever the
    // rows run. It is also written for a running boss, where the open flag tells the two states
    // apart.
    b->setBeginTime(static_cast<int32_t>(SocketClient::getInstance()->getServerTime() + 3600));
    // Emptied first, so that the list holds exactly the three entries added below however often
    // the same boss is prepared.
    b->getHarmList()->removeAllObjects();
    for (const char* name : {"cao", "liu", "sun"}) {
        QZ_EventHarm* e = QZ_EventHarm::create();
        e->setName(name);
        e->setHarm(100000);
        b->getHarmList()->addObject(e);
    }
    // The report belongs to the boss and outlives a row as well, so both of its lists are cleared
    // before they are filled again. Without this a second report row on the same record would show
    // the names twice.
    QZ_EventLastReport* r = b->getEventLastReport();
    r->getHuaInfoList()->removeAllObjects();
    r->getLuckyRoleList()->removeAllObjects();
    r->setBossMaxHp(2000000);
    r->setInterValSec(125);
    // The two harms add up to the boss's full health in the report: 1500000 + 500000 = 2000000,
    // which makes shares of 75 and 25 percent. Change them together with setBossMaxHp if the
    // report is to keep adding up.
    r->addHarm("cao", 1500000);
    r->addHarm("liu", 500000);
    for (const char* name : {"sun", "zhou", "lu"}) r->addLucky(name);
    return b;
}

// The panel of the record; "dead" waits for its revive, VIP 3 shows the offline-play button.
template <class Panel>
engine::Node* panel(Ctx& c, int record, bool running, const std::function<void(Panel*)>& then = nullptr,
                    bool dead = false) {
    // The boss, the revive time and the VIP level are all in place before Panel::create(), so the
    // panel is built from the finished state and needs no later refresh. The record has to fit the
    // panel type: the rows pair 0 with QZ_NodeHuLao and 2 with QZ_NodeNanMan.
    QZ_EventData* b = boss(record, running);
    // Must follow boss(), which sets the revive time to zero. A time 60 seconds ahead leaves the
    // player waiting for long enough that the wait does not run out while the buttons are tried.
    if (dead) b->setRebornTime(static_cast<int32_t>(SocketClient::getInstance()->getServerTime() + 60));
    QZ_RoleData::getInstance()->setVipLevel(3);
    Panel* p = Panel::create();
    // The panel is pushed before the extra step runs, so a popup opened by that step opens on a
    // panel that is already on show.
    c.push(p);
    // The default nullptr makes an empty std::function, which tests false here. Calling it without
    // the test would throw std::bad_function_call.
    if (then) then(p);
    return p;
}

// The Changban state at dungeon 301 (four generals allowed) with challenges left.
engine::Node* changban(Ctx& c, bool reset) {
    // The whole state sits in the shared event manager and is written before the screen is
    // created. Only the reset flag varies: without it the battle button sends 13405, with it the
    // same button asks for confirmation and sends nothing yet. The other three buttons behave the
    // same in both rows.
    QZ_EventManager* e = QZ_EventManager::getInstence();
    e->setCBDungeonID(301);
    e->setCBTimes(3);
    e->setCBBuffGold(0);
    e->setCBReset(reset);
    e->setCBRank(2);
    return c.push(QZ_LayerChangban::create());
}

// Builds a list of the asked length with up to three different entries. rewards(3) gives (2, 1001,
// 5), (1, 21100, 5) and (1, 30001, 5); rewards(6) gives the same three and then (1, 30001, 5)
// three more times. A count of zero or less gives an empty list, since the loop body never runs.
engine::Array* rewards(int count) {
    engine::Array* list = engine::Array::create();
    for (int i = 0; i < count; ++i)
        list->addObject(QZ_RewardData::makeValue(i == 0 ? 2 : 1, i == 0 ? 1001 : (i == 1 ? 21100 : 30001), 5));
    return list;
}

}  // namespace

// Each row holds a class, a state name, a builder and the text expected from its selectors, one
// line per selector. The two boss panels mirror each other: the messages of the second are those
// of the first plus 1200, so 11231 becomes 12431 and 11205 becomes 12405. A change to one panel's
// behaviour therefore usually means editing both sets of rows. The report rows call boss()
// themselves because they do not go through panel().
QZ_SCREEN_ROWS(dungeon) = {
    {"QZ_NodeHuLao", "before", [](Ctx& c) { return panel<QZ_NodeHuLao>(c, 0, false); },
        "onAddBuffClick: hidden\n"
        "onYuanJunAddBuffClick: hidden\n"
        "onRelifeClick: hidden\n"
        "onBattleClick: hidden\n"
        "onAutoBattleClick: hidden\n"
        "onOfflineClick: hidden\n"
        "onReportClick: hidden\n"
        "downinfoClose: send 11204\n"
        "onPreReportClick: send 11211, removeALLMessage, wait(30)\n"
        "onReportClick2: send 11211, removeALLMessage, wait(30)\n"
        "onScoreBackClicked: hidden\n"},
    {"QZ_NodeHuLao", "running", [](Ctx& c) { return panel<QZ_NodeHuLao>(c, 0, true); },
        "onAddBuffClick: ran\n"
        "onYuanJunAddBuffClick: ran\n"
        "onRelifeClick: hidden\n"
        "onBattleClick: send 11231, removeALLMessage, wait(30)\n"
        "onAutoBattleClick: send 11231, removeALLMessage, wait(30)\n"
        "onOfflineClick: send 11243, removeALLMessage, wait(30)\n"
        "onReportClick: send 11216, removeALLMessage, wait(30)\n"
        "downinfoClose: send 11204\n"
        "onPreReportClick: send 11211, removeALLMessage, wait(30)\n"
        "onReportClick2: send 11211, removeALLMessage, wait(30)\n"
        "onScoreBackClicked: hidden\n"},
    {"QZ_NodeHuLao", "dead", [](Ctx& c) {
         // The revive time alone swaps the buttons: revive now sends 11241, while battle and auto
         // battle are hidden. Showing m_pBackScore is a separate step, made by hand so that
         // onScoreBackClicked can be reached; in the other rows of this panel it stays hidden.
         return panel<QZ_NodeHuLao>(c, 0, true, [](QZ_NodeHuLao* p) { p->getMember("m_pBackScore")->setVisible(true); }, true); },
        "onAddBuffClick: ran\n"
        "onYuanJunAddBuffClick: ran\n"
        "onRelifeClick: send 11241, removeALLMessage, wait(30)\n"
        "onBattleClick: hidden\n"
        "onAutoBattleClick: hidden\n"
        "onOfflineClick: send 11243, removeALLMessage, wait(30)\n"
        "onReportClick: send 11216, removeALLMessage, wait(30)\n"
        "downinfoClose: send 11204\n"
        "onPreReportClick: send 11211, removeALLMessage, wait(30)\n"
        "onReportClick2: send 11211, removeALLMessage, wait(30)\n"
        "onScoreBackClicked: ran\n"},
    {"QZ_NodeHuLao", "buff", [](Ctx& c) {
         // Opens the popup through the panel's own handler, with no sender. This brings in four
         // more selectors, the three buffs and the close button. It also changes the three report
         // buttons: they run without sending a message while the popup is open, though they send
         // in the plain running row.
         return panel<QZ_NodeHuLao>(c, 0, true, [](QZ_NodeHuLao* p) { p->onAddBuffClick(nullptr); }); },
        "onAddBuffClick: ran\n"
        "onYuanJunAddBuffClick: ran\n"
        "onRelifeClick: hidden\n"
        "onBattleClick: send 11231, removeALLMessage, wait(30)\n"
        "onAutoBattleClick: send 11231, removeALLMessage, wait(30)\n"
        "onOfflineClick: send 11243, removeALLMessage, wait(30)\n"
        "onReportClick: ran\n"
        "downinfoClose: send 11204\n"
        "onPreReportClick: ran\n"
        "onReportClick2: ran\n"
        "onScoreBackClicked: hidden\n"
        "onBufferOneClick: send 11205, removeALLMessage, wait(600)\n"
        "onBufferTowClick: send 11205, removeALLMessage, wait(600)\n"
        "onBufferThreeClick: send 11205, removeALLMessage, wait(600)\n"
        "onDetailCloseClick: ran\n"},
    {"QZ_NodeNanMan", "before", [](Ctx& c) { return panel<QZ_NodeNanMan>(c, 2, false); },
        "onAddBuffClick: hidden\n"
        "onYuanJunAddBuffClick: hidden\n"
        "onRelifeClick: hidden\n"
        "onBattleClick: hidden\n"
        "onAutoBattleClick: hidden\n"
        "onOfflineClick: hidden\n"
        "onReportClick: hidden\n"
        "downinfoClose: send 12404\n"
        "onPreReportClick: send 12411, removeALLMessage, wait(30)\n"
        "onReportClick2: send 12411, removeALLMessage, wait(30)\n"
        "onScoreBackClicked: hidden\n"},
    {"QZ_NodeNanMan", "running", [](Ctx& c) { return panel<QZ_NodeNanMan>(c, 2, true); },
        "onAddBuffClick: ran\n"
        "onYuanJunAddBuffClick: ran\n"
        "onRelifeClick: hidden\n"
        "onBattleClick: send 12431, removeALLMessage, wait(30)\n"
        "onAutoBattleClick: send 12431, removeALLMessage, wait(30)\n"
        "onOfflineClick: send 12443, removeALLMessage, wait(30)\n"
        "onReportClick: send 12416, removeALLMessage, wait(30)\n"
        "downinfoClose: send 12404\n"
        "onPreReportClick: send 12411, removeALLMessage, wait(30)\n"
        "onReportClick2: send 12411, removeALLMessage, wait(30)\n"
        "onScoreBackClicked: hidden\n"},
    {"QZ_NodeNanMan", "dead", [](Ctx& c) {
         // The trailing true is the dead flag, which needs running to be true as well: the row is
         // about a player waiting to revive inside an open round, not about a boss that has not
         // started.
         return panel<QZ_NodeNanMan>(c, 2, true, [](QZ_NodeNanMan* p) { p->getMember("m_pBackScore")->setVisible(true); }, true); },
        "onAddBuffClick: ran\n"
        "onYuanJunAddBuffClick: ran\n"
        "onRelifeClick: send 12441, removeALLMessage, wait(30)\n"
        "onBattleClick: hidden\n"
        "onAutoBattleClick: hidden\n"
        "onOfflineClick: send 12443, removeALLMessage, wait(30)\n"
        "onReportClick: send 12416, removeALLMessage, wait(30)\n"
        "downinfoClose: send 12404\n"
        "onPreReportClick: send 12411, removeALLMessage, wait(30)\n"
        "onReportClick2: send 12411, removeALLMessage, wait(30)\n"
        "onScoreBackClicked: ran\n"},
    {"QZ_NodeNanMan", "buff", [](Ctx& c) {
         // Same step as for the first boss, but on record 2, so the three buff buttons send 12405
         // where the other panel sends 11205.
         return panel<QZ_NodeNanMan>(c, 2, true, [](QZ_NodeNanMan* p) { p->onAddBuffClick(nullptr); }); },
        "onAddBuffClick: ran\n"
        "onYuanJunAddBuffClick: ran\n"
        "onRelifeClick: hidden\n"
        "onBattleClick: send 12431, removeALLMessage, wait(30)\n"
        "onAutoBattleClick: send 12431, removeALLMessage, wait(30)\n"
        "onOfflineClick: send 12443, removeALLMessage, wait(30)\n"
        "onReportClick: ran\n"
        "downinfoClose: send 12404\n"
        "onPreReportClick: ran\n"
        "onReportClick2: ran\n"
        "onScoreBackClicked: hidden\n"
        "onBufferOneClick: send 12405, removeALLMessage, wait(600)\n"
        "onBufferTowClick: send 12405, removeALLMessage, wait(600)\n"
        "onBufferThreeClick: send 12405, removeALLMessage, wait(600)\n"
        "onDetailCloseClick: ran\n"},
    {"QZ_NodeNanMan", "reinforcement", [](Ctx& c) {
         // This popup differs from the buff one in what it leaves usable: the report buttons still
         // send 12416 and 12411. Its own buff button sends 12443, the same message as the offline
         // button, so the two cannot be told apart by the message number alone.
         return panel<QZ_NodeNanMan>(c, 2, true, [](QZ_NodeNanMan* p) { p->onYuanJunAddBuffClick(nullptr); }); },
        "onAddBuffClick: ran\n"
        "onYuanJunAddBuffClick: ran\n"
        "onRelifeClick: hidden\n"
        "onBattleClick: send 12431, removeALLMessage, wait(30)\n"
        "onAutoBattleClick: send 12431, removeALLMessage, wait(30)\n"
        "onOfflineClick: send 12443, removeALLMessage, wait(30)\n"
        "onReportClick: send 12416, removeALLMessage, wait(30)\n"
        "downinfoClose: send 12404\n"
        "onPreReportClick: send 12411, removeALLMessage, wait(30)\n"
        "onReportClick2: send 12411, removeALLMessage, wait(30)\n"
        "onScoreBackClicked: hidden\n"
        "onYuanJunBufferClick: send 12443, removeALLMessage, wait(30)\n"
        "onYuanJunDetailCloseClick: ran\n"},
    {"QZ_NodeHuLaoReport", "first", [](Ctx& c) { boss(0, true); return c.push(QZ_NodeHuLaoReport::create(0)); },
        "(no selectors)\n"},
    {"QZ_NodeHuLaoReport", "second", [](Ctx& c) { boss(2, true); return c.push(QZ_NodeHuLaoReport::create(2)); },
        "(no selectors)\n"},
    {"QZ_NodeHuLaoPreReport", "first", [](Ctx& c) { boss(0, false); return c.push(QZ_NodeHuLaoPreReport::create(0)); },
        "onBackClick: send 11201, removeALLMessage, wait(60)\n"},
    {"QZ_NodeHuLaoPreReport", "second", [](Ctx& c) { boss(2, false); return c.push(QZ_NodeHuLaoPreReport::create(2)); },
        "onBackClick: send 12401, removeALLMessage, wait(60)\n"},
    {"QZ_NodeHulaoDamage", "", [](Ctx& c) { return c.push(QZ_NodeHulaoDamage::create(123456, "cao")); },
        "(no selectors)\n", 0.5f},
    {"QZ_NodeLuckyPlayer", "", [](Ctx& c) {
         // The cell is created without a name, so it gets one before it is pushed and its
         // selectors are collected.
         QZ_NodeLuckyPlayer* cell = QZ_NodeLuckyPlayer::create();
         cell->setLuckyPlayerData("sun");
         return c.push(cell); }, "(no selectors)\n"},
    {"QZ_LayerResultHuLao", "", [](Ctx& c) { return c.push(QZ_LayerResultHuLao::create(30, 40, 1, 123456)); },
        "onCallGerClick: -QZ_LayerResultHuLao, scene none\n"},
    {"QZ_LayerChangban", "fight", [](Ctx& c) { return changban(c, false); },
        "onIconClick: disabled\n"
        "onAddBuffClick: send 13407, removeALLMessage, wait(15)\n"
        "onBattleClick: send 13405, removeALLMessage, wait(15)\n"
        "onOneBattleClick: toast(80000199)\n"},
    {"QZ_LayerChangban", "reset", [](Ctx& c) { return changban(c, true); },
        "onIconClick: disabled\n"
        "onAddBuffClick: send 13407, removeALLMessage, wait(15)\n"
        "onBattleClick: removeALLMessage, confirm(|50000143|10000014|10000003)\n"
        "onOneBattleClick: toast(80000199)\n"},
    {"QZ_LayerChangbanReward", "small", [](Ctx& c) {
         // Three rewards here and six in the "large" row, so that the popup is built for a short
         // list and for a longer one.
         QZ_LayerChangbanReward* p = QZ_LayerChangbanReward::create(rewards(3));
         // The probe is registered before the popup is shown, and the expected commit line ends in
         // "callback" after the removal of the layer. The "large" row sets no callback and expects
         // the removal alone, which covers the popup being closed with nobody to tell.
         p->setCallBack(c.probe(), callfuncO_selector(CallbackProbe::calledO));
         return c.push(p); },
        "onCommitClicked: -QZ_LayerChangbanReward, callback\n"
        "onIconClick: disabled\n"},
    {"QZ_LayerChangbanReward", "large", [](Ctx& c) { return c.push(QZ_LayerChangbanReward::create(rewards(6))); },
        "onCommitClicked: -QZ_LayerChangbanReward\n"
        "onIconClick: disabled\n"},
};

// Names a class that has no rows of its own, along with the reason. The shared panel is exercised
// through its two concrete panels, so a change in it shows up in both of their sets of rows.
QZ_SCREEN_OMISSIONS(dungeon) = {
    {"QZ_NodeWorldBoss", "the twins' shared panel: its rows are QZ_NodeHuLao's and QZ_NodeNanMan's"},
};

}  // namespace screentest
