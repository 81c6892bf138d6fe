// The palace treasure's manager: its tables read by ordered children, its requests on the wire and
// every reply and push with cut and failing results.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "BloodWarFixture.h"
#include "Game/BloodWar/QZ_ManagerPalaceTreasure.h"
#include "Game/Campaign/QZ_DungeonData.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/Item/RewardTempleteValue.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace bwtest {
namespace {

using testsupport::toHex;

// Drives the palace treasure manager from both ends of a fake wire. SetUp writes small XML tables,
// requests are checked as the bytes they send, and replies arrive as hand-built bodies through
// push(), after which the getters show what was stored. The manager is a singleton shared by a
// whole test, so later pushes in a test build on the state left by earlier ones. TearDown destroys
// it, and the next test starts with a new manager and newly written tables.
class PalaceTreasureTest : public testsupport::GameScreenFixture {
protected:
    // Nothing here calls pt(), so the tables and texts are in place before the manager is first
    // created. The rows are deliberately uneven (ids out of order, a shared position, empty rows,
    // a misordered row), because the tests check how each of these is read.
    void SetUp() override {
        GameScreenFixture::SetUp();
        // Each text belongs to one refusal that a test provokes: result 2 of 20302, 5 of 20309, 4
        // of 20320 and 3 of 20314. The tests then look for the text in the prompts.
        loadTexts("90000241=closed\n90000245=no generals\n90000254=no such proficiency\n90000256=box claimed\n");
        writeTable("xml/palace/entrance_position.xml",
                   "<r><chapter><id>7</id><position>1</position><name>A</name></chapter>"
                   "<chapter><id>3</id><position>2</position><name>B</name></chapter>"
                   "<chapter><id>9</id><position>2</position><name>C</name></chapter></r>");
        writeTable("xml/palace/palace_talent.xml",
                   "<r><reward><ID>5</ID><icon>i.png</icon><max>10</max><name>N</name><num>150</num>"
                   "<cost>30</cost><percentage>0</percentage></reward></r>");
        writeTable("xml/palace/palace_reward.xml",
                   "<r><level_reward/><level_reward><difficult>5</difficult><chapter_num>3</chapter_num>"
                   "<item1>1001</item1><num1>2</num1></level_reward></r>");
        writeTable("xml/palace/palace_buff.xml", "<r><buff><ID>4</ID><introduction>more</introduction></buff></r>");
        writeTable("xml/palace/palace_chapter_7.xml",
                   "<r><Dungeon><ID>701</ID><Number>1</Number><Name>d7</Name></Dungeon>"
                   "<Dungeon><ID>702</ID></Dungeon></r>");
        writeTable("xml/palace/palace_chapter_3.xml",
                   "<r><Dungeon><Number>2</Number><ID>301</ID><Name>x</Name></Dungeon><Dungeon/>"
                   "<Dungeon><ID>302</ID><Number>1</Number><Name>y</Name><activeneedpass>1</activeneedpass>"
                   "<costenergy>2</costenergy><maxtimes>3</maxtimes><general01>11</general01>"
                   "<general06>16</general06><coin>70000</coin><exprole>5</exprole><expgeneral>6</expgeneral>"
                   "<dropitem1>8</dropitem1><dropitem2>9</dropitem2><boss_postion>1,2</boss_postion>"
                   "<addMorale>4</addMorale><dungeon_icon>1001</dungeon_icon><dungeon_level>12</dungeon_level>"
                   "</Dungeon></r>");
    }
    // The manager goes before the fixture is torn down, so it never outlives the fixture it was
    // used with.
    void TearDown() override {
        QZ_ManagerPalaceTreasure::destroyInstance();
        GameScreenFixture::TearDown();
    }
    QZ_ManagerPalaceTreasure* pt() { return QZ_ManagerPalaceTreasure::getInstance(); }
    // The bare pt() creates the manager if the test has not used it yet, so that it exists before
    // the message is delivered. step() comes before the caller looks at any state.
    void push(uint16_t number, const Body& body) {
        pt();
        wire().reply(number).raw(body.bytes()).push();
        step();
    }
    // Request 10013 is left out, so a test can compare the whole list without it. The order of
    // sending is kept and repeats show, as in "20324 20324".
    std::string sentNumbers() {
        std::string out;
        for (const testsupport::WireRequest& r : wire().sent())
            if (r.number != 10013) out += (out.empty() ? "" : " ") + std::to_string(r.number);
        return out;
    }
    // Gives the ids in array order, so a comparison covers order and count as well as content. An
    // empty array gives "".
    std::string dungeons() {
        std::string out;
        for (engine::Ref* o : *pt()->m_chapterDungeonArr)
            out += (out.empty() ? "" : " ") + std::to_string(static_cast<QZ_DungeonData*>(o)->getID());
        return out;
    }
    // One general's entry of 30 bytes. Only the uid and the hp vary; the other values are fixed
    // because no test here looks at them.
    static Body ger(uint64_t uid, uint64_t hp) {
        return Body().u64(uid).u16(1001).u8(10).u16(2).u64(hp).u8(1).u64(1000);
    }
};

TEST_F(PalaceTreasureTest, TablesReadChildrenInTheirOrderAndTheFirstMatchWins) {
    // Chapters 3 and 9 both have position 2, and 3 stands first in the file, so it is the one
    // found. Chapter 9 can still be reached by its id.
    EXPECT_EQ(pt()->getChapterTempDataByPos(2)->getID(), 3);
    EXPECT_EQ(pt()->getChapterTempDataByID(9)->getName(), "C");
    EXPECT_EQ(pt()->getChapterTempDataByPos(11), nullptr);
    PTEnhanceTemplate* t = pt()->getEnhanceTemplateByID(5);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getMax(), 10);
    EXPECT_EQ(t->getValue(), 150);
    EXPECT_EQ(t->getCost(), 30);
    // An empty reward row joins with tier and chapter count 0 and no look-up matches it.
    ASSERT_EQ(pt()->m_rewardArr.size(), 2u);
    EXPECT_EQ(pt()->getRewardItemByIndex(0)->getDifficultID(), 0);
    EXPECT_EQ(pt()->getRewardTemplateByID(0, 0), pt()->getRewardItemByIndex(0));  // the zero row is all zeros
    EXPECT_EQ(pt()->getRewardTemplateByID(5, 3)->getItem1Num(), 2);
    // Tier and chapter count must both match: 5 with 3 finds the second row, while 5 with 6 finds
    // nothing.
    EXPECT_EQ(pt()->getRewardTemplateByID(5, 6), nullptr);
    EXPECT_EQ(pt()->getRewardItemByIndex(2), nullptr);

