// The kingdom war's manager: its tables, the entry into the mode, the battle replies, the fight
// records, ranks, message board and chat, and the requests' wire.
#include <gtest/gtest.h>

#include "Game/CityWar/QZ_QZWarData.h"
#include "Game/Login/QZ_SceneLoading.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/Director.h"
#include "support/FightRecordBuilder.h"
#include "support/GameScreenFixture.h"
#include "support/Prompts.h"
#include "support/RunningScene.h"
#include "Game/Fight/QZ_SceneGame.h"
#include <cstdio>

namespace {

// Given to the role in SetUp, so that records and camps naming this id count as the player's own.
constexpr uint32_t kOwnID = 10001;

// One fight of a pushed record. The defender comes before the attacker, as on the wire, and a
// replay of 0 stands for a fight that cannot be replayed.
struct Fight {
    uint32_t def;
    uint32_t atk;
    uint64_t replay;
    std::string defName = "D";
    std::string atkName = "A";
};

// Drives the manager the way a running game does: a test calls one of its requests or pushes a
// reply, steps a frame, then looks at the stored state, the requests sent, the texts prompted or
// the log. The helpers write whole reply bodies field by field, so their order is the protocol's
// order and a changed field must be changed here too. Tests about opening layers need the main
// scene running first; the others check the manager alone.
class QZWarDataTest : public testsupport::GameScreenFixture {
protected:
    void SetUp() override {
        GameScreenFixture::SetUp();
        // Each text is its own key, so a prompt such as toast(70000208) names the text that was
        // chosen.
        std::string lines;
        for (const char* k : {"70000176", "70000191", "70000201", "70000204", "70000206", "70000207", "70000208",
                              "70000213", "70000214", "70000215", "10000432", "10000112"})
            lines += std::string(k) + "=" + k + "\n";
        loadTexts(lines);
        role()->setUID(static_cast<int>(kOwnID));
        // City 10 comes twice and lists arround3 before arround1, to pin which entry wins and how
        // neighbours are ordered. The element that is not a city must not be counted.
        writeTable("xml/qzwar_city.xml",
                   "<root><city id=\"10\" name=\"Luoyang\" arround3=\"14\" arround1=\"12\" bornpoint=\"0\"/>"
                   "<city id=\"10\" name=\"Again\"/><city id=\"12\" name=\"B\" bornpoint=\"1\" arround1=\"10\"/>"
                   "<city id=\"90\" name=\"Camp\" bornpoint=\"4\"/><other id=\"5\"/></root>");
        writeTable("xml/qzwar_boss.xml", "<root><boss id=\"7\" name=\"Lu Bu\" gerid=\"3001\" des=\"d\"/></root>");
        war();  // registered before the replies come
        clearPrompts();
    }
    QZ_QZWarData* war() { return QZ_QZWarData::getInstance(); }
    // Swaps in the main scene, which logs the layers it is asked to enter, and drops the prompts
    // raised on the way so that a test sees its own only.
    void runMain() {
        engine::Director::getInstance()->replaceScene(QZ_SceneMain::scene());
        step();
        clearPrompts();
    }
    // A successful war info with the given stage and sign-up flag. What follows from it depends on
    // whether gotoMainView was called before.
    void info(uint8_t stage, uint8_t signedUp) {
        wire().reply(16302).u8(1).u8(stage).u32(1700000000).u8(signedUp).push();
        step();
    }
    static void fight(testsupport::WireFrame& f, const Fight& x) {
        f.u8(1).u32(x.def).u16(1).str(x.defName).u8(2).u64(100).u32(x.atk).u16(2).str(x.atkName).u8(3).u64(200).u64(
            x.replay);
    }
    // Every battle has alliance 2 defending and 3 attacking. The numbers at the end matter to the
    // tests as round 5 and camp 14.
    void fightRecord(const std::vector<std::vector<Fight>>& battles) {
        testsupport::WireFrame f = wire().reply(16322);
        f.u8(1).u16(static_cast<uint16_t>(battles.size()));
        for (const auto& b : battles) {
            f.u8(2).u8(3).u16(static_cast<uint16_t>(b.size()));
            for (const Fight& x : b) fight(f, x);
            f.u8(1);
        }
        f.u32(10).u32(20).u32(30).u8(1).u16(5).u32(14);
        f.push();
        step();
    }
    // Entered camp 10 with its marches, target id to role ids.
    void camp(uint32_t id, const std::vector<std::pair<uint32_t, std::vector<uint32_t>>>& marches) {
        testsupport::WireFrame f = wire().reply(16314);
        f.u8(1).u32(id).u16(static_cast<uint16_t>(marches.size()));
        for (const auto& [to, roles] : marches) {
            f.u32(to).u16(static_cast<uint16_t>(roles.size()));
            for (uint32_t r : roles) f.str("P").u64(5).u16(1).u32(r).u8(1);
        }
        f.u32(0).u8(1).u8(3);
        f.push();
        step();
    }
    // A reward block: coin, experiences, gold, reputation, no items, no generals.
    static void reward(testsupport::WireFrame& f, uint32_t gold) { f.u32(0).u32(0).u32(0).u32(gold).u32(0).u16(0).u16(0); }
    // A field with the player in local, group 9 and target 14; these turn up again in the camp
    // test and in the bytes of the chat requests.
    void battleField(uint32_t local, uint8_t dead = 0) {
        testsupport::WireFrame f = wire().reply(16308);
        f.u8(1).u8(1).u32(100).u32(local).u16(2);
        f.u32(10).u8(1).u8(1).u32(10).u8(2).u8(0);  // repeated id: first kept
        f.u8(1).u32(1700000100).u32(60).u32(0).u8(dead).u32(0).u16(20).u16(5).u16(9);
        // Both bosses have 50 of 200 health, so only the type separates them: 7 is in the boss
        // table and 8 is not.
        f.u16(2).u32(90).u32(7).u64(50).u64(200).u32(0).u8(1).u32(0);
        f.u32(91).u32(8).u64(50).u64(200).u32(0).u8(1).u32(0);
        f.u32(14);
        f.push();
        step();
    }
};

TEST_F(QZWarDataTest, TablesKeepAttributeOrderAndTheFirstOfAnId) {
    const QZWarCityConfig* c = war()->getCityConfig(10);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->getName(), "Luoyang");
    // Neighbours follow the order of the attributes in the file, not the numbers in their names,
    // so 14 precedes 12.
    EXPECT_EQ(c->arround, (std::vector<int32_t>{14, 12}));
    EXPECT_TRUE(war()->isCityNearby(10, 12));
    // Nearness is read from the first city's own list: 12 lists 10 only. An unknown city is near
    // nothing.
    EXPECT_FALSE(war()->isCityNearby(12, 14));
    EXPECT_FALSE(war()->isCityNearby(99, 10));
    EXPECT_EQ(war()->getCityConfigs().size(), 3u);
    ASSERT_NE(war()->getBossConfig(7), nullptr);
    EXPECT_EQ(war()->getBossConfig(7)->getGerTypeId(), 3001);
    EXPECT_EQ(QZ_QZWarData::getKingdomString(1), "70000176");
    EXPECT_EQ(QZ_QZWarData::getKingdomString(5), "");
    EXPECT_EQ(QZ_QZWarData::getHorseImg(3), "ccbfiles/efc_red_ridingenter.ccbi");
}

