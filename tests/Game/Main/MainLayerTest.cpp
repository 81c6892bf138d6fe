// The main layer: slot packing, its clicks, the sub screens and the screens its replies open.
#include <gtest/gtest.h>

#include <functional>

#include "Game/Activity/ExploreManager.h"
#include "Game/Activity/QZ_DataAnniversary.h"
#include "Game/Activity/QZ_LayerAnniversary.h"
#include "Game/Activity/QZ_MoneyEevntManager.h"
#include "Game/Arena/QZ_TreasureScrambleManager.h"
#include "Game/Dungeon/QZ_MiningDataManager.h"
#include "Game/General/GerData.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_NodeGer.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Main/QZ_LayerAutoMatic.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Social/QZ_ChartsManager.h"
#include "Game/Team/QZ_TeamData.h"
#include "MainFixture.h"
#include "engine/LabelTTF.h"

namespace maintest {
namespace {

// An owned general (the generals' manager knows it).
GerData* ger(uint64_t uid) {
    // Every general gets type id 1, so one template registered under type 1 fits all generals made
    // here. GeneralsOnZeroTwoFive and StarInformation register exactly that template.
    auto* g = new GerData();
    g->setGerID(uid);
    g->setGerTypeID(1);
    QZ_GerManager::getInstance()->getGerDataArray()->addObject(g);
    // The creation reference goes to the pool after the manager's array has been given the
    // general, so a test gets a plain pointer and must not release it.
    g->autorelease();
    return g;
}

// The uid names one pile and the id its kind, so item(2, 4002) and item(3, 4002) are two piles of
// the same thing. Each pile starts with one piece; a test that needs more sets the number itself.
// The result is autoreleased, so put it into an array before frames run.
ItemData* item(uint64_t uid, uint16_t id) {
    ItemData* it = engine::autoreleased(new ItemData());
    it->setItemUID(uid);
    it->setItemID(id);
    it->setItemNumber(1);
    return it;
}

// The first label below a node, depth first, or "".
std::string firstText(engine::Node* node) {
    // A label ends the search on its own branch even when its text is empty, and its children are
    // not looked at. The caller one level up takes "" as nothing found and goes on with the next
    // child, so an empty label does not hide a later one.
    if (!node) return "";
    if (auto* l = dynamic_cast<engine::LabelTTF*>(node)) return l->getString();
    for (engine::Ref* c : *node->getChildren()) {
        std::string t = firstText(static_cast<engine::Node*>(c));
        if (!t.empty()) return t;
    }
    return "";
}

// Clicks in these tests often replace the main layer. A test that wants to click again calls run()
// for a new scene and layer, and should drop the pointer it got from the earlier run.
class MainLayerTest : public MainTest {
protected:
    // The result is none when entering the scene has already put another screen in the main
    // layer's place, so set up role, team and bag data first and check the pointer where that
    // matters.
    QZ_LayerMain* run() {
        runMain();
        return layer();
    }
    // The screen the main layer pushed in its place, as the main scene now shows it.
    std::string pushed() { return current(); }
};

// Slots are filled from the left with the occupied team positions, and the map holds the position
// behind each slot. Positions 0, 2 and 5 land in slots 0, 1 and 2. With four open places slot 3 is
// open but empty (-1), and slots 4 and 5 are locked (-2). The general on position 5 is still
// shown, since the limit locks slots and not positions.
TEST_F(MainLayerTest, GeneralsOnZeroTwoFive_LimitFour_PackAndLock) {
    QZ_RoleData::getInstance()->setLevel(5);  // four open places
    GerTemplete* t = new GerTemplete();
    t->setGerTypeID(1);
    QZ_GerManager::getInstance()->addGerTemplete(t);
    t->release();
    QZ_TeamData* team = QZ_TeamData::getInstance();
    team->getTeamPos(0)->setGer(ger(100));
    team->getTeamPos(2)->setGer(ger(102));
    team->getTeamPos(5)->setGer(ger(105));
    QZ_LayerMain* l = run();
    ASSERT_NE(l, nullptr);
    std::vector<int> map;
    for (int s = 0; s < 6; ++s) map.push_back(l->getSlotMap(s));
    EXPECT_EQ(map, (std::vector<int>{0, 2, 5, -1, -2, -2}));
    // A locked slot carries the level that opens it, here 20 for slot 4 and 30 for slot 5.
    EXPECT_EQ(firstText(l->getSlotContainer(4)), "20级\n开启");
    EXPECT_EQ(firstText(l->getSlotContainer(5)), "30级\n开启");
    // Each general slot shows the head node of the general standing there.
    for (int s = 0; s < 3; ++s) {
        ASSERT_EQ(l->getSlotContainer(s)->getChildrenCount(), 1u) << s;
        auto* head = dynamic_cast<QZ_NodeGer*>(l->getSlotContainer(s)->getChildren()->objectAtIndex(0));
        ASSERT_NE(head, nullptr) << s;
        // The uids were chosen as 100 plus the team position, so the position in the map gives the
        // expected head: slot 1 maps to position 2 and must show general 102.
        EXPECT_EQ(head->getGerID(), 100u + static_cast<unsigned>(map[s])) << s;
    }
}

// The click handlers count from one and the slots from zero. onGer5Click hits slot 4, which is
// locked; onGer4Click hits slot 3, open and empty, and leads to screen 51; onGer2Click hits slot
// 1, which holds the general of position 2.
TEST_F(MainLayerTest, SlotClicks_LockedNothing_AddOpensFiftyOne_GeneralSetsTheIndex) {
    QZ_RoleData::getInstance()->setLevel(5);
    QZ_TeamData* team = QZ_TeamData::getInstance();
    team->getTeamPos(0)->setGer(ger(100));
    team->getTeamPos(2)->setGer(ger(102));
    team->getTeamPos(5)->setGer(ger(105));
    QZ_LayerMain* l = run();
    l->onGer5Click(nullptr);
    EXPECT_EQ(current(), "QZ_LayerMain");
    l->onGer4Click(nullptr);
    EXPECT_EQ(current(), "QZ_LayerGerCommand(51)");
    run()->onGer2Click(nullptr);
    // The index is the team position 2, not the slot number 1. Passing the slot on would select
    // the wrong place as soon as there is a gap in the team.
    EXPECT_EQ(team->getCurIndex(), 2);
    EXPECT_EQ(current(), "QZ_LayerGerCommand(52)");
}

// The click stores channel 12 and sends 14901, yet the reply used here is 10106, another
// registered number. The layer goes by the stored channel, not by the number that came in. The
// first step clears the channel, the second carries out the push.
TEST_F(MainLayerTest, AchievementChannel_AnyRegisteredReplyOpensItNextStep) {
    QZ_LayerMain* l = run();
    l->OnClickAchievement(nullptr);
    EXPECT_EQ(wire().sentCount(14901), 1u);
    EXPECT_EQ(l->getCurrentChannel(), 12);
    wire().reply(10106).u8(1).u8(1).u16(0).u16(0).push();
    step();
    EXPECT_EQ(l->getCurrentChannel(), 0);
    EXPECT_EQ(current(), "QZ_LayerMain") << "the push waits for the next action step";
    step();
    EXPECT_EQ(current(), "QZ_LayerAchievement");
}

TEST_F(MainLayerTest, ChartsChannel_OpensOnTheRankingReply) {
    QZ_LayerMain* l = run();
    l->OnClickCharts(nullptr);
    EXPECT_EQ(wire().sentCount(15102), 3u);
    EXPECT_EQ(wire().sentCount(15107), 3u);
    // The click sends six requests, so the entry six from the end is the first of them: the 15102
    // group has to start before the 15107 group.
    EXPECT_EQ(wire().sent()[wire().sent().size() - 6].number, 15102);
    wire().reply(15103).push();
    step(2);
    EXPECT_EQ(current(), "QZ_LayerCharts()");
}

// The limit of 30 lies above the role's level in this set-up. The refusal must come before any
// request goes out, which the count of zero at the end checks.
TEST_F(MainLayerTest, ChartsBelowTheirLevel_LogAndRefuse) {
    QZ_RoleData::getInstance()->setRankingLevelLimit(30);
    QZ_LayerMain* l = run();
    l->OnClickCharts(nullptr);
    EXPECT_TRUE(m_log.contains("OnClickCharts failed for getRankingLevelLimit 30"));
    EXPECT_EQ(prompts(), "toast(10000603)");
    EXPECT_EQ(wire().sentCount(15102), 0u);
}

TEST_F(MainLayerTest, ThreeSpecialActivities_OneWaitMask_OpenOnTheThirdReply) {
    // Called for its effect: the manager has to exist before 11902 is delivered, or nothing would
    // keep the list of activities.
    QZ_MoneyEevntManager::getInstance();
    wire().reply(11902).u16(4).u16(7).str("").str("spec_a").u16(8).str("").str("spec_b").u16(2).str("").str("plain")
        .u16(9).str("").str("spec_c").push();  // three special activities, one of the hub
    step();
    QZ_LayerMain* l = run();
    // Drops whatever the scene's start has prompted, so the comparison below sees the click's
    // calls alone.
    clearPrompts();
    l->OnClickSpecial(nullptr);
    ASSERT_EQ(wire().sentCount(11910), 3u);
    // The list holds the ids 7, 8, 2 and 9, and three requests go out. The third carries 9, so the
    // plain activity 2 was skipped and the order of the list kept.
    EXPECT_EQ(wire().sent(11910)[2].fields().u16(), 9);
    EXPECT_EQ(prompts(), "removeALLMessage\nwait(30)");
    EXPECT_EQ(l->getSpecialRepliesPending(), 3);
    wire().reply(11911).push();
    wire().reply(11911).push();
    step();
    // Two of the three replies are in, so one is still pending and the main layer must stay.
    EXPECT_EQ(current(), "QZ_LayerMain");
    wire().reply(11911).push();
    step();
    EXPECT_EQ(current(), "QZ_LayerSpecialActivity()") << "pushed at once";
    EXPECT_EQ(l->getSpecialRepliesPending(), 0);
    QZ_LayerWindow* shown = main()->getLayerMain();
    clearPrompts();
    // A fourth reply comes after the count has reached zero. Were the layer still listening, it
    // could push a second screen or take the count below zero.
    wire().reply(11911).push();
    step();
    EXPECT_EQ(main()->getLayerMain(), shown) << "11911 is no longer registered";
    EXPECT_EQ(prompts(), "") << "11911 is no longer registered";
}

// A 15111 reply carrying 1 makes the layer ask for the rankings without a click. The pending count
// belongs to the special activities and has to stay at zero, or a later 11911 would be counted
// wrongly.
TEST_F(MainLayerTest, ChartsOpenReply_RequestsWhenTheIconIsHidden_NotTheSpecials) {
    QZ_ChartsManager::getInstance();  // registered before the layer, as the loading makes it
    QZ_LayerMain* l = run();
    wire().reply(15111).u8(1).push();
    step();
    EXPECT_EQ(wire().sentCount(15102), 3u);
    EXPECT_EQ(l->getSpecialRepliesPending(), 0);
}

// The prompt is compared as a whole, including the line that clears older messages, so an extra or
// missing call fails the case. Empty first parts, as in "confirm(|...", are empty arguments of the
// call.
struct BagCase {
    unsigned treasures;
    unsigned equipment;
    const char* prompt;
    bool requests;
};

class FactoryBagTest : public MainLayerTest, public testing::WithParamInterface<BagCase> {};

// The uids start at 1 and run on within each array, so no two entries of one bag share a uid.
TEST_P(FactoryBagTest, FullBagBlocksTheFactory) {
    ItemManager* items = ItemManager::getInstance();
    for (unsigned i = 0; i < GetParam().treasures; ++i) items->treasureArray->addObject(item(i + 1, 1));
    for (unsigned i = 0; i < GetParam().equipment; ++i) items->equipArray->addObject(item(i + 1, 1));
    QZ_LayerMain* l = run();
    clearPrompts();
    l->onFactorySystemClicked(nullptr);
    EXPECT_EQ(prompts(), GetParam().prompt);
    EXPECT_EQ(wire().sentCount(15001), GetParam().requests ? 1u : 0u);
}

// A bag counts as full at 800 and 799 still passes. The second case keeps the treasures at 799, so
// the refusal can come from the equipment alone, and its text key differs (60000038 instead of
// 60000037).
INSTANTIATE_TEST_SUITE_P(
    Bags, FactoryBagTest,
    testing::Values(BagCase{800, 0, "removeALLMessage\nconfirm(|60000037|60000022)", false},
                    BagCase{799, 800, "removeALLMessage\nconfirm(|60000038|60000022)", false},
                    BagCase{799, 799, "removeALLMessage\nwait(20)", true}));

TEST_F(MainLayerTest, FullTreasureBag_LeadsToTheTreasureList) {
    ItemManager* items = ItemManager::getInstance();
    for (unsigned i = 0; i < 800; ++i) items->treasureArray->addObject(item(i + 1, 1));
    run()->onFactorySystemClicked(nullptr);
    // Presses the first button of the confirm box, which takes the router's way to group 1, screen
    // 4.
    pressFirst();
    EXPECT_EQ(current(), "QZ_LayerListTreasure(1)");
    EXPECT_TRUE(m_log.contains("QZ_SceneMain::enterLayer 1 4 0"));
}

// The treasure dot reads the one scramble manager the loading makes: a treasure whose two
// materials the bag holds lights it; short of one piece it stays dark.
TEST_F(MainLayerTest, TreasureDot_ReadsTheScrambleManagerOfTheLoading) {
    ItemManager* items = ItemManager::getInstance();
    ItemData* piece = item(1, 4001);
    piece->setItemNumber(2);
    items->itemDataArray->addObject(piece);
    items->itemDataArray->addObject(item(2, 4002));
    // The reference is into the manager's own map, so filling it in registers recipe 7 for the
    // dot's check.
    sComposeInformation& recipe = QZ_TreasureScrambleManager::getInstance()->getComposeMap()[7];
    recipe.composeID = 7;
    recipe.materials[0] = {2, 4001};
    recipe.materials[1] = {2, 4002};
    QZ_LayerMain* l = run();
    EXPECT_FALSE(l->getNodeMember(QZ_LayerMain::kTreDot)->isVisible());
    // The recipe needs two of 4001 and two of 4002. The bag starts with one pile of two and one
    // pile of one, so 4002 is one short. This second pile brings it to 1 + 1 = 2, which lights the
    // dot only if piles of the same id are added up.
    items->itemDataArray->addObject(item(3, 4002));
    // The bag's array does not tell the layer about the new pile; the dot is worked out again on
    // this call.
    l->onResetWnd();
    EXPECT_TRUE(l->getNodeMember(QZ_LayerMain::kTreDot)->isVisible());
}

TEST_F(MainLayerTest, FactoryReply_UnregistersAndOpensTheFactoryNextStep) {
    QZ_LayerMain* l = run();
    l->onFactorySystemClicked(nullptr);
    wire().reply(15002).push();
    // One step delivers the reply and the next carries out the push.
    step(2);
    EXPECT_EQ(current(), "QZ_LayerFactorySystem(1, 1)");
}

TEST_F(MainLayerTest, Explore_WithItsDataOpensAfterATenthAndAsksTheReward) {
    // The waiting time is static and outlives the layer, so a value left by an earlier test would
    // open the screen too soon.
    QZ_LayerMain::resetExploreWaited();
    ExploreManager::getInstance()->setExploreMsgRecv(true);
    QZ_LayerMain* l = run();
    clearPrompts();
    l->onExploreClick(nullptr);
    EXPECT_EQ(wire().sentCount(15501), 1u);
    EXPECT_EQ(prompts(), "removeALLMessage\nwait(15)");
    frames().runFor(0.05);
    EXPECT_EQ(current(), "QZ_LayerMain");
    // The two runs add up to 0.15 seconds, past the tenth the layer waits; after the first 0.05 it
    // must still be closed.
    frames().runFor(0.1);
    EXPECT_EQ(current(), "QZ_LayerExplore");
    EXPECT_EQ(wire().sentCount(15507), 1u);
}

TEST_F(MainLayerTest, Explore_WithoutItsDataOnlyTheWaitMaskShows) {
    QZ_LayerMain::resetExploreWaited();
    QZ_LayerMain* l = run();
    l->onExploreClick(nullptr);
    frames().runFor(1.0);
    EXPECT_EQ(current(), "QZ_LayerMain");
    EXPECT_EQ(wire().sentCount(15507), 0u);
    // The time did run on past the wait, so it is the absent data that keeps the screen closed and
    // not a timer that never started.
    EXPECT_GT(QZ_LayerMain::getExploreWaited(), 0.09f);
    wire().reply(15502).push();
    l->onExploreClick(nullptr);
    frames().runFor(0.2);
    EXPECT_EQ(current(), "QZ_LayerExplore") << "the reply set the explore data's flag";
}

TEST_F(MainLayerTest, FriendsAndGuild_AskFirstAndOpenFromTheReply) {
    QZ_LayerMain* l = run();
    l->onScrollFriendClicked(nullptr);
    ASSERT_EQ(wire().sentCount(11701), 1u);
    EXPECT_EQ(wire().lastSent(11701)->fields().u8(), 1);
    wire().reply(11702).push();
    step(2);
    EXPECT_EQ(current(), "QZ_LayerFriend(1)");
    QZ_LayerMain* again = run();
    again->enterSubLayer(8);
    ASSERT_EQ(wire().sentCount(13205), 1u);
    // One reader is kept for both checks, because each u16() moves on to the next field: first 0,
    // then 10.
    auto f = wire().lastSent(13205)->fields();
    EXPECT_EQ(f.u16(), 0);
    EXPECT_EQ(f.u16(), 10);
    wire().reply(13206).push();
    step(2);
    EXPECT_EQ(current(), "QZ_LayerGuild(0)");
    // With a guild set, the same sub layer number 8 opens the guild's main screen at once, with no
    // request and no step between.
    QZ_RoleData::getInstance()->setClan(3);
    run()->enterSubLayer(8);
    EXPECT_EQ(current(), "QZ_LayerGuildMain()");
}

// The guild dot counts an open contribution, the gifts to collect and, for an officer, the join
// requests, as the guild manager holds them.
TEST_F(MainLayerTest, GuildDot_CountsGiftsAndAnOfficersRequests) {
    // Level 20 is above the guild limit of 10 and a guild is set, so the dot depends on the
    // guild's data from here on. The checks then change one thing at a time: office, requests,
    // gifts, membership.
    QZ_RoleData* r = QZ_RoleData::getInstance();
    r->setRoleGuildLimit(10);
    r->setLevel(20);
    r->setClan(1);
    QZ_LayerMain* l = run();
    engine::Node* dot = l->getNodeMember(QZ_LayerMain::kWarningGuild);
    ASSERT_NE(dot, nullptr);
    QZ_GuildDataManager* guild = QZ_GuildDataManager::getInstance();
    wire().reply(13228).u8(0).u16(1).u32(7).str("x").u16(1).u64(1).u32(1).u32(1).push();
    step(2);
    l->checkGuild();
    EXPECT_FALSE(dot->isVisible()) << "a member without office does not see requests";
    guild->setGuildOfficalPosition(2);
    l->checkGuild();
    EXPECT_TRUE(dot->isVisible());
    guild->getGuildRequestArray()->removeAllObjects();
    l->checkGuild();
    EXPECT_FALSE(dot->isVisible());
    // The office is still held but the request list is empty, so this one gift is what lights the
    // dot.
    wire().reply(13253).u16(1).str("g").push();
    step(2);
    l->checkGuild();
    EXPECT_TRUE(dot->isVisible());
    // The gift is still there; leaving the guild alone must put the dot out.
    r->setClan(0);
    l->checkGuild();
    EXPECT_FALSE(dot->isVisible());
}

TEST_F(MainLayerTest, MineInviteReply_OpensTheListNextStep) {
    QZ_LayerMain* l = run();
    l->onMineInviteClick(nullptr);
    EXPECT_EQ(wire().sentCount(13720), 1u);
    wire().reply(13721).push();
    step(2);
    EXPECT_EQ(current(), "QZ_LayerMinePartnerInvite()");
}

// The reply number is the same as after a click, so the number is not enough to decide: the layer
// has to know that the request was its own. Without that, the list would pop up during loading.
TEST_F(MainLayerTest, MineInviteReply_ToTheLoadingsRequestOpensNothing) {
    run();
    QZ_MiningDataManager::getInstance()->cs_mine_partner_invite_list();
    wire().reply(13721).push();
    step(2);
    EXPECT_EQ(current(), "QZ_LayerMain");
}

TEST_F(MainLayerTest, Anniversary_OpensAtOnceWhenAllFourPartsArrived) {
    // The data object must exist before the two replies arrive, since they come in before there is
    // a main layer.
    QZ_DataAnniversary::getInstance();
    wire().reply(17502).u8(1).push();
    wire().reply(17802).u8(0).u32(0).u32(0).u8(0).u32(0).u8(0).u16(0).u16(0).push();
    step();
    QZ_LayerMain* l = run();
    l->OnClickAnniversary(nullptr);
    // 17801 is sent even though a 17802 has already been taken in, while 17803 is not. The screen
    // then waits for the new 17802 and for 17504, and opens in the step that brings the last one.
    EXPECT_EQ(wire().sentCount(17801), 1u);
    EXPECT_EQ(wire().sentCount(17803), 0u);
    EXPECT_EQ(wire().sentCount(17503), 1u);
    wire().reply(17802).push();
    step();
    EXPECT_EQ(current(), "QZ_LayerMain") << "the red packets are still asked";
    wire().reply(17504).push();
    step();
    EXPECT_NE(dynamic_cast<QZ_LayerAnniversary*>(main()->getLayerMain()), nullptr);
}

TEST_F(MainLayerTest, GuideButton_HandsEightZeroValues) {
    QZ_LayerMain* l = run();
    l->OnClickOpenAuto(nullptr);
    // Eight zeroed values (not one read as eight): the guide has nothing to show and opens nothing.
    EXPECT_TRUE(m_log.contains("QZ_LayerAutoMatic: nothing to improve"));
    EXPECT_EQ(l->getSubLayer(), nullptr);
}

TEST_F(MainLayerTest, LockedShortcut_ShowsItsNoticeAndOpensNothing) {
    QZ_LayerMain* l = run();
    engine::Node* lock = l->getNodeMember(QZ_LayerMain::kPvpKingLock);
    ASSERT_NE(lock, nullptr);
    // The click goes by whether the lock node is visible. The role's level stays the same for both
    // clicks, and the answer changes with the node alone.
    lock->setVisible(true);
    l->onPVPKingClicked(nullptr);
    // The text is the key 10000216, which reads as itself here, joined with a notice that the
    // feature opens at level 30.
    EXPECT_EQ(prompts(), "toast(1000021630级开启。)");
    EXPECT_EQ(current(), "QZ_LayerMain");
    lock->setVisible(false);
    l->onPVPKingClicked(nullptr);
    EXPECT_EQ(current(), "QZ_LayerPVP(34)");
}

// Each limit has its own number, so a notice filled with another feature's limit would show. The
// first three texts are formats and give G20, H21 and T22; the last three are plain keys and do
// not show theirs.
TEST_F(MainLayerTest, FeatureEntries_BelowTheirLevelsShowTheirLimits) {
    QZ_RoleData* r = QZ_RoleData::getInstance();
    r->setRoleGuildLimit(20);
    r->setHomeLimit(21);
    r->setGerLetterLevelLimit(22);
    r->setRoleTaskLimit(23);
    r->setEvolutionLimit(24);
    r->setExploreLimit(25);
    QZ_LayerMain* l = run();
    clearPrompts();
    l->onScrollGuildClicked(nullptr);
    l->onScrollHomeClicked(nullptr);
    l->onScrollGerLetterClicked(nullptr);
    l->onClickOpenMission(nullptr);
    l->onEvolutClick(nullptr);
    l->onExploreClick(nullptr);
    EXPECT_EQ(prompts(), "toast(G20)\ntoast(H21)\ntoast(T22)\ntoast(60000095)\ntoast(10000603)\ntoast(10000603)");
    EXPECT_EQ(current(), "QZ_LayerMain");
}

TEST_F(MainLayerTest, Registrations_InTheirOrder) {
    const std::vector<uint16_t>& n = QZ_LayerMain::registeredNumbers();
    // A new registration changes this count and, if put in before the tenth place, the entry
    // checked below too. The achievement test also relies on 10106 being in the list.
    ASSERT_EQ(n.size(), 38u);
    EXPECT_EQ(n.front(), 10106);
    EXPECT_EQ(n[9], 11421);
    EXPECT_EQ(n.back(), 17802);
}

TEST_F(MainLayerTest, FramesWithoutReplies_DoNotRedraw) {
    run();
    // The opening may draw on its own, so the count is taken after it and the checks compare with
    // that base.
    int redraws = m_log.count("标志位是");
    step(30);
    EXPECT_EQ(m_log.count("标志位是"), redraws);
    wire().reply(10115).push();
    step(2);
    // Two steps after one reply give exactly one more redraw: the mark has to be cleared by the
    // redraw, or the second step would draw again.
    EXPECT_EQ(m_log.count("标志位是"), redraws + 1);
}

TEST_F(MainLayerTest, StarInformation_OncePerLogin) {
    GerData* g = ger(100);
    g->setGerQuallity(12);
    GerTemplete* t = new GerTemplete();
    t->setGerTypeID(1);
    t->setGerStar(4);
    QZ_GerManager::getInstance()->addGerTemplete(t);
    t->release();
    QZ_TeamData::getInstance()->getTeamPos(0)->setGer(g);
    run();
    // The second run builds a new scene and layer within the same login. One request over both
    // runs means the memory of it is not kept in the layer.
    run();
    EXPECT_EQ(wire().sentCount(13801), 1u);
}

}  // namespace
}  // namespace maintest
