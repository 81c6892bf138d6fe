// The blood war's fight series, played from the ready screen and replayed from the report
// screen: fights without a record (or with an empty one) are passed over, the series result
// always opens, and every screen on the way answers a touch through the touch dispatcher.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "BloodWarFixture.h"
#include "Game/BloodWar/QZ_LayerBloodWarFightResult.h"
#include "Game/BloodWar/QZ_LayerBloodWarMain.h"
#include "Game/BloodWar/QZ_LayerBloodWarPrepare.h"
#include "Game/BloodWar/QZ_LayerBloodWarReady.h"
#include "Game/BloodWar/QZ_LayerBloodWarReport.h"
#include "Game/BloodWar/QZ_ManagerBloodWar.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/Role/QZ_RoleData.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace bwtest {
namespace {

// What each fight of a series of three carries: a record, none, or one without fighters.
enum Record { kPlays, kNone, kEmpty };

struct SeriesCase {
    const char* name;
    std::vector<Record> fights;
    std::vector<std::string> played;  // the opponents of the fights that play, in order
};

void PrintTo(const SeriesCase& c, std::ostream* os) { *os << c.name; }

class SeriesTest : public BloodWarTest, public ::testing::WithParamInterface<std::tuple<SeriesCase, bool>> {
protected:
    void SetUp() override {
        BloodWarTest::SetUp();
        role()->setName("me");
        role()->setLevel(15);  // the fight's skip button acts
    }
    std::vector<Fight> fights() const {
        std::vector<Fight> out = series(std::vector<bool>(3, true));
        const SeriesCase& c = std::get<0>(GetParam());
        for (size_t i = 0; i < out.size(); ++i) {
            out[i].other = "foe" + std::to_string(i);
            out[i].records = c.fights[i] == kNone ? 0 : 1;
            out[i].fighters = c.fights[i] != kEmpty;
        }
        return out;
    }
    // The fight scene being played: a shown fight layer whose fight has not ended.
    static QZ_SceneGame* playing() {
        std::vector<QZ_SceneGame*> layers;
        collect(running(), layers);
        for (QZ_SceneGame* l : layers)
            if (l->isVisible() && !l->isFightEnded()) return l;
        return nullptr;
    }
    // Skips each fight that comes with its button, touched as a player would, until none is
    // left; the opponents met, in order.
    std::vector<std::string> playSeries() {
        std::vector<std::string> met;
        for (int guard = 0; guard < 5; ++guard) {
            QZ_SceneGame* game = playing();
            if (!game) break;
            met.push_back(game->getAttackName());
            bool skipped = false;
            for (int frame = 0; frame < 600 && !skipped; ++frame) {
                skipped = press(running(), "goMainMenu");
                if (!skipped) step();
            }
            EXPECT_TRUE(skipped) << "the skip button of the fight against " << met.back() << " takes a touch";
            EXPECT_TRUE(game->isFightEnded());
            stepSeconds(1.5f);
        }
        return met;
    }
    // The series result on the running scene, confirmed by touch.
    void confirmResult(int kind) {
        QZ_LayerBloodWarFightResult* result = findIn<QZ_LayerBloodWarFightResult>(running());
        ASSERT_NE(result, nullptr) << "the series result opens";
        EXPECT_EQ(result->getKind(), kind);
        ASSERT_TRUE(press(result, "onConfirmClick"));
        step();
    }
};

TEST_P(SeriesTest, ReachesTheResultPassingOverFightsWithoutARecord) {
    const SeriesCase& c = std::get<0>(GetParam());
    bool replay = std::get<1>(GetParam());
    engine::Node* home = running();
    QZ_LayerBloodWarMain* main = open(QZ_LayerBloodWarMain::create());
    push(20204, baseInfo(5));
    ASSERT_NE(dynamic_cast<QZ_LayerBloodWarPrepare*>(main->getSubLayer()), nullptr);
    QZ_LayerBloodWarReport* report = nullptr;
    if (replay) {
        ASSERT_TRUE(press(main, "onFightResultClick"));
        report = findIn<QZ_LayerBloodWarReport>(running());
        ASSERT_NE(report, nullptr);
        push(20245, Body().u8(1).u16(1).raw(reportBytes({8, "me", fights()}).bytes()));
        wire().clearSent();
        ASSERT_TRUE(press(report, "onShowClicked")) << "the report's replay button takes a touch";
        ASSERT_EQ(wire().sent().size(), 1u);
        EXPECT_EQ(wire().sent()[0].number, 20247);
        push(20248, Body().u8(1).u16(1).raw(reportBytes({8, "me", fights()}).bytes()));
    } else {
        Body push20242;
        push20242.u8(1).u16(3);
        for (const Fight& f : fights()) push20242.raw(fightBytes(f).bytes());
        push(20242, push20242);
        ASSERT_NE(dynamic_cast<QZ_LayerBloodWarReady*>(main->getSubLayer()), nullptr);
        stepSeconds(5.5f);
        EXPECT_NE(dynamic_cast<QZ_LayerBloodWarPrepare*>(main->getSubLayer()), nullptr)
            << "the ready screen never stays up once its 5 s are over";
    }
    EXPECT_NE(running(), home) << "the series or its result is on a scene of its own";
    EXPECT_EQ(playSeries(), c.played);
    confirmResult(replay ? 1 : 0);
    EXPECT_EQ(running(), home) << "confirming leaves the series' scenes";
    wire().clearSent();
    if (replay) {
        ASSERT_TRUE(press(report, "onCloseClick")) << "the report screen takes a touch again";
        EXPECT_EQ(findIn<QZ_LayerBloodWarReport>(running()), nullptr);
    } else {
        ASSERT_TRUE(press(main, "onMatchClick")) << "the preparation screen takes a touch again";
        ASSERT_EQ(wire().sent().size(), 1u);
        EXPECT_EQ(wire().sent()[0].number, 20238);
    }
}

const SeriesCase kSeries[] = {
    {"AllPlay", {kPlays, kPlays, kPlays}, {"foe0", "foe1", "foe2"}},
    {"FirstWithout", {kNone, kPlays, kPlays}, {"foe1", "foe2"}},
    {"MiddleWithout", {kPlays, kNone, kPlays}, {"foe0", "foe2"}},
    {"LastWithout", {kPlays, kPlays, kNone}, {"foe0", "foe1"}},
    {"MiddleEmpty", {kPlays, kEmpty, kPlays}, {"foe0", "foe2"}},
    {"FirstTwoWithout", {kNone, kEmpty, kPlays}, {"foe2"}},
    {"NoneToPlay", {kNone, kNone, kEmpty}, {}},
};

INSTANTIATE_TEST_SUITE_P(Series, SeriesTest, ::testing::Combine(::testing::ValuesIn(kSeries), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<SeriesCase, bool>>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "Replayed" : "Played");
                         });

}  // namespace
}  // namespace bwtest
