// The fight-record parser: bodies, linking, bounds, reward blocks and the campaign replies.
#include <gtest/gtest.h>

#include <string>

#include "Common/SerBuffer.h"
#include "FightFixture.h"
#include "Game/Fight/QZ_Action.h"
#include "Game/Fight/QZ_NetStructFight.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "support/FightRecordBuilder.h"

using namespace testsupport;
using fighttest::FightFixture;

namespace {

// Built with an explicit length, so the flags need no terminator behind them.
std::string flags(const sc_fight* f) { return std::string(f->bossFlags, kFightBossFlags); }

std::string playOrder(const sc_fight* f) {
    std::string out;
    // A space follows each id, so three actions give "3 20 2 " with a space at the end.
    for (const p_action* a = f->actionList; a; a = a->next) out += std::to_string(a->actionID) + " ";
    return out;
}

class FightRecordTest : public FightFixture {
protected:
    // VIP rows 0..24 allowing `allowance` energy purchases a day, each purchase costing `gold`.
    void writeBuyTables(int allowance, int gold) {
        std::string vip = "<root energyrecovery=\"60\">";
        // Each row gets the same allowance, so a change of VIP level in a case alters the kind of
        // prompt and not the number of purchases.
        for (int k = 0; k < 25; ++k)
            vip += "<vip level=\"" + std::to_string(k) + "\" energybuymax=\"" + std::to_string(allowance) + "\"/>";
        writeResource("xml/role_vip_config.xml", vip + "</root>");
        std::string prices = "<root><rolebuyenergy>";
        for (int t = 0; t < 30; ++t)
            prices += "<energybuy times=\"" + std::to_string(t) + "\" gold=\"" + std::to_string(gold) + "\"/>";
        writeResource("xml/role_buyenergy.xml", prices + "</rolebuyenergy></root>");
    }

