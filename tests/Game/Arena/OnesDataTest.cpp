// The cross-server contest's manager: the match record (fight results, winner, round headers),
// the state reply with its cut forms and support costs, the sign-up and replay replies, and the
// requests' bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ArenaFixture.h"
#include "Common/ReplyReader.h"
#include "Common/SerBuffer.h"
#include "Game/Arena/QZ_KingFightUnitDescrible.h"
#include "Game/Arena/QZ_OnesData.h"
#include "Game/Arena/QZ_OnesRec.h"
#include "Game/Arena/QZ_OnesReplayUint.h"
#include "Game/Arena/QZ_OnesRole.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Fight/QZ_NetStructFight.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/String.h"
#include "support/Prompts.h"
#include "support/ReplyCuts.h"
#include "support/WireFrame.h"

namespace arenatest {
namespace {

// One match on the wire.
struct Match {
    // The defaults make a valid match of round 4 between two real players; a test changes just the
    // fields it is about.
    std::string one = "A", two = "B";
    std::vector<uint64_t> fights;
    uint32_t idOne = 1, idTwo = 2;
    uint8_t round = 4;
    // Written behind its own count, so a test can send fewer or more result bytes than there are
    // fights.
    std::vector<uint8_t> results;
};

void writeMatch(testsupport::WireFrame& f, const Match& m) {
    f.str(m.one).str(m.two).u16(static_cast<uint16_t>(m.fights.size()));
    for (uint64_t id : m.fights) f.u64(id);
    // The paired values differ between the roles (powers 1000 and 2000, titles 3 and 4, servers 7
    // and 8), so a reader that swaps two fields is caught.
    f.u32(m.idOne).u32(m.idTwo).u64(1000).u64(2000).u8(m.round).u8(1).u8(0).u8(3).u8(4).u16(7).u16(8);
    f.u16(static_cast<uint16_t>(m.results.size()));
    for (uint8_t b : m.results) f.u8(b);
}

// A record read from the match's bytes alone.
QZ_OnesRec* readMatch(const Match& m) {
    // The frame's number does not matter here, because the header is cut off before the record is
    // read.
    testsupport::WireFrame f(0);
    writeMatch(f, m);
    std::vector<uint8_t> frame = f.bytes();
    static SerBuffer b;  // the record keeps no reference to it
    b = testsupport::bufferOf(std::vector<uint8_t>(frame.begin() + 5, frame.end()));  // past length, flag, number
    ReplyReader r(b);
    return QZ_OnesRec::create(r);
}

// One digit per fight. Despite the getter's name, 1 means that role one won the fight, even when
// role two attacked: bytes 1, 0 give "11" and two wins for role one.
std::string atkWins(QZ_OnesRec* rec) {
    std::string out;
    for (unsigned i = 0; i < rec->getFights()->count(); ++i) out += std::to_string(rec->fightAt(i)->getIsAtkWin());
    return out;
}

class OnesDataTest : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        loadTexts(arenaTexts() + "30000559=H%d,%d\n");
        // The table has to be in place before a state reply arrives, because its prices are looked
        // up then. The three rows start at levels 1, 30 and 60.
        writeTable("xml/support_cross.xml",
                   "<root><item rolelevel=\"1\" moneysky=\"100\" moneyearth=\"200\"/>"
                   "<item rolelevel=\"30\" moneysky=\"300\" moneyearth=\"400\"/>"
                   "<item rolelevel=\"60\" moneysky=\"500\" moneyearth=\"600\"/></root>");
        // Creates the manager, so that it is there to take the first reply.
        ones();
        wire().clearSent();
    }
    void TearDown() override {
        QZ_OnesData::destroyInstance();
        ArenaTest::TearDown();
    }
    static QZ_OnesData* ones() { return QZ_OnesData::getInstance(); }

