// The blood war's manager: its requests on the wire, the compete-state changes, the lists the
// replies fill, the series and replays with their records, reward blocks and cut replies.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "BloodWarFixture.h"
#include "Game/BloodWar/QZ_ManagerBloodWar.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/UI/QZ_LayerMultiBoxShow.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/Prompts.h"

namespace bwtest {
namespace {

using testsupport::toHex;

// Adds helpers that turn requests and lists into short strings, so one comparison checks content,
// order and count at once.
class ManagerTest : public BloodWarTest {
protected:
    // Lists what was sent since the last clearSent(), in order and separated by blanks. The cast
    // is needed because wire() is not const while this helper only reads.
    std::string sentNumbers() const {
        std::string out;
        for (const testsupport::WireRequest& r : const_cast<ManagerTest*>(this)->wire().sent())
            if (r.number != 10013) out += (out.empty() ? "" : " ") + std::to_string(r.number);  // heartbeats aside
        return out;
    }
    static std::string uids(const BWList<bloodWarGerInfo>& list) {
        std::string out;
        for (bloodWarGerInfo* e : list) out += (out.empty() ? "" : " ") + std::to_string(e->getGerUID());
        return out;
    }
    // Writes each entry as type:id x number: 1:301x2 is two of item 301, and 2:1005x1 is one
    // general of type 1005.
    static std::string rewards(engine::Array* values) {
        std::string out;
        for (engine::Ref* o : *values) {
            auto* v = static_cast<RewardTempleteValue*>(o);
            out += (out.empty() ? "" : " ") + std::to_string(v->getType()) + ":" + std::to_string(v->getValueID()) + "x" +
                   std::to_string(v->getNumber());
        }
        return out;
    }
};

// Every request: the wait mask of 20 s, then the number, its fields and the reply it expects.
TEST_F(ManagerTest, RequestsShowTheWaitMaskThenSendTheirFields) {
    struct Case {
        std::function<void(QZ_ManagerBloodWar*)> send;
        uint16_t number;
        // The expected body in upper-case hex without blanks. The digits also fix the widths: 0007
        // is a two-byte id, and 01020304 a four-byte one.
        std::string fields;
    };
    // Arguments such as 0x0102030405060708 have a different value in each byte, so a swapped byte
    // order or a field cut short shows up in the comparison.
    const std::vector<Case> cases = {
        {[](QZ_ManagerBloodWar* w) { w->cs_blood_activityStatus(); }, 20201, ""},
        {[](QZ_ManagerBloodWar* w) { w->cs_blood_baseInfo(); }, 20203, ""},
        {[](QZ_ManagerBloodWar* w) { w->cs_blood_sign(); }, 20206, ""},
        {[](QZ_ManagerBloodWar* w) { w->cs_blood_randomGers(); }, 20211, ""},
        {[](QZ_ManagerBloodWar* w) { w->cs_blood_chooseGer(0x1234); }, 20213, "1234"},
        {[](QZ_ManagerBloodWar* w) { w->cs_blood_randomSkills(); }, 20216, ""},
        {[](QZ_ManagerBloodWar* w) { w->cs_blood_chooseSkill(7); }, 20218, "0007"},
        {[](QZ_ManagerBloodWar* w) { w->cs_blood_getBuffList(); }, 20220, ""},
        {[](QZ_ManagerBloodWar* w) { w->cs_blood_buyBuff(9); }, 20223, "0009"},
        {[](QZ_ManagerBloodWar* w) { w->cs_blood_getItemList(); }, 20225, ""},
        {[](QZ_ManagerBloodWar* w) { w->cs_blood_buyItem(0x0102); }, 20228, "0102"},
        {[](QZ_ManagerBloodWar* w) { w->cs_blood_bindGerSkill(0x0102030405060708ull, 5); }, 20230, "01020304050607080005"},
        {[](QZ_ManagerBloodWar* w) { w->cs_blood_unbindGerSkill(9, 5); }, 20232, "00000000000000090005"},
        {[](QZ_ManagerBloodWar* w) { w->cs_blood_changePosition(9, 3, 6); }, 20236, "00000000000000090306"},
        {[](QZ_ManagerBloodWar* w) { w->cs_blood_startMatch(); }, 20238, ""},
        {[](QZ_ManagerBloodWar* w) { w->cs_blood_cancelMatch(); }, 20240, ""},
        {[](QZ_ManagerBloodWar* w) { w->cs_blood_viewBattleList(10); }, 20244, "000A"},
        {[](QZ_ManagerBloodWar* w) { w->cs_blood_viewReplay(0x01020304); }, 20247, "01020304"},
        {[](QZ_ManagerBloodWar* w) { w->cs_blood_randomReward(); }, 20249, ""},
        {[](QZ_ManagerBloodWar* w) { w->cs_blood_getWinReward(); }, 20251, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        // Both logs are emptied for each case, since the checks below compare them whole.
        wire().clearSent();
        clearPrompts();
        c.send(war());
        ASSERT_EQ(wire().sent().size(), 1u);
        const testsupport::WireRequest& r = wire().sent()[0];
        EXPECT_EQ(r.number, c.number);
        // A reply has the number of its request plus one; this is what the request is registered
        // to wait for.
        EXPECT_EQ(r.expected, c.number + 1);
        std::string hex = toHex(r.body);
        // toHex puts a blank between bytes, which the expected strings leave out.
        hex.erase(std::remove(hex.begin(), hex.end(), ' '), hex.end());
        EXPECT_EQ(hex, c.fields);
        // The old message is removed before the mask goes up; the other way round, the mask would
        // be taken down at once.
        EXPECT_EQ(prompts(), "removeALLMessage\nwait(20)");
    }
}

// State 1 is followed by an eight-byte time and the need level. Any other state ends the reading,
// so the level held from before stays.
TEST_F(ManagerTest, ActivityStatusReadsTheNeedLevelOnlyWhenOpen) {
    push(20202, Body().u8(0));
    EXPECT_EQ(war()->getOpenState(), 0);
    push(20202, Body().u8(1).u64(123).u16(45));
    EXPECT_EQ(war()->getOpenState(), 1);
    EXPECT_EQ(war()->getBWNeedLevel(), 45);
    push(20202, Body().u8(2).u16(99));  // not open: nothing more is read
    EXPECT_EQ(war()->getOpenState(), 2);
    EXPECT_EQ(war()->getBWNeedLevel(), 45);
    // Four of the eight time bytes are there. The state was read before the cut and counts, while
    // the level is overwritten with 0 and does not keep the 45.
    push(20202, Body().u8(1).u32(0));  // cut in the time: the need level reads 0
    EXPECT_EQ(war()->getOpenState(), 1);
    EXPECT_EQ(war()->getBWNeedLevel(), 0);
}

TEST_F(ManagerTest, BaseInfoStoresAllPostsTheStateAndAsksForOffers) {
    // The line-up arrives as 7, 3, 5 to show that the manager sorts it itself.
    push(20204, baseInfo(1, {{1001, 50}}, {3}, {{1002, 60}}, {4, 5}, {{7}, {3}, {5}}));
    EXPECT_EQ(war()->getCompeteState(), 1);
    // -1 marks that there was no earlier state; the first reply moves it here.
    EXPECT_EQ(war()->getPrevCompeteState(), -1);
    EXPECT_EQ(war()->getSalePrice(), 50);
    EXPECT_EQ(war()->getTicketID(), 4001);
    EXPECT_EQ(war()->getTicketPrice(), 80);
    EXPECT_TRUE(war()->getBuyState());
    EXPECT_EQ(war()->getScore(), 300u);
    EXPECT_EQ(war()->getCash(), 400u);
    EXPECT_EQ(war()->getScoreCost(), 100u);
    EXPECT_EQ(war()->getCurWin(), 4);
    EXPECT_EQ(war()->getCurLose(), 1);
    ASSERT_EQ(war()->m_randomGerArr.size(), 1u);
    EXPECT_EQ(war()->m_randomGerArr.at(0)->getGerUID(), 50u);
    EXPECT_EQ(war()->m_randomGerArr.at(0)->getGerQuality(), 25);
    EXPECT_EQ(war()->m_randomSkillVec, std::vector<uint16_t>({3}));
    EXPECT_EQ(war()->m_chooseGerArr.at(0)->getGerTypID(), 1002);
    EXPECT_EQ(war()->m_chooseSkillVec, std::vector<uint16_t>({4, 5}));
    EXPECT_EQ(uids(war()->m_choiceArr), "3 5 7");  // sorted by uid as they arrive
    EXPECT_EQ(posted(), std::vector<int>({1}));
    // State 1 is the choice of generals, so the manager asks for an offer without the screen's
    // help.
    EXPECT_EQ(sentNumbers(), "20211");
    // State 2 asks for skills; a refused reply still posts the state held, and asks again.
    wire().clearSent();
    clearPosted();
    push(20204, baseInfo(2));
    EXPECT_EQ(sentNumbers(), "20216");
    EXPECT_EQ(war()->getPrevCompeteState(), 1);
    wire().clearSent();
    clearPosted();
    // The result 0 ends the reading, so the 5 behind it is not taken as a state. The manager goes
    // on with the 2 it holds, posting it and asking for skills once more.
    push(20204, Body().u8(0).u8(5));
    EXPECT_EQ(war()->getCompeteState(), 2);
    EXPECT_EQ(posted(), std::vector<int>({2}));
    EXPECT_EQ(sentNumbers(), "20216");
}

TEST_F(ManagerTest, RefusedBaseInfoInStateOnePostsOneAndAsksForGenerals) {
    // Just the state is sent; the fields after it are absent and read as 0.
    push(20260, Body().u8(1));  // state 1 from the initial -1: stored only
    EXPECT_TRUE(posted().empty());
    wire().clearSent();
    // Posting the held state on a refusal lets the screen open even though the base info brought
    // nothing new.
    push(20204, Body().u8(0));
    EXPECT_EQ(posted(), std::vector<int>({1}));
    EXPECT_EQ(sentNumbers(), "20211");
}

// A cut reply reads 0 for the fields it lacks.
TEST_F(ManagerTest, CutBaseInfoStoresZerosPastTheCut) {
    // A complete reply comes first, so that the zeros checked later must have been written by the
    // cut one and are not merely initial values.
    push(20204, baseInfo(5, {}, {}, {}, {}, {{7}}));
    ASSERT_EQ(war()->getScore(), 300u);
    std::vector<uint8_t> bytes = baseInfo(3).bytes();
    // These are the widths of the result, the state, three two-byte fields and the buy state, and
    // then half of the four-byte score: 11 bytes in all.
    bytes.resize(1 + 1 + 2 + 2 + 2 + 1 + 2);  // cut in the middle of the score
    push(20204, Body().raw(bytes));
    EXPECT_EQ(war()->getCompeteState(), 3);
    EXPECT_EQ(war()->getTicketPrice(), 80);
    EXPECT_EQ(war()->getScore(), 0u);
    EXPECT_EQ(war()->getCash(), 0u);
    EXPECT_EQ(war()->getCurWin(), 0);
    // The line-up lies past the cut as well. Its count reads 0, which empties the list held from
    // the first reply.
    EXPECT_TRUE(war()->m_choiceArr.empty());
}

// One change of the compete state and all that should come of it. from is reached through a base
// info reply and to through a role state push, as the two take different paths in the manager.
struct StateCase {
    int from;  // -1: no earlier state
    uint8_t to;
    // Whether win rewards are waiting when the change arrives.
    bool winRewards;
    std::vector<int> posted;
    std::string sent;
    // The main scene has been sent back to the blood war screen, seen in its two layer status
    // numbers.
    bool reopened;
    bool popup;
};

class RoleStateTest : public ManagerTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(RoleStateTest, PreviousAndNewStateDecideWhatHappens) {
    const StateCase& c = GetParam();
    // Reopening the screen and showing the rewards both act on the running main scene, so the test
    // needs a real one in place of the fixture's.
    engine::Director::getInstance()->replaceScene(QZ_SceneMain::scene());
    step();
    // This reply may post and send on its own account, which is why both logs are cleared before
    // the change under test.
    if (c.from >= 0) push(20204, baseInfo(static_cast<uint8_t>(c.from)));
    if (c.winRewards) push(20252, Body().u8(1).u32(0).u16(1).raw(rewardBlock({10}, {}, {}).bytes()));
    clearPosted();
    wire().clearSent();
    roleState(c.to, 3, 1);
    EXPECT_EQ(war()->getCompeteState(), c.to);
    // For the first row this is -1, as no base info was sent and the state is still unset.
    EXPECT_EQ(war()->getPrevCompeteState(), c.from);
    EXPECT_EQ(war()->getCurWin(), 3);
    EXPECT_EQ(war()->getCurLose(), 1);
    EXPECT_EQ(posted(), c.posted);
    EXPECT_EQ(sentNumbers(), c.sent);
    QZ_SceneMain* main = QZ_SceneMain::getRunning();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->getMainLayerStatus() == 3 && main->getSubLayerStatus() == 50, c.reopened);
    bool popup = false;
    // The popup may lie on top of other windows, so the whole chain of sub layers is walked and
    // not just the first.
    for (QZ_LayerWindow* w = main->getSubLayer(); w; w = w->getSubLayer())
        if (dynamic_cast<QZ_LayerMultiBoxShow*>(w)) popup = true;
    EXPECT_EQ(popup, c.popup);
    if (c.popup) {
        // Shown rewards are taken out of the list, so a later change does not show them again.
        EXPECT_TRUE(war()->m_winRewardArr->empty());
    }
}

// From -1 the state is only stored. Entering 1 or 2 asks for the matching offer, but just 1 posts
// as well. Entering 3 posts and sends nothing. Going back to 0 from 3 or 6 asks for the base info
// and reopens the screen, while from 2 it does neither. The popup needs waiting rewards, which the
// last two rows show with the same change.
INSTANTIATE_TEST_SUITE_P(
    Pairs, RoleStateTest,
    ::testing::Values(StateCase{-1, 3, false, {}, "", false, false}, StateCase{2, 0, false, {}, "", false, false},
                      StateCase{0, 1, false, {1}, "20211", false, false},
                      StateCase{1, 2, false, {}, "20216", false, false}, StateCase{2, 3, false, {3}, "", false, false},
                      StateCase{6, 0, false, {}, "20203", true, false}, StateCase{3, 0, true, {}, "20203", true, true},
                      StateCase{3, 0, false, {}, "20203", true, false}));

// The count held when the reply arrives decides. With 9 generals and 4 skills the next offers are
// requested; with 10 and 5 the choice is complete and nothing is sent.
TEST_F(ManagerTest, PickRepliesAskForTheNextOfferUntilTenGeneralsAndFiveSkills) {
    auto gers = [](int n) {
        std::vector<Ger> out;
        for (int i = 0; i < n; ++i) out.push_back({static_cast<uint16_t>(1001 + i), static_cast<uint64_t>(i + 1)});
        return out;
    };
    struct Case {
        int gers, skills;
        std::string sentAfterGer, sentAfterSkill;
    };
    for (const Case& c : {Case{9, 4, "20211", "20216"}, Case{10, 5, "", ""}}) {
        // This push replaces the list of chosen generals, and 20257 below does so for the skills,
        // so the second case does not add to the first.
        push(20255, gersBytes(gers(c.gers)));
        Body skills;
        skills.u16(static_cast<uint16_t>(c.skills));
        for (int i = 0; i < c.skills; ++i) skills.u16(static_cast<uint16_t>(i + 1));
        push(20257, skills);
        wire().clearSent();
        push(20214, Body().u8(1).u64(5));
        EXPECT_EQ(sentNumbers(), c.sentAfterGer) << c.gers;
        wire().clearSent();
        push(20219, Body().u8(1).u16(5));
        EXPECT_EQ(sentNumbers(), c.sentAfterSkill) << c.skills;
        wire().clearSent();
        // The two refusals carry different codes: anything but 1 counts as refused.
        push(20214, Body().u8(0));
        push(20219, Body().u8(2));
        EXPECT_EQ(sentNumbers(), "");  // refused picks ask for nothing
    }
}

// Replies begin with a result and change their list only when it is 1. Pushes have no result byte
// and always replace. Both kinds feed the same lists, so a reader that mixes up the two layouts
// would be one byte off.
TEST_F(ManagerTest, ListRepliesAndPushesReplaceTheirLists) {
    push(20212, Body().u8(1).raw(gersBytes({{1, 1}, {2, 2}}).bytes()));
    EXPECT_EQ(war()->m_randomGerArr.size(), 2u);
    // Refused: the one general in the body is ignored and the two from before remain.
    push(20212, Body().u8(0).raw(gersBytes({{1, 1}}).bytes()));
    EXPECT_EQ(war()->m_randomGerArr.size(), 2u);
    push(20254, gersBytes({{3, 3}}));
    EXPECT_EQ(war()->m_randomGerArr.at(0)->getGerUID(), 3u);
    push(20217, Body().u8(1).u16(2).u16(8).u16(9));
    EXPECT_EQ(war()->m_randomSkillVec, std::vector<uint16_t>({8, 9}));
    push(20256, Body().u16(1).u16(4));
    EXPECT_EQ(war()->m_randomSkillVec, std::vector<uint16_t>({4}));
    // Two entries of id and times: item 1 with 3 and item 2 with 0. An entry with no times left is
    // kept in the list.
    push(20226, Body().u8(1).u16(2).u16(1).u16(3).u16(2).u16(0));
    ASSERT_EQ(war()->m_itemArr.size(), 2u);
    EXPECT_EQ(war()->m_itemArr.at(1)->m_id, 2);
    EXPECT_EQ(war()->m_itemArr.at(0)->m_times, 3);
    push(20221, Body().u8(1).u16(1).u16(7).u16(1));
    EXPECT_EQ(war()->m_buffArr.at(0)->m_id, 7);
    // The entries give uid, type, group, position and skill. Uid 3 comes twice and both stay, so
    // the list does not drop duplicates.
    push(20258, lineUpBytes({{7, 1001, 2, 3, 1}, {3}, {5}, {3, 1002}}));
    EXPECT_EQ(uids(war()->m_choiceArr), "3 3 5 7");
    EXPECT_EQ(war()->m_choiceArr.at(0)->getGerTypeID(), 1002);  // a new entry goes before an equal one
    EXPECT_EQ(war()->m_choiceArr.at(3)->getGroup(), 2);
    EXPECT_EQ(war()->m_choiceArr.at(3)->getPos(), 3);
    EXPECT_EQ(war()->m_choiceArr.at(3)->getSkillID(), 1);
    push(20259, Body().u32(11).u32(22));
    EXPECT_EQ(war()->getScore(), 11u);
    EXPECT_EQ(war()->getCash(), 22u);
    push(20253, Body().u8(2).u64(0));
    EXPECT_EQ(war()->getOpenState(), 2);
    push(20239, Body().u8(1).u16(30));
    EXPECT_EQ(war()->getMatchState(), 1);
    EXPECT_EQ(war()->getAvgMatchTime(), 30);
    // A refused cancel leaves the search running; the accepted one below ends it.
    push(20241, Body().u8(0));
    EXPECT_EQ(war()->getMatchState(), 1);
    push(20241, Body().u8(1));
    EXPECT_EQ(war()->getMatchState(), 0);
}

// Codes 2 to 5 map to the texts 90000215 to 90000218, the code being added to 90000213. Codes 1
// and 6 show no text, but the wait mask is taken down for all of them, otherwise the screen would
// stay blocked.
TEST_F(ManagerTest, SignUpRefusalsShowTheirTexts) {
    for (uint8_t code : {1, 2, 3, 4, 5, 6}) {
        clearPrompts();
        push(20207, Body().u8(code));
        std::string expected = code >= 2 && code <= 5 ? "toast(" + std::to_string(90000213 + code) + ")" : "";
        EXPECT_EQ(prompts(), "removeALLMessage" + (expected.empty() ? "" : "\n" + expected)) << int(code);
    }
}

// The five amounts turn into items 21100, 21103, 21104, 21101 and 21102, in that order; then come
// the block's items and its generals. An amount of 0 makes no entry, so the third block adds only
// its fourth amount, as 21101x7.
TEST_F(ManagerTest, RewardBlocksBecomeEntriesInAmountItemGeneralOrder) {
    Body body;
    body.u8(1).u32(0).u16(3);
    body.raw(rewardBlock({1, 2, 3, 4, 5}, {{301, 2}}, {1005}).bytes());
    body.raw(rewardBlock({}, {}, {}).bytes());  // adds nothing
    body.raw(rewardBlock({0, 0, 0, 7}, {}, {}).bytes());
    push(20250, body);
    EXPECT_EQ(rewards(war()->m_randomRewardArr),
              "1:21100x1 1:21103x2 1:21104x3 1:21101x4 1:21102x5 1:301x2 2:1005x1 1:21101x7");
    // The list is emptied once per reply, not per block: the three blocks above ran together, and
    // this reply removes them all.
    push(20250, Body().u8(1).u32(0).u16(1).raw(rewardBlock({9}, {}, {}).bytes()));
    EXPECT_EQ(rewards(war()->m_randomRewardArr), "1:21100x9");  // emptied once, then filled
    push(20252, Body().u8(1).u32(0).u16(1).raw(rewardBlock({}, {}, {1001}).bytes()));
    EXPECT_EQ(rewards(war()->m_winRewardArr), "2:1001x1");
    // A refused reply must not empty the list, since the rewards may not have been shown yet.
    push(20252, Body().u8(0));
    EXPECT_EQ(rewards(war()->m_winRewardArr), "2:1001x1");
}

// The reply ends the search for an opponent, stores the three fights, sets the index to the first
// and posts 6 to open the fight screen.
TEST_F(ManagerTest, FightInfoKeepsEachFightsLastRecordAndPostsSix) {
    war()->setMatchState(1);
    std::vector<Fight> fights = series({true, false, true});
    // The first of the two records is lost and the second won, so a result of 1 proves that the
    // later one was kept.
    fights[0].records = 2;
    // A fight may come without a record. It still takes its place in the list, so that the indexes
    // of the others do not shift.
    fights[1].records = 0;
    Body body;
    body.u8(1).u16(3);
    for (const Fight& f : fights) body.raw(fightBytes(f).bytes());
    push(20242, body);
    EXPECT_EQ(war()->getMatchState(), 0);
    EXPECT_EQ(war()->getCompeteResult(), 1);
    EXPECT_EQ(war()->getCurFightIndex(), 0);
    ASSERT_EQ(war()->m_fightArr.size(), 3u);
    bwFightStruct* first = war()->m_fightArr.at(0);
    ASSERT_NE(first->m_fight, nullptr);
    EXPECT_EQ(first->m_fight->fightType, 23);
    EXPECT_EQ(first->m_fight->fightResult, 1) << "the second of its two records";
    EXPECT_EQ(war()->m_fightArr.at(1)->m_fight, nullptr);
    EXPECT_EQ(first->m_myServerID, 1);
    EXPECT_EQ(first->m_otherName, "foe");
    EXPECT_EQ(war()->m_fightArr.at(2)->m_myGerArr.size(), 6u);
    EXPECT_TRUE(first->won());
    EXPECT_FALSE(war()->m_fightArr.at(1)->won());
    EXPECT_EQ(posted(), std::vector<int>({6}));
    // A fight without a record gives none to play.
    EXPECT_EQ(war()->takeFightRecord(false, 1), nullptr);
}

// The count promises three fights, but the second ends inside its record. What was read in full
// before it stays, the broken fight is not added, and the post that would open the fight screen is
// withheld.
TEST_F(ManagerTest, UnreadableFightRecordKeepsTheFightsBeforeAndPostsNothing) {
    std::vector<Fight> fights = series({true, true, true});
    Body body;
    body.u8(1).u16(3).raw(fightBytes(fights[0]).bytes());
    std::vector<uint8_t> second = fightBytes(fights[1]).bytes();
    // The record is the last part of a fight, so taking three bytes off the end damages it and
    // leaves names and generals whole.
    second.resize(second.size() - 3);  // its record cut
    body.raw(second);
    push(20242, body);
    EXPECT_EQ(war()->m_fightArr.size(), 1u);
    EXPECT_TRUE(posted().empty());
    EXPECT_TRUE(testsupport::promptedLine("toast(战斗消息读取失败)")) << prompts();
}

TEST_F(ManagerTest, ReportsAndReplays) {
    Body list;
    // Report 6 has no fights, which must not disturb the reading of the list.
    list.u8(1).u16(2).raw(reportBytes({5, "me", series({true})}).bytes()).raw(reportBytes({6, "foe", {}}).bytes());
    push(20245, list);
    ASSERT_EQ(war()->m_replayArr.size(), 2u);
    EXPECT_EQ(war()->m_replayArr.at(0)->getTime(), 5u);  // the low 32 bits
    EXPECT_EQ(war()->m_replayArr.at(0)->m_fightArr.at(0)->m_fight->fightType, 23);
    // The lookup answers the very object in the list, not a copy, and null for an id that is not
    // there.
    EXPECT_EQ(war()->replayByID(6), war()->m_replayArr.at(1));
    EXPECT_EQ(war()->replayByID(7), nullptr);
    // Set to something other than 0 so that the reset by the reply can be seen.
    war()->setCurReplayIndex(2);
    Body replay;
    // With two reports in one reply the last one read is the item that stays: 9, with its two
    // fights and the winner "foe".
    replay.u8(1).u16(2).raw(reportBytes({8, "me", series({true})}).bytes()).raw(reportBytes({9, "foe", series({false, true})}).bytes());
    push(20248, replay);
    EXPECT_EQ(war()->getCurReplayIndex(), 0);
    EXPECT_EQ(war()->getReplayItem()->getReplayID(), 9u);
    EXPECT_EQ(war()->getReplayItem()->getWinnerName(), "foe");
    ASSERT_EQ(war()->getReplayItem()->m_fightArr.size(), 2u);
    // Records that come with a replay get type 24, while those of the report list and of a live
    // series get 23.
    EXPECT_EQ(war()->getReplayItem()->m_fightArr.at(1)->m_fight->fightType, 24);
    // A refused replay keeps the item; an empty one leaves an empty item.
    push(20248, Body().u8(0));
    EXPECT_EQ(war()->getReplayItem()->getReplayID(), 9u);
    // Accepted but with no report inside: the old item is replaced by a fresh one, whose id is 0.
    push(20248, Body().u8(1).u16(0));
    EXPECT_EQ(war()->getReplayItem()->getReplayID(), 0u);
    EXPECT_TRUE(war()->getReplayItem()->m_fightArr.empty());
}

TEST_F(ManagerTest, TablesAreReadInTheirAttributeOrder) {
    // The tables come from the fixture's SetUp, with ids 1 and 2 for skills; 3 is used below as an
    // id that has no row.
    BWSkillTemplate* fire = war()->getBWSkillTemplateByID(1);
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(fire->getSkillName(), "Fire");
    EXPECT_EQ(fire->getQuality(), 13);
    EXPECT_EQ(fire->getCountry(), 3);
    EXPECT_EQ(fire->getPic(), "pic_skill_1.png");
    EXPECT_EQ(fire->getDetails(), "burns all");
    EXPECT_EQ(war()->getBWSkillTemplateByID(3), nullptr);
    ASSERT_NE(war()->getBWGoodsTemplateByID(1), nullptr);
    EXPECT_EQ(war()->getBWGoodsTemplateByID(1)->getPrice(), 50);
    EXPECT_EQ(war()->getBWGoodsTemplateByID(1)->getNeedVipLevel(), 2);
    ASSERT_NE(war()->getBWBuffTemplateByID(7), nullptr);
    EXPECT_EQ(war()->getBWBuffTemplateByID(7)->getDescription(), "more attack");
    EXPECT_EQ(war()->getBWBuffTemplateByID(7)->getNeedVipLevel(), 1);
    // An attribute out of its turn stops the ones it jumps over; an empty row is id 0; a later
    // row of an id replaces the earlier.
    QZ_ManagerBloodWar::destroyInstance();
    // The manager was destroyed just before, so the next war() builds a new one that reads this
    // table.
    writeTable("xml/bloodwar/bloodwar_buff.xml",
               "<root><buff ID=\"4\" Quality=\"5\" Name=\"late\" Country=\"2\"/><buff/>"
               "<buff ID=\"4\" Name=\"again\"/></root>");
    BWSkillTemplate* row = war()->getBWSkillTemplateByID(4);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getSkillName(), "again");
    // The later row replaces the earlier one whole and is not merged with it, otherwise the
    // quality would still be 5.
    EXPECT_EQ(row->getQuality(), 0);
    ASSERT_NE(war()->getBWSkillTemplateByID(0), nullptr);
    QZ_ManagerBloodWar::destroyInstance();
    // The same odd row by itself this time, so nothing overwrites it and its effect can be seen.
    writeTable("xml/bloodwar/bloodwar_buff.xml", "<root><buff ID=\"4\" Quality=\"5\" Name=\"late\" Country=\"2\"/></root>");
    row = war()->getBWSkillTemplateByID(4);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getSkillName(), "");  // "Quality" before its turn: Name and Country unread
    // Quality itself is read, though it stands where Name was due; reading stops for what it
    // jumped over and for what follows.
    EXPECT_EQ(row->getQuality(), 5);
}

}  // namespace
}  // namespace bwtest
