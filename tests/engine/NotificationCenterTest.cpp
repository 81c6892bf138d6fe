/*
 * Registers listeners at the shared NotificationCenter, posts to them and checks who was called,
 * in which order and with which object. Listeners append to one log string, so a result reads like
 * "a:7 b:7 ", and the return value of a post gives the number of calls made. A listener's hook
 * lets a test change the registrations in the middle of a post. The center is a singleton, so the
 * fixture destroys it after a test and the next one starts with no observers.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/NotificationCenter.h"

using namespace engine;

namespace {

// An observer that writes "<name>:<object tag>" into a shared transcript and can run a hook.
struct Listener : Ref {
    Listener(std::string* log, std::string name) : m_log(log), m_name(std::move(name)) {}
    // The object is cast without a check, so tests may post nothing but a Listener or null, which
    // is written as "-". The mark is written before the hook runs, so the call is on record even
    // when the hook removes or releases this listener.
    void onNote(Ref* obj) {
        *m_log += m_name + ":" + (obj ? std::to_string(static_cast<Listener*>(obj)->tag) : "-") + " ";
        if (hook) hook();
    }
    std::string* m_log;
    std::string m_name;
    int tag = 0;
    std::function<void()> hook;
};

class NotificationCenterTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The center goes first, while the targets registered with it still exist.
        NotificationCenter::destroyInstance();
        for (Listener* l : m_owned) l->release();
    }
    // The fixture owns the one reference from new and gives it back in TearDown. A test that
    // releases a listener itself must create it directly instead.
    Listener* make(const std::string& name) {
        auto* l = new Listener(&m_log, name);
        m_owned.push_back(l);
        return l;
    }
    // A null filter hears posts with whatever object, or with none.
    void observe(Listener* l, const std::string& note, Ref* filter = nullptr) {
        nc()->addObserver(l, notification_selector(Listener::onNote), note, filter);
    }
    static NotificationCenter* nc() { return NotificationCenter::getInstance(); }

    std::string m_log;
    std::vector<Listener*> m_owned;
};

// The second registration of b for the same name adds nothing, so the post counts 2 calls. A name
// without observers counts 0.
TEST_F(NotificationCenterTest, PostReachesObserversOfTheNameInRegistrationOrderWithTheObject) {
    Listener* a = make("a");
    Listener* b = make("b");
    Listener* other = make("other");
    Listener* payload = make("payload");
    payload->tag = 7;
    observe(a, "iback_msg_main");
    observe(b, "iback_msg_main");
    observe(b, "iback_msg_main");  // duplicate ignored
    observe(other, "onlineRwd_msg_main");
    EXPECT_EQ(nc()->postNotification("iback_msg_main", payload), 2);
    EXPECT_EQ(nc()->postNotification("event_come_to_foreground"), 0);
    EXPECT_EQ(m_log, "a:7 b:7 ");
}

// The filtered listener hears the first of three posts; the unfiltered one hears them all, the
// last without an object.
TEST_F(NotificationCenterTest, ObjectFilterOnlyHearsPostsOfThatObject) {
    Listener* filtered = make("f");
    Listener* open = make("o");
    Listener* x = make("x");
    Listener* y = make("y");
    x->tag = 1;
    y->tag = 2;
    observe(filtered, "n", x);
    observe(open, "n");
    nc()->postNotification("n", x);
    nc()->postNotification("n", y);
    nc()->postNotification("n");
    EXPECT_EQ(m_log, "f:1 o:1 o:2 o:- ");
}

TEST_F(NotificationCenterTest, RemovalDuringAPostSkipsTheRemovedAndAdditionsWaitForTheNextPost) {
    Listener* a = make("a");
    Listener* b = make("b");
    Listener* c = make("c");
    Listener* late = make("late");
    observe(a, "n");
    observe(b, "n");
    observe(c, "n");
    // This runs while the center is going through a, b and c: b must be skipped although its turn
    // is still to come, and late must wait. The first post therefore counts a and c.
    a->hook = [&] {
        nc()->removeObserver(b, "n");
        observe(late, "n");
    };
    EXPECT_EQ(nc()->postNotification("n"), 2);
    // Otherwise the second post would change the registrations again.
    a->hook = nullptr;
    nc()->postNotification("n");
    EXPECT_EQ(m_log, "a:- c:- a:- c:- late:- ");
}

TEST_F(NotificationCenterTest, ObserverRemovingItselfAndEveryoneDuringAPostStopsThePost) {
    Listener* a = make("a");
    Listener* b = make("b");
    observe(a, "n");
    observe(b, "n");
    a->hook = [&] { nc()->purge(); };
    EXPECT_EQ(nc()->postNotification("n"), 1);
    EXPECT_EQ(nc()->observerCount("n"), 0);
    EXPECT_EQ(m_log, "a:- ");
}

TEST_F(NotificationCenterTest, RemoveAllOfATargetKeepsOthers) {
    Listener* a = make("a");
    Listener* b = make("b");
    observe(a, "n");
    observe(a, "m");
    observe(b, "n");
    // Counts registrations, not names left empty: a had one under "n" and one under "m".
    EXPECT_EQ(nc()->removeAllObservers(a), 2);
    nc()->postNotification("n");
    nc()->postNotification("m");
    EXPECT_EQ(m_log, "b:- ");
}

TEST_F(NotificationCenterTest, DestroyedTargetIsSkippedAndForgotten) {
    auto* gone = new Listener(&m_log, "gone");
    Listener* kept = make("kept");
    // Registering takes no lasting reference, so the release below destroys the listener. The
    // center has to notice that by itself.
    observe(gone, "n");
    observe(kept, "n");
    gone->release();
    EXPECT_EQ(nc()->postNotification("n"), 1);
    EXPECT_EQ(nc()->observerCount("n"), 1);
    EXPECT_EQ(m_log, "kept:- ");
}

TEST_F(NotificationCenterTest, TargetReleasingItsLastOwnerInsideItsCallSurvivesTheCall) {
    auto* self = new Listener(&m_log, "self");
    observe(self, "n");
    // Gives up the only reference from inside the callback. The center must hold the target until
    // the call returns, or the hook would be destroyed while it is running. Afterwards the entry
    // is gone.
    self->hook = [self] { self->release(); };
    EXPECT_EQ(nc()->postNotification("n"), 1);
    EXPECT_EQ(nc()->observerCount("n"), 0);
}

}  // namespace