    // The buff table is loaded by an explicit call before the look-ups. An unknown id then gives
    // an empty string, not a null.
    EXPECT_TRUE(pt()->initPTChapterBuffXml());
    EXPECT_EQ(pt()->getChapterBuffByID(4), "more");
    EXPECT_EQ(pt()->getChapterBuffByID(0), "");
}

TEST_F(PalaceTreasureTest, ChapterFilesReplaceTheDungeonsAndAnUnreadableOneEmptiesThem) {
    EXPECT_TRUE(pt()->initPTChapterXml(7));
    // Dungeon 702 has nothing but an ID and is still kept, so missing trailing children do not
    // drop a row.
    EXPECT_EQ(dungeons(), "701 702");
    EXPECT_TRUE(pt()->initPTChapterXml(3));
    // "Number" before "ID": the ID stays 0 and the rest is not read; the empty row is dropped.
    EXPECT_EQ(dungeons(), "0 302");
    QZ_DungeonData* first = pt()->getChapterDataByIndex(0);
    EXPECT_EQ(first->getNumber(), 2);
    EXPECT_EQ(first->name, "");
    QZ_DungeonData* d = pt()->getChapterDataByID(302);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->name, "y");
    EXPECT_EQ(d->getGeneral1(), 11);
    EXPECT_EQ(d->getGeneral6(), 16);
    EXPECT_EQ(d->getCoin(), 70000);
    EXPECT_EQ(d->bossPosition, "1,2");
    // The row carries addMorale 4, yet the field is expected to stay 0 after loading, while the
    // elements after it are read.
    EXPECT_EQ(d->getAddMorale(), 0);
    EXPECT_EQ(d->getDungeon_icon(), 1001);
    EXPECT_EQ(d->getDungeonLevel(), 12);
    // Not another chapter's dungeons on an unreadable file.
    EXPECT_FALSE(pt()->initPTChapterXml(4));
    EXPECT_EQ(dungeons(), "");
    // SetUp writes no file for chapter 4. The failed load leaves an empty list, so even index 0 is
    // out of range and gives null.
    EXPECT_EQ(pt()->getChapterDataByIndex(0), nullptr);
}