    // A whole 12921 of state 4 ending at that time with the matches and names.
    testsupport::WireFrame info(uint32_t end, const std::vector<Match>& matches = {},
                                const std::vector<std::string>& sky = {}, const std::vector<std::string>& earth = {}) {
        // Fields go in the order the manager reads them. The price 300, server 12 and group 1 sent
        // here are the values the state tests expect back.
        testsupport::WireFrame f = wire().reply(12921);
        f.u8(4).u32(end).u16(9).u8(1).u16(static_cast<uint16_t>(matches.size()));
        for (const Match& m : matches) writeMatch(f, m);
        f.str("Lu").u32(300).u32(12).u8(1).u8(1).u8(1);
        f.u16(static_cast<uint16_t>(sky.size()));
        for (const std::string& s : sky) f.str(s);
        f.u16(static_cast<uint16_t>(earth.size()));
        for (const std::string& s : earth) f.str(s);
        return f;
    }
    static std::string names(engine::Array* list) {
        std::string out;
        for (engine::Ref* o : *list) out += (out.empty() ? "" : ",") + static_cast<engine::String*>(o)->getString();
        return out;
    }
};

TEST_F(OnesDataTest, FightResultsCountForTheAttackerOrTheDefender) {
    // Role one attacks in fights 0 and 2, role two in fight 1, and a byte of 1 gives the fight to
    // its attacker. For bytes 1, 1, 0 role one wins the first, role two the second as attacker and
    // the third as defender, hence "100" and 1 to 2.
    struct Case {
        std::vector<uint64_t> fights;
        std::vector<uint8_t> results;
        uint32_t idOne;
        const char* atk;
        int winsOne, winsTwo;
        int winner;  // 1, 2 or 0 none
    } cases[] = {
        {{11, 12, 13}, {1, 1, 0}, 1, "100", 1, 2, 2},
        {{11, 12}, {1, 2}, 1, "10", 1, 1, 0},          // a byte above 1 counts for role two
        {{11, 12}, {1, 0}, 1, "11", 2, 0, 1},
        {{11, 12}, {1, 0}, 0, "11", 2, 0, 2},          // role one a bye: role two whatever the wins
        {{11, 12, 13}, {1}, 1, "110", 2, 1, 1},        // a fight without its byte reads 0
        {{11, 12}, {1, 1, 1}, 1, "10", 1, 1, 0},       // the extra byte is dropped
        {{}, {1, 1}, 1, "", 0, 0, 0},
    };
    for (const Case& c : cases) {
        Match m;
        m.fights = c.fights;
        m.results = c.results;
        m.idOne = c.idOne;
        QZ_OnesRec* rec = readMatch(m);
        SCOPED_TRACE(c.atk);
        EXPECT_EQ(atkWins(rec), c.atk);
        EXPECT_EQ(rec->getRoleOne()->getWinCount(), c.winsOne);
        EXPECT_EQ(rec->getRoleTwo()->getWinCount(), c.winsTwo);
        QZ_OnesRole* w = rec->getWinner();
        // The winner is one of the record's own two role objects, so pointers are compared. Equal
        // wins give null.
        EXPECT_EQ(w, c.winner == 0 ? nullptr : c.winner == 1 ? rec->getRoleOne() : rec->getRoleTwo());
    }
    Match bye;
    bye.idTwo = 0;
    bye.fights = {1};
    // The byte 0 would give the single fight to role two, but a bye decides the match before the
    // wins are looked at.
    bye.results = {0};
    QZ_OnesRec* b = readMatch(bye);
    EXPECT_EQ(b->getWinner(), b->getRoleOne()) << "role two a bye";
}