TEST_F(QZWarDataTest, MissingTablesAreLoggedAndTheManagerIsMade) {
    // The tables are read when the manager is made, so the one from SetUp has to go before the
    // files do; the next war() call then makes a new one without them.
    QZ_QZWarData::destroyInstance();
    std::remove((m_h.dir().path() + "/res/xml/qzwar_city.xml").c_str());
    std::remove((m_h.dir().path() + "/res/xml/qzwar_boss.xml").c_str());
    EXPECT_EQ(war()->getCityConfig(10), nullptr);
    EXPECT_TRUE(m_log.contains("red xml failed! qzwar_city.xml "));
    EXPECT_TRUE(m_log.contains("QZ_QZWarData::initCityConfig failed!"));
    EXPECT_TRUE(m_log.contains("QZ_QZWarData::initBossConfig failed!"));
}

// The entry by stage and sign-up: the request sent next, the text shown, whether the chain goes on.
struct EntryCase {
    uint8_t stage;
    uint8_t signedUp;
    // The request expected after the info, where 0 means none of the three may be sent.
    uint16_t next;
    // Null leaves the prompts unchecked.
    const char* shown;
    bool entering;
};

TEST_F(QZWarDataTest, TheEntryFollowsStageAndSignUp) {
    const EntryCase cases[] = {
        {1, 0, 16303, nullptr, true},  {2, 1, 16303, nullptr, true},   {3, 1, 16307, nullptr, true},
        {3, 0, 16303, nullptr, true},  {4, 1, 16334, nullptr, true},   {4, 0, 0, "toast(70000208)", false},
        {5, 1, 0, "toast(10000432)", false}, {6, 0, 0, "toast(70000206)", false},
        {0, 1, 0, "toast(三国鼎立处于异常状态0)", false}, {7, 0, 0, "toast(三国鼎立处于异常状态7)", false},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << int(c.stage) << " signed " << int(c.signedUp));
        // Sent requests are cleared in each round, since the counts below must be exact. For stage
        // 3 signed up, 16307 is expected once and the other two not at all; without the sign-up it
        // is 16303 instead.
        wire().clearSent();
        war()->gotoMainView();
        EXPECT_TRUE(war()->isEntering());
        ASSERT_NE(wire().lastSent(16301), nullptr);
        clearPrompts();
        info(c.stage, c.signedUp);
        for (uint16_t n : {16303, 16307, 16334}) EXPECT_EQ(wire().sentCount(n), n == c.next ? 1u : 0u) << n;
        if (c.shown) {
            EXPECT_TRUE(testsupport::promptedLine(c.shown)) << prompts();
        }
        EXPECT_EQ(war()->isEntering(), c.entering);
        EXPECT_EQ(war()->getCurStage(), c.stage);
        // A failed reply closes the chains that went on, so that the next round's entering flag
        // can only come from its own gotoMainView.
        wire().reply(16304).u8(0).push();  // ends any chain left open
        step();
        EXPECT_FALSE(war()->isEntering());
    }
}

