// The fight record and the reward block cut at every byte of their fields: what the cut did not
// reach stays 0, and no field takes the bytes of one cut in its middle.
#include <gtest/gtest.h>

#include <memory>

#include "Common/SerBuffer.h"
#include "FightFixture.h"
#include "Game/Fight/QZ_NetStructFight.h"
#include "support/ReplyCuts.h"

namespace {

using testsupport::CutField;
using testsupport::show;

// T is given at each call because it cannot be deduced from a lambda passed as std::function<T()>.
// The expected texts are built at once from T{} and now, while get runs only when the check calls
// it, so it reads what the latest parse left.
template <class T>
CutField fresh(const char* name, std::function<void(testsupport::WireFrame&)> write, std::function<T()> get, T now) {
    return CutField{name, std::move(write), nullptr, [get] { return show(get()); }, show(T{}), show(now)};
}

// The count of an empty list.
CutField counted(const char* name) { return testsupport::passive(name, [](testsupport::WireFrame& f) { f.u16(0); }); }

class FightReplyCutsTest : public fighttest::FightFixture {};

TEST_F(FightReplyCutsTest, RecordTrailerKeepsZerosForWhatItDidNotCarry) {
    // The getters capture this holder by reference. Each cut body replaces the record, and reset
    // frees the one before it with the matching deleter.
    std::unique_ptr<sc_fight, void (*)(sc_fight*)> last(nullptr, deleteFightRecord);
    // The fields stand in the order of the body. The bytes of each peri value differ, so one cut
    // after two bytes of 0x01020304 could not pass for either 0 or the whole value.
    testsupport::ReplyCutCase c{
        "fight record",
        {counted("fighters"), counted("actions"),
         fresh<int>("result", [](testsupport::WireFrame& f) { f.u8(1); }, [&last] { return int{last->fightResult}; }, 1),
         fresh<uint32_t>("own peri", [](testsupport::WireFrame& f) { f.u32(0x01020304u); },
                         [&last] { return last->myPeriID; }, 0x01020304u),
         fresh<uint32_t>("enemy peri", [](testsupport::WireFrame& f) { f.u32(0x05060708u); },
                         [&last] { return last->enemyPeriID; }, 0x05060708u)},
        [&last](const std::vector<uint8_t>& body) {
            SerBuffer b = testsupport::bufferOf(body);
            QZ_NetStructFight parser(3, 40, nullptr, 0, 0, 0, 0);
            last.reset(parser.sc_fight_request(&b));
        }};
    EXPECT_EQ(testsupport::checkReplyCuts(c), "");
}

TEST_F(FightReplyCutsTest, RewardBlockKeepsZerosForWhatItDidNotCarry) {
    std::unique_ptr<p_reward, void (*)(p_reward*)> last(nullptr, deleteFightReward);
    testsupport::ReplyCutCase c{
        "fight reward",
        {fresh<uint32_t>("coin", [](testsupport::WireFrame& f) { f.u32(0x01020304u); }, [&last] { return last->coin; },
                         0x01020304u),
         fresh<uint32_t>("role exp", [](testsupport::WireFrame& f) { f.u32(7); }, [&last] { return last->roleExp; }, 7u),
         counted("general exp"),
         fresh<uint32_t>("third amount", [](testsupport::WireFrame& f) { f.u32(0x0A0B0C0Du); },
                         [&last] { return last->thirdAmount; }, 0x0A0B0C0Du),
         counted("items"), counted("generals")},
        [&last](const std::vector<uint8_t>& body) {
            SerBuffer b;
            // The block count is written outside the body under test, so it is whole at each cut
            // and the parser expects one block even when the body is empty.
            b.WriteUINT16(1);  // one block follows
            for (uint8_t v : body) b.WriteUINT8(v);
            QZ_NetStructFight parser;
            last.reset(parser.sc_fight_reward(&b));
        }};
    EXPECT_EQ(testsupport::checkReplyCuts(c), "");
}

}  // namespace
