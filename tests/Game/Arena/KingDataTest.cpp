// The king contest's manager: the enter reply and its cut forms, the sign-up and buff results,
// and the live list the new-fight pushes build (headers, winner line, the enter 5 s after a final).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArenaFixture.h"
#include "Common/SerBuffer.h"
#include "Game/Arena/QZ_KingDataManager.h"
#include "Game/Arena/QZ_KingFightUnit.h"
#include "Game/Arena/QZ_KingFightUnitDescrible.h"
#include "engine/Array.h"
#include "support/Prompts.h"
#include "support/WireFrame.h"

namespace arenatest {
namespace {

// Drives the king contest's manager in two ways: replies and some pushes go through the wire,
// while push() hands a new-fight body straight to sc_king_new_fight(). list() turns the resulting
// live list into one line of text, so order, headers and winner lines are compared together. The
// manager is a singleton destroyed in TearDown(), so a test starts with its initial values. The
// delayed enter request runs on the frame clock, so tests move it with frames().runFor().
class KingDataTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        // H takes the two player counts of a round header and W the winner's name; the other texts
        // stay their own ids.
        loadTexts(arenaTexts() + "10000358=H%d,%d\n10000359=W%s\n");
        king();
        wire().clearSent();
    }
    void TearDown() override {
        QZ_KingDataManager::destroyInstance();
        ArenaTest::TearDown();
    }
    static QZ_KingDataManager* king() { return QZ_KingDataManager::getInstance(); }

    static void push(const std::string& first, const std::string& second, uint8_t type, uint64_t id = 7) {
        SerBuffer b;
        b.Write(first);
        b.Write(second);
        b.WriteUINT8(type);
        b.WriteUINT64(id);
        king()->sc_king_new_fight(&b);
    }
    // The live list as F (a fight, by its first name) and separator texts.
    static std::string list() {
        // For example, 2:H8,4 Fq reads as a header of type 2 followed by the fight whose first
        // name is q; a winner line has type 3.
        std::string out;
        for (engine::Ref* o : *king()->getFightList()) {
            if (!out.empty()) out += " ";
            if (auto* f = dynamic_cast<QZ_KingFightUnit*>(o)) out += "F" + f->getFirstName();
            else if (auto* d = dynamic_cast<QZ_KingFightUnitDescrible*>(o))
                out += std::to_string(d->getType()) + ":" + d->getDescrible();
        }
        return out;
    }
};

TEST_F(KingDataTest, EnterReplyStoresEveryFieldAndClearsTheFirstSignTimeAndTheList) {
    wire().push(12103).u32(kNow + 99).push();
    step();
    EXPECT_EQ(king()->getFirstSignTime(), static_cast<int32_t>(kNow + 99));
    // Puts something in the list, so that the count of 0 at the end proves the reply cleared it.
    push("a", "b", 3);
    EXPECT_EQ(king()->getState(), 255);
    EXPECT_EQ(king()->getRegisterMax(), 512);
    EXPECT_EQ(king()->getVipLimit(), 2);
    wire().reply(12102).u32(kNow + 60).u8(1).u8(2).u16(30).u32(8).str("Cao").u16(5).u8(3).u8(1).u16(44).push();
    step();
    EXPECT_EQ(king()->getFirstSignTime(), 0);
    EXPECT_EQ(king()->getBeginTime(), static_cast<int32_t>(kNow + 60));
    EXPECT_EQ(king()->getState(), 1);
    EXPECT_EQ(king()->getRound(), 2);
    EXPECT_EQ(king()->getScore(), 30);
    EXPECT_EQ(king()->getLastPeriodId(), 8);
    EXPECT_EQ(king()->getKingName(), "Cao");
    EXPECT_EQ(king()->getMyLastRank(), 5);
    EXPECT_EQ(king()->getBufferLevel(), 3);
    EXPECT_TRUE(king()->getIsJoin());
    EXPECT_EQ(king()->getMyCurRank(), 44);
    EXPECT_EQ(king()->getFightList()->count(), 0u);
}

TEST_F(KingDataTest, CutEnterReplyReadsZerosAndNoName) {
    wire().reply(12102).u32(kNow + 60).u8(1).u8(2).u16(30).u32(8).str("Cao").u16(5).u8(3).u8(1).u16(44).push();
    step();
    // The body ends after the state, so the remaining fields read as zero and overwrite those of
    // the full reply before it; the empty name turns into two dashes.
    wire().reply(12102).u32(5).u8(3).push();
    step();
    EXPECT_EQ(king()->getBeginTime(), 5);
    EXPECT_EQ(king()->getState(), 3);
    EXPECT_EQ(king()->getRound(), 0);
    EXPECT_EQ(king()->getKingName(), "--");
    EXPECT_FALSE(king()->getIsJoin());
    EXPECT_EQ(king()->getMyCurRank(), 0);
}