TEST_F(OnesDataTest, MatchRecordReadsEveryFieldAndACutOneReadsBlanks) {
    Match m;
    // Eight different bytes show a wrong byte order or a lost upper half at once.
    m.fights = {0x0102030405060708ULL, 9};
    m.results = {1, 1};
    // An id above the signed 32-bit range must come back unchanged.
    m.idOne = 0xFFFFFFF0u;
    QZ_OnesRec* rec = readMatch(m);
    EXPECT_EQ(rec->getRoleOne()->getName(), "A");
    EXPECT_EQ(rec->getRoleTwo()->getName(), "B");
    EXPECT_EQ(rec->fightAt(0)->getRelayID(), 0x0102030405060708ULL);
    EXPECT_EQ(rec->getRoleOne()->getRoleID(), 0xFFFFFFF0u);
    EXPECT_EQ(rec->getRoleTwo()->getRoleID(), 2u);
    EXPECT_EQ(rec->getRoleOne()->getFightPower(), 1000u);
    EXPECT_EQ(rec->getRoleTwo()->getFightPower(), 2000u);
    EXPECT_EQ(rec->getRound(), 4);
    EXPECT_EQ(rec->getRoleOne()->getIsMale(), 1);
    EXPECT_EQ(rec->getRoleTwo()->getIsMale(), 0);
    EXPECT_EQ(rec->getRoleOne()->getTitle(), 3);
    EXPECT_EQ(rec->getRoleTwo()->getTitle(), 4);
    EXPECT_EQ(rec->getRoleOne()->getServerID(), 7);
    EXPECT_EQ(rec->getRoleTwo()->getServerID(), 8);
    // Flags of a freshly read record; neither is on the wire in the match.
    EXPECT_TRUE(rec->getIsNew());
    EXPECT_FALSE(rec->getIsLeft());

    // With nothing to read the names become a single space, not an empty string, the fight list
    // stays empty and the ids are 0. The record is still created, so callers get no null.
    SerBuffer empty;
    ReplyReader r(empty);
    QZ_OnesRec* cut = QZ_OnesRec::create(r);
    EXPECT_EQ(cut->getRoleOne()->getName(), " ");
    EXPECT_EQ(cut->getRoleTwo()->getName(), " ");
    EXPECT_EQ(cut->getFights()->count(), 0u);
    EXPECT_EQ(cut->getRoleOne()->getRoleID(), 0u);
}

TEST_F(OnesDataTest, RoundHeadersGoBeforeEachNewRound) {
    engine::Array* list = engine::Array::create();
    // The repeated 4 checks that a second match of the same round gets no header of its own.
    for (uint8_t round : {4, 4, 3, 2, 1}) {
        QZ_OnesRec* rec = QZ_OnesRec::create();
        rec->setRound(round);
        // addDescribe appends the record itself as well as its header, so the caller must not add
        // the record again.
        QZ_OnesRec::addDescribe(list, rec);
    }
    std::string out;
    for (engine::Ref* o : *list) {
        if (!out.empty()) out += " ";
        // The list mixes headers and records, so an entry has to be tested for its type before
        // use.
        if (auto* rec = dynamic_cast<QZ_OnesRec*>(o)) out += "R" + std::to_string(rec->getRound());
        else if (auto* d = dynamic_cast<QZ_KingFightUnitDescrible*>(o))
            out += std::to_string(d->getType()) + ":" + d->getDescrible();
    }
    // Round 4 goes from 16 players to 8 and round 3 from 8 to 4, which fills the two numbers of
    // the header text. Rounds 2 and 1 have texts of their own without numbers.
    EXPECT_EQ(out, "2:H16,8 R4 R4 2:H8,4 R3 2:30000558 R2 2:30000557 R1");
}

