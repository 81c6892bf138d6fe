// Rows of the campaign (Classes/Game/Campaign): the hub, the chapter maps, place nodes, dungeon
// rows, the dungeon popups, sweeps and the PvE result, on the shipped chapter tables.
#include <functional>

#include "Common/SocketClient.h"

#include "Game/Campaign/QZ_ChapterManager.h"
#include "Game/Activity/ExploreManager.h"
#include "Game/Campaign/QZ_ExplorerManager.h"
#include "Game/Campaign/QZ_LayerExplore.h"
#include "Game/Campaign/QZ_NodeExploreUnit.h"
#include "Game/Campaign/QZ_NodeFastCollect.h"
#include "Game/Campaign/QZ_NodeGerShop.h"
#include "Game/Campaign/QZ_NodeItemForShop.h"
#include "Game/Campaign/QZ_NodeItemShop.h"
#include "Common/TableViewCell.h"
#include "Game/Campaign/QZ_NodeSteriousShop.h"
#include "Game/Shop/QZ_LayerShopCommon.h"
#include "Game/Shop/QZ_ShopGoodsItem.h"
#include "Game/Shop/QZ_ShopGoodsReward.h"
#include "Game/Shop/QZ_ShopManager.h"
#include "Game/Campaign/QZ_LayerAdventure.h"
#include "Game/Campaign/QZ_LayerMainCampaign.h"
#include "Game/Campaign/QZ_LayerPveCommand.h"
#include "Game/Campaign/QZ_ChapterData.h"
#include "Game/Campaign/QZ_LayerDungeonNavigationList.h"
#include "Game/Campaign/QZ_LayerEvenet.h"
#include "Game/Campaign/QZ_NodeDescription.h"
#include "Game/Campaign/QZ_NodeDungeonNavigation.h"
#include "Game/Activity/QZ_DragonTreasureData.h"
#include "Game/Activity/QZ_LayerAllEvent.h"
#include "Game/Campaign/QZ_LayerDragonReward.h"
#include "Game/Campaign/QZ_LayerEventTreasure.h"
#include "Game/Campaign/QZ_NodeDragonReward.h"
#include "Game/UI/QZ_RewardData.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Campaign/QZ_LayerAdventureReward.h"
#include "Game/Campaign/QZ_LayerAdventureRewardAll.h"
#include "Game/Campaign/QZ_LayerAdventureCollectReward.h"
#include "Game/Campaign/QZ_NodeAdventureDetail.h"
#include "Game/Campaign/QZ_NodeQuickSearch.h"
#include "Game/Campaign/QZ_NodeReword.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Campaign/QZ_LayerNodeDownInfoAdvance.h"
#include "Game/Campaign/QZ_LayerNodeDownInfoHard.h"
#include "Game/Campaign/QZ_LayerResultPve.h"
#include "Game/Campaign/QZ_ChallengeGodMain.h"
#include "Game/Campaign/QZ_LayerChallengeGodSweep.h"
#include "Game/Campaign/QZ_LayerGodList.h"
#include "Game/Campaign/QZ_LayerGodReady.h"
#include "Game/Campaign/QZ_NodeGeneralHeadUint.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/Team/TeamDataStruct.h"
#include "Game/Campaign/QZ_LayerSweep.h"
#include "Game/Campaign/QZ_NodeChallengeGodSweepUint.h"
#include "Game/Campaign/QZ_NodeDowninfo.h"
#include "Game/Campaign/QZ_NodeGodUint.h"
#include "Game/Campaign/QZ_NodeDungeonCooinate.h"
#include "Game/Campaign/QZ_NodeDungeonUnit.h"
#include "Game/Campaign/QZ_NodeNewSweep.h"
#include "Game/Campaign/QZ_NodeSweepUnit.h"
#include "Game/Fight/FightRecord.h"
#include "ScreenTable.h"
#include "support/BuyBackData.h"
#include "support/ExplorerData.h"
#include "engine/Node.h"