TEST_F(QZWarDataTest, WithoutTheFlagTheInfoOnlyStoresAndShowsClosedStages) {
    // Nobody asked to enter, so stage 3 with a sign-up is stored without requesting the field,
    // though the same reply would do so during an entry. The closed stage's text still appears.
    info(3, 1);
    EXPECT_EQ(wire().sentCount(16307), 0u);
    EXPECT_EQ(war()->getIsSignUp(), 1);
    info(6, 1);
    EXPECT_TRUE(testsupport::promptedLine("toast(70000206)"));
}

TEST_F(QZWarDataTest, AFailedInfoEndsTheEntry) {
    war()->gotoMainView();
    wire().reply(16302).u8(0).push();
    step();
    EXPECT_FALSE(war()->isEntering());
    EXPECT_TRUE(testsupport::promptedLine("toast(获取三国鼎立信息失败!)"));
}

TEST_F(QZWarDataTest, TheEntryOpensTheSignUpAndTheMap) {
    runMain();
    war()->gotoMainView();
    // Stage 1 leads to the sign-up request, and its reply carries the maximum and opens layer 42.
    // The second entry at stage 3 goes through the field request, and the field's arrival opens 43
    // and ends the entry.
    info(1, 0);
    wire().reply(16304).u8(1).u32(3000).u32(12).push();
    step();
    EXPECT_EQ(war()->getMaxSignUp(), 3000u);
    EXPECT_TRUE(m_log.contains("QZ_SceneMain::enterLayer 3 42 0"));
    war()->gotoMainView();
    info(3, 1);
    battleField(10);
    EXPECT_TRUE(m_log.contains("QZ_SceneMain::enterLayer 3 43 0"));
    EXPECT_FALSE(war()->isEntering());
}