TEST_F(PalaceTreasureTest, RequestsShowTheWaitMaskThenSendTheirFields) {
    struct Case {
        // Taking the manager as an argument lets calls with different parameters share one list.
        std::function<void(QZ_ManagerPalaceTreasure*)> send;
        uint16_t number;
        std::string fields;
        std::string wait;
    };
    // The fields are big-endian hex at their exact widths: battle(3, 302) sends two 16-bit values,
    // and 302 is 0x012E, hence "0003012E". The box choice is a single byte and the reinforce id
    // takes four. Reinforce is also the one request here that shows wait(2) instead of wait(20).
    const std::vector<Case> cases = {
        {[](QZ_ManagerPalaceTreasure* p) { p->cs_palace_treasure_baseInfo(); }, 20301, "", "wait(20)"},
        {[](QZ_ManagerPalaceTreasure* p) { p->cs_hgbz_chapter_info(0x0102); }, 20304, "0102", "wait(20)"},
        {[](QZ_ManagerPalaceTreasure* p) { p->cs_hgbz_choose_level(10); }, 20306, "000A", "wait(20)"},
        {[](QZ_ManagerPalaceTreasure* p) { p->cs_hgbz_battle(3, 302); }, 20308, "0003012E", "wait(20)"},
        {[](QZ_ManagerPalaceTreasure* p) { p->cs_hgbz_win_reward_info(); }, 20311, "", "wait(20)"},
        {[](QZ_ManagerPalaceTreasure* p) { p->cs_hgbz_win_reward(2); }, 20313, "02", "wait(20)"},
        {[](QZ_ManagerPalaceTreasure* p) { p->cs_hgbz_proficient_info(); }, 20317, "", "wait(20)"},
        {[](QZ_ManagerPalaceTreasure* p) { p->cs_hgbz_reinforce(0x01020304); }, 20319, "01020304", "wait(2)"},
        {[](QZ_ManagerPalaceTreasure* p) { p->cs_hgbz_chapter_challenge_info(); }, 20324, "", "wait(20)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        // The manager is created before the lists are cleared, so anything its creation sends or
        // prompts cannot spoil the check for exactly one request.
        pt();
        wire().clearSent();
        clearPrompts();
        c.send(pt());
        ASSERT_EQ(wire().sent().size(), 1u);
        const testsupport::WireRequest& r = wire().sent()[0];
        EXPECT_EQ(r.number, c.number);
        EXPECT_EQ(r.expected, c.number + 1);
        std::string hex = toHex(r.body);
        hex.erase(std::remove(hex.begin(), hex.end(), ' '), hex.end());
        EXPECT_EQ(hex, c.fields);
        // The closing bracket matters in this substring search: without it, wait(2) would also be
        // found inside wait(20).
        EXPECT_NE(prompts().find(c.wait), std::string::npos) << prompts();
    }
}

TEST_F(PalaceTreasureTest, BaseInfoChoiceAndChapterStateAreStoredOnlyOnSuccess) {
    // The first general has 0 hp and still takes index 0, which is why the one with 500 is found
    // at index 1.
    push(20302, Body().u8(1).u8(1).u16(3).u16(1).u16(10).u16(2).raw(ger(7, 0).bytes()).raw(ger(8, 500).bytes()));
    EXPECT_EQ(pt()->getEntered(), 1);
    EXPECT_EQ(pt()->getCurDifficultLevel(), 3);
    EXPECT_EQ(pt()->getMaxDifficultLevel(), 10);
    ASSERT_NE(pt()->getGerByIndex(1), nullptr);
    EXPECT_EQ(pt()->getGerByIndex(1)->getGerHp(), 500u);
    EXPECT_EQ(pt()->getGerByIndex(2), nullptr);
    // A general list of 0 entries empties the generals.
    push(20322, Body().u8(1).u16(0));
    EXPECT_EQ(pt()->getGerByIndex(0), nullptr);
    clearPrompts();
    // The refused reply carries level 9, but the stored level must remain the 3 from the earlier
    // success.
    push(20302, Body().u8(2).u8(0).u16(9));
    EXPECT_EQ(pt()->getCurDifficultLevel(), 3);
    EXPECT_NE(prompts().find("closed"), std::string::npos) << prompts();
    // A cut chapter state reads 0 for the missing fields.
    push(20305, Body().u8(1).u16(3).u16(302).u8(3));
    EXPECT_EQ(pt()->getCurChapterID(), 3);
    EXPECT_EQ(pt()->getNextDungeonState(), 3);
    EXPECT_EQ(pt()->getCurChapterBuffID(), 0);
    push(20307, Body().u8(1).u16(6));
    EXPECT_EQ(pt()->getCurDifficultLevel(), 6);
}

TEST_F(PalaceTreasureTest, BattleStoresCountsOnAnyResultAndPlaysOnlyTheLastReadableFight) {
    // Result 5: its text, the counts, no fight.
    push(20309, Body().u8(5).u8(2).u8(10));
    EXPECT_EQ(pt()->getAccomplishChapterNum(), 2);
    EXPECT_EQ(pt()->getTotalChapterNum(), 10);
    EXPECT_EQ(pt()->getFightResult(), 0);
    EXPECT_NE(prompts().find("no generals"), std::string::npos) << prompts();
    EXPECT_EQ(dynamic_cast<QZ_SceneGame*>(engine::Director::getInstance()->getRunningScene()), nullptr);
    // Result 2 with two records: the last one is pushed as a scene.
    engine::Scene* before = engine::Director::getInstance()->getRunningScene();
    push(20309, Body().u8(2).u8(3).u8(10).u16(2).raw(recordBody(false)).raw(recordBody(true)));
    EXPECT_EQ(pt()->getFightResult(), 2);
    EXPECT_EQ(pt()->getAccomplishChapterNum(), 3);
    EXPECT_NE(engine::Director::getInstance()->getRunningScene(), before);
    // Takes the fight scene off again, so that the scene remembered for the next part is the one
    // underneath it.
    engine::Director::getInstance()->popScene();
    step();
    // An unreadable record: the failure text and no fight.
    clearPrompts();
    before = engine::Director::getInstance()->getRunningScene();
    std::vector<uint8_t> cut = recordBody(true);
    // Half a record cannot be read to its end. The result byte and the counts come before it, so
    // result 1 is still stored although no scene is pushed.
    cut.resize(cut.size() / 2);
    push(20309, Body().u8(1).u8(4).u8(10).u16(1).raw(cut));
    EXPECT_EQ(pt()->getFightResult(), 1);
    EXPECT_NE(prompts().find("皇宫宝藏战斗消息读取失败"), std::string::npos) << prompts();
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), before);
}

