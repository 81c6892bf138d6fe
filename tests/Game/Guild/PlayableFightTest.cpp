// Fight replies of the guild war, city battle, kingdom war, world war, red cliff, mail and palace
// modes: a record cut short or without fighters is never played (nothing is pushed, a line says
// why); the whole record of the same reply is played.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Game/BloodWar/QZ_ManagerPalaceTreasure.h"
#include "Game/CityWar/CB_Replay.h"
#include "Game/CityWar/QZ_CityBattleData.h"
#include "Game/CityWar/QZ_QZWarData.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/Guild/QZ_UnionWarDataManager.h"
#include "Game/RedCliff/QZ_DataRedCliff.h"
#include "Game/RedCliff/QZ_WorldWarData.h"
#include "Game/Social/QZ_MailData.h"
#include "engine/Director.h"
#include "support/FightRecordBuilder.h"
#include "support/GameScreenFixture.h"
#include "support/RunningScene.h"
#include "support/WireFrame.h"

namespace {

// Feeds each mode's fight reply to the game in three forms and looks at whether a QZ_SceneGame
// ends up in the running scene. A row of kModes tells how to get the mode ready and which fields
// surround the record, and recordBytes builds the record itself. The single parameterised test
// joins these into one wire message, steps the game and checks the scene, the log and the prompts.
// The order of these values is also the order of the names in caseName.
enum class Record { kWhole, kCut, kNoFighters };

// A record without fighters keeps its action and result, so it is complete in form and only the
// fighters are lacking. A cut one loses the second half of its bytes: 80 bytes would become 40.
std::vector<uint8_t> recordBytes(Record kind) {
    testsupport::FightRecordBuilder b;
    if (kind != Record::kNoFighters) b.fighter(1, 1001, 1, 100, 100).fighter(2, 1002, -1, 100, 100);
    std::vector<uint8_t> body = b.action(1, 2, {-1}, 0, -100).result(1).body();
    if (kind == Record::kCut) body.resize(body.size() / 2);
    return body;
}

// One reply layout. The message is written as before, record, after, so both functions must match
// the field order and widths that the mode's reader expects.
struct ModeCase {
    const char* name;
    uint16_t reply;
    std::function<void()> ready;                      // makes the manager and what the reply needs
    std::function<void(testsupport::WireFrame&)> before;  // the fields before the record
    std::function<void(testsupport::WireFrame&)> after;   // the fields after it
};

// GoogleTest finds this by argument lookup when it prints a parameter. Without it the struct would
// be shown as a dump of its bytes.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

// Fills the places with no extra fields. An empty std::function would throw when called, so the
// test can call before and after without checking them.
void none(testsupport::WireFrame&) {}

const ModeCase kModes[] = {
    {"GuildWarReplay", 13520, [] { QZ_UnionWarDataManager::getInstance(); }, none, none},
    {"CityBattleReplay", 15232,
     [] {
         // This mode needs more than its manager: the request is made with a replay object, which
         // has to be in place before the reply comes.
         CB_Replay* replay = CB_Replay::create();
         replay->setDefenceName("def");
         QZ_CityBattleData::getInstance()->cs_family_city_fight_replay(replay);
     },
     [](testsupport::WireFrame& f) { f.u8(1); }, none},
    {"KingdomWarReplay", 16327, [] { QZ_QZWarData::getInstance(); }, [](testsupport::WireFrame& f) { f.u8(1); }, none},
    {"WorldWarFight", 14620, [] { QZ_WorldWarData::getInstance(); },
     [](testsupport::WireFrame& f) { f.u8(1).u16(1); },
     [](testsupport::WireFrame& f) { f.u16(11).u32(5).u16(0).u16(0).u16(0); }},
    {"WorldWarOwnReplay", 14631, [] { QZ_WorldWarData::getInstance(); }, none, none},
    {"WorldWarRecordReplay", 14633, [] { QZ_WorldWarData::getInstance(); }, none, none},
    {"RedCliffReplay", 16440, [] { QZ_DataRedCliff::getInstance(); }, [](testsupport::WireFrame& f) { f.u8(1).u16(1); },
     none},
    {"MailReplay", 11521, [] { QZ_MailData::getInstance(); }, [](testsupport::WireFrame& f) { f.u8(1).u16(1); }, none},
    {"PalaceBattle", 20309, [] { QZ_ManagerPalaceTreasure::getInstance(); },
     [](testsupport::WireFrame& f) { f.u8(1).u8(3).u8(10).u16(1); }, none},
};

class PlayableFightTest : public testsupport::GameScreenFixture,
                          public ::testing::WithParamInterface<std::tuple<ModeCase, Record>> {
protected:
    // These two managers are destroyed first, while what the base fixture set up is still there.
    void TearDown() override {
        QZ_ManagerPalaceTreasure::destroyInstance();
        QZ_UnionWarDataManager::destroyInstance();
        GameScreenFixture::TearDown();
    }
};

TEST_P(PlayableFightTest, OnlyAWholeRecordWithFightersIsPlayed) {
    const ModeCase& mode = std::get<0>(GetParam());
    Record kind = std::get<1>(GetParam());
    mode.ready();
    step();
    // Taken after ready() and a step, so it is the scene that is running when the reply arrives.
    engine::Scene* home = engine::Director::getInstance()->getRunningScene();
    testsupport::WireFrame f = wire().reply(mode.reply);
    mode.before(f);
    f.raw(recordBytes(kind));
    // A cut record has to be the end of the message. Otherwise the fields after it, twelve bytes
    // for WorldWarFight, could be read as part of the lost half.
    if (kind != Record::kCut) mode.after(f);
    f.push();
    step(2);
    QZ_SceneGame* game = testsupport::runningChild<QZ_SceneGame>();
    if (kind == Record::kWhole) {
        // ASSERT stops the test here on null, before the next line uses the pointer.
        ASSERT_NE(game, nullptr) << "the whole record is played";
        EXPECT_NE(game->getFightData()->fighterList, nullptr);
        return;
    }
    EXPECT_EQ(game, nullptr) << "nothing is played";
    // The lookup above only rules out a fight in the running scene; this also catches any other
    // change of scene.
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), home) << "the scene it came to stays";
    // All nine modes must log this same line, the palace included. Only a cut record may be
    // reported in either of two ways.
    if (kind == Record::kNoFighters)
        EXPECT_TRUE(m_log.contains("a fight record without fighters, nothing is played"));
    else  // the palace says so to the player, as its reply's rule has it
        EXPECT_TRUE(m_log.contains("a cut fight record, nothing is played") ||
                    prompts().find("战斗消息读取失败") != std::string::npos);
}

// Joins mode and kind, as in "MailReplayCut". GoogleTest wants unique names of letters, digits and
// underscores, so a new mode's name must keep to that.
std::string caseName(const ::testing::TestParamInfo<std::tuple<ModeCase, Record>>& info) {
    static const char* const kKinds[] = {"Whole", "Cut", "NoFighters"};
    return std::string(std::get<0>(info.param).name) + kKinds[static_cast<int>(std::get<1>(info.param))];
}

// Nine modes times three kinds make 27 tests.
INSTANTIATE_TEST_SUITE_P(Modes, PlayableFightTest,
                         ::testing::Combine(::testing::ValuesIn(kModes),
                                            ::testing::Values(Record::kWhole, Record::kCut, Record::kNoFighters)),
                         caseName);

}  // namespace
