/*
 * Checks the event dispatcher, its list-based wrapper for enum types, and a small pointer queue.
 * Subscribers append each call to one shared transcript, so a single string comparison proves who
 * was called, in which order and with what data. Hooks run inside a handler to change the
 * registrations, or to free an owner, while a dispatch is still going on. Captured log lines show
 * the refused and failed requests.
 */
#include <gtest/gtest.h>

#include <string>

#include "Common/Dispacher.h"
#include "Common/DispacherRegister.h"
#include "Common/QueueManager.h"
#include "support/LogCapture.h"

namespace {

std::string g_transcript;

// A subscriber that records each call and the first byte it reads, with hooks run from inside.
struct Sub : engine::Ref {
    explicit Sub(const char* name) : name(name) {}
    // Writes "name:type", then "(null)" without a buffer or "=" and the byte read, then a space,
    // as in "a:3=20 ". The hook runs last, so the call is already on record when the hook
    // unregisters or frees something.
    void onEvent(int type, SerBuffer* buf) {
        g_transcript += name + ":" + std::to_string(type);
        uint8_t b = 0;
        if (!buf) {
            g_transcript += "(null)";
        } else if (buf->ReadUINT8(b)) {
            g_transcript += "=" + std::to_string(b);
        }
        g_transcript += " ";
        if (hook) hook(this);
    }
    std::string name;
    std::function<void(Sub*)> hook;
};

class DispacherTest : public ::testing::Test {
protected:
    void SetUp() override { g_transcript.clear(); }
    // The dispatcher is a member and is destroyed only after TearDown, so it may still hold
    // entries whose owners are released here.
    void TearDown() override {
        a->release();
        b->release();
    }
    testsupport::LogCapture log;
    Dispacher d;
    Sub* a = new Sub("a");
    Sub* b = new Sub("b");
    SEL_DispachHandler h = dispach_selector(Sub::onEvent);
};

}  // namespace

TEST_F(DispacherTest, TypeBoundsAcceptOneAnd255RefuseZeroAnd256) {
    // Valid types run from 1 to 255. Zero cannot be registered, and in unregisterDelegate it
    // stands for all types of an owner.
    EXPECT_FALSE(d.registerDelegate(a, h, 0));
    EXPECT_FALSE(d.registerDelegate(a, h, 256));
    EXPECT_TRUE(d.registerDelegate(a, h, 1));
    EXPECT_TRUE(d.registerDelegate(a, h, 255));
    EXPECT_EQ(d.size(), 2u);
    EXPECT_TRUE(log.contains("registerDelegate 255"));
    EXPECT_FALSE(d.dispach(0, nullptr));
    EXPECT_FALSE(d.dispach(256, nullptr));
    EXPECT_TRUE(d.dispach(255, nullptr));
    EXPECT_EQ(g_transcript, "a:255(null) ");
}

TEST_F(DispacherTest, DuplicateRegistrationIsCalledTwice) {
    d.registerDelegate(a, h, 7);
    d.registerDelegate(a, h, 7);
    EXPECT_TRUE(d.dispach(7, nullptr));
    EXPECT_EQ(g_transcript, "a:7(null) a:7(null) ");
}

TEST_F(DispacherTest, EverySubscriberReadsFromTheCallersPosition) {
    SerBuffer buf;
    buf.WriteUINT8(10);
    buf.WriteUINT8(20);
    buf.WriteUINT8(30);
    // Moves the read position past 10. Both subscribers then read 20; if the position were not put
    // back between them, b would read 30.
    buf.SkipUINT8();
    d.registerDelegate(a, h, 3);
    d.registerDelegate(b, h, 3);
    EXPECT_TRUE(d.dispach(3, &buf));
    EXPECT_EQ(g_transcript, "a:3=20 b:3=20 ");
}

TEST_F(DispacherTest, NoSubscriberOfTheTypeReturnsFalse) {
    d.registerDelegate(a, h, 3);
    EXPECT_FALSE(d.dispach(4, nullptr));
    EXPECT_EQ(g_transcript, "");
}

TEST_F(DispacherTest, HandlerUnregisteringItselfWhileCalledFinishesTheRound) {
    d.registerDelegate(a, h, 5);
    d.registerDelegate(b, h, 5);
    // The entry goes away in the middle of the round, yet b is still called. The second dispatch
    // reaches b alone.
    a->hook = [this](Sub* self) { d.unregisterDelegate(self, 5); };
    EXPECT_TRUE(d.dispach(5, nullptr));
    EXPECT_TRUE(d.dispach(5, nullptr));
    EXPECT_EQ(g_transcript, "a:5(null) b:5(null) b:5(null) ");
}

TEST_F(DispacherTest, HandlerRegisteringDuringDispatchIsCalledFromTheNextOne) {
    d.registerDelegate(a, h, 5);
    a->hook = [this](Sub*) {
        d.registerDelegate(b, h, 5);
        // The hook removes itself after one run, otherwise the second dispatch would register b
        // once more.
        a->hook = nullptr;
    };
    d.dispach(5, nullptr);
    d.dispach(5, nullptr);
    EXPECT_EQ(g_transcript, "a:5(null) a:5(null) b:5(null) ");
}