TEST_F(KingDataTest, SignAndBuffResultsShowTheirTextsAndKeepStateOnFailure) {
    struct Case {
        uint16_t reply;
        std::vector<uint8_t> body;
        const char* shown;
        bool join;
        uint8_t level;
    };
    // The cases share one manager and depend on their order: once result 1 of 12111 has set the
    // join flag, the failures after it must leave it set. The last body ends before the level,
    // which stays at 4.
    const Case cases[] = {
        {12111, {2}, "toast(10000351)", false, 0}, {12111, {3}, "toast(10000352)", false, 0},
        {12111, {1}, "toast(10000350)", true, 0},  {12121, {2}, "toast(10000353)", true, 0},
        {12121, {3}, "toast(10000278)", true, 0},  {12121, {4}, "toast(10000354)", true, 0},
        {12121, {9}, "toast(10000355)", true, 0},  {12121, {1, 77, 4}, "", true, 4},
        {12121, {1, 77}, "", true, 4},
    };
    for (const Case& c : cases) {
        clearPrompts();
        testsupport::WireFrame f = wire().reply(c.reply);
        for (uint8_t b : c.body) f.u8(b);
        f.push();
        step();
        if (*c.shown) {
            EXPECT_TRUE(testsupport::promptedLine(c.shown)) << prompts();
        }
        EXPECT_EQ(king()->getIsJoin(), c.join);
        EXPECT_EQ(king()->getBufferLevel(), c.level);
    }
}

TEST_F(KingDataTest, RequestsCarryTheirFieldsAndRememberThePage) {
    king()->cs_king_history(2, 3, 448, 64);
    king()->cs_king_buff(2);
    // Eight different bytes, so a swapped or cut id would show.
    king()->cs_king_replay(0x0102030405060708ULL);
    king()->cs_king_quit();
    testsupport::WireFields h = wire().lastSent(12150)->fields();
    EXPECT_EQ(h.u8(), 2);
    EXPECT_EQ(h.u8(), 3);
    EXPECT_EQ(h.u16(), 448);
    EXPECT_EQ(h.u8(), 64);
    EXPECT_EQ(king()->getLastRequestType(), 2);
    EXPECT_EQ(king()->getLastRequestRound(), 3);
    EXPECT_EQ(king()->getLastStartPos(), 448);
    king()->cs_king_rank(1, 64, 64);
    testsupport::WireFields k = wire().lastSent(12160)->fields();
    EXPECT_EQ(k.u8(), 1);
    EXPECT_EQ(k.u16(), 64);
    EXPECT_EQ(k.u8(), 64);
    EXPECT_EQ(king()->getLastRequestType(), 1);
    EXPECT_EQ(king()->getLastStartPos(), 64);
    EXPECT_EQ(wire().lastSent(12120)->fields().u8(), 2);
    EXPECT_EQ(wire().lastSent(12140)->fields().u64(), 0x0102030405060708ULL);
    EXPECT_EQ(wire().lastSent(12106)->expected, 12106);
}

TEST_F(KingDataTest, LivePushesGroupUnderHeadersAndAFinalReentersOnce) {
    push("a", "b", 9);
    // Level 9 gives 2 to the 9th, 512 players, going down to 256; the second fight of the same
    // level adds no new header.
    EXPECT_EQ(list(), "2:H512,256 Fa");
    push("c", "d", 9);
    EXPECT_EQ(list(), "2:H512,256 Fa Fc");
    king()->getFightList()->removeAllObjects();
    push("q", "r", 3);
    push("s", "t", 2);
    // The low bits give level 1, the final, and the top bit says the first fighter won, so the
    // winner line names u.
    push("u", "v", 0x81);
    EXPECT_EQ(list(), "2:H8,4 Fq 2:10000356 Fs 2:10000357 Fu 3:Wu");
    auto* last = dynamic_cast<QZ_KingFightUnit*>(king()->getFightList()->objectAtIndex(5));
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->getIsNew());
    EXPECT_EQ(wire().sentCount(12101), 0u);
    // 4.9 s and then 5.1 s in all bracket the 5 s delay, and the 6 s after that show it fires
    // once.
    frames().runFor(4.9);
    EXPECT_EQ(wire().sentCount(12101), 0u);
    frames().runFor(0.2);
    EXPECT_EQ(wire().sentCount(12101), 1u);
    frames().runFor(6);
    EXPECT_EQ(wire().sentCount(12101), 1u);
    // After the winner line no header; a final of 0x01 was won by the second fighter.
    push("x", "y", 0x01);
    EXPECT_EQ(list(), "2:H8,4 Fq 2:10000356 Fs 2:10000357 Fu 3:Wu Fx 3:Wy");
}

TEST_F(KingDataTest, ReenterIsDroppedWhenTheManagerIsGone) {
    push("u", "v", 0x81);
    // Destroyed while the enter is still pending, which must neither send nor bring the manager
    // back. The check uses exists(), since getInstance() would create a new one. TearDown()
    // destroys again, so a second call has to be harmless.
    QZ_KingDataManager::destroyInstance();
    frames().runFor(6);
    EXPECT_EQ(wire().sentCount(12101), 0u);
    EXPECT_FALSE(QZ_KingDataManager::exists());
}

TEST_F(KingDataTest, LevelsOutsideTheShiftRangeGiveZeroPlayers) {
    EXPECT_EQ(QZ_KingFightUnit::twoToThe(0), 1);
    EXPECT_EQ(QZ_KingFightUnit::twoToThe(30), 1 << 30);
    EXPECT_EQ(QZ_KingFightUnit::twoToThe(31), 0);
    EXPECT_EQ(QZ_KingFightUnit::twoToThe(-1), 0);
    // 0x7f is level 127, beyond the range, so both counts are 0; level 0 gives 1 player and, for
    // level -1, 0.
    push("a", "b", 0x7f);
    EXPECT_EQ(list(), "2:H0,0 Fa");
    king()->getFightList()->removeAllObjects();
    push("a", "b", 0);
    EXPECT_EQ(list(), "2:H1,0 Fa");
}

}  // namespace
}  // namespace arenatest