TEST_F(OnesDataTest, StateReplyReplacesTheStateAndLooksUpTheCosts) {
    Match m;
    m.fights = {5};
    m.results = {1};
    // Set before the reply is handled, since the costs follow the level at that moment. Level 45
    // lies between the rows for 30 and 60 and takes the lower one, 300 and 400.
    role()->setLevel(45);
    info(100, {m, m}, {"S1", "", "S2"}, {"E1"}).push();
    step();
    EXPECT_EQ(ones()->getStatus(), 4);
    // The manager keeps the end time plus one second, so 100 becomes 101.
    EXPECT_EQ(ones()->getLeftSeconds(), 101);
    EXPECT_EQ(ones()->getSessionID(), 9);
    EXPECT_EQ(ones()->getIsSign(), 1);
    EXPECT_EQ(ones()->getArray()->count(), 2u);
    EXPECT_EQ(ones()->getSupportName(), "Lu");
    EXPECT_EQ(ones()->getSupportPrice(), 300u);
    EXPECT_EQ(ones()->getSupportServerID(), 12u);
    EXPECT_EQ(ones()->getLastType(), 1);
    EXPECT_EQ(ones()->getIsPreOver(), 1);
    EXPECT_EQ(ones()->getIsAllServerOK(), 1);
    EXPECT_EQ(names(ones()->getListSKy()), "S1,S2") << "an empty name is skipped";
    EXPECT_EQ(names(ones()->getListEarth()), "E1");
    EXPECT_EQ(ones()->getMoneySky(), 300u);
    EXPECT_EQ(ones()->getMoneyEarth(), 400u);
    EXPECT_EQ(ones()->currentCost(), 400u) << "the earth group";
    EXPECT_TRUE(m_log.contains("meg data 12921"));

    // Level 0 is below the first row, so both costs are 0. This also shows that the 300 and 400 of
    // the reply before are not kept.
    role()->setLevel(0);
    info(0).push();
    step();
    // An end of 0 stays 0 and does not become 1, because 0 stands for no count-down.
    EXPECT_EQ(ones()->getLeftSeconds(), 0) << "no count-down";
    EXPECT_EQ(ones()->getArray()->count(), 0u);
    EXPECT_EQ(ones()->getMoneySky(), 0u);
    EXPECT_EQ(ones()->getMoneyEarth(), 0u);

    // Level 60 is exactly the start of the last row and already pays its price, 500.
    role()->setLevel(60);
    info(0xFFFFFFFFu).push();
    step();
    // 0xFFFFFFFF plus one needs more than 32 bits. Held in 32 it would turn into 0 and read as no
    // count-down.
    EXPECT_EQ(ones()->getLeftSeconds(), 0x100000000LL) << "the last second does not wrap to none";
    EXPECT_EQ(ones()->getMoneySky(), 500u);
}