    sc_fight* parseBody(const std::vector<uint8_t>& bytes, const char* mask = nullptr, bool arena = false) {
        // The buffer ends with this helper while the record lives on, so the record must not
        // depend on it. The caller frees the record with deleteFightRecord.
        SerBuffer b;
        fillBuffer(b, bytes);
        QZ_NetStructFight parser(3, 40, mask, 0, 0, 0, 0);
        return arena ? parser.sc_arena_fight(&b) : parser.sc_fight_request(&b);
    }
    p_reward* parseReward(const std::vector<uint8_t>& bytes) {
        SerBuffer b;
        fillBuffer(b, bytes);
        // Both the parser and the buffer are gone when the reward is used; the caller frees it
        // with deleteFightReward.
        return QZ_NetStructFight().sc_fight_reward(&b);
    }
};

TEST_F(FightRecordTest, FightersInWireOrderAndActionsPlayedLastFirst) {
    FightRecordBuilder b;
    b.fighter(77, 101, 1, 500, 600, 40, 12).fighter(88, 202, -3, 900, 900, 100, 5);
    // Sent as 2, 20, 3. The last argument is the select type, which the check on the first played
    // action finds as 5.
    b.action(1, 2, {-3}, 25, 0, 0, 1).action(-3, 20, {}, 10, -250, kFightStateCrit).action(-3, 3, {1, 2}, -100, 0, 0, 5);
    b.result(1).peris(10001, 10003);
    sc_fight* f = parseBody(b.body());
    ASSERT_EQ(countFighters(f->fighterList), 2);
    const p_fighter* first = f->fighterList;
    EXPECT_EQ(first->gerID, 77u);
    EXPECT_EQ(first->gerTypeID, 101);
    EXPECT_EQ(first->gerPos, 1);
    EXPECT_EQ(first->gerHp, 500);
    EXPECT_EQ(first->gerHpMax, 600);
    EXPECT_EQ(first->gerSp, 40);
    EXPECT_EQ(first->gerRank, 12);
    EXPECT_EQ(first->next->gerPos, -3);
    // Actions are linked in reverse of the wire, while the fighters checked above keep their wire
    // order.
    EXPECT_EQ(playOrder(f), "3 20 2 ");
    const p_action* second = f->actionList->next;
    EXPECT_EQ(second->gerPos, -3);
    EXPECT_EQ(second->addHp, -250);
    EXPECT_EQ(second->state, kFightStateCrit);
    // Linking finds the template by action id, and 20 is among the test resources.
    ASSERT_NE(second->action, nullptr);
    EXPECT_EQ(second->action->actionID, 20);
    EXPECT_EQ(f->actionList->selectType, 5);
    EXPECT_EQ(f->actionList->targetPos[0], 1);
    EXPECT_EQ(f->actionList->targetPos[1], 2);
    // The 0 behind the last target ends the list, and loops over targetPos stop at it.
    EXPECT_EQ(f->actionList->targetPos[2], 0);
    EXPECT_EQ(f->fightResult, 1);
    EXPECT_EQ(f->myPeriID, 10001u);
    EXPECT_EQ(f->enemyPeriID, 10003u);
    // The parser does not know the type; whoever asked for the record sets it.
    EXPECT_EQ(f->fightType, 0);
    deleteFightRecord(f);
}

TEST_F(FightRecordTest, OneActionIsTheListAndEndsIt) {
    FightRecordBuilder b;
    b.fighter(1, 1, 1, 10, 10).action(1, 2, {-1});
    sc_fight* f = parseBody(b.body());
    ASSERT_NE(f->actionList, nullptr);
    // With a single action the first is also the last, and a loop over the list needs the null
    // here to stop.
    EXPECT_EQ(f->actionList->next, nullptr);
    deleteFightRecord(f);
}

TEST_F(FightRecordTest, UnknownActionIdHasNoTemplateAndIsLogged) {
    FightRecordBuilder b;
    b.fighter(1, 1, 1, 10, 10).action(1, 99, {-1});
    sc_fight* f = parseBody(b.body());
    // The action stays in the list and keeps its id, so code that follows the template pointer has
    // to expect null.
    EXPECT_EQ(f->actionList->action, nullptr);
    EXPECT_EQ(f->actionList->actionID, 99);
    EXPECT_TRUE(m_log.contains("ID:99 action not exist."));
    deleteFightRecord(f);
}

// Boss masks: none gives six '0'; a short one is padded; a long one keeps its first six.
struct MaskCase {
    const char* mask;
    const char* flags;
};
class BossMaskTest : public FightRecordTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(BossMaskTest, FlagsComeFromTheMask) {
    // A body without fighters is enough, because the flags come from the mask given to the parser
    // and not from the bytes.
    sc_fight* f = parseBody(FightRecordBuilder().body(), GetParam().mask);
    EXPECT_EQ(flags(f), GetParam().flags);
    deleteFightRecord(f);
}

// Padding goes on the right, so "01" becomes 010000 and not 000001. Eight ones are cut to six.
INSTANTIATE_TEST_SUITE_P(Masks, BossMaskTest,
                         ::testing::Values(MaskCase{nullptr, "000000"}, MaskCase{"001000", "001000"},
                                           MaskCase{"01", "010000"}, MaskCase{"", "000000"},
                                           MaskCase{"11111111", "111111"}));

TEST_F(FightRecordTest, EightTargetsKeepSevenAndTheRestIsSkipped) {
    FightRecordBuilder b;
    b.fighter(1, 1, 1, 10, 10).action(1, 2, {-1, -2, -3, -4, -5, -6, -7, -8}, 5, -9).action(1, 20, {}, 0, -7);
    sc_fight* f = parseBody(b.body());
    // The wide action was sent first, so it is the second one in the list.
    const p_action* wide = f->actionList->next;
    for (int i = 0; i < 7; ++i) EXPECT_EQ(wide->targetPos[i], -(i + 1));
    // The last slot stays 0 to close the list, which leaves room for seven targets.
    EXPECT_EQ(wide->targetPos[7], 0);
    // The eighth target must still be read from the buffer. If it were left there, the sp and hit
    // point changes and the action after it would come from the wrong bytes.
    EXPECT_EQ(wide->addSp, 5);
    EXPECT_EQ(wide->addHp, -9);
    EXPECT_EQ(f->actionList->addHp, -7);
    EXPECT_EQ(f->fightResult, 1);
    deleteFightRecord(f);
}

TEST_F(FightRecordTest, ArenaBodyKeepsFourDiceAndSkipsTheFifth) {
    FightRecordBuilder b;
    b.fighter(1, 1, 1, 10, 10).fighter(2, 2, -1, 10, 10);
    // The arguments are turn, act type, place, action id, targets, sp change, hit point change,
    // state and dice.
    b.arenaAction(3, 1, 1, 220, {-1}, 20, -5, 0, {1, 2, 3, 4, 5}).arenaAction(4, 2, -1, 221, {1}, 0, -6, 0, {});
    b.result(0);
    sc_fight* f = parseBody(b.arenaBody(), nullptr, true);
    const p_action* dice = f->actionList->next;
    EXPECT_EQ(dice->curTurn, 3);
    EXPECT_EQ(dice->actType, 1);
    EXPECT_EQ(dice->actionID, 220);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(dice->diceList[i], i + 1);
    // Four dice are kept and the slot after them stays 0.
    EXPECT_EQ(dice->diceList[4], 0);
    EXPECT_EQ(dice->addHp, -5);
    // The turn of the following action comes out as 4 only if the fifth die was read past and not
    // left in the buffer.
    EXPECT_EQ(f->actionList->curTurn, 4);
    EXPECT_EQ(f->actionList->diceList[0], 0);
    EXPECT_EQ(f->fightResult, 0);
    EXPECT_TRUE(m_log.contains("QZ_NetStructFight::structDatasArena get actionId=220"));
    // The log gives the count from the wire, 5, beside the four dice that were kept.
    EXPECT_TRUE(m_log.contains("[ curTurn=3, actType=1, gerPos=1, actionId=220 targetPos0=-1, addSp=20, addHp=-5, state=0 "
                               "dice_num=5 dicelist=(1, 2, 3, 4) ]"));
    deleteFightRecord(f);
}

// A cut body and counts that lie: the record holds what was there, zeros for the rest.
TEST_F(FightRecordTest, CutBodyAndOverLongCountsYieldWhatFitsAndZeros) {
    std::vector<uint8_t> whole = fighttest::smallFight().body();
    // The lengths run from an empty body to one that lacks its last three bytes, so the data ends
    // at quite different points of the record.
    for (size_t n : {size_t(0), size_t(1), size_t(40), size_t(130), whole.size() - 3}) {
        sc_fight* f = parseBody(cutBytes(whole, n));
        // The small fight has four fighters and two actions; a cut may lower these numbers but
        // must not add entries made of zeros.
        EXPECT_LE(countFighters(f->fighterList), 4);
        EXPECT_LE(countActions(f->actionList), 2);
        if (n < whole.size()) {
            EXPECT_EQ(f->enemyPeriID, 0u);
        }
        deleteFightRecord(f);
    }
    FightRecordBuilder lying;
    // Both counts claim 60000 entries while the bytes hold one fighter and no action, so the
    // parser has to stop at the end of the data and not trust the count.
    lying.fighter(1, 1, 1, 10, 10).fighterCount(60000).actionCount(60000);
    sc_fight* f = parseBody(lying.body());
    EXPECT_LE(countFighters(f->fighterList), 1);
    EXPECT_EQ(f->actionList, nullptr);
    deleteFightRecord(f);
}

TEST_F(FightRecordTest, RewardFirstCountZeroIsEmpty) {
    // The coin of 5 is put on the builder but must not show up: a first count of 0 ends the reward
    // before its amounts.
    p_reward* r = parseReward(FightRewardBuilder().blocks(0).coin(5).bytes());
    EXPECT_EQ(r->coin, 0u);
    EXPECT_EQ(r->roleExp, 0u);
    EXPECT_EQ(r->gerExpList, nullptr);
    EXPECT_EQ(r->rewardList, nullptr);
    deleteFightReward(r);
    // With no bytes at all the result is the same empty reward, not null, and it still has to be
    // freed.
    r = parseReward({});
    EXPECT_EQ(r->rewardList, nullptr);
    deleteFightReward(r);
}

TEST_F(FightRecordTest, RewardItemsThenGeneralsWithNumMinusOne) {
    std::vector<uint8_t> bytes = FightRewardBuilder()
                                     .coin(1200)
                                     .roleExp(340)
                                     .gerExp(1, 50, 0)
                                     .gerExp(4, 70, 1)
                                     .third(9)
                                     .item(3001, 2, 11, 5)
                                     .general(25, 30, 401)
                                     .bytes();
    p_reward* r = parseReward(bytes);
    EXPECT_EQ(r->coin, 1200u);
    EXPECT_EQ(r->roleExp, 340u);
    EXPECT_EQ(r->thirdAmount, 9u);
    ASSERT_NE(r->gerExpList, nullptr);
    EXPECT_EQ(r->gerExpList->gerPos, 1);
    EXPECT_EQ(r->gerExpList->next->addExp, 70);
    EXPECT_EQ(r->gerExpList->next->levelUp, 1);
    // Items and generals share one list, with the items in front.
    const p_reward_unit* item = r->rewardList;
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->typeID, 3001);
    EXPECT_EQ(item->level, 2);
    EXPECT_EQ(item->rank, 11);
    EXPECT_EQ(item->num, 5);
    const p_reward_unit* ger = item->next;
    ASSERT_NE(ger, nullptr);
    // The general was given as 25, 30, 401, and these land in rank, level and type id in that
    // order, unlike an item, which starts with its type id.
    EXPECT_EQ(ger->rank, 25);
    EXPECT_EQ(ger->level, 30);
    EXPECT_EQ(ger->typeID, 401);
    // A general has no amount. The -1 marks it, where the item before it holds a real number, 5.
    EXPECT_EQ(ger->num, -1);
    EXPECT_EQ(ger->next, nullptr);
    deleteFightReward(r);
}

