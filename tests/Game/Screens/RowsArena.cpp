// Rows of the PvP entrance and the ladder (Classes/Game/Arena): the container, the command panel,
// the ranking table with its ladder screen, rows and first-eight reports, and the ladder result.
#include "Common/ReplyReader.h"
#include "Common/SerBuffer.h"
#include "Game/Arena/QZ_ArenaManager.h"
#include "Game/Arena/QZ_LayerArenaMain.h"
#include "Game/Arena/QZ_LayerArenaRank.h"
#include "Game/Arena/QZ_LayerArenaReport.h"
#include "Game/Arena/QZ_LayerArenaRuleDescription.h"
#include "Game/Arena/QZ_LayerArenaShop.h"
#include "Game/Arena/QZ_DataExtreme.h"
#include "Game/Arena/QZ_LayerExtremeHelp.h"
#include "Game/Arena/QZ_LayerExtremeMain.h"
#include "Game/Arena/QZ_NodeExtremeBox.h"
#include "Game/Arena/QZ_NodeExtremeMatching.h"
#include "Game/Arena/QZ_NodeExtremeWinBoxReward.h"
#include "Common/SocketClient.h"
#include "Game/Arena/QZ_LayerExtremeRankIntro.h"
#include "Game/Arena/QZ_LayerExtremeRankList.h"
#include "Game/Arena/QZ_LayerExtremeView.h"
#include "Game/Arena/QZ_NodeExtremeView.h"
#include "Game/Arena/QZ_NodeExtremeRank.h"
#include "Game/Arena/QZ_NodeExtremeRankIntro.h"
#include "ReplyDelivery.h"
#include "Game/Campaign/QZ_ExplorerManager.h"
#include "Game/Shop/QZ_ExplorerShopItemData.h"
#include "Game/Shop/QZ_ShopGoodsItem.h"
#include "Game/Shop/QZ_ShopGoodsReward.h"
#include "Game/Shop/QZ_ShopManager.h"
#include "Game/Arena/QZ_LayerResultArena.h"
#include "Game/Arena/QZ_LayerResultArenaRepLay.h"
#include "Game/Arena/QZ_NodeArenaRank.h"
#include "Game/Arena/QZ_LayerTVTRankNode.h"
#include "Game/Arena/TVTRecords.h"
#include "Game/Arena/QZ_NodeArenaReport.h"
#include "Game/Fight/QZ_NetStructFight.h"
#include "Game/Fight/QZ_SceneArena.h"
#include "Game/Arena/QZ_DataPVPManager.h"
#include "Game/Arena/QZ_LayerPVP.h"
#include "Game/Arena/QZ_LayerPVPRanking.h"
#include "Game/Arena/QZ_LayerPvpCommand.h"
#include "Game/Arena/QZ_LayerResultPVPRanking.h"
#include "Game/Arena/QZ_LyaerReportTop8.h"
#include "Game/Arena/QZ_NodePVPInfo.h"
#include "Game/Arena/QZ_NodeReportBox.h"
#include "Game/Arena/QZ_PvpTable.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Role/QZ_RoleData.h"
#include "ScreenTable.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/ExplorerData.h"
#include "support/FightRecordBuilder.h"

