// The data manager's window registry: registration by name and broadcasts that stop when the
// registry changes.
#include <gtest/gtest.h>

#include <functional>

#include "Common/QZ_DataManager.h"
#include "Game/UI/QZ_LayerWindowEx.h"
#include "support/EngineFixture.h"
#include "support/Transcript.h"

namespace {

// Gives each test a separate registry, handed over through the autorelease pool.
class Manager : public QZ_DataManager {
public:
    static Manager* create() { return engine::autoreleased(new Manager()); }
};

class Screen : public QZ_LayerWindowEx {
public:
    static Screen* create(testsupport::Transcript* t, const std::string& name) {
        Screen* s = new Screen(t, name);
        return engine::autoreleasedIfInit(s, s->init());
    }
    // Records the message before running the hook, so a window that changes the registry still
    // shows up in the transcript. With an object, window "a" and id 10618 give "a.msg(10618,obj)".
    void onMessage(uint32_t id, engine::Ref* object) override {
        m_t->add(m_name + ".msg(" + std::to_string(id) + (object ? ",obj" : "") + ")");
        if (hook) hook();
    }
    std::function<void()> hook;

private:
    Screen(testsupport::Transcript* t, std::string name) : m_t(t), m_name(std::move(name)) {}
    testsupport::Transcript* m_t;
    std::string m_name;
};

// Holds a manager and three screens that log as a, b and c, all retained so that they outlive the
// pool until TearDown releases them.
class DataManagerTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        manager = Manager::create();
        manager->retain();
        for (const char* n : {"a", "b", "c"}) {
            Screen* s = Screen::create(&t, n);
            s->retain();
            screens.push_back(s);
        }
    }
    void TearDown() override {
        for (Screen* s : screens) s->release();
        manager->release();
        EngineFixture::TearDown();
    }
    Manager* manager = nullptr;
    std::vector<Screen*> screens;
    testsupport::Transcript t;
};

// Registration runs c, a, b while delivery runs a, b, c, so the order comes from the names and not
// from the time of registration.
TEST_F(DataManagerTest, BroadcastReachesEveryWindowInNameOrder) {
    manager->RegisterUi("c", screens[2]);
    manager->RegisterUi("a", screens[0]);
    manager->RegisterUi("b", screens[1]);
    engine::Ref* object = engine::Node::create();
    manager->callUi(10618, object);
    manager->callUi(7, nullptr);
    EXPECT_EQ(t.take(), "a.msg(10618,obj) b.msg(10618,obj) c.msg(10618,obj) a.msg(7) b.msg(7) c.msg(7)");
}

TEST_F(DataManagerTest, SecondWindowUnregistersItself_BroadcastReachesOnlyTheFirstTwo) {
    manager->RegisterUi("a", screens[0]);
    manager->RegisterUi("b", screens[1]);
    manager->RegisterUi("c", screens[2]);
    // The change happens while the broadcast is running: b has logged its message, and c is no
    // longer reached for id 1.
    screens[1]->hook = [this] { manager->UnRegisterUi("b"); };
    manager->callUi(1, nullptr);
    EXPECT_EQ(t.take(), "a.msg(1) b.msg(1)");
    manager->callUi(2, nullptr);  // the next broadcast walks the registry as it now is
    EXPECT_EQ(t.take(), "a.msg(2) c.msg(2)");
}

// The registry name need not match the screen's own. Both use "x", and the transcript shows b
// because screens[1] took the place of screens[0].
TEST_F(DataManagerTest, RegisteringUnderATakenName_ReplacesTheFirstWindow) {
    manager->RegisterUi("x", screens[0]);
    manager->RegisterUi("x", screens[1]);
    EXPECT_EQ(manager->getUi("x"), screens[1]);
    EXPECT_EQ(manager->getUiCount(), 1u);
    manager->callUi(3, nullptr);
    EXPECT_EQ(t.take(), "b.msg(3)");
}

TEST_F(DataManagerTest, UnknownName_GivesNothingAndUnregisteringItIsHarmless) {
    EXPECT_EQ(manager->getUi("nobody"), nullptr);
    manager->UnRegisterUi("nobody");
    manager->callUi(4, nullptr);
    EXPECT_EQ(t.take(), "");
}

TEST_F(DataManagerTest, WindowDestroyedWithoutUnregistering_IsSkippedAndForgotten) {
    // Not retained, so the pool holds the only lasting reference; registering does not keep a
    // window alive. It logs as "gone", which would reveal a message sent to it.
    Screen* gone = Screen::create(&t, "gone");
    manager->RegisterUi("a", gone);
    manager->RegisterUi("b", screens[1]);
    step();  // the pool destroys the window
    EXPECT_EQ(manager->getUi("a"), nullptr);
    manager->callUi(5, nullptr);
    EXPECT_EQ(t.take(), "b.msg(5)");
    // Two windows were registered, and the destroyed one no longer counts.
    EXPECT_EQ(manager->getUiCount(), 1u);
}

}  // namespace