TEST_F(QZWarDataTest, AnEmptyBalanceWhileEnteringShowsItsTextAndOpensNothing) {
    runMain();
    war()->gotoMainView();
    info(4, 1);
    // Stage 4 with a sign-up has asked for the balance; a reply with no rows must still end the
    // entry, or the flag would stay set.
    wire().reply(16335).u16(0).push();
    step();
    EXPECT_TRUE(testsupport::promptedLine("toast(70000207)"));
    EXPECT_FALSE(m_log.contains("QZ_SceneMain::enterLayer 3 42"));
    EXPECT_FALSE(war()->isEntering());
}

TEST_F(QZWarDataTest, SignUpReadsItsCountWhateverTheResult) {
    // Result 2 is a refusal, yet the count 77 behind it is kept while the sign-up flag stays 0.
    // The cool-down reply below works alike: its end time is stored although the result is 0.
    wire().reply(16306).u8(2).u32(77).push();
    step();
    EXPECT_EQ(war()->getCurSignUp(), 77u);
    EXPECT_EQ(war()->getIsSignUp(), 0);
    EXPECT_TRUE(testsupport::promptedLine("toast(报名已经结束!)"));
    wire().reply(16306).u8(1).u32(78).push();
    step();
    EXPECT_EQ(war()->getIsSignUp(), 1);
    wire().reply(16345).u8(0).u32(1700000500).push();
    step();
    EXPECT_EQ(war()->getMassCDEnd(), 1700000500u);
}

TEST_F(QZWarDataTest, TheBattleFieldAndItsBosses) {
    battleField(10);
    // A reference into the manager, so the checks after the second reply see the stored field
    // itself and not an earlier copy.
    QZWarBattleFieldInfo& f = war()->getBattleField();
    EXPECT_EQ(f.my_local, 10u);
    ASSERT_NE(war()->getMapInfo(10), nullptr);
    EXPECT_EQ(war()->getMapInfo(10)->owner, 1);
    EXPECT_EQ(f.group_id, 9);
    EXPECT_EQ(f.my_target, 14u);
    EXPECT_TRUE(war()->isBossAvailable(90));
    EXPECT_FALSE(war()->isBossAvailable(91));  // type unknown to the table
    EXPECT_FALSE(war()->isBossAvailable(92));
    // The body ends long before the field is complete. The old position and both bosses must
    // survive, so a reply may replace the stored field only once it has been read whole.
    wire().reply(16308).u8(1).u8(2).u32(1).push();  // cut: nothing changes
    step();
    EXPECT_EQ(f.my_local, 10u);
    EXPECT_EQ(f.bosses.size(), 2u);
}

TEST_F(QZWarDataTest, TheOwnQueuePlaceIsInTheEnteredCampOnly) {
    battleField(10);
    // Places count from 0, so the own id behind 55 is at 1. Camp 12 also holds the own id, but the
    // player stands in 10, so it yields 0; that call also shows that the position may be left out.
    camp(10, {{14, {55, kOwnID}}, {12, {66}}});
    int32_t pos = -1;
    EXPECT_EQ(war()->getMyTargetCityAndPos(&pos), 14u);
    EXPECT_EQ(pos, 1);
    camp(12, {{14, {kOwnID}}});
    EXPECT_EQ(war()->getMyTargetCityAndPos(nullptr), 0u);
}

