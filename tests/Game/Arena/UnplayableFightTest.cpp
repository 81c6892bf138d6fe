// Every arena-side reply that carries a fight record, with that record cut or without fighters:
// nothing is played, the cut is logged, the wait mask goes, and the scene under answers a touch.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "ArenaFixture.h"
#include "Game/Arena/QZ_ArenaManager.h"
#include "Game/Arena/QZ_DataExtreme.h"
#include "Game/Arena/QZ_DataPVPManager.h"
#include "Game/Arena/QZ_EmperorDataManager.h"
#include "Game/Arena/QZ_KingDataManager.h"
#include "Game/Arena/QZ_LayerKing.h"
#include "Game/Arena/QZ_OnesData.h"
#include "Game/Arena/QZ_TVTManager.h"
#include "Game/Arena/QZ_TreasureScrambleManager.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "support/FightRecordBuilder.h"

namespace arenatest {
namespace {

using Bytes = std::vector<uint8_t>;

using Frame = testsupport::WireFrame;

// A reply: its frame and fields up to the record, then what follows a whole record.
struct Mode {
    const char* name;
    // Chooses the builder call, arenaBody() or body(), for the whole record, and is also passed to
    // unplayableRecords() so that the cut records have the same form as the whole one.
    bool arenaBody;
    const char* logged;                       // the handler named in the log line
    std::function<void(engine::Scene*)> open;  // the screen or manager that takes the reply
    // May be nullptr, as it is for 20102, 16824 and 15808, so the test checks it before the call.
    // The other function fields are called unchecked and need a callable.
    std::function<void()> ask;                 // the request (its wait mask), when it has one
    std::function<Frame(testsupport::WireHarness&)> head;
    // Adds the fields that follow the record. It must match what the handler reads after a
    // playable fight, since the last step of the test sends it behind the whole record.
    std::function<void(Frame&)> rest;
};

// Lets GoogleTest print the mode's name when a parameter shows up in a failure. Without it the
// struct would be dumped as raw bytes.
std::ostream& operator<<(std::ostream& os, const Mode& m) { return os << m.name; }

// Stands in for modes whose handler needs nothing opened first. It has to be a real function,
// because calling an empty std::function throws.
void noScreen(engine::Scene*) {}
void nothingMore(Frame&) {}

const Mode kModes[] = {
    {"ladder fight 10805", false, "QZ_DataPVPManager::sc_pvp_fight", noScreen,
     [] { QZ_DataPVPManager::getInstance()->cs_pvp_fight(77, 3); },
     [](testsupport::WireHarness& w) { return w.reply(10805).u8(1).u16(1); }, [](Frame& f) { f.u16(3); }},
    {"arena fight 20102", true, "QZ_ArenaManager::sc_arena_fight", noScreen, nullptr,
     [](testsupport::WireHarness& w) { return w.reply(20102).u8(0); },
     [](Frame& f) { f.u64(5).u16(12).raw(Bytes(24, 0)).u16(44).str("Lu"); }},
    {"arena replay 20115", true, "QZ_ArenaManager::sc_arena_view_replay", noScreen,
     [] { QZ_ArenaManager::getInstance()->cs_arena_view_replay(9); },
     [](testsupport::WireHarness& w) { return w.reply(20115).u8(0); }, [](Frame& f) { f.u16(40).str("Cao"); }},
    {"emperor replay 12818", false, "QZ_EmperorDataManager::sc_emperor_get_replay",
     [](engine::Scene*) { QZ_EmperorDataManager::getInstance(); },
     [] { QZ_EmperorDataManager::getInstance()->cs_emperor_get_replay(9); },
     [](testsupport::WireHarness& w) { return w.reply(12818); }, nothingMore},
    {"king replay 12141", false, "QZ_LayerKing::playReplay",
     [](engine::Scene* scene) {
         // The result is dropped on purpose: the call is made so that the manager exists before
         // the layer is created.
         QZ_KingDataManager::getInstance();
         scene->addChild(QZ_LayerKing::create());
     },
     [] { QZ_KingDataManager::getInstance()->cs_king_replay(9); },
     [](testsupport::WireHarness& w) { return w.reply(12141); }, nothingMore},
    {"cross-server replay 12906", false, "QZ_OnesData::sc_cross_replay",
     [](engine::Scene*) { QZ_OnesData::getInstance(); }, [] { QZ_OnesData::getInstance()->cs_cross_replay(9, 0); },
     [](testsupport::WireHarness& w) { return w.reply(12906).u8(1); }, nothingMore},
    {"extreme replay 16817", false, "QZ_DataExtreme::playFight", [](engine::Scene*) { QZ_DataExtreme::getInstance(); },
     [] { QZ_DataExtreme::getInstance()->cs_extreme_replayView(9); },
     [](testsupport::WireHarness& w) { return w.reply(16817).u8(0); }, nothingMore},
    {"extreme fight 16824", false, "QZ_DataExtreme::playFight", [](engine::Scene*) { QZ_DataExtreme::getInstance(); },
     nullptr, [](testsupport::WireHarness& w) { return w.push(16824).str("A").str("D").u64(77); },
     [](Frame& f) { f.u16(321); }},
    {"three-versus-three series 15808", false, "QZ_TVTManager::readFights",
     [](engine::Scene*) { QZ_TVTManager::getInstance(); }, nullptr,
     [](testsupport::WireHarness& w) { return w.reply(15808).u8(1).u16(1); },
     [](Frame& f) { f.u16(0).u16(0).u16(11).u16(22).u16(33).u32(4).u16(0); }},
    {"three-versus-three replay 15818", false, "QZ_TVTManager::readFights",
     [](engine::Scene*) { QZ_TVTManager::getInstance(); }, [] { QZ_TVTManager::getInstance()->cs_view_replay(9); },
     [](testsupport::WireHarness& w) { return w.reply(15818).u8(1).u64(9).u16(1); }, [](Frame& f) { f.u16(0).u16(0); }},
    {"treasure rob 10916", false, "QZ_TreasureScrambleManager::sc_plunder_fight",
     [](engine::Scene*) { QZ_TreasureScrambleManager::getInstance(); },
     [] { QZ_TreasureScrambleManager::getInstance()->cs_plunder_fight(77, 4002); },
     [](testsupport::WireHarness& w) { return w.reply(10916).u32(0).u8(1).u16(1); }, [](Frame& f) { f.u16(4002); }},
};

// The reply with the record; the fields after it only when the record is whole.
void pushReply(const Mode& mode, testsupport::WireHarness& w, const Bytes& record, bool whole) {
    // The frame is built in wire order, and nothing reaches the client until push() at the end.
    Frame f = mode.head(w);
    f.raw(record);
    // A cut record has to be the end of the bytes. If the later fields followed it, the reader
    // could take them for the missing part of the record, and the cut would no longer be where the
    // case puts it.
    if (whole) mode.rest(f);
    f.push();
}

class UnplayableFightTest : public ArenaTest, public ::testing::WithParamInterface<Mode> {
protected:
    // A button on the fixture's scene that counts its presses.
    engine::MenuItem* probe() {
        engine::MenuItem* item = engine::MenuItem::create();
        item->setContentSize(engine::Size(40, 40));
        item->setCallback([this](engine::Ref*) { ++m_presses; });
        engine::Menu* menu = engine::Menu::create(item);
        menu->setPosition(engine::Point(160, 240));
        // The high order puts the button above the screen that open() added, so a tap that fails
        // to arrive means something else is holding the touch.
        scene()->addChild(menu, 1000);
        return item;
    }
    // Grows through the whole test and is not reset between records, so a check compares it with
    // the value taken just before the tap.
    int m_presses = 0;
};

// Runs once for each mode. Each bad record gets a full round of request, reply, log check and tap,
// then the whole record is sent as the control.
TEST_P(UnplayableFightTest, ACutOrEmptyRecordPlaysNothingAndTheSceneUnderAnswers) {
    const Mode& mode = GetParam();
    testsupport::FightRecordBuilder fight = testsupport::smallFight();
    const Bytes whole = mode.arenaBody ? fight.arenaBody() : fight.body();
    mode.open(scene());
    step();
    engine::MenuItem* button = probe();
    step();
    for (const testsupport::UnplayableRecord& c : testsupport::unplayableRecords(fight, mode.arenaBody)) {
        SCOPED_TRACE(c.name);
        // Puts the wait mask up again for this record, so that the tap below shows the reply took
        // it down. For modes without a request, the tap only shows that the reply itself left
        // nothing over the scene.
        if (mode.ask) mode.ask();
        step();
        // Cleared after the request and before the reply, so a matching line from the record
        // before cannot satisfy the check below.
        m_log.clear();
        // A record that is complete but has no fighters is still followed by the mode's other
        // fields; a cut one ends the reply.
        pushReply(mode, wire(), c.bytes, !c.cut);
        step(2);
        EXPECT_EQ(onRunningScene<QZ_SceneGame>(), nullptr);
        EXPECT_EQ(runningScene(), scene());
        EXPECT_TRUE(m_log.contains(std::string(mode.logged) + ": " + c.fault));
        int before = m_presses;
        tap(button);
        step();
        EXPECT_EQ(m_presses, before + 1) << "the scene under takes the touch";
    }
    // The same reply with the whole record plays it.
    pushReply(mode, wire(), whole, true);
    // Takes the same two frames as the bad records got. The fight scene is up by then, which shows
    // that its absence above was not a matter of waiting too briefly, and that the mode's head and
    // rest are laid out correctly.
    step(2);
    EXPECT_NE(onRunningScene<QZ_SceneGame>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Modes, UnplayableFightTest, ::testing::ValuesIn(kModes),
                         [](const ::testing::TestParamInfo<Mode>& info) {
                             // GoogleTest allows only letters, digits and underscores here and
                             // needs unique names, which the reply number provides. "cross-server
                             // replay 12906" becomes "cross_server_replay_12906".
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

}  // namespace
}  // namespace arenatest