namespace screentest {
namespace {

// Prepares the ladder, arena, shop and extreme challenge state that the PvP screens read, then
// lists the expected effects of their buttons. State goes in by three ways: ladder(), arena() and
// reports() hand a reply body straight to the manager's parser, the extreme helpers send a whole
// framed reply through deliverReply, and arenaShop() fills the shop's objects by hand. Rows call a
// helper, build the screen and return it; result screens first need a running or pushed scene.
// This id is the player's own in the ladder and the extreme ranking, and both helpers set it as
// the role's UID so that the own entry is recognised.
constexpr uint32_t kOwnID = 10001;
// An absolute time that does not move with the server's clock. The arena's reply and the shop's
// list use it as their end, while the extreme challenge counts its times from the server's time.
constexpr uint32_t kArenaEnd = 2000000000;

// The ladder as a list reply gives it: the player at rank 16, entries of ranks 9 to 18 (the
// player's own among them).
QZ_DataPVPManager* ladder() {
    // The UID must equal the id written for rank 16 below; the "own" ladder row depends on it to
    // hide the fight button.
    QZ_RoleData::getInstance()->setUID(static_cast<int>(kOwnID));
    QZ_RoleData::getInstance()->setPVPTimes(5);
    SerBuffer b;
    b.WriteUINT16(16);
    b.WriteUINT16(10);
    // Ranks 9 to 18 are ten entries, the number written just before. Entry i has rank 9 + i, which
    // the rows rely on: entry 0 is rank 9, entry 2 is rank 11 and entry 7 is rank 16, the player.
    for (uint16_t rank = 9; rank <= 18; ++rank) {
        // Other players get 500 + rank, such as 509 for rank 9, which cannot collide with the
        // player's 10001.
        b.WriteUINT32(rank == 16 ? kOwnID : 500 + rank);
        b.WriteUINT8(rank % 2);
        b.WriteUINT8(40);
        b.WriteUINT8(12);
        b.Write("P" + std::to_string(rank));
        b.WriteUINT64(12345);
        b.WriteUINT16(rank);
        b.Write(std::string());
    }
    QZ_DataPVPManager* m = QZ_DataPVPManager::getInstance();
    // The parser gets the body alone, without the length and message number that a framed reply
    // has in front.
    m->sc_pvp_get_list(&b);
    return m;
}

// Two first-eight reports, as 10807 carries them after its number.
void topEightReports(SerBuffer& b) {
    // The count must match the loop's passes. The function appends, so the caller passes a fresh
    // buffer in which this count is the first thing read.
    b.WriteUINT16(2);
    for (int i = 0; i < 2; ++i) {
        b.Write(std::string("Liu"));
        b.Write(std::string("Cao"));
        b.WriteUINT16(static_cast<uint16_t>(3 + i));
        b.WriteUINT16(0);
        // Each report gets a 64-bit number of its own, 900 and 901, so the two do not look alike.
        b.WriteUINT64(900 + i);
        b.WriteUINT32(1699990000);
    }
}

QZ_SceneMain* mainScene(Ctx& c) {
    // The scene has to run before getRunning() can return it. The result may be null, and the
    // caller tests for that.
    c.run(QZ_SceneMain::scene());
    return QZ_SceneMain::getRunning();
}

// The result on a fight scene of its own pushed over the running one, as the fight scene shows it.
engine::Node* resultScene(Ctx& c, bool won) {
    QZ_DataPVPManager* m = ladder();
    // The opponent is the ladder's first entry, rank 9, which is also the new rank of a won fight.
    m->setTarget(m->getEntry(0));
    // Static, because the scene is given a pointer to the result and goes on using it after this
    // function has returned. Won and lost have separate slots, so building one does not alter the
    // other.
    static p_result_ranking results[2];
    p_result_ranking& r = results[won ? 1 : 0];
    // The slot lives on between calls, so it is cleared before it is filled.
    r = p_result_ranking();
    r.won = won ? 1 : 0;
    r.target = m->getTarget();
    r.oldRank = 16;
    // A win moves the player from 16 to the opponent's 9; a loss writes 0, as there is no new
    // rank.
    r.newRank = won ? 9 : 0;
    engine::Scene* scene = QZ_LayerResultPVPRanking::scene(&r);
    engine::Director::getInstance()->pushScene(scene);
    // The director does not switch inside pushScene but on a later step, so the helper steps until
    // the scene is running or the limit of 1.0 is reached. The buttons leave the scene, which
    // works on the running one.
    c.stepUntil([scene] { return engine::Director::getInstance()->getRunningScene() == scene; }, 1.0);
    // The layer is the scene's first child. An empty scene gives nullptr instead of an access
    // outside the array.
    return scene->getChildren()->count() ? static_cast<engine::Node*>(scene->getChildren()->objectAtIndex(0)) : nullptr;
}

// The arena open until an hour later, four of ten fights left, general 9001 the arena fighter.
QZ_ArenaManager* arena() {
    SerBuffer b;
    b.WriteUINT32(1);
    b.WriteUINT32(kArenaEnd);
    b.WriteUINT16(7);
    b.WriteUINT8(4);
    b.WriteUINT8(10);
    b.WriteUINT32(kArenaEnd);
    b.WriteUINT64(300);
    // The chosen fighter's id is repeated in the list below, whose count of 1 covers just that
    // general; changing one 9001 without the other would name a fighter who is not in the list.
    b.WriteUINT64(9001);
    b.WriteUINT16(1);
    b.WriteUINT64(9001);
    b.WriteUINT64(5000);
    b.WriteUINT64(800);
    QZ_ArenaManager* m = QZ_ArenaManager::getInstance();
    // The reader works on the buffer, so the buffer has to live until sc_arena_info has returned.
    ReplyReader r(b);
    m->sc_arena_info(r);
    return m;
}

// The arena shop's record (chapter 1111, shop 5, loaded): goods 301 for 100 arena score (item
// 30001) and 302 for 1000.
void arenaShop() {
    // The arena's own state comes first, because the shop is reached from the arena screen and
    // sells for its score.
    arena();
    QZ_ExplorerManager::destroyInstance();  // over the shipped adventure list: shop 1111 sells as shop 5
    for (uint16_t sell : {301, 302}) {
        // Goods and rewards are autoreleased, so nothing here releases them; the arrays they are
        // added to keep them.
        QZ_ShopGoodsItem* goods = engine::autoreleased(new QZ_ShopGoodsItem());
        goods->setGoodsID(sell);
        goods->setCoinType(15);
        // The prices lie on either side of the 300 that arena() writes. At 100 the first item is
        // bought with 10704, and at 1000 the second answers with the toast about too little score.
        goods->setPrice(sell == 301 ? 100 : 1000);
        goods->setBuyNum(3);
        QZ_ShopGoodsReward* reward = engine::autoreleased(new QZ_ShopGoodsReward());
        reward->setRewardType(1);
        reward->setRewardValue(30001);
        goods->getRewardArray()->addObject(reward);
        QZ_ShopManager::getInstance()->getGoodsArray()->addObject(goods);
    }
    // The shop's list names the same two goods ids as the loop above; an id listed here without
    // goods made there would have no price or reward.
    testsupport::giveShopList(5, static_cast<uint32_t>(kArenaEnd), {301, 302});
    // Both goods start with nothing bought, so neither has used up its purchases.
    testsupport::giveBoughtCounts({{5, 301, 0}, {5, 302, 0}});
}

// One report of each kind (replay ids 71 and 72).
QZ_ArenaManager* reports() {
    SerBuffer b;
    b.WriteUINT16(2);
    // The kind also makes the replay id, 70 + 1 = 71 and 70 + 2 = 72, so each report can be traced
    // back to its kind.
    for (uint8_t kind = 1; kind <= 2; ++kind) {
        b.WriteUINT64(70 + kind);
        b.Write(std::string("Cao"));
        b.WriteUINT8(kind);
        b.WriteUINT64(25);
        b.WriteUINT16(3);
        b.WriteUINT16(4);
        b.WriteUINT32(1699990000);
    }
    QZ_ArenaManager* m = QZ_ArenaManager::getInstance();
    ReplyReader r(b);
    m->sc_arena_replay(r);
    return m;
}

sc_fight* arenaRecord(int type) {
    SerBuffer buffer;
    testsupport::fillBuffer(buffer, testsupport::smallFight().arenaBody());
    QZ_NetStructFight parser;
    sc_fight* fight = parser.sc_arena_fight(&buffer);
    // Written after the parse, so the caller's type replaces whatever the record held. The same
    // small fight can thus serve as a fight (17) or a replay (18).
    fight->fightType = type;
    return fight;
}

// The arena scene's layer of a fight (type 17) or a replay (18), run as the scene.
QZ_SceneArena* arenaLayer(Ctx& c, int type) {
    // Static for the same reason as the ladder's results: the scene receives pointers to these and
    // outlives the call.
    static p_arena_role_data own{"ZhaoYun", 30}, other{"Cao", 31};
    // The argument lists pick different overloads of scene(). A fight passes the record, a null
    // and the two roles; a replay passes the roles first and then the replay's id, 71, the id of
    // the first report in reports().
    engine::Node* scene = c.run(type == 17 ? QZ_SceneArena::scene(arenaRecord(17), nullptr, &own, &other)
                                           : QZ_SceneArena::scene(arenaRecord(18), &own, &other, 71, 11));
    // Yields nullptr for a missing scene, an empty one, or a first child of another class. Both
    // result rows test for it before they build on the layer.
    return scene && scene->getChildren()->count() ? dynamic_cast<QZ_SceneArena*>(
                                                        static_cast<engine::Node*>(scene->getChildren()->objectAtIndex(0)))
                                                  : nullptr;
}

}  // namespace

// The extreme ranking as 16811 leaves it: two rows, the second the player's own.
void extremeRanks() {
    SerBuffer b;
    b.WriteUINT8(0);
    b.WriteUINT16(2);
    // Three records follow a count of 2. The first two are the list; the third, again with the
    // player's id, stands after the list as the player's own record. A longer list needs a higher
    // count and must keep this last record.
    for (uint32_t id : {7u, kOwnID, kOwnID}) {
        b.WriteUINT16(static_cast<uint16_t>(id % 100));
        b.WriteUINT32(id);
        b.WriteUINT16(1);
        b.Write(std::string("R") + std::to_string(id));
        b.Write(std::string("F"));
        b.WriteUINT64(9);
        b.WriteUINT8(1);
        b.WriteUINT16(300);
        b.WriteUINT8(2);
        b.WriteUINT16(40);
    }
    // Set before the reply is delivered, so the own entry can be recognised as soon as the data
    // arrives.
    QZ_RoleData::getInstance()->setUID(static_cast<int>(kOwnID));
    // deliverReply puts the length, a zero byte and the message number before the body, so the
    // reply takes the manager's normal receiving path, unlike the ladder's.
    deliverReply(QZ_DataExtreme::getInstance(), 16811, b);
}

// The extreme replay list as 16814 leaves it: two fights.
void extremeReplays() {
    SerBuffer b;
    b.WriteUINT8(0);
    b.WriteUINT16(2);
    // Two fights, as counted above. The last byte is id % 2, so 31 gives 1 and 32 gives 0 and both
    // outcomes appear in the list.
    for (uint64_t id : {31u, 32u}) {
        b.WriteUINT64(id);
        b.Write(std::string("Att"));
        b.WriteUINT16(3);
        b.WriteUINT16(1);
        b.Write(std::string("Def"));
        b.WriteUINT16(4);
        b.WriteUINT16(1);
        b.WriteUINT8(static_cast<uint8_t>(id % 2));
    }
    deliverReply(QZ_DataExtreme::getInstance(), 16814, b);
}

// The extreme info as 16802 leaves it: a locked box at 1, an unlocking one at 2 (or, without
// `unlocking`, a second locked one), a ready one at 3; the free box ready, the star box full.
void extremeInfo(bool unlocking) {
    // Read once, so all the times in this reply are measured from the same moment.
    uint32_t now = SocketClient::getInstance()->getServerTime();
    SerBuffer b;
    b.WriteUINT8(0);
    b.WriteUINT16(250);
    b.WriteUINT8(2);
    b.WriteUINT16(3);
    // A box's state follows from its end time: 0 is locked, a time ahead is unlocking, a time gone
    // by is ready. With now at 5000 the three are 0, 6000 and 4999. When the server time is still
    // 0, now - 1 would wrap to 4294967295, far in the future, so 1 is written; 0 itself would mean
    // locked.
    const uint32_t ends[] = {0, unlocking ? now + 1000 : 0, now > 0 ? now - 1 : 1};
    // Positions count from 1 and the array from 0, hence pos - 1 below. The boxes get the ids
    // 24501 to 24503, and the three passes match the count of 3 before the loop.
    for (uint8_t pos = 1; pos <= 3; ++pos) {
        b.WriteUINT16(static_cast<uint16_t>(24500 + pos));
        b.WriteUINT8(0);
        b.WriteUINT8(pos);
        b.WriteUINT32(ends[pos - 1]);
        b.WriteUINT32(7200);
    }
    b.WriteUINT8(1);
    b.WriteUINT32(now + 60);
    b.WriteUINT8(1);
    b.WriteUINT8(5);
    b.WriteUINT32(now + 30);
    b.WriteUINT8(5);
    b.WriteUINT32(now + 86400);
    deliverReply(QZ_DataExtreme::getInstance(), 16802, b);
}

// The main screen with the info, pushed, and the cell of a slot in it.
QZ_LayerExtremeMain* extremeMain(Ctx& c, bool unlocking = true) {
    // The reply goes in before the screen is created, so its box cells are built with their
    // states.
    extremeInfo(unlocking);
    QZ_LayerExtremeMain* screen = QZ_LayerExtremeMain::create();
    c.push(screen);
    // Returned with its own type, because the popup helper calls methods of this class and the
    // cell helper searches it.
    return screen;
}

// Puts the popup for one box over the main screen. The state must agree with what extremeInfo
// gives that position: 1 is locked, 2 unlocking and 3 ready. With unlocking false, box 2 is locked
// as well and no box is in progress, which is what lets box 1 offer to start.
QZ_NodeExtremeWinBoxReward* extremeBoxPopup(Ctx& c, int pos, kBoxState state, bool unlocking = true) {
    QZ_LayerExtremeMain* screen = extremeMain(c, unlocking);
    QZ_NodeExtremeWinBoxReward* popup = QZ_NodeExtremeWinBoxReward::create();
    if (!screen || !popup) return nullptr;
    popup->setBoxPos(pos, state);
    screen->pushLayer(popup, false);
    // The popup is put up here and not by a click on a box, so the screen has to be told by hand
    // that one is showing.
    screen->setHaveWinRewardNode(true);
    return popup;
}

// Searches the tree depth first and returns the first cell with that position, or nullptr. A cell
// ends the search in its branch: one with another position returns nullptr without a look at its
// children, and the search goes on with the next sibling.
QZ_NodeExtremeBox* boxCellAt(engine::Node* root, int pos) {
    if (!root) return nullptr;
    if (auto* cell = dynamic_cast<QZ_NodeExtremeBox*>(root)) return cell->getBoxPos() == pos ? cell : nullptr;
    if (root->getChildren())
        for (engine::Ref* o : *root->getChildren())
            if (QZ_NodeExtremeBox* cell = boxCellAt(static_cast<engine::Node*>(o), pos)) return cell;
    return nullptr;
}

// Uses the default info, in which box 1 is locked, box 2 is unlocking and box 3 is ready.
QZ_NodeExtremeBox* extremeCell(Ctx& c, int pos) { return boxCellAt(extremeMain(c), pos); }

// The expected texts read as in the other tables, and "hidden" stands for a selector whose button
// the state does not show. Several classes have more than one row, one per state, so a change in
// when a button shows touches the rows of all its states.
QZ_SCREEN_ROWS(arena) = {
    {"QZ_LayerArenaMain", "", [](Ctx& c) {
         // The shop's goods are not set up here, so the shop button is expected to answer with a
         // toast; the "shop open" variant below covers the other case.
         arena();
         return c.push(QZ_LayerArenaMain::create()); },
        "onRuleClick: +QZ_LayerArenaRuleDescription, -QZ_LayerArenaMain\n"
        "onRankClick: +QZ_LayerArenaRank, -QZ_LayerArenaMain, send 20108\n"
        "onReportClick: +QZ_LayerArenaReport, -QZ_LayerArenaMain, send 20111\n"
        "onShopClick: toast(商店尚未开启)\n"
        "onCloseClick: ran\n"
        "onBattleClick: send 20101, removeALLMessage, wait(15)\n"
        "onCardClick: +QZ_LayerGerDetail\n"},
    {"QZ_LayerArenaShop", "", [](Ctx& c) {
         // Two goods fill the first two places of the eight. The buttons of places 3 to 8
         // therefore have no effect in the expected text.
         arenaShop();
         return c.push(QZ_LayerArenaShop::create()); },
        "onCloseClick: -QZ_LayerArenaShop\n"
        "onQuickFreeClick: send 10720, removeALLMessage, wait(60)\n"
        "onGer1DetailClick: ran\n"
        "onGer1Clicked: send 10704, removeALLMessage, wait(600)\n"
        "onGer2DetailClick: ran\n"
        "onGer2Clicked: toast(竞技场积分不足)\n"
        "onGer3DetailClick: ran\n"
        "onGer3Clicked: ran\n"
        "onGer4DetailClick: ran\n"
        "onGer4Clicked: ran\n"
        "onGer5DetailClick: ran\n"
        "onGer5Clicked: ran\n"
        "onGer6DetailClick: ran\n"
        "onGer6Clicked: ran\n"
        "onGer7DetailClick: ran\n"
        "onGer7Clicked: ran\n"
        "onGer8DetailClick: ran\n"
        "onGer8Clicked: ran\n"},
    {"QZ_LayerArenaMain", "shop open", [](Ctx& c) {
         // The same screen after arenaShop(): the shop button now opens QZ_LayerArenaShop, and the
         // other lines stay the same.
         arenaShop();
         return c.push(QZ_LayerArenaMain::create()); },
        "onRuleClick: +QZ_LayerArenaRuleDescription, -QZ_LayerArenaMain\n"
        "onRankClick: +QZ_LayerArenaRank, -QZ_LayerArenaMain, send 20108\n"
        "onReportClick: +QZ_LayerArenaReport, -QZ_LayerArenaMain, send 20111\n"
        "onShopClick: +QZ_LayerArenaShop, -QZ_LayerArenaMain\n"
        "onCloseClick: ran\n"
        "onBattleClick: send 20101, removeALLMessage, wait(15)\n"
        "onCardClick: +QZ_LayerGerDetail\n"},
    {"QZ_LayerArenaRank", "", [](Ctx& c) { return c.push(QZ_LayerArenaRank::create()); }, "onCloseClick: -QZ_LayerArenaRank\n"},
    {"QZ_NodeArenaRank", "", [](Ctx& c) { return c.push(QZ_NodeArenaRank::create(0)); }, "(no selectors)\n"},
    {"QZ_LayerArenaReport", "", [](Ctx& c) {
         reports();
         return c.push(QZ_LayerArenaReport::create()); }, "onCloseClick: -QZ_LayerArenaReport\n"},
    {"QZ_NodeArenaReport", "", [](Ctx& c) { return c.push(QZ_NodeArenaReport::create(reports()->getReportList()[0].replayID)); },
        "onWatchReplay: send 20114, removeALLMessage, wait(15)\n"},
    {"QZ_LayerArenaRuleDescription", "", [](Ctx& c) { return c.push(QZ_LayerArenaRuleDescription::create()); },
        "onBackClick: -QZ_LayerArenaRuleDescription\n"},
    {"QZ_LayerResultArena", "", [](Ctx& c) -> engine::Node* {
         // The result layer needs the fight data of a running arena scene, so the scene is built
         // first; without it the row returns nullptr.
         QZ_SceneArena* layer = arenaLayer(c, 17);
         return layer ? c.add(QZ_LayerResultArena::create(layer->getFightData(), 9001, 7, 25, nullptr)) : nullptr; },
        "onBackClicked: -QZ_SceneArena, -QZ_LayerResultArena, scene none\n", 0.5f},
    {"QZ_LayerResultArenaRepLay", "", [](Ctx& c) -> engine::Node* {
         // The replay's result takes the arena layer itself, since its replay button asks for the
         // fight again with 20114.
         QZ_SceneArena* layer = arenaLayer(c, 18);
         return layer ? c.add(QZ_LayerResultArenaRepLay::create(layer)) : nullptr; },
        "onReplayClicked: -QZ_SceneArena, -QZ_LayerResultArenaRepLay, scene none, send 20114, removeALLMessage, wait(15)\n"
        "onBackClicked: -QZ_SceneArena, -QZ_LayerResultArenaRepLay, scene none\n", 0.5f},
    {"QZ_LayerPVP", "", [](Ctx& c) { return c.push(QZ_LayerPVP::create(41, false)); }, "(no selectors)\n"},
    {"QZ_LayerPvpCommand", "", [](Ctx& c) -> engine::Node* {
         QZ_SceneMain* m = mainScene(c);
         if (!m) return nullptr;
         // The panel is opened through the main scene's own handler and then fetched from it, so
         // its buttons have the main scene around them when they switch layers.
         m->onPVPClicked(nullptr);
         return m->getPvpCommand(); },
        "onPvpClick: +QZ_LayerPVP, -QZ_LayerMain, -QZ_LayerPvpCommand, send 10801, removeALLMessage, wait(15), removeALLMessage, mask(10), removeALLMessage\n"
        "onPlunderClick: +QZ_LayerPVP, -QZ_LayerMain, -QZ_LayerPvpCommand, removeALLMessage, mask(10), removeALLMessage\n"
        "onTVTClick: send 15819, removeALLMessage, wait(20)\n"
        "onArenaClick: send 20105, removeALLMessage, wait(5)\n"
        "onKingClick: send 12101, removeALLMessage, wait(30)\n"
        "onEmperorClick: send 12803, removeALLMessage, wait(15)\n"
        "onOnesClick: send 12920, removeALLMessage, wait(15)\n"
        "onMiningClick: send 13701, removeALLMessage, wait(15)\n"
        "onWorldWarClick: send 14601, removeALLMessage, wait(15)\n"
        "onBattleshipClick: send 16467, send 16401, send 16410, removeALLMessage, wait(5), removeALLMessage, wait(5), removeALLMessage, wait(5)\n"
        "onExtremeClick: send 16801, removeALLMessage, wait(5)\n"
        "onBloodWarClick: toast(90000211)\n"
        "onCityBattleClicked: send 15205, removeALLMessage, wait(20)\n"
        "onQZWarClick: +QZ_LayerPVP, -QZ_LayerMain, -QZ_LayerRoleInfoHeader, -QZ_LayerPvpCommand, send 17101, "
        "removeALLMessage, mask(10), removeALLMessage\n"
        "onAidClick: toast(10000538)\n"},
    {"QZ_PvpTable", "", [](Ctx& c) { return c.push(QZ_PvpTable::create(false)); }, 
        "OnClickScramble: ran\n"
        "OnClickReport: +QZ_MailList, send 11501, removeALLMessage, wait(15)\n"
        "OnClickReportTop8: send 10806, removeALLMessage, wait(15)\n"},
    {"QZ_LayerPVPRanking", "", [](Ctx& c) {
         ladder();
         return c.push(QZ_LayerPVPRanking::create()); }, "(no selectors)\n"},
    {"QZ_LayerTVTRankNode", "other", [](Ctx& c) {
         // Static, because the node is given the entry's address and outlives the lambda.
         static p_teampvp_rank entry;
         // The player's own id plus 5 is sure to be somebody else, so the compare button shows and
         // sends 10419.
         entry.roleID = static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID()) + 5;
         entry.name = "X";
         return c.push(QZ_LayerTVTRankNode::create(&entry)); },
        "onCompareClick: send 10419, removeALLMessage, wait(10)\n"},
    {"QZ_LayerTVTRankNode", "own", [](Ctx& c) {
         static p_teampvp_rank entry;
         // With the player's own id the same button is expected to be hidden.
         entry.roleID = static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID());
         return c.push(QZ_LayerTVTRankNode::create(&entry)); },
        "onCompareClick: hidden\n"},
    {"QZ_NodePVPInfo", "fightable", [](Ctx& c) { return c.push(QZ_NodePVPInfo::create(ladder()->getEntry(2), false)); },
        "onCompareClick: send 10419, removeALLMessage, wait(10)\n"
        "onFightClicked: send 10804, removeALLMessage, wait(15), removeALLMessage, wait(60)\n"
        "onCheckClicked: hidden\n"},
    {"QZ_NodePVPInfo", "own", [](Ctx& c) { return c.push(QZ_NodePVPInfo::create(ladder()->getEntry(7), false)); },
        "onCompareClick: ran\n"
        "onFightClicked: hidden\n"
        "onCheckClicked: hidden\n"},
    {"QZ_NodePVPInfo", "top1", [](Ctx& c) {
         // Made by hand because ladder() covers just the ranks 9 to 18. For rank 1 the fight
         // button is hidden and the check button shows, the reverse of the "fightable" row.
         QZ_DataPVPRank* first = QZ_DataPVPRank::create();
         first->setRoleID(77);
         first->setRoleRank(1);
         first->name = "First";
         return c.push(QZ_NodePVPInfo::create(first, false)); },
        "onCompareClick: send 10419, removeALLMessage, wait(10)\n"
        "onFightClicked: hidden\n"
        "onCheckClicked: send 10419, removeALLMessage, wait(10)\n"},
    {"QZ_LyaerReportTop8", "", [](Ctx& c) {
         QZ_LyaerReportTop8* top = QZ_LyaerReportTop8::create();
         SerBuffer b;
         topEightReports(b);
         // The buffer is a local of this lambda, filled just before. The reports must come first
         // in it, as setData gets the body without a message number.
         if (top) top->setData(&b);
         return c.push(top); }, "(no selectors)\n"},
    {"QZ_NodeReportBox", "", [](Ctx& c) -> engine::Node* {
         QZ_PvpTable* table = QZ_PvpTable::create(false);
         // The table is pushed first and the row is then added to its container, so the row's
         // buttons find a table above them.
         c.push(table);
         QZ_NodeReportBox* row = QZ_NodeReportBox::create();
         p_pvp_replay_info report;
         report.firstName = "Liu";
         report.secondName = "Cao";
         report.replayID = 901;
         if (row) row->setReportInfo(report);
         // Both the table and its container may be missing; the row is then returned without a
         // parent.
         if (table && table->getContainer()) table->getContainer()->addChild(row);
         return row; },
        "OnClickBeatBack: ran\n"
        "OnClickReplay: send 10809\n"},
    {"QZ_LayerResultPVPRanking", "won", [](Ctx& c) { return resultScene(c, true); }, 
        "onFightClicked: hidden\n"
        "onCompareClicked: send 10419, removeALLMessage, wait(10)\n"
        "onBackClicked: -QZ_LayerResultPVPRanking, scene Scene\n"
        "onGerEntranceClick: -QZ_LayerResultPVPRanking, scene Scene\n"
        "onEquiEntranceClick: -QZ_LayerResultPVPRanking, scene Scene\n"},
    {"QZ_LayerResultPVPRanking", "lost", [](Ctx& c) { return resultScene(c, false); }, 
        "onFightClicked: -QZ_LayerResultPVPRanking, scene Scene, send 10804, removeALLMessage, wait(10), removeALLMessage, wait(15)\n"
        "onCompareClicked: send 10419, removeALLMessage, wait(10)\n"
        "onBackClicked: -QZ_LayerResultPVPRanking, scene Scene\n"
        "onGerEntranceClick: -QZ_LayerResultPVPRanking, scene Scene\n"
        "onEquiEntranceClick: -QZ_LayerResultPVPRanking, scene Scene\n"},
    {"QZ_LayerExtremeMain", "", [](Ctx& c) -> engine::Node* { return extremeMain(c); },
        "onFreeBoxClick: send 16818, removeALLMessage, wait(5)\n"
        "onStarBoxClick: send 16818, removeALLMessage, wait(5)\n"
        "onMatchClick: send 16806, removeALLMessage, wait(5)\n"
        "onRankTemInfoClick: +QZ_LayerExtremeRankIntro, -QZ_LayerExtremeMain\n"
        "onCloseClick: -QZ_LayerExtremeMain\n"
        "onHelpClick: +QZ_LayerExtremeHelp, -QZ_LayerExtremeMain\n"
        "onReplayClick: send 16813, removeALLMessage, wait(5)\n"
        "onStrongClick: +QZ_LayerRuneMain, -QZ_LayerExtremeMain, send 16901, send 16906\n"
        "onRankClick: send 16810, removeALLMessage, wait(5)\n"},
    {"QZ_NodeExtremeMatching", "", [](Ctx& c) { return c.push(QZ_NodeExtremeMatching::create()); },
        "onCloseClicke: send 16808, removeALLMessage, wait(5)\n"},
    {"QZ_NodeExtremeBox", "locked", [](Ctx& c) -> engine::Node* { return extremeCell(c, 1); },
        "onBoxClick: +QZ_NodeExtremeWinBoxReward\n"},
    {"QZ_NodeExtremeBox", "ready", [](Ctx& c) -> engine::Node* { return extremeCell(c, 3); },
        "onBoxClick: send 16818, removeALLMessage, wait(5)\n"},
    {"QZ_NodeExtremeWinBoxReward", "other unlocking", [](Ctx& c) -> engine::Node* {
         // Box 2 is already unlocking in this info, so the popup of the locked box 1 offers
         // neither button and can just be closed.
         return extremeBoxPopup(c, 1, kBoxLocked); },
        "onOpenClick: hidden\n"
        "onQuickOpenClick: hidden\n"
        "onCloseClick: -QZ_NodeExtremeWinBoxReward\n"},
    {"QZ_NodeExtremeWinBoxReward", "locked", [](Ctx& c) -> engine::Node* {
         // With no box in progress the same locked box can be started, and the open button sends
         // 16826.
         return extremeBoxPopup(c, 1, kBoxLocked, false); },
        "onOpenClick: send 16826, removeALLMessage, wait(5)\n"
        "onQuickOpenClick: hidden\n"
        "onCloseClick: -QZ_NodeExtremeWinBoxReward\n"},
    {"QZ_NodeExtremeWinBoxReward", "unlocking", [](Ctx& c) -> engine::Node* {
         // A box in progress swaps the buttons: open is hidden, and the quick one sends 16822.
         return extremeBoxPopup(c, 2, kBoxUnlocking); },
        "onOpenClick: hidden\n"
        "onQuickOpenClick: send 16822, removeALLMessage, wait(5)\n"
        "onCloseClick: -QZ_NodeExtremeWinBoxReward\n"},
    {"QZ_NodeExtremeWinBoxReward", "ready", [](Ctx& c) -> engine::Node* {
         // A ready box is opened with 16818, the message a click on its cell sends directly.
         return extremeBoxPopup(c, 3, kBoxReady); },
        "onOpenClick: send 16818, removeALLMessage, wait(5)\n"
        "onQuickOpenClick: hidden\n"
        "onCloseClick: -QZ_NodeExtremeWinBoxReward\n"},
    {"QZ_LayerExtremeHelp", "", [](Ctx& c) { return c.push(QZ_LayerExtremeHelp::create()); },
        "onCloseClick: -QZ_LayerExtremeHelp\n"},
    {"QZ_LayerExtremeRankList", "", [](Ctx& c) {
         extremeRanks();
         return c.push(QZ_LayerExtremeRankList::create()); },
        "onRankCloseClick: -QZ_LayerExtremeRankList\n"},
    {"QZ_LayerExtremeRankIntro", "", [](Ctx& c) { return c.push(QZ_LayerExtremeRankIntro::create()); },
        "onCloseClick: -QZ_LayerExtremeRankIntro\n"},
    {"QZ_NodeExtremeRankIntro", "", [](Ctx& c) {
         QZ_NodeExtremeRankIntro* page = QZ_NodeExtremeRankIntro::create();
         const auto& rows = QZ_DataExtreme::getInstance()->getExtremeInfoTempletes();
         // Shows the last entry of the table. The empty check matters because back() on an empty
         // vector is undefined.
         if (page && !rows.empty()) page->setInfo(&rows.back());
         return c.push(page); },
        "(no selectors)\n"},
    {"QZ_LayerExtremeView", "", [](Ctx& c) {
         extremeReplays();
         return c.push(QZ_LayerExtremeView::create()); },
        "onCloseClick: -QZ_LayerExtremeView\n"},
    {"QZ_NodeExtremeView", "", [](Ctx& c) {
         extremeReplays();
         QZ_NodeExtremeView* row = QZ_NodeExtremeView::create();
         // Index 0 exists because extremeReplays() has just delivered two fights; this is the one
         // with id 31.
         if (row) row->setInfo(&QZ_DataExtreme::getInstance()->getReplayInfos()[0]);
         return c.push(row); },
        "onShowClicked: send 16816, removeALLMessage, wait(5)\n"},
    {"QZ_NodeExtremeRank", "", [](Ctx& c) {
         extremeRanks();
         QZ_NodeExtremeRank* row = QZ_NodeExtremeRank::create();
         // Index 1 is the player's own entry, the second of the two that extremeRanks() counts
         // into the list.
         if (row) row->setInfo(&QZ_DataExtreme::getInstance()->getRankInfos()[1]);
         return c.push(row); },
        "(no selectors)\n"},
};

// Besides constants and a base class, this holds a class that does use layouts but on another
// screen's card, so it is exercised through the arena scene's rows.
QZ_SCREEN_OMISSIONS(arena) = {
    {"ArenaIds", "constants of the PvP entrance's layout names; not a class"},
    {"ExtremeIds", "constants of the extreme challenge's message numbers and layout names; not a class"},
    {"QZ_ArenaActionManager", "plays the arena fight's effect and dice layouts on its card; no screen of its own, run by the arena scene's rows"},
    {"QZ_LayerArenaList", "the base of the arena's ranking and report screens, which have rows"},
};

}  // namespace screentest
