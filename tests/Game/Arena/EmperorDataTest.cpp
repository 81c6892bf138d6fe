// The emperor contest's manager: the enter reply and its cut forms, the bracket's rebirth and
// title byte, the bet results and the requests' fields.
#include <gtest/gtest.h>

#include "ArenaFixture.h"
#include "Game/Arena/QZ_EmperorData.h"
#include "Game/Arena/QZ_EmperorDataManager.h"
#include "engine/Array.h"
#include "support/Prompts.h"

namespace arenatest {
namespace {

// Tests drive the manager from both ends: they push server replies and read its getters, or call
// its request methods and read back the frames sent. The manager is a single shared instance, so
// it is created and destroyed around each test, and no bet or bracket carries over.
class EmperorDataTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        // The first call creates the manager. It has to exist before a test pushes a reply, as the
        // first test does before it touches the manager.
        emperor();
        wire().clearSent();
    }
    void TearDown() override {
        // Destroyed before the base fixture is taken down, so it goes while what that fixture
        // provides is still there.
        QZ_EmperorDataManager::destroyInstance();
        ArenaTest::TearDown();
    }
    static QZ_EmperorDataManager* emperor() { return QZ_EmperorDataManager::getInstance(); }
    QZ_EmperorData* player(unsigned i) {
        engine::Array* a = emperor()->getBetArray();
        // Past the end it gives null instead of reading outside the array, which matters because a
        // cut reply can leave the bracket empty.
        return i < a->count() ? static_cast<QZ_EmperorData*>(a->objectAtIndex(i)) : nullptr;
    }
};

TEST_F(EmperorDataTest, EnterReplyStoresTheContestAndTheBracket) {
    // After the result come session, round, bout, bet state, stake, the fighter bet on and the
    // emperor's id. The count 2 announces two players, each with id, name and three bytes, and the
    // next fight's time closes the frame.
    wire().reply(12804).u8(1).u8(9).u8(2).u8(3).u16(2).u32(500).u32(77).u32(88)
        .u16(2).u32(77).str("A").u8(37).u8(2).u8(1).u32(88).str("B").u8(7).u8(4).u8(0)
        .u64(kNow + 90).push();
    step();
    EXPECT_EQ(emperor()->getSession(), 9);
    EXPECT_EQ(emperor()->getRound(), 2);
    EXPECT_EQ(emperor()->getLround(), 3);
    EXPECT_EQ(emperor()->getIsBet(), 2);
    EXPECT_EQ(emperor()->getBetMoney(), 500u);
    EXPECT_EQ(emperor()->getBetRoleID(), 77u);
    EXPECT_EQ(emperor()->getemperorID(), 88u);
    EXPECT_EQ(emperor()->getNextFIghtTime(), kNow + 90);
    ASSERT_EQ(emperor()->getBetArray()->count(), 2u);
    EXPECT_EQ(player(0)->getName(), "A");
    // One byte holds two values, the tens as rebirths and the ones as title: 37 gives 3 and 7, and
    // the second player's 7 gives 0 and 7.
    EXPECT_EQ(player(0)->getRebornNum(), 3);
    EXPECT_EQ(player(0)->getTitle(), 7);
    EXPECT_EQ(player(0)->getRoundNum(), 2);
    EXPECT_EQ(player(0)->getSex(), 1);
    EXPECT_EQ(player(1)->getRebornNum(), 0);
    EXPECT_EQ(player(1)->getTitle(), 7);
}

// Sends a full reply and then one that ends after the round. Fields the short frame reaches are
// replaced, later ones keep their old values, but the bracket is emptied even though the frame
// never gets to its count.
TEST_F(EmperorDataTest, CutEnterKeepsTheLeadingFieldsItDidNotReach) {
    wire().reply(12804).u8(1).u8(9).u8(2).u8(3).u16(2).u32(500).u32(77).u32(88).u16(1).u32(77).str("A").u8(1).u8(1).u8(1)
        .u64(kNow + 90).push();
    step();
    wire().reply(12804).u8(1).u8(4).u8(1).push();
    step();
    EXPECT_EQ(emperor()->getSession(), 4);
    EXPECT_EQ(emperor()->getRound(), 1);
    EXPECT_EQ(emperor()->getLround(), 3);
    EXPECT_EQ(emperor()->getIsBet(), 2);
    EXPECT_EQ(emperor()->getBetMoney(), 500u);
    EXPECT_EQ(emperor()->getBetRoleID(), 77u);
    EXPECT_EQ(emperor()->getemperorID(), 88u);
    EXPECT_EQ(emperor()->getBetArray()->count(), 0u);
}