namespace screentest {
namespace {

// The normal, elite and hard frontiers at each set's first chapter and dungeon.
QZ_ChapterManager* campaign() {
    // Each set has its own chapter and dungeon setters, and in all three the dungeon id is the
    // chapter id times 100 plus 1: 1 gives 101, 11 gives 1101 and 21 gives 2101. A new frontier
    // must keep each pair matched. The manager is a shared singleton, so these values stay after
    // the call. Rows that depend on the frontier call this again instead of relying on an earlier
    // row, and they use the returned manager to look up chapters and dungeons.
    QZ_ChapterManager* m = QZ_ChapterManager::getInstance();
    m->setNowChaper(1);
    m->setNowDungeon(101);
    m->setNowChaper2(11);
    m->setNowDungeon2(1101);
    m->setNowChapterUltra(21);
    m->setNowDungeonUltra(2101);
    return m;
}

// The shipped buy-back table's two entries, both buyable for 20 gold.
void buyBack() {
    // Dropping the manager first means the table below is loaded into a fresh one. Data pointers
    // taken from the old manager are dead after this, so rows call buyBack() before they ask for
    // an entry.
    ExploreManager::destroyInstance();
    // The first entry carries two rewards and the second one. QZ_NodeExploreUnit's row shows the
    // entry at index 0, so its order here decides what that row clicks on.
    testsupport::giveBuyBackInfo({{1, {{1, 0, 500}, {5, 30001, 2}}, 3, 20}, {2, {{7, 10001, 1}}, 0, 20}});
}

// The hub in a main scene's place (a node tagged 101 holding it under tag 102), its first screen
// open.
QZ_LayerMainCampaign* hub(Ctx& c, int type) {
    // The frontier is set before the hub is made, so that the chapter maps it opens find known
    // chapters: 1, 11 and 21 can be entered.
    campaign();
    engine::Node* main = engine::Node::create();
    main->setTag(101);
    // The main node joins the scene before the hub is hung under it, so the hub already has its
    // tagged parent in place when it is added.
    c.add(main);
    QZ_LayerMainCampaign* h = QZ_LayerMainCampaign::create(type, false);
    h->setTag(102);
    main->addChild(h);
    // The first screen does not stand as soon as create returns, so the scene is stepped until it
    // does or the limit of 1.0 is reached. The hub is returned either way. Callers that use
    // getSubLayer() at once, as the chapter map rows do, depend on the wait having succeeded.
    c.stepUntil([h] { return h->getSubLayer() != nullptr; }, 1.0);
    return h;
}

// A popup made once the hub stands, in the place of its sub-screen (as the place nodes put it).
engine::Node* inHub(Ctx& c, const std::function<QZ_LayerWindow*()>& make) {
    // Type 25 opens the hub on QZ_ChallengeGodMain. The popup takes that screen's place, which is
    // why closing a popup in these rows expects +QZ_ChallengeGodMain and send 12701 again.
    QZ_LayerMainCampaign* h = hub(c, 25);
    // The popup is passed as a function and not as a finished node so that it is made here, after
    // the hub has set the frontier and opened its first screen. Data that make() loads, as
    // encounterShop does, is therefore in place when the popup is built and is not touched by the
    // hub's start.
    h->showSubLayer(make());
    return h->getSubLayer();
}

// A null array and an empty one both give nullptr, so objectAtIndex is not called without an
// element. The array is untyped: the cast holds as long as the caller passes an array of dungeons.
QZ_DungeonData* firstDungeon(engine::Array* dungeons) {
    return dungeons && dungeons->count() ? static_cast<QZ_DungeonData*>(dungeons->objectAtIndex(0)) : nullptr;
}

// Fights of a sweep (made with new[], as the reply makes them): count fights with one drop each.
p_reward* sweepFights(int count, int drops) {
    // The result is an array even for one fight, so whoever frees it must use delete[]. The count
    // is not stored with it: a caller has to pass the same number on to the screen, as in
    // sweepFights(2, 1) followed by 2.
    auto* fights = new p_reward[count];
    for (int i = 0; i < count; ++i) {
        fights[i].coin = 10;
        fights[i].roleExp = 20;
        // tail points at the link to fill next: first the fight's rewardList, then the next field
        // of the unit just added. The units are thus appended in order without a special case for
        // the first. With drops 0 the inner loop does not run and rewardList stays as the record
        // was made.
        p_reward_unit** tail = &fights[i].rewardList;
        for (int k = 0; k < drops; ++k) {
            auto* u = new p_reward_unit();
            u->typeID = 30001;
            // The amounts differ so that units of the same type can be told apart: drops 2 gives a
            // list of 1 and then 2 pieces of 30001.
            u->num = 1 + k;
            *tail = u;
            tail = &u->next;
        }
    }
    return fights;
}

// The result screen owns neither record: they live for the run, as the fight scene keeps them.
sc_fight* resultFight(bool won) {
    // Two records, one for each outcome, so building a lost fight does not change a won one that a
    // screen may still point at. resultFight(true) fills and returns index 1 with fightResult 1,
    // resultFight(false) index 0 with fightResult 0.
    static sc_fight fights[2];
    fights[won ? 1 : 0].fightResult = won ? 1 : 0;
    fights[won ? 1 : 0].fightType = 1;
    return &fights[won ? 1 : 0];
}

// The star count also picks the record: 0, 1 and 2, as the three result rows pass them, give three
// separate records. A call with 3 stars would get index 0 again and overwrite the record made for
// 0 stars. preLevel is narrowed to 16 bits, so it must fit that range; the -1 of the lost row
// does.
p_reward* resultReward(int preLevel, uint8_t stars) {
    static p_reward rewards[3];
    p_reward* r = &rewards[stars % 3];
    r->preLevel = static_cast<int16_t>(preLevel);
    r->preExp = 0;
    r->starScore = stars;
    r->roleExp = 30;
    r->coin = 12;
    return r;
}

// An encounter shop (shop id) loaded with goods 701 for 10 gold and 702 for 100000 gold, each
// a reward of the type and template id, bought at most twice.
QZ_ExplorerShop* encounterShop(uint16_t shopID, int rewardType, int rewardValue) {
    // The explorer manager is reset before the shop list and counts are given, so shops from an
    // earlier row cannot be found in place of this one.
    QZ_ExplorerManager::destroyInstance();
    for (uint16_t sell : {701, 702}) {
        // The goods item is autoreleased, so it has to reach the goods array within this pass of
        // the loop; the same goes for the reward, which is handed to the item's reward array.
        QZ_ShopGoodsItem* goods = engine::autoreleased(new QZ_ShopGoodsItem());
        goods->setGoodsID(sell);
        goods->setCoinType(1);
        // The two prices lie on either side of the role's gold, so one shop shows both a purchase
        // that goes out and one that is refused.
        goods->setPrice(sell == 701 ? 10 : 100000);
        goods->setBuyNum(2);
        QZ_ShopGoodsReward* reward = engine::autoreleased(new QZ_ShopGoodsReward());
        reward->setRewardType(rewardType);
        reward->setRewardValue(rewardValue);
        goods->getRewardArray()->addObject(reward);
        QZ_ShopManager::getInstance()->getGoodsArray()->addObject(goods);
    }
    // With 50 gold, goods 701 at 10 can be paid and its click sends 10704, while 702 at 100000
    // cannot and ends in the toast about missing gold. Changing this amount or a price across the
    // other turns the expected lines of the slot rows around.
    QZ_RoleData::getInstance()->setGold(50);
    testsupport::giveShopList(shopID, 2000000000u, {701, 702});
    // Both counts start at 0, below the limit of 2 set on the goods, so the limit does not stand
    // in the way of a purchase and the price alone separates the two.
    testsupport::giveBoughtCounts({{shopID, 701, 0}, {shopID, 702, 0}});
    // Fetched after the reset and the loading: a pointer taken before destroyInstance() would
    // refer to the destroyed manager.
    QZ_ExplorerManager* m = QZ_ExplorerManager::getInstance();
    // Shop 3 is looked up by a chapter id, 3333, while the others have getters of their own.
    if (shopID == 3) return m->getShopByChapterId(3333);
    // Ids 6 and 8 are matched, and any other id falls through to getSteriousShop(). The row for
    // shop 2 relies on that, so a new shop id needs its own case before this fallback.
    return shopID == 6 ? m->getGerShop() : shopID == 8 ? m->getItemShop() : m->getSteriousShop();
}

// The first cell of an item shop panel in the hub.
engine::Node* itemShopCell(Ctx& c) {
    // The cast is sound because the function given to inHub makes a QZ_NodeItemShop, and inHub
    // returns the hub's sub-screen. Changing the panel made here means changing the cast too.
    auto* panel = static_cast<QZ_NodeItemShop*>(inHub(c, [] { return QZ_NodeItemShop::create(encounterShop(8, 1, 30001)); }));
    // The cell is taken from the table view because the goods node sits inside it, not directly
    // under the panel. Index 0 is used since encounterShop lists the affordable goods 701 first,
    // and the row expects its buy click to send 10704.
    TableViewCell* cell = panel->getTableView() ? panel->getTableView()->cellAtIndex(0) : nullptr;
    // Without a table view or a first cell the result is nullptr, so the row gets no node instead
    // of a crash here.
    return cell ? cell->getChildByTag(QZ_NodeItemShop::kCellTag) : nullptr;
}

// Two dragon treasure areas of one gold reward each, the event running for an hour, area 1.
void dragonAreas() {
    QZ_DragonTreasureData* d = QZ_DragonTreasureData::getInstance();
    // The data object is shared and lives on between rows. Without this, a second call would
    // append to the areas of the first, giving four instead of two.
    d->getAreaRewards()->removeAllObjects();
    for (uint32_t gold : {10u, 20u}) {
        auto* reward = engine::autoreleased(new QZ_RewardData());
        reward->gold = gold;
        // Areas are nested: the outer array holds one array per area, and that inner array holds
        // its rewards. The loop gives the first area 10 gold and the second 20.
        engine::Array* area = engine::Array::create();
        area->addObject(reward);
        d->getAreaRewards()->addObject(area);
    }
    d->setCurrentArea(1);
    d->setFreeTimes(1);
    d->setNextGold(0);
    // The value stored is an end time on the server's clock, not a number of seconds left: at
    // server time 1000 it would be 4600. It is narrowed to 32 signed bits, so the sum must stay
    // below 2147483648.
    d->setActivityCountDown(static_cast<int32_t>(SocketClient::getInstance()->getServerTime() + 3600));
}

}  // namespace

// A row gives the class, a variant name (empty if there is one row), the function that builds the
// node, and the expected outcome of its selectors, one line each. #2 and up mark further buttons
// with the same selector; + and - name screens that appear and go. An optional number may follow,
// and after it a text naming the class and selector that cover a line ending in 's: the normal
// map's onNormalClick points to QZ_LayerHard's.
QZ_SCREEN_ROWS(campaign) = {
    {"QZ_LayerDungeonNavigationList", "", [](Ctx& c) { return c.add(QZ_LayerDungeonNavigationList::create(17)); },
        "clickGo: ran\n"
        "clickGo#2: ran\n"
        "clickGo#3: ran\n"},
    {"QZ_NodeDungeonNavigation", "", [](Ctx& c) {
         QZ_NodeDungeonNavigation* row = QZ_NodeDungeonNavigation::create();
         // Type and index are set before the row joins the scene, and both calls are skipped if
         // create returned nothing; the null then goes on to c.add as the result.
         if (row) row->setTypeAndIndex(0, 0);
         return c.add(row); },
        "clickGo: ran\n"},
    {"QZ_NodeDescription", "", [](Ctx& c) {
         // The chapter is autoreleased and this function keeps no reference to it, so something
         // must hold it past the function's end. Making it the panel's user object ties its life
         // to the panel's.
         auto* chapter = engine::autoreleased(new QZ_ChapterData());
         chapter->description = "story";
         QZ_NodeDescription* panel = QZ_NodeDescription::create(chapter);
         if (panel) panel->setUserObject(chapter);  // the panel does not own its chapter
         return c.push(panel); },
        "playStory: removeALLMessage, wait(6000)\n"},
    {"QZ_LayerEvenet", "", [](Ctx& c) { return c.push(QZ_LayerEvenet::create()); },
        "clickGo: send 11201, removeALLMessage, wait(600)\n"
        "clickGo#2: send 11301, removeALLMessage, wait(600)\n"
        "clickGo#3: removeALLMessage, wait(2)\n"},
    {"QZ_LayerEventTreasure", "", [](Ctx& c) -> engine::Node* {
         // The areas are loaded before the page is made, so that it has an area and a running
         // event to show.
         dragonAreas();
         QZ_LayerAllEvent* hub = QZ_LayerAllEvent::create();
         c.push(hub);
         QZ_LayerEventTreasure* page = QZ_LayerEventTreasure::create();
         // The page is hung in a pushed QZ_LayerAllEvent because its detail click leaves that
         // layer: the expected line lists -QZ_LayerAllEvent.
         hub->addChild(page);
         // The page is returned, not the layer around it, so the lines below are about the page's
         // own selectors.
         return page; },
        "onTreasureClick: send 14703, removeALLMessage, wait(20)\n"
        "onQitianClick: send 14705, removeALLMessage, wait(20)\n"
        "onRewardClick: +QZ_LayerDragonReward\n"
        "onDetailClick: +QZ_LayerDragonTreasureHelp, -QZ_LayerAllEvent, scene QZ_LayerDragonTreasureHelp\n"},
    {"QZ_LayerDragonReward", "", [](Ctx& c) {
         // The reward data is loaded again here and not taken over from the treasure row, so the
         // popup does not depend on which rows ran before it.
         dragonAreas();
         return c.push(QZ_LayerDragonReward::create(0)); },
        "onCloseClick: -QZ_LayerDragonReward\n"},
    {"QZ_NodeDragonReward", "", [](Ctx& c) {
         dragonAreas();
         return c.add(QZ_NodeDragonReward::create(1)); },
        "(no selectors)\n"},
    {"QZ_LayerPveCommand", "", [](Ctx& c) -> engine::Node* {
         // The command layer is opened through the main scene's own click handler instead of being
         // created directly. Its buttons leave that scene's layers, which is why the lines below
         // expect QZ_LayerMain to go along with QZ_LayerPveCommand.
         c.run(QZ_SceneMain::scene());
         QZ_SceneMain* m = QZ_SceneMain::getRunning();
         // If no main scene is running there is nothing to click on, and the row ends without a
         // node.
         if (!m) return nullptr;
         m->onPVEClicked(nullptr);
         return m->getPveCommand(); },
        "onChaptersClick: +QZ_LayerMainCampaign, -QZ_LayerMain, -QZ_LayerPveCommand, removeALLMessage, mask(10), removeALLMessage\n"
        "onAdventureClick: +QZ_LayerMainCampaign, -QZ_LayerMain, -QZ_LayerPveCommand, removeALLMessage, mask(10), removeALLMessage\n"
        "onHulaoClick: +QZ_LayerMainCampaign, -QZ_LayerMain, -QZ_LayerPveCommand, send 11201, removeALLMessage, mask(10), removeALLMessage\n"
        "onHuaRongClick: +QZ_LayerMainCampaign, -QZ_LayerMain, -QZ_LayerPveCommand, send 11301, removeALLMessage, mask(10), removeALLMessage\n"
        "onNanManClick: +QZ_LayerMainCampaign, -QZ_LayerMain, -QZ_LayerPveCommand, send 12401, removeALLMessage, mask(10), removeALLMessage\n"
        "onChangbanClick: +QZ_LayerMainCampaign, -QZ_LayerMain, -QZ_LayerPveCommand, send 13403, removeALLMessage, mask(10), "
        "removeALLMessage, wait(30), removeALLMessage\n"
        "onChallengeGodClick: +QZ_LayerMainCampaign, -QZ_LayerMain, -QZ_LayerPveCommand, send 12701, removeALLMessage, mask(10), "
        "removeALLMessage\n"
        "onDivineClick: toast(50000051)\n"
        "onUnrivalClick: toast(50000014)\n"
        "onTerraceClick: ran\n"
        "onQZWarClick: +QZ_LayerPVP, -QZ_LayerMain, -QZ_LayerRoleInfoHeader, -QZ_LayerPveCommand, send 17101, removeALLMessage, "
        "mask(10), removeALLMessage\n"
        "onPalaceTreasureClick: send 20301, removeALLMessage, wait(20)\n"},
    {"QZ_LayerMainCampaign", "", [](Ctx& c) -> engine::Node* { return hub(c, 18); }, "(no selectors)\n"},
    {"QZ_LayerChapterMap", "normal", [](Ctx& c) -> engine::Node* { return hub(c, 17)->getSubLayer(); },
        "clickGo: removeALLMessage, confirm(10000600|10000599|10000014)\n"
        "clickGo#2: removeALLMessage, confirm(10000600|10000599|10000014)\n"
        "clickGo#3: send 10203, removeALLMessage, wait(600)\n"
        "onNormalClick: QZ_LayerHard's\n"
        "onAdvanceClick: +QZ_LayerAdvance, -QZ_LayerNormal\n"
        "onHardClick: +QZ_LayerHard, -QZ_LayerNormal\n", 1.5f, "QZ_LayerHard: onNormalClick"},
    {"QZ_LayerChapterMap", "hard", [](Ctx& c) -> engine::Node* { return hub(c, 24)->getSubLayer(); },
        "clickGo: removeALLMessage, confirm(10000600|10000599|10000014)\n"
        "clickGo#2: removeALLMessage, confirm(10000600|10000599|10000014)\n"
        "clickGo#3: send 10203, removeALLMessage, wait(600)\n"
        "onNormalClick: +QZ_LayerNormal, -QZ_LayerHard\n"
        "onAdvanceClick: +QZ_LayerAdvance, -QZ_LayerHard\n"
        "onHardClick: QZ_LayerNormal's\n", 1.5f, "QZ_LayerNormal: onHardClick"},
    {"QZ_LayerChapterMap", "elite", [](Ctx& c) -> engine::Node* { return hub(c, 23)->getSubLayer(); },
        "clickGo: removeALLMessage, confirm(10000600|10000599|10000014)\n"
        "clickGo#2: removeALLMessage, confirm(10000600|10000599|10000014)\n"
        "clickGo#3: send 10203, removeALLMessage, wait(600)\n"
        "onNormalClick: +QZ_LayerNormal, -QZ_LayerAdvance\n"
        "onAdvanceClick: QZ_LayerNormal's\n"
        "onHardClick: +QZ_LayerHard, -QZ_LayerAdvance\n", 1.5f, "QZ_LayerNormal: onAdvanceClick"},
    {"QZ_LayerAdventure", "", [](Ctx& c) -> engine::Node* {
         QZ_ExplorerManager::destroyInstance();
         // Must come after the reset, which would discard it, and before the hub, whose type 18
         // opens the adventure map on this data. The two encounters account for the two clickGo
         // lines: 1 sends 10504 and 601 sends 10514.
         testsupport::giveEncounters({{1, 0}, {601, 0, 1}});
         return hub(c, 18)->getSubLayer(); },
        "onAotuResearchClick: ran\n"
        "clickGo: send 10504, removeALLMessage, wait(600)\n"
        "clickGo#2: send 10514\n"
        "clickActive: ran\n"
        "clickActive#2: ran\n"
        "clickActive#3: ran\n"
        "clickActive#4: removeALLMessage, confirm( |10000596|10000155|30000013)\n"
        "clickActive#5: removeALLMessage, confirm( |10000596|10000155|30000013)\n"
        "clickActive#6: removeALLMessage, confirm( |10000596|10000155|30000013)\n"},
    {"QZ_NodeAdventureDetail", "", [](Ctx& c) -> engine::Node* {
         QZ_ExplorerManager::destroyInstance();
         testsupport::giveEncounters({{1, 0}});
         // The returned hub is not needed. The call is made for what it sets up: the tagged main
         // node, the hub below it and the campaign frontier, around which the detail node is then
         // shown.
         hub(c, 18);
         // The encounter is looked up by the id given above; an id that was not loaded would leave
         // the node without its data.
         return c.add(QZ_NodeAdventureDetail::create(QZ_ExplorerManager::getInstance()->getExplorerDataByID(1))); },
        "onChapterClick: send 10504, removeALLMessage, wait(600)\n"
        "onOKClick: +QZ_LayerRoleLevelUp, -QZ_NodeAdventureDetail\n"
        "onGiveUpCilck: send 10510, removeALLMessage, wait(600)\n"},
    {"QZ_LayerAdventureReward", "", [](Ctx& c) -> engine::Node* { return c.push(QZ_LayerAdventureReward::create()); },
        "(no selectors)\n"},
    {"QZ_LayerAdventureRewardAll", "", [](Ctx& c) -> engine::Node* {
         QZ_ExplorerManager::destroyInstance();
         testsupport::giveEncounters({{601, 0, 1}});
         // The role's present level is read at run time instead of being written as a number, so
         // the row keeps working if the level the tests start with changes.
         int level = static_cast<int>(QZ_RoleData::getInstance()->getLevel());
         return c.push(QZ_LayerAdventureRewardAll::create(level, 0, 0)); },
        "onCommitClicked: send 10534\n"},
    {"QZ_LayerAdventureCollectReward", "", [](Ctx& c) -> engine::Node* {
         QZ_ExplorerManager::destroyInstance();
         testsupport::giveEncounters({{601, 0, 1}});
         auto* popup = QZ_LayerAdventureCollectReward::create(QZ_ExplorerManager::getInstance()->getExplorerDataByID(601));
         // The level before the reward is set equal to the present one, so there is no gain to
         // announce: committing just closes the popup and no level-up screen is expected. It is
         // set before the push, so the popup has it when it is shown.
         popup->setPreLevel(static_cast<int>(QZ_RoleData::getInstance()->getLevel()));
         return c.push(popup); },
        "onCommitClicked: -QZ_LayerAdventureCollectReward\n"},
    {"QZ_LayerExplore", "", [](Ctx& c) -> engine::Node* {
         // Loaded first, since the screen lists what ExploreManager holds when it is made.
         buyBack();
         return c.push(QZ_LayerExplore::create()); },
        "onDetailClick: +QZ_LayerExploreHelp\n"
        "onCloseClick: -QZ_LayerExplore\n"},
    {"QZ_NodeExploreUnit", "", [](Ctx& c) -> engine::Node* {
         buyBack();
         // 100 gold covers the entry's price of 20, so the click is expected to send 15505 and not
         // to stop at a lack of gold.
         QZ_RoleData::getInstance()->setGold(100);
         QZ_NodeExploreUnit* row = QZ_NodeExploreUnit::create();
         // The entry is asked for after buyBack(), which replaces the manager; the row gets its
         // data before it joins the scene.
         row->setData(ExploreManager::getInstance()->getDataByIndex(0));
         row->setPosition(engine::Point(160, 240));
         return c.add(row); },
        "onRewardClick: send 15505, removeALLMessage, wait(15)\n"},
    {"QZ_NodeFastCollect", "", [](Ctx& c) -> engine::Node* {
         QZ_ExplorerManager::destroyInstance();
         // The encounter id here must be the one passed to create below, since the popup finds its
         // encounter by id.
         testsupport::giveEncounters({{601, 2000000000u, 2000000000u}});
         return c.push(QZ_NodeFastCollect::create(601)); },
        "onUserType1Click: toast(10000278)\n"
        "onUserType2Click: toast(10000278)\n"
        "onUserType3Click: send 10516, removeALLMessage, wait(600)\n"
        "onGiveupClick: removeALLMessage, removeALLMessage, confirm(10000644|10000738|30000583|30000584)\n"
        "gameBack: ran\n"},
    {"QZ_NodeFastCollect", "general", [](Ctx& c) -> engine::Node* {
         QZ_ExplorerManager::destroyInstance();
         // Same data as the row before but for the id. 602 in place of 601 changes one thing in
         // the expected lines: the give-up question uses text 10000739 where 601 uses 10000738.
         testsupport::giveEncounters({{602, 2000000000u, 2000000000u}});
         return c.push(QZ_NodeFastCollect::create(602)); },
        "onUserType1Click: toast(10000278)\n"
        "onUserType2Click: toast(10000278)\n"
        "onUserType3Click: send 10516, removeALLMessage, wait(600)\n"
        "onGiveupClick: removeALLMessage, removeALLMessage, confirm(10000644|10000739|30000583|30000584)\n"
        "gameBack: ran\n"},
    {"QZ_NodeGerShop", "", [](Ctx& c) -> engine::Node* {
         // The goods are of reward type 0 with id 1001, and for these a detail click opens
         // QZ_LayerGerDetail. Two goods are loaded for eight slots, so slots 3 to 8 are empty and
         // their clicks are expected to run without effect.
         return inHub(c, [] { return QZ_NodeGerShop::create(encounterShop(6, 0, 1001)); }); },
        "onCloseClick: +QZ_ChallengeGodMain, -QZ_NodeGerShop, send 12701\n"
        "onQuickFreeClick: send 10720, removeALLMessage, wait(60)\n"
        "onGer1DetailClick: +QZ_LayerGerDetail\n"
        "onGer1Clicked: send 10704, removeALLMessage, wait(600)\n"
        "onGer2DetailClick: +QZ_LayerGerDetail\n"
        "onGer2Clicked: toast(元宝不足)\n"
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
    {"QZ_NodeSteriousShop", "", [](Ctx& c) -> engine::Node* {
         // Shop 2 takes the fallback getter in encounterShop. Its goods are of reward type 1, so
         // the detail clicks of slots 1 and 2 open nothing here, unlike in the QZ_NodeGerShop row;
         // buying behaves the same.
         return inHub(c, [] { return QZ_NodeSteriousShop::create(encounterShop(2, 1, 30001)); }); },
        "onCloseClick: +QZ_ChallengeGodMain, -QZ_NodeSteriousShop, send 12701\n"
        "onQuickFreeClick: send 10720, removeALLMessage, wait(60)\n"
        "onGer1DetailClick: ran\n"
        "onGer1Clicked: send 10704, removeALLMessage, wait(600)\n"
        "onGer2DetailClick: ran\n"
        "onGer2Clicked: toast(元宝不足)\n"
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
    {"QZ_NodeItemShop", "", [](Ctx& c) -> engine::Node* {
         // Goods in this panel sit in table cells, not in fixed slots, so the row lists the
         // panel's two own buttons. The buy and detail buttons of a cell have their own row, built
         // by itemShopCell.
         return inHub(c, [] { return QZ_NodeItemShop::create(encounterShop(8, 1, 30001)); }); },
        "onCloseClick: +QZ_ChallengeGodMain, -QZ_NodeItemShop, send 12701\n"
        "onQuickFreeClick: send 10720, removeALLMessage, wait(60)\n"},
    {"QZ_LayerShopCommon", "", [](Ctx& c) -> engine::Node* {
         // Shop 3 differs from the other encounter shops in its refresh button: it expects the
         // toast 60000036 where they send 10720.
         return inHub(c, [] { return QZ_LayerShopCommon::create(encounterShop(3, 1, 30001)); }); },
        "onCloseClick: +QZ_ChallengeGodMain, -QZ_LayerShopCommon, send 12701\n"
        "onQuickFreeClick: toast(60000036)\n"
        "onGer1DetailClick: ran\n"
        "onGer1Clicked: send 10704, removeALLMessage, wait(600)\n"
        "onGer2DetailClick: ran\n"
        "onGer2Clicked: toast(元宝不足)\n"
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
    {"QZ_NodeItemForShop", "", [](Ctx& c) { return itemShopCell(c); },
        "onDetailClicked: +QZ_LayerItemDetail\n"
        "clickbuy: send 10704, removeALLMessage, wait(600)\n"},
    {"QZ_NodeQuickSearch", "", [](Ctx& c) -> engine::Node* {
         // Set before the hub is built, so that the adventure map already finds two discovery
         // times when it places the quick search node.
         QZ_RoleData::getInstance()->setDiscoveryTimes(2);
         // Type 18 makes the hub's first screen a QZ_LayerAdventure, which the cast relies on. The
         // quick search node is then taken from that map's holder by tag, so the row checks the
         // node as the map sets it up.
         auto* map = static_cast<QZ_LayerAdventure*>(hub(c, 18)->getSubLayer());
         return map->getFindHolder()->getChildByTag(QZ_NodeQuickSearch::kTag); },
        "onActivityClicked: send 10501, removeALLMessage, wait(600)\n"
        "onActivityClicked#2: hidden\n"},
    {"QZ_NodeDungeonCooinate", "normal", [](Ctx& c) -> engine::Node* {
         campaign();
         // The number given to create selects the set: 0 is normal, 12 elite, 13 hard and 1 an
         // encounter. The dungeon rows and popups below use the same numbers, and the chapter or
         // encounter id must belong to the set chosen.
         QZ_NodeDungeonCooinate* n = QZ_NodeDungeonCooinate::create(0);
         n->setNodeId(1);
         return c.add(n); }, "clickGo: send 10203, removeALLMessage, wait(600)\n"},
    {"QZ_NodeDungeonCooinate", "elite", [](Ctx& c) -> engine::Node* {
         campaign();
         QZ_NodeDungeonCooinate* n = QZ_NodeDungeonCooinate::create(12);
         // Chapter 11 is the elite frontier set by campaign(), so it is open and the click sends
         // 10203, just as chapter 1 does for the normal set.
         n->setNodeId(11);
         return c.add(n); }, "clickGo: send 10203, removeALLMessage, wait(600)\n"},
    {"QZ_NodeDungeonCooinate", "hard", [](Ctx& c) -> engine::Node* {
         campaign();
         QZ_NodeDungeonCooinate* n = QZ_NodeDungeonCooinate::create(13);
         // One past the frontier on purpose: campaign() leaves the hard set at chapter 21, so 22
         // is not open yet and the click brings up a question instead of sending 10203. Raising
         // the hard frontier to 22 would change the expected line.
         n->setNodeId(22);
         return c.add(n); },
        "clickGo: removeALLMessage, confirm(10000600|10000599|10000014)\n"},
    {"QZ_NodeDungeonCooinate", "encounter", [](Ctx& c) -> engine::Node* {
         QZ_ExplorerManager::destroyInstance();
         // Encounter 1 has to be loaded, as the node below refers to it by id. With type 1 the
         // click sends 10504, where a chapter of the same id sends 10203.
         testsupport::giveEncounters({{1}});
         QZ_NodeDungeonCooinate* n = QZ_NodeDungeonCooinate::create(1);
         n->setNodeId(1);
         return c.add(n); }, "clickGo: send 10504, removeALLMessage, wait(600)\n"},
    {"QZ_NodeDungeonCooinate", "locked", [](Ctx& c) -> engine::Node* { return c.add(QZ_NodeDungeonCooinate::create(8)); },
        "clickActive: removeALLMessage, confirm( |10000596|10000155|30000013)\n"},
    {"QZ_NodeDungeonCooinate", "empty", [](Ctx& c) -> engine::Node* { return c.add(QZ_NodeDungeonCooinate::create()); }, "clickActive: ran\n"},
    {"QZ_NodeDungeonUnit", "normal", [](Ctx& c) {
         // The call to campaign() sets the frontier and supplies the manager in one go. The
         // getter, the chapter id and the type must come from the same set; here they are the
         // normal getter, 1 and 0.
         return c.push(QZ_NodeDungeonUnit::create(firstDungeon(campaign()->getDungeonArrayByChapterID(1)), 0)); },
        "onIconClick: disabled\n"
        "onBattleClick: ran\n"
        "onSweepClick: hidden\n"},
    {"QZ_NodeDungeonUnit", "elite", [](Ctx& c) {
         // The elite set has its own getter, and its chapters start at 11.
         return c.push(QZ_NodeDungeonUnit::create(firstDungeon(campaign()->getDungeonArrayByChapterID2(11)), 12)); },
        "onIconClick: disabled\n"
        "onBattleClick: ran\n"
        "onSweepClick: hidden\n"},
    {"QZ_NodeDungeonUnit", "hard", [](Ctx& c) {
         // The hard set likewise is read through its own getter, from chapter 21 on.
         return c.push(QZ_NodeDungeonUnit::create(firstDungeon(campaign()->getDungeonArrayByChapterIDUltra(21)), 13)); },
        "onIconClick: disabled\n"
        "onBattleClick: ran\n"
        "onSweepClick: hidden\n"},
    {"QZ_DungeonPopup", "normal", [](Ctx& c) {
         // campaign() has already run inside hub(); here it serves to reach the manager, and
         // setting the same frontier twice changes nothing.
         return inHub(c, [] { return QZ_NodeDowninfo::create(campaign()->getChapterDataByID(1), 0); }); },
        "downinfoNext: send 10203, removeALLMessage, removeALLMessage, wait(15)\n"
        "downinfoClose: +QZ_ChallengeGodMain, -QZ_NodeDowninfo, send 12701\n"
        "downinfoClose#2: +QZ_ChallengeGodMain, -QZ_NodeDowninfo, send 12701\n"},
    {"QZ_DungeonPopup", "elite", [](Ctx& c) {
         // The elite and hard popups are classes of their own, so the expected lines differ from
         // the normal ones in the class that goes on closing.
         return inHub(c, [] { return QZ_LayerNodeDownInfoAdvance::create(campaign()->getChapterDataByID2(11), 12); }); },
        "downinfoNext: send 10203, removeALLMessage, removeALLMessage, wait(15)\n"
        "downinfoClose: +QZ_ChallengeGodMain, -QZ_LayerNodeDownInfoAdvance, send 12701\n"
        "downinfoClose#2: +QZ_ChallengeGodMain, -QZ_LayerNodeDownInfoAdvance, send 12701\n"},
    {"QZ_DungeonPopup", "hard", [](Ctx& c) {
         return inHub(c, [] { return QZ_LayerNodeDownInfoHard::create(campaign()->getChapterDataByIDUltra(21), 13); }); },
        "downinfoNext: send 10203, removeALLMessage, removeALLMessage, wait(15)\n"
        "downinfoClose: +QZ_ChallengeGodMain, -QZ_LayerNodeDownInfoHard, send 12701\n"
        "downinfoClose#2: +QZ_ChallengeGodMain, -QZ_LayerNodeDownInfoHard, send 12701\n"},
    {"QZ_NodeDowninfo", "encounter", [](Ctx& c) -> engine::Node* {
         QZ_ExplorerManager::destroyInstance();
         testsupport::giveEncounters({{2}});
         QZ_ExplorerManager* explorer = QZ_ExplorerManager::getInstance();
         QZ_ExplorerData* e = explorer->getExplorerDataByID(2);
         // The encounter's dungeons are filled in before the popup is made, as the popup is built
         // from the encounter and has to find them there.
         explorer->initDungeonsByChapterID(2);
         // The lambda captures the pointer e by value and uses it after the hub has been built.
         // That holds because neither hub() nor campaign() resets the explorer manager; a reset
         // between the lookup and this point would leave e dangling.
         return inHub(c, [e] { return QZ_NodeDowninfo::create(e, 1); }); },
        "downinfoNext: removeALLMessage, removeALLMessage, confirm(30000188|30000189|30000190)\n"
        "downinfoClose: +QZ_ChallengeGodMain, -QZ_NodeDowninfo, send 12701\n"
        "downinfoClose#2: +QZ_ChallengeGodMain, -QZ_NodeDowninfo, send 12701\n"},
    {"QZ_NodeReword", "normal", [](Ctx& c) {
         QZ_ChapterData* chapter = campaign()->getChapterDataByID(1);
         // Both flags are needed for a reward that can be collected: the chapter is passed
         // perfectly and its reward not yet taken. They are set outright, as the chapter object
         // belongs to the shared manager and keeps changes made by other rows.
         chapter->setIsPerfectPass(true);
         chapter->setPerfectRewarded(false);
         return c.add(QZ_NodeReword::create(chapter, 0)); },
        "getReward: removeALLMessage, wait(60)\n"},
    {"QZ_NodeReword", "encounter", [](Ctx& c) -> engine::Node* {
         QZ_ExplorerManager::destroyInstance();
         testsupport::giveEncounters({{2, 2000000000u}});
         // Here the reward button is expected to be disabled, the counterpart to the normal row,
         // whose flags open it.
         return c.add(QZ_NodeReword::create(QZ_ExplorerManager::getInstance()->getExplorerDataByID(2), 1)); },
        "getReward: disabled\n"},
    {"QZ_NodeReword", "giveup", [](Ctx& c) -> engine::Node* {
         QZ_ExplorerManager::destroyInstance();
         testsupport::giveEncounters({{2, 2000000000u}});
         // The same encounter as in the row before, but built through createGiveUp, which gives
         // the node a give-up button in place of the reward button.
         return c.add(QZ_NodeReword::createGiveUp(QZ_ExplorerManager::getInstance()->getExplorerDataByID(2))); },
        "onGiveUpClick: removeALLMessage, removeALLMessage, confirm(30000581|30000582|30000583|30000584)\n"},
    {"QZ_NodeNewSweep", "small", [](Ctx& c) { return c.add(QZ_NodeNewSweep::create(sweepFights(2, 1), 2, 5)); }, "onCommitClicked: -QZ_NodeNewSweep\n"},
    {"QZ_NodeNewSweep", "large", [](Ctx& c) {
         // The fight is made with no drops so that the loop below can build the list itself, with
         // five different type ids; the small row's fights each drop a single 30001.
         p_reward* fights = sweepFights(1, 0);
         for (uint16_t id : {30001, 30002, 30003, 30011, 30021}) {
             auto* u = new p_reward_unit();
             u->typeID = id;
             u->num = 1;
             // Each unit is put at the front, so the finished list runs against the order of the
             // ids: 30021, 30011, 30003, 30002, 30001. next has to be set before rewardList is
             // moved, or the units added so far would be lost.
             u->next = fights[0].rewardList;
             fights[0].rewardList = u;
         }
         return c.add(QZ_NodeNewSweep::create(fights, 1, 5)); }, "onCommitClicked: -QZ_NodeNewSweep\n"},
    {"QZ_NodeSweepUnit", "", [](Ctx& c) {
         // The fight is static, so it is made once, on the first call, and stays for the run; the
         // node can point at it for as long as it is shown.
         static p_reward* fight = sweepFights(1, 2);
         return c.add(QZ_NodeSweepUnit::create(fight, 0)); }, "(no selectors)\n"},
    {"QZ_LayerSweep", "", [](Ctx& c) {
         QZ_LayerSweep* list = QZ_LayerSweep::create(sweepFights(2, 1), 2);
         // The callback is set before the list is pushed, so it is in place for either way of
         // closing. Both lines below expect the layer to go first and the callback to follow.
         list->setCallBack(c.probe(), callfunc_selector(CallbackProbe::called));
         return c.push(list); },
        "onCloseClick: -QZ_LayerSweep, callback\n"
        "onOverClick: -QZ_LayerSweep, callback\n", 5.0f},
    {"QZ_ChallengeGodMain", "", [](Ctx& c) { return c.push(QZ_ChallengeGodMain::create()); }, "(no selectors)\n"},
    {"QZ_LayerGodList", "", [](Ctx& c) { return c.add(QZ_LayerGodList::create()); },
        "OnChallengeClick: ran\n"
        "OnChallengeClick#2: ran\n"
        "OnChallengeClick#3: ran\n"
        "OnChallengeClick#4: ran\n"
        "OnChallengeClick#5: ran\n"
        "OnChallengeClick#6: ran\n"
        "OnChallengeClick#7: ran\n"
        "OnChallengeClick#8: ran\n"
        "OnChallengeClick#9: ran\n"
        "OnChallengeClick#10: ran\n"
        "OnChallengeClick#11: ran\n"
        "OnChallengeClick#12: ran\n"
        "OnChallengeClick#13: ran\n"
        "OnChallengeClick#14: ran\n"
        "OnChallengeClick#15: ran\n"
        "OnChallengeClick#16: ran\n"},
    {"QZ_NodeGodUint", "", [](Ctx& c) { return c.add(QZ_NodeGodUint::create(11, 10001)); }, "OnChallengeClick: ran\n"},
    {"QZ_LayerGodReady", "", [](Ctx& c) { return c.push(QZ_LayerGodReady::create(10001)); },
        "onChallengeOnceClicked: send 12705, removeALLMessage, wait(10)\n"
        "onChallengeTenthClicked: disabled\n"
        "onCloseClick: -QZ_LayerGodReady\n"
        "onItemClick: send 12703, removeALLMessage, wait(10)\n"},
    {"QZ_NodeGeneralHeadUint", "", [](Ctx& c) {
         // The head is made for the general in the first team position, so the role data the tests
         // start with must have one there: the chain has no check for an empty position.
         return c.add(QZ_NodeGeneralHeadUint::create(QZ_TeamData::getInstance()->getTeamPos(0)->getGer())); }, "onItemClick: ran\n"},
    {"QZ_NodeChallengeGodSweepUint", "", [](Ctx& c) {
         // A static of its own, separate from the one in the QZ_NodeSweepUnit row, so neither row
         // can change the other's drops.
         static p_reward* fight = sweepFights(1, 2);
         return c.add(QZ_NodeChallengeGodSweepUint::create(fight, 0)); }, "(no selectors)\n"},
    {"QZ_LayerChallengeGodSweep", "", [](Ctx& c) {
         // Static storage starts zeroed and lasts for the run, so the layer gets two blank results
         // that outlive it. The array length and the count passed to create must stay equal.
         static p_challenge_result results[2];
         return c.push(QZ_LayerChallengeGodSweep::create(results, 2)); },
        "onCloseClick: -QZ_LayerChallengeGodSweep\n"
        "onOverClick: -QZ_LayerChallengeGodSweep\n", 5.0f},
    {"QZ_LayerResultPve", "won", [](Ctx& c) {
         // 0 stars picks the first reward record. On a win the second adventure button is expected
         // to be hidden, while the lost row expects it to work.
         return c.push(QZ_LayerResultPve::create(resultFight(true), resultReward(30, 0))); },
        "onCallGerClick: -QZ_LayerResultPve, scene none\n"
        "onCallItemClick: -QZ_LayerResultPve, scene none\n"
        "onGerEntranceClick: -QZ_LayerResultPve, scene none\n"
        "onGerLevelUpClick: -QZ_LayerResultPve, scene none\n"
        "onAdventureClick: -QZ_LayerResultPve, scene none\n"
        "onEquiEntranceClick: -QZ_LayerResultPve, scene none\n"
        "onBackClick: -QZ_LayerResultPve, scene none\n"
        "onAdventureClick#2: hidden\n"},
    {"QZ_LayerResultPve", "lost", [](Ctx& c) {
         // A lost fight with 1 star, so it uses the other fight record and the second reward
         // record and leaves those of the won row alone.
         return c.push(QZ_LayerResultPve::create(resultFight(false), resultReward(-1, 1))); },
        "onCallGerClick: -QZ_LayerResultPve, scene none\n"
        "onCallItemClick: -QZ_LayerResultPve, scene none\n"
        "onGerEntranceClick: -QZ_LayerResultPve, scene none\n"
        "onGerLevelUpClick: -QZ_LayerResultPve, scene none\n"
        "onAdventureClick: -QZ_LayerResultPve, scene none\n"
        "onEquiEntranceClick: -QZ_LayerResultPve, scene none\n"
        "onBackClick: -QZ_LayerResultPve, scene none\n"
        "onAdventureClick#2: -QZ_LayerResultPve, scene none\n"},
    {"QZ_LayerResultPve", "levelup", [](Ctx& c) {
         // The same won fight, but with a level of 29 before it where the won row passes 30. The
         // level-up panel then covers the result: the usual buttons are hidden, and a confirm and
         // a share button come in. 2 stars give it the third reward record.
         return c.push(QZ_LayerResultPve::create(resultFight(true), resultReward(29, 2))); },
        "onCallGerClick: hidden\n"
        "onCallItemClick: hidden\n"
        "onGerEntranceClick: hidden\n"
        "onGerLevelUpClick: hidden\n"
        "onAdventureClick: hidden\n"
        "onEquiEntranceClick: hidden\n"
        "onBackClick: hidden\n"
        "onAdventureClick#2: hidden\n"
        "onConfirmClicked: ran\n"
        "onShareClick: +QZ_LayerWeiboShare\n"},
};

// Each entry pairs a name with the reason why it has no row above. A name should leave this list
// once it gets a row of its own.
QZ_SCREEN_OMISSIONS(campaign) = {
    {"CampaignIds", "constants of the campaign's layout names; not a class"},
    {"QZ_NodeShopSlots", "the base of the two eight-slot shop panels, which have their rows"},
    {"DragonTreasureIds", "constants of the dragon treasure's layout names; not a class"},
};

}  // namespace screentest