TEST_F(QZWarDataTest, RequestsCarryTheirFields) {
    // The second argument marks the player dead, which makes the embattle request end in a text
    // before anything is sent.
    battleField(10, 1);
    war()->cs_alliance_embattle(10, 14);
    EXPECT_EQ(wire().sentCount(16317), 0u);
    EXPECT_TRUE(testsupport::promptedLine("toast(70000191)"));
    // Replay 0 is no replay: nothing is sent and no current id is set.
    war()->cs_alliance_view_replay(0);
    EXPECT_EQ(wire().sentCount(16326), 0u);
    EXPECT_EQ(war()->getCurReplayId(), 0u);
    war()->cs_alliance_view_replay(0x0102030405060708ull);
    EXPECT_EQ(testsupport::toHex(wire().lastSent(16326)->body), "01 02 03 04 05 06 07 08");
    // One byte for the 1 and four for city 10, high byte first. Here the text accompanies the
    // request and does not replace it.
    war()->cs_alliance_mass(1, 10);
    EXPECT_TRUE(testsupport::promptedLine("toast(70000201)"));
    EXPECT_EQ(testsupport::toHex(wire().lastSent(16344)->body), "01 00 00 00 0A");
    war()->cs_alliance_talk_send("hi", 2);
    // Channel 2, a two-byte length of 2, the letters of "hi", then group 9 from the battle field
    // and a closing 1.
    EXPECT_EQ(testsupport::toHex(wire().lastSent(16361)->body), "02 00 02 68 69 00 09 01");
    // get-more asks with channel 1's low id whatever the channel, 0 without channel 1
    war()->cs_alliance_talk_get_more(2);
    EXPECT_EQ(testsupport::toHex(wire().lastSent(16364)->body), "02 00 00 00 00 00 09 01");
}

TEST_F(QZWarDataTest, FightRecordsFlagOwnFightsAndListOwnReplays) {
    // Own fights are found on either side, as defender in the first battle and as attacker in the
    // second. Only 901 is listed: the first own fight has replay 0, and 900 belongs to others.
    fightRecord({{{kOwnID, 5, 0}, {6, 7, 900}}, {{8, kOwnID, 901, "X", "Me"}}});
    EXPECT_TRUE(war()->getIsLastFightHappen());
    ASSERT_EQ(war()->getMyReplays().size(), 1u);
    EXPECT_EQ(war()->getMyReplays()[0].replay_id, 901u);
    const QZWarFightRecord& rec = war()->getFightRecord();
    ASSERT_EQ(rec.battles.size(), 2u);
    EXPECT_EQ(rec.battles[0].def_alliance, 2);
    EXPECT_EQ(rec.battles[0].atk_alliance, 3);
    EXPECT_EQ(rec.round, 5);
    EXPECT_EQ(rec.camp_id, 14u);
    int32_t index = -1;
    // The result is the battle holding the replay and the index is the fight's place inside it:
    // 900 is the second fight of the first battle, so 1.
    EXPECT_EQ(war()->getRecordFightResult(900, &index), &rec.battles[0]);
    EXPECT_EQ(index, 1);
    ASSERT_NE(war()->getRecordInfo(901), nullptr);
    EXPECT_EQ(war()->getRecordInfo(901)->atk_name, "Me");
    EXPECT_EQ(war()->getRecordInfo(5), nullptr);
    // A new record replaces the old one, including the own-fight flag and the replay list.
    fightRecord({{{1, 2, 3}}});
    EXPECT_FALSE(war()->getIsLastFightHappen());
    EXPECT_TRUE(war()->getMyReplays().empty());
}