TEST_F(EmperorDataTest, FailedEnterShowsItsTextAndReadsNothing) {
    struct Case {
        uint8_t result;
        const char* shown;
    } cases[] = {{2, "toast(10000510)"}, {3, "toast(10000030)"}};
    for (const Case& c : cases) {
        clearPrompts();
        // The bytes after the result would be session 9 and round 3 in a successful reply. The
        // round must stay 0, so a failure may not be read any further.
        wire().reply(12804).u8(c.result).u8(9).u8(3).push();
        step();
        EXPECT_TRUE(testsupport::promptedLine(c.shown)) << prompts();
        EXPECT_EQ(emperor()->getRound(), 0);
    }
}

TEST_F(EmperorDataTest, BetRepliesShowTheirTextsAndAPlacedBetSetsTheState) {
    struct Case {
        uint16_t reply;
        uint8_t result;
        const char* shown;
    } cases[] = {{12814, 2, "toast(10000499)"}, {12814, 3, "toast(10000500)"}, {12816, 2, "toast(10000499)"},
                 {12816, 3, "toast(10000500)"}, {12811, 2, "toast(10000499)"}, {12811, 3, "toast(10000500)"}};
    // Starts from 2, so that a refusal which wrongly stored a placed bet would show up as 1.
    emperor()->setIsBet(2);
    for (const Case& c : cases) {
        clearPrompts();
        wire().reply(c.reply).u8(c.result).push();
        step();
        EXPECT_TRUE(testsupport::promptedLine(c.shown)) << c.reply << " " << prompts();
        EXPECT_EQ(emperor()->getIsBet(), 2);
    }
    // Result 1 on 12814 is what moves the state from 2 to 1; the refusals above share two texts
    // across all three replies.
    wire().reply(12814).u8(1).push();
    step();
    EXPECT_EQ(emperor()->getIsBet(), 1);
}

TEST_F(EmperorDataTest, RequestsCarryTheirFields) {
    // The values use different bytes throughout, so a field cut to fewer bits or written in the
    // wrong byte order can't pass.
    emperor()->cs_emperor_role_bet(5, 2, 0xA0B0C0D0u);
    emperor()->cs_emperor_bet_info(6);
    emperor()->cs_emperor_replay(7);
    emperor()->cs_emperor_get_replay(0x1122334455667788ULL);
    emperor()->cs_emperor_quit();
    // Each read moves on through the frame, so the three checks below must stay in the order in
    // which the fields are written.
    testsupport::WireFields bet = wire().lastSent(12813)->fields();
    EXPECT_EQ(bet.u8(), 5);
    EXPECT_EQ(bet.u8(), 2);
    EXPECT_EQ(bet.u32(), 0xA0B0C0D0u);
    EXPECT_EQ(wire().lastSent(12815)->fields().u8(), 6);
    // Asking for a position's bets also remembers that position in the manager; the bet screen
    // later sends its bet for it.
    EXPECT_EQ(emperor()->getNowBetPos(), 6);
    EXPECT_EQ(wire().lastSent(12807)->fields().u8(), 7);
    EXPECT_EQ(wire().lastSent(12817)->fields().u64(), 0x1122334455667788ULL);
    EXPECT_EQ(wire().lastSent(12809)->expected, 12809);
    wire().reply(12802).u64(kNow + 3600).push();
    step();
    EXPECT_EQ(emperor()->getFirstStartTime(), kNow + 3600);
}

}  // namespace
}  // namespace arenatest