// Each cut of 12921 leaves what it did not carry at 0 (the state is replaced, not merged).
TEST_F(OnesDataTest, CutStateRepliesReadZerosForWhatTheyDidNotCarry) {
    testsupport::WireFrame whole(0);
    // The cut points below follow from these sizes: status 1 byte, end 4, session 2, sign 1, match
    // count 2, name 2 + 2, price 4, server 4 and three single bytes, which makes 1, 5, 7, 8, 10,
    // 14, 18, 22 and 25.
    whole.u8(4).u32(100).u16(9).u8(1).u16(0).str("Lu").u32(300).u32(12).u8(1).u8(1).u8(1).u16(1).str("S").u16(0);
    std::vector<uint8_t> frame = whole.bytes();
    std::vector<uint8_t> body(frame.begin() + 5, frame.end());
    // Joins the manager's fields in wire order, with the sky names last, so one string shows how
    // far a cut reply was read.
    auto state = [] {
        QZ_OnesData* o = QZ_OnesData::getInstance();
        return std::to_string(o->getStatus()) + "," + std::to_string(o->getLeftSeconds()) + "," +
               std::to_string(o->getSessionID()) + "," + std::to_string(o->getIsSign()) + "," + o->getSupportName() + "," +
               std::to_string(o->getSupportPrice()) + "," + std::to_string(o->getSupportServerID()) + "," +
               std::to_string(o->getLastType()) + "," + std::to_string(o->getIsPreOver()) + "," +
               std::to_string(o->getIsAllServerOK()) + "," + names(o->getListSKy());
    };
    // The values after a cut at each field's end.
    const std::pair<size_t, const char*> ends[] = {
        {0, "0,0,0,0,,0,0,0,0,0,"},         {1, "4,0,0,0,,0,0,0,0,0,"},
        {5, "4,101,0,0,,0,0,0,0,0,"},       {7, "4,101,9,0,,0,0,0,0,0,"},
        {8, "4,101,9,1,,0,0,0,0,0,"},       {14, "4,101,9,1,Lu,0,0,0,0,0,"},
        {18, "4,101,9,1,Lu,300,0,0,0,0,"},  {22, "4,101,9,1,Lu,300,12,0,0,0,"},
        {25, "4,101,9,1,Lu,300,12,1,1,1,"}, {body.size(), "4,101,9,1,Lu,300,12,1,1,1,S"},
    };
    for (const auto& [cut, expected] : ends) {
        // A whole reply with other values goes in before each cut one. Had the cut reply been
        // merged into the old state, its "Lu", 300 or "old" would show up in the result.
        info(0, {}, {"old"}).push();
        step();
        wire().reply(12921).raw(std::vector<uint8_t>(body.begin(), body.begin() + static_cast<long>(cut))).push();
        step();
        EXPECT_EQ(state(), expected) << "cut at " << cut;
    }
    // A match cut in its middle is dropped; the fields after it read 0.
    Match m;
    m.fights = {5};
    testsupport::WireFrame f(0);
    f.u8(4).u32(0).u16(9).u8(1).u16(1);
    writeMatch(f, m);
    std::vector<uint8_t> cutMatch = f.bytes();
    // The match ends with role two's server id and the count of result bytes, two bytes each.
    // Taking three off leaves half a server id, so the record is incomplete.
    cutMatch.resize(cutMatch.size() - 3);
    wire().reply(12921).raw(std::vector<uint8_t>(cutMatch.begin() + 5, cutMatch.end())).push();
    step();
    EXPECT_EQ(ones()->getArray()->count(), 0u);
    // The session id stands before the cut match and is therefore kept.
    EXPECT_EQ(ones()->getSessionID(), 9);
}

TEST_F(OnesDataTest, SignUpResultsAndReplays) {
    // In the three cases with a toast the text number is 30000560 plus the code. Code 9 has no
    // toast and does not sign up either. Code 0 has to come last, because it sets the sign flag
    // that the cases before it expect at 0.
    struct Case {
        uint8_t code;
        const char* toast;
        uint8_t sign;
    } cases[] = {{3, "toast(30000563)", 0}, {1, "toast(30000561)", 0}, {8, "toast(30000568)", 0},
                 {9, "", 0},                {0, "", 1}};
    for (const Case& c : cases) {
        clearPrompts();
        wire().reply(12911).u8(c.code).push();
        step();
        if (*c.toast) {
            EXPECT_TRUE(testsupport::promptedLine(c.toast)) << prompts();
        } else {
            // Other prompts may be recorded here, so the test looks for a toast and does not ask
            // for an empty record.
            EXPECT_EQ(prompts().find("toast"), std::string::npos) << prompts();
        }
        EXPECT_EQ(ones()->getIsSign(), c.sign);
        EXPECT_TRUE(m_log.contains("sign code " + std::to_string(c.code)));
    }
    clearPrompts();
    // A first byte of 0 means that there is no fight to show: a toast and no scene. With 1 the
    // fight's data follows.
    wire().reply(12906).u8(0).push();
    step();
    EXPECT_TRUE(testsupport::promptedLine("toast(30000560)")) << prompts();

    // The names, the fight id and the flag are handed to the manager before the reply arrives; the
    // scene that the reply opens is then checked against them.
    ones()->setReplayNameOne("One");
    ones()->setReplayNameTwo("Two");
    ones()->cs_cross_replay(77, 1);
    wire().reply(12906).u8(1).raw(fightBody(true)).push();
    step();
    QZ_SceneGame* game = find<QZ_SceneGame>(engine::Director::getInstance()->getRunningScene());
    ASSERT_NE(game, nullptr);
    // The names cross over: the first one set above becomes the defender of the scene, the second
    // the attacker.
    EXPECT_EQ(game->getAttackName(), "Two");
    EXPECT_EQ(game->getDefenceName(), "One");
    EXPECT_EQ(game->getReplayID(), 77u);
    EXPECT_EQ(game->getReplayType(), 4);
    EXPECT_EQ(game->getFightData()->fightType, 7);
    // The fight scene's replay asks for the same fight with the same flag.
    wire().clearSent();
    game->rePlay();
    const testsupport::WireRequest* again = wire().lastSent(12905);
    ASSERT_NE(again, nullptr);
    testsupport::WireFields fields = again->fields();
    EXPECT_EQ(fields.u64(), 77u);
    EXPECT_EQ(fields.u8(), 1);
}