TEST_F(FightRecordTest, ConstructorsHoldTheRoleOrTheCallersValues) {
    QZ_RoleData::getInstance()->setLevel(33);
    // The number needs more than 32 bits, so a narrower field on the way would change it.
    QZ_RoleData::getInstance()->setEXP(123456789012ULL);
    // Built without arguments, the parser takes level and experience from the role as they are
    // now, so the role has to be set first.
    QZ_NetStructFight plain;
    EXPECT_EQ(plain.getPreLevel(), 33);
    EXPECT_EQ(plain.getPreExp(), 123456789012LL);
    EXPECT_FALSE(plain.hasBossMask());
    // The arguments are level, experience, mask, energy, discovery, best score and dungeon number.
    QZ_NetStructFight full(7, 99, "0010001", 40, 3, 2, 12);
    EXPECT_EQ(full.getBossMask(), "0010001");
    EXPECT_EQ(full.getPreEnergy(), 40);
    EXPECT_EQ(full.getPreDiscovery(), 3);
    EXPECT_EQ(full.getPreBestScore(), 2);
    EXPECT_EQ(full.getDungeonNum(), 12);
    // The parser keeps up to seven characters of the mask, one more than the six flags a record
    // takes from it, so ten ones become seven.
    QZ_NetStructFight longMask(1, 1, "1111111111", 0, 0, 0, 0);
    EXPECT_EQ(longMask.getBossMask(), "1111111");
}