TEST_F(DispacherTest, UnregisterTypeZeroRemovesAllOfOwnerAndOwnerless) {
    d.registerDelegate(a, h, 1);
    d.registerDelegate(a, h, 2);
    // An entry without an owner also goes when type 0 is unregistered for a. Three of the four
    // entries disappear and only b's is left.
    d.registerDelegate(nullptr, h, 2);
    d.registerDelegate(b, h, 2);
    d.unregisterDelegate(a, 0);
    EXPECT_EQ(d.size(), 1u);
    EXPECT_FALSE(log.contains("unregister delegate failed"));
    d.dispach(2, nullptr);
    EXPECT_EQ(g_transcript, "b:2(null) ");
}

TEST_F(DispacherTest, UnregisterOfMissingEntryLogs) {
    d.registerDelegate(a, h, 1);
    d.unregisterDelegate(b, 1);
    EXPECT_TRUE(log.contains("unregister delegate failed while trying to unregist type :1!"));
    d.unregisterDelegate(b, 0);
    EXPECT_TRUE(log.contains("unregister delegate failed while trying to unregist type :0!"));
    // a is registered for type 1 only, so asking for type 2 must leave that entry alone.
    d.unregisterDelegate(a, 2);
    EXPECT_EQ(d.size(), 1u);
    d.unregisterDelegate(a, 1);
    EXPECT_EQ(d.size(), 0u);
}

TEST_F(DispacherTest, DestroyedOwnerIsDroppedWithLogAndNeverCalled) {
    Sub* gone = new Sub("gone");
    d.registerDelegate(gone, h, 9);
    d.registerDelegate(a, h, 8);
    gone->release();
    // Dispatching type 8 also drops the dead entry of type 9, so the clean-up covers the whole
    // list and not just the type being sent.
    EXPECT_TRUE(d.dispach(8, nullptr));
    EXPECT_TRUE(log.contains(" auto delegate deleted type:9"));
    EXPECT_EQ(d.size(), 1u);
    EXPECT_FALSE(d.dispach(9, nullptr));
    EXPECT_EQ(g_transcript, "a:8(null) ");
}

TEST_F(DispacherTest, OwnerDestroyedByEarlierHandlerIsSkipped) {
    Sub* victim = new Sub("victim");
    d.registerDelegate(a, h, 4);
    d.registerDelegate(victim, h, 4);
    // The victim is freed after the round has begun but before its turn, so liveness has to be
    // checked right before each call.
    a->hook = [&victim](Sub*) { victim->release(); };
    EXPECT_TRUE(d.dispach(4, nullptr));
    EXPECT_EQ(g_transcript, "a:4(null) ");
}

namespace {
enum GiftType { kGiftA = 1, kGiftB = 2, kGiftBad = 300 };
}

TEST_F(DispacherTest, RegisterListSkipsBadTypesAndClearInsideDispatchIsSafe) {
    DispacherRegister<GiftType> reg;
    EXPECT_EQ(reg.registDelegate(a, h, {}), 0);
    // The result reports refused types: 0 for the empty list, 1 here because of 300. The good
    // types on both sides of the bad one are still registered.
    EXPECT_EQ(reg.registDelegate(a, h, {kGiftA, kGiftBad, kGiftB}), 1);
    EXPECT_TRUE(log.contains("regist delegate failed while trying to regist type :300!"));
    EXPECT_EQ(reg.getDispacher()->size(), 2u);
    reg.registDelegate(b, h, {kGiftA});
    // Clearing from inside a handler lets the running round finish, so b is still called, and the
    // list is empty afterwards.
    a->hook = [&reg](Sub*) { reg.clear(); };
    EXPECT_TRUE(reg.dispach(kGiftA, nullptr));
    EXPECT_EQ(g_transcript, "a:1(null) b:1(null) ");
    EXPECT_EQ(reg.getDispacher()->size(), 0u);
    reg.unregistDelegate(a, {kGiftBad});
    EXPECT_TRUE(log.contains("unregister delegate failed while trying to unregister type :300!"));
}

TEST(QueueManagerTest, TakesInArrivalOrderAndFreesLeftovers) {
    QueueManager q;
    int x = 1, y = 2, z = 3;
    EXPECT_EQ(q.queue_get(), nullptr);
    q.queue_put(&x);
    q.queue_put(&y);
    EXPECT_EQ(q.queue_get(), &x);
    q.queue_put(&z);
    EXPECT_EQ(q.queue_get(), &y);
    EXPECT_EQ(q.queue_get(), &z);
    EXPECT_TRUE(q.empty());
    // One item is still queued when q is destroyed. It points to a local variable, so the queue
    // may free its own node but never the item.
    q.queue_put(&x);
}