TEST_F(OnesDataTest, RequestsCarryTheirFields) {
    // Emptied first, because the prompts are compared as a whole after the replay request.
    clearPrompts();
    ones()->cs_cross_replay(0x0102030405060708ULL, 1);
    const testsupport::WireRequest* replay = wire().lastSent(12905);
    ASSERT_NE(replay, nullptr);
    // 00 10 is the length, 16 bytes for the whole frame, and 32 69 is 12905. The id goes out with
    // its highest byte first, and the flag is the last byte.
    EXPECT_EQ(testsupport::toHex(replay->frame), "00 10 00 32 69 00 00 01 02 03 04 05 06 07 08 01");
    EXPECT_EQ(replay->expected, 12906);
    EXPECT_EQ(prompts(), "removeALLMessage") << "every prompt goes before the replay is asked";
    EXPECT_EQ(ones()->getNowReplayID(), 0x0102030405060708ULL);
    EXPECT_EQ(ones()->getIsPre(), 1);

    // The caller gives the type and the start; the page size of 64 is added by the manager, which
    // also remembers the start as the last position.
    ones()->cs_cross_history(2, 448);
    testsupport::WireFields h = wire().lastSent(12903)->fields();
    EXPECT_EQ(h.u8(), 2);
    EXPECT_EQ(h.u16(), 448);
    EXPECT_EQ(h.u16(), 64);
    EXPECT_EQ(ones()->getLastPos(), 448);
    // Entering a group stores it as the last type. The support request below has no group argument
    // and sends this value, so this call has to come before it.
    ones()->cs_cross_enter(1);
    EXPECT_EQ(ones()->getLastType(), 1);
    // Entering and leaving wait for a reply with the same number as the request, while signing up
    // waits for the next number, 12911.
    EXPECT_EQ(wire().lastSent(12922)->expected, 12922);
    ones()->cs_cross_leave();
    EXPECT_EQ(wire().lastSent(12923)->expected, 12923);
    // The role id is above the signed 32-bit range and must go out unchanged.
    ones()->cs_cross_support(0xFEDCBA98u);
    testsupport::WireFields s = wire().lastSent(12930)->fields();
    EXPECT_EQ(s.u32(), 0xFEDCBA98u);
    EXPECT_EQ(s.u8(), 1) << "the group of the last state";
    // Unlike the support request, the price list is given its start, its page size and its group
    // by the caller.
    ones()->cs_cross_price_list(0, 64, 1);
    testsupport::WireFields p = wire().lastSent(12932)->fields();
    EXPECT_EQ(p.u16(), 0);
    EXPECT_EQ(p.u16(), 64);
    EXPECT_EQ(p.u8(), 1);
    ones()->cs_cross_view_list(3);
    EXPECT_EQ(wire().lastSent(12924)->fields().u8(), 3);
    ones()->cs_cross_info(1);
    EXPECT_EQ(wire().lastSent(12920)->fields().u8(), 1);
    ones()->cs_cross_sign();
    EXPECT_EQ(wire().lastSent(12910)->expected, 12911);
    EXPECT_TRUE(m_log.contains("Send proto:12930"));
}

}  // namespace
}  // namespace arenatest
