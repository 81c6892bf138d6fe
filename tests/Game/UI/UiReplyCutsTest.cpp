// The toolkit's readers cut at every byte of their first record: the reward block and a banner
// push keep zeros (or empty) for whatever the cut did not reach, and no field takes the bytes of
// one cut in its middle.
#include <gtest/gtest.h>

#include "Common/SerBuffer.h"
#include "Game/UI/QZ_HeadMessage.h"
#include "Game/UI/QZ_HeadMessageReader.h"
#include "Game/UI/QZ_MessageSpItem.h"
#include "Game/UI/QZ_RewardData.h"
#include "support/EngineFixture.h"
#include "support/ReplyCuts.h"

namespace {

using testsupport::CutField;
using testsupport::show;

class UiReplyCutsTest : public testsupport::EngineFixture {};

// The fields are listed in wire order, each with its writer, its getter and the values expected
// with and without its bytes. An empty result from checkReplyCuts() means that no cut gave a wrong
// value.
TEST_F(UiReplyCutsTest, RewardBlockKeepsZerosForWhatItDidNotCarry) {
    QZ_RewardData* last = nullptr;  // autoreleased: lives until the next frame
    // `last` is captured by reference because it is still null here and is set anew on each read.
    // Mind the order of the final two arguments: callers give the full value first and the zero
    // second, while CutField takes them the other way round.
    auto field = [&last](const char* name, std::function<void(testsupport::WireFrame&)> write,
                         std::function<std::string(const QZ_RewardData&)> get, std::string now, std::string zero) {
        return CutField{name, std::move(write), nullptr, [&last, get] { return get(*last); }, std::move(zero),
                        std::move(now)};
    };
    auto u32 = [](uint32_t v) { return [v](testsupport::WireFrame& f) { f.u32(v); }; };
    // The coin value has four different bytes, so a partly read number matches neither the full
    // value nor 0. Items and generals are checked by count alone: each writes a count of 1 and one
    // record, and a cut inside that record must leave the list empty.
    testsupport::ReplyCutCase c{
        "reward block",
        {field("coin", u32(0x01020304u), [](const QZ_RewardData& r) { return show(r.coin); }, show(0x01020304u), "0"),
         field("role exp", u32(2), [](const QZ_RewardData& r) { return show(r.roleExp); }, "2", "0"),
         field("general exp", u32(3), [](const QZ_RewardData& r) { return show(r.gerExp); }, "3", "0"),
         field("gold", u32(4), [](const QZ_RewardData& r) { return show(r.gold); }, "4", "0"),
         field("reputation", u32(5), [](const QZ_RewardData& r) { return show(r.reputation); }, "5", "0"),
         field("items", [](testsupport::WireFrame& f) { f.u16(1).u16(3001).u8(1).u8(2).u16(9); },
               [](const QZ_RewardData& r) { return show(r.getRewardItemsCount()); }, "1", "0"),
         field("generals", [](testsupport::WireFrame& f) { f.u16(1).u16(3).u16(40).u16(5001); },
               [](const QZ_RewardData& r) { return show(r.getRewardGersCount()); }, "1", "0")},
        [&last](const std::vector<uint8_t>& body) {
            // The buffer is gone when the getters run, so create() must have copied out whatever
            // they show.
            SerBuffer b = testsupport::bufferOf(body);
            last = QZ_RewardData::create(&b);
        }};
    EXPECT_EQ(testsupport::checkReplyCuts(c), "");
}

TEST_F(UiReplyCutsTest, BannerPushKeepsZerosForWhatItDidNotCarry) {
    QZ_HeadMessage* last = nullptr;  // autoreleased: lives until the next frame
    // Looked up at each call, since every read makes a new message. The getters below use the
    // result without a check, so the reader has to put an item in the list even when the cut falls
    // before the item's bytes.
    auto item = [&last]() -> QZ_MessageSpItem* {
        return last->getItems()->count() ? static_cast<QZ_MessageSpItem*>(last->getItems()->objectAtIndex(0)) : nullptr;
    };
    auto field = [](const char* name, std::function<void(testsupport::WireFrame&)> write,
                    std::function<std::string()> get, std::string now, std::string zero) {
        return CutField{name, std::move(write), nullptr, std::move(get), std::move(zero), std::move(now)};
    };
    // The first byte is written but not compared. The two-byte values have unequal halves, so half
    // a number cannot pass for the whole one.
    testsupport::ReplyCutCase c{
        "30004",
        {testsupport::passive("unused", [](testsupport::WireFrame& f) { f.u8(1); }),
         field("name", [](testsupport::WireFrame& f) { f.str("Cao"); }, [&last] { return show(last->playerName); },
               show("Cao"), show("")),
         field("item", [](testsupport::WireFrame& f) { f.u16(0x0102); }, [item] { return show(item()->getRewardValue()); },
               show(0x0102), "0"),
         field("level", [](testsupport::WireFrame& f) { f.u16(0x0304); }, [item] { return show(item()->getRewardLevel()); },
               show(0x0304), "0"),
         field("rank", [](testsupport::WireFrame& f) { f.u8(7); }, [item] { return show(item()->getRewardRank()); }, "7",
               "0")},
        [&last](const std::vector<uint8_t>& body) {
            SerBuffer b = testsupport::bufferOf(body);
            // The message number selects the record layout, so it must match the fields listed
            // above.
            last = QZ_HeadMessageReader::read(30004, b);
        }};
    EXPECT_EQ(testsupport::checkReplyCuts(c), "");
}

}  // namespace