TEST_F(QZWarDataTest, AReplayPlaysAsTheWarsFightWithTheRecordsNames) {
    runMain();
    // The fight data carries no names used here; the scene gets them from this record through the
    // replay id, so the record must arrive and 901 be requested before the reply.
    fightRecord({{{kOwnID, 5, 901, "Def", "Atk"}}});
    war()->cs_alliance_view_replay(901);
    testsupport::FightRecordBuilder b;
    b.fighter(1, 1001, 1, 100, 100).fighter(2, 1002, -1, 100, 100).action(1, 2, {-1}, 0, -100);
    testsupport::WireFrame f = wire().reply(16327);
    f.u8(1).raw(b.result(1).body());
    f.push();
    step();
    auto* game = testsupport::runningChild<QZ_SceneGame>();
    ASSERT_NE(game, nullptr);
    // the defender goes first, where the scene names its attacker
    EXPECT_EQ(game->getAttackName(), "Def");
    EXPECT_EQ(game->getDefenceName(), "Atk");
    EXPECT_EQ(game->getFightData()->fightType, 20);
}

TEST_F(QZWarDataTest, ChatPushesKeepOneMessagePerIdAndTrackTheHighId) {
    testsupport::WireFrame f = wire().reply(16363);
    // Three messages for channel 1 with the ids 7, 7 and 5. The second takes the first one's
    // place, leaving two, and the high id stays 7 although 5 arrives last.
    f.u8(1).u16(3);
    f.u32(1).str("a").str("first").u32(7).u8(1);
    f.u32(2).str("b").str("second").u32(7).u8(1);
    f.u32(3).str("c").str("x").u32(5).u8(2);
    f.push();
    step();
    const p_alliance_channel* c = war()->getChatData(1);
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->msgs.size(), 2u);
    EXPECT_EQ(c->msgs.at(7).msg, "second");
    EXPECT_EQ(c->high_id, 7u);
    EXPECT_EQ(c->low_id, 0u);
    wire().reply(16366).u16(2).u8(4).u8(1).push();
    step();
    EXPECT_EQ(war()->getChatData(1), nullptr);
    EXPECT_TRUE(war()->getChannels().empty());
}

TEST_F(QZWarDataTest, RanksAndMemberRanks) {
    testsupport::WireFrame f = wire().reply(16337);
    // The own row stands before the list and is stored apart from it, so rank 3 does not add to
    // the one listed entry.
    f.u16(3).str("Me").u32(500);  // own row
    reward(f, 0);
    f.u16(1).u16(1).str("Top").u32(900);
    reward(f, 40);
    f.push();
    step();
    EXPECT_EQ(war()->getRankData().my_rank.rank, 3);
    ASSERT_EQ(war()->getRankData().ranks.size(), 1u);
    EXPECT_EQ(war()->getRankData().ranks[0].name, "Top");
    ASSERT_NE(war()->getRankData().ranks[0].getReward(), nullptr);
    EXPECT_EQ(war()->getRankData().ranks[0].getReward()->gold, 40u);
    wire().reply(16347).u8(1).u16(1).str("M").u32(10).u32(44).u16(2).u32(9).push();
    step();
    ASSERT_EQ(war()->getMemberRanks().size(), 1u);
    EXPECT_EQ(war()->getMemberRanks()[0].local, 10u);
    // A failed reply leaves the earlier member list in place.
    wire().reply(16347).u8(0).push();
    step();
    EXPECT_EQ(war()->getMemberRanks().size(), 1u);
}

TEST_F(QZWarDataTest, TheLoadingsTeardownDropsTheManager) {
    // Marks the present manager; the 0 read at the end shows that a new one has taken its place.
    war()->getBattleField().my_local = 3;
    QZ_SceneLoading::UnloadInstance();
    // Asked before any war() call, because that would make the manager again.
    EXPECT_FALSE(QZ_QZWarData::exists());
    role()->setUID(static_cast<int>(kOwnID));
    // A whole entry on the new manager: stage 6 is stored only if the replies reach it.
    war()->gotoMainView();
    info(6, 0);
    EXPECT_EQ(war()->getCurStage(), 6);
    EXPECT_EQ(war()->getBattleField().my_local, 0u);
}

}  // namespace