// The dungeon reply: the record, the reward and its before-values, the stars, the extra
// experience, and the scene pushed with the dungeon number.
TEST_F(FightRecordTest, DungeonReplyReadsExtraExperienceAndPushesTheScene) {
    std::vector<uint8_t> reward = FightRewardBuilder().coin(100).bytes();
    SerBuffer b;
    // The reply holds the result code, the fight body, the reward, the stars and then the extra
    // experience.
    fillBuffer(b, battleChallengeReply(1, fighttest::smallFight().result(1).body(), reward, 3, 4567));
    QZ_NetStructFight parser(18, 5000, "000100", 60, 4, 2, 12);
    p_reward* r = parser.sc_battle_challenge(&b);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->starScore, 3);
    // The values before the fight are not in the reply. They are the ones the parser was built
    // with, copied into the reward for a won fight.
    EXPECT_EQ(r->preLevel, 18);
    EXPECT_EQ(r->preExp, 5000);
    EXPECT_EQ(r->preEnergy, 60);
    EXPECT_EQ(r->preDiscovery, 4);
    EXPECT_EQ(r->preBestScore, 2);
    EXPECT_EQ(QZ_RoleData::getInstance()->getExExp(), 4567u);
    // Nothing is left over, so the parts were read in full and in step with the wire.
    EXPECT_EQ(b.Remaining(), 0u);
    // The reply has already pushed the scene; a frame is needed before it is the running one.
    step();
    engine::Scene* pushed = engine::Director::getInstance()->getRunningScene();
    ASSERT_NE(pushed, root());
    auto* layer = dynamic_cast<QZ_SceneGame*>(static_cast<engine::Node*>(pushed->getChildren()->objectAtIndex(0)));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getFightData()->fightType, 1);
    // The scene holds this same reward and not a copy, so the test does not free it.
    EXPECT_EQ(layer->getReward(), r);
    EXPECT_EQ(layer->getDungeon(), 12);
    EXPECT_EQ(std::string(layer->getFightData()->bossFlags, 6), "000100");
}

TEST_F(FightRecordTest, LostDungeonFightHasNoBeforeLevel) {
    SerBuffer b;
    fillBuffer(b, battleChallengeReply(1, fighttest::smallFight().result(0).body(), FightRewardBuilder().bytes(), 0, 0));
    // Result 0 is a lost fight. The parser is given level 18, energy 60 and discovery 4, and none
    // of them reaches the reward.
    p_reward* r = QZ_NetStructFight(18, 5000, nullptr, 60, 4, -1, 1).sc_battle_challenge(&b);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->preLevel, -1);
    // Experience and best score are passed on even after a loss; the -1 below is the value given
    // to the parser.
    EXPECT_EQ(r->preExp, 5000);
    EXPECT_EQ(r->preEnergy, 0);
    EXPECT_EQ(r->preDiscovery, 0);
    EXPECT_EQ(r->preBestScore, -1);
}