TEST_F(PalaceTreasureTest, PushesAskForTheChallengedChaptersAndTheMapFlagsFollow) {
    pt();
    wire().clearSent();
    // 20310 has no result byte: the first two bytes are the buff id.
    push(20310, Body().u16(0x0104).u8(7));
    EXPECT_EQ(pt()->getGetBuffferID(), 0x0104);
    EXPECT_EQ(pt()->getLeftChapterNum(), 7);
    // Results 2 and 1 each lead to one request, so the result byte does not decide whether the
    // manager asks. The list also shows that 20310 sent nothing.
    push(20316, Body().u8(2));
    push(20316, Body().u8(1));
    EXPECT_EQ(sentNumbers(), "20324 20324");
    push(20325, Body().u8(1).u16(3).u16(3).u8(1).u16(7).u8(0).u16(3).u8(0));
    EXPECT_TRUE(pt()->getChapterChallengedDataByID(3));  // the first record of 3
    EXPECT_FALSE(pt()->getChapterChallengedDataByID(7));
    EXPECT_FALSE(pt()->getChapterChallengedDataByID(9));
    // A count past the bytes keeps the entries that fit.
    push(20325, Body().u8(1).u16(500).u16(9).u8(1));
    EXPECT_TRUE(pt()->getChapterChallengedDataByID(9));
    // Each list replaces the one before: chapter 3 was set by the previous push and is no longer
    // known.
    EXPECT_FALSE(pt()->getChapterChallengedDataByID(3));
}

