// The queue of one reply's rewards: a new reply drops what the last one left, and what is taken
// stays alive until the frame's end.
#include <gtest/gtest.h>

#include <string>

#include "Game/Item/ReplyRewardQueue.h"
#include "Game/Item/RewardTempleteValue.h"
#include "support/EngineFixture.h"

namespace {

class ReplyRewardQueueTest : public testsupport::EngineFixture {
protected:
    static RewardTempleteValue* value(uint16_t id) { return RewardTempleteValue::create()->setType(1)->setValueID(id)->setNumber(1); }
    static std::string ids(engine::Array* all) {
        std::string out;
        for (engine::Ref* r : *all) out += std::to_string(static_cast<RewardTempleteValue*>(r)->getValueID()) + " ";
        return out;
    }
};

TEST_F(ReplyRewardQueueTest, ANewReplyDropsWhatTheLastOneLeftAndKeepsItsOwnInOrder) {
    ReplyRewardQueue queue;
    queue.startReply();
    queue.add(value(1));
    queue.add(value(2));
    ASSERT_NE(queue.takeFirst(), nullptr);
    EXPECT_EQ(queue.count(), 1u) << "the second left behind";
    queue.startReply();
    queue.add(value(3));
    queue.add(nullptr);
    queue.add(value(4));
    EXPECT_EQ(ids(queue.takeAll()), "3 4 ");
    EXPECT_EQ(queue.count(), 0u);
    EXPECT_EQ(queue.takeFirst(), nullptr);
    EXPECT_EQ(ids(queue.takeAll()), "");
}

TEST_F(ReplyRewardQueueTest, ATakenRewardLivesUntilTheFrameEnds) {
    ReplyRewardQueue queue;
    queue.add(value(7));
    step();  // the pool no longer holds it: only the queue does
    RewardTempleteValue* taken = queue.takeFirst();
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->getValueID(), 7);
    engine::Array* all = queue.takeAll();
    EXPECT_EQ(all->count(), 0u);
    step();
}

}  // namespace