TEST_F(FightRecordTest, EncounterReplyClearsTheStarsAndReadsNoExtraExperience) {
    SerBuffer b;
    // The reply sends 3 stars and then state 2.
    fillBuffer(b, encounterReply(1, fighttest::smallFight().body(), FightRewardBuilder().bytes(), 3, 2));
    // A value set beforehand shows that the encounter reply leaves the extra experience alone: it
    // must still be 77 afterwards.
    QZ_RoleData::getInstance()->setExExp(77);
    QZ_NetStructFight parser(10, 10, nullptr, 1, 1, 1, 0);
    p_reward* r = parser.sc_explore_challenge_encounter(&b);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->starScore, 0);
    EXPECT_EQ(QZ_RoleData::getInstance()->getExExp(), 77u);
    // The state follows the reward in the same buffer, so it has to be read after the challenge
    // call and from the same place.
    EXPECT_EQ(parser.sc_explore_challenge_state(&b), 2);
}

// Failure results: prompts, and null.
struct ReplyCase {
    bool encounter;
    // The same code means different things in the two replies: 2 is a closed stage for a dungeon
    // but too little energy for an encounter, where the dungeon uses 3.
    uint8_t result;
    // The daily allowance written into the VIP table. One purchase is already used, so 3 leaves 2.
    int buyLimit;
    int vip;
    // The expected calls on the message box, one a line, with the parts of a confirm box split by
    // bars.
    const char* calls;
};
class CampaignReplyTest : public FightRecordTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(CampaignReplyTest, FailureShowsItsPrompt) {
    const ReplyCase& c = GetParam();
    QZ_RoleData* role = QZ_RoleData::getInstance();
    // The tables must be written before initVipConfig loads them.
    writeBuyTables(c.buyLimit, 50);
    role->initVipConfig();
    role->setEnergyBuyTimes(1);
    role->setVipLevel(static_cast<uint8_t>(c.vip));
    // Cleared so that the transcript holds just the calls this reply makes.
    QZ_Message::sharedQZ_Message()->clearCalls();
    SerBuffer b;
    // A failure reply consists of the result code alone, with no fight or reward behind it.
    fillBuffer(b, c.encounter ? encounterReply(c.result) : battleChallengeReply(c.result));
    QZ_NetStructFight parser;
    p_reward* r = c.encounter ? parser.sc_explore_challenge_encounter(&b) : parser.sc_battle_challenge(&b);
    // A failure gives null, so there is no reward to free and callers have to check for it.
    EXPECT_EQ(r, nullptr);
    EXPECT_EQ(QZ_Message::sharedQZ_Message()->transcript(), c.calls);
}

// With no purchase left, VIP levels 3 and 5 are offered a recharge, while 20 and 21 get just a
// notice. The 50 in the prompts is the price from the written table. Dungeon code 9 and encounter
// code 0 show nothing but still return null.
INSTANTIATE_TEST_SUITE_P(
    Results, CampaignReplyTest,
    ::testing::Values(
        ReplyCase{false, 2, 0, 0, "removeALLMessage\ntoast(关卡未开启)"},
        ReplyCase{false, 3, 3, 0, "removeALLMessage\nconfirm(体力不足|是否花费50元宝购买体力？今日还可购买2次|购买|取消)"},
        ReplyCase{false, 3, 1, 20, "toast(今日购买次数已用完)"},
        ReplyCase{false, 3, 1, 5, "removeALLMessage\nconfirm(提示|今日购买次数已用完，是否充值？|充值|取消)"},
        ReplyCase{false, 4, 0, 0, "removeALLMessage\nremoveALLMessage\nconfirm(|挑战次数已用完|确定)"},
        ReplyCase{false, 9, 0, 0, ""},
        ReplyCase{true, 2, 3, 0, "removeALLMessage\nconfirm(体力不足|体力不足，是否花费50元宝购买体力？今日还可购买2次|购买|取消)"},
        ReplyCase{true, 2, 0, 21, "toast(今日购买次数已用完)"},
        ReplyCase{true, 2, 0, 3,
                  "removeALLMessage\nconfirm(体力不足|今日购买次数已用完，充值成为VIP可增加购买次数|充值|取消)"},
        ReplyCase{true, 3, 0, 0, "removeALLMessage\ntoast(奇遇已过期)"},
        ReplyCase{true, 4, 0, 0, "removeALLMessage\ntoast(奇遇已完成)"},
        ReplyCase{true, 5, 0, 0, "removeALLMessage\ntoast(奇遇不存在)"},
        ReplyCase{true, 0, 0, 0, ""}));

}  // namespace