TEST_F(PalaceTreasureTest, BoxesRewardsAndProficiencies) {
    push(20312, Body().u8(1).u16(7).u8(1).u8(2).u8(3).u32(40));
    EXPECT_EQ(pt()->getRewardLevel(), 7);
    EXPECT_EQ(pt()->getRewardGet2(), 2);
    EXPECT_EQ(pt()->getRewardGet3(), 3);
    EXPECT_EQ(pt()->getProficientPoint(), 40u);
    push(20314, Body().u8(1).u32(35).u16(2).raw(rewardBlock({9}, {}, {}).bytes()).raw(rewardBlock({}, {{1001, 4}}, {}).bytes()));
    EXPECT_EQ(pt()->getProficientPoint(), 35u);
    std::string got;
    for (engine::Ref* o : *pt()->m_rewardGetArr) {
        auto* v = static_cast<RewardTempleteValue*>(o);
        got += std::to_string(v->getType()) + ":" + std::to_string(v->getValueID()) + "x" + std::to_string(v->getNumber()) + " ";
    }
    // The plain amount 9 in the first block comes out as value id 21100, while the listed item
    // keeps its own id 1001. Both blocks end up in one array, in their order on the wire.
    EXPECT_EQ(got, "1:21100x9 1:1001x4 ");
    clearPrompts();
    push(20314, Body().u8(3));
    EXPECT_NE(prompts().find("box claimed"), std::string::npos) << prompts();
    // A refused box leaves the two rewards of the last success in place.
    EXPECT_EQ(pt()->m_rewardGetArr->count(), 2u);

    push(20318, Body().u8(1).u32(100).u16(2).u32(5).u16(1).u32(6).u16(2));
    EXPECT_EQ(pt()->getProficientPoint(), 100u);
    push(20320, Body().u8(1).u32(6).u16(3).u32(70));
    EXPECT_EQ(pt()->getEnhanceDataByID(6)->getProficientLevel(), 3);
    // An id not owned changes no level but stores the points.
    push(20320, Body().u8(1).u32(99).u16(9).u32(60));
    EXPECT_EQ(pt()->getProficientPoint(), 60u);
    EXPECT_EQ(pt()->getEnhanceDataByID(5)->getProficientLevel(), 1);
    EXPECT_EQ(pt()->getEnhanceDataByID(99), nullptr);
    clearPrompts();
    // Result 4 carries 1 point, but the stored 60 must stay, unlike the successful reply for an id
    // that is not owned.
    push(20320, Body().u8(4).u32(5).u16(9).u32(1));
    EXPECT_EQ(pt()->getProficientPoint(), 60u);
    EXPECT_NE(prompts().find("no such proficiency"), std::string::npos) << prompts();
}

}  // namespace
}  // namespace bwtest
