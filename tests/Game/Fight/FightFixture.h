// Shared set-up of the fight tests: a temp resource root with the fight resources, the texts,
// the role, a running root scene, a seeded random source and a listener that keeps a transcript.
#pragma once

#include <string>
#include <vector>

#include "Game/Fight/FightRecord.h"
#include "Game/Fight/QZ_FightListener.h"
#include "support/FightRecordBuilder.h"
#include "support/FightResources.h"
#include "support/WidgetFixture.h"

class QZ_SceneGame;
namespace engine {
class Scene;
}

namespace fighttest {

// What playback reports, one line an event: "act a1 2 -> b1", "hp b1 -300", "sp a1 25",
// "death b2", "standup a7 at b2", "over", "opened QZ_LayerResultPve", "skip b1 20".
class Transcript : public QZ_FightListener {
public:
    void onActionStarted(QZ_SceneGame* scene, const p_action* action) override;
    void onActionSkipped(QZ_SceneGame* scene, const p_action* action) override;
    void onTemplatePlayed(QZ_NodeShow* card, int actionId) override;
    void onHpChanged(QZ_NodeShow* card, int64_t delta) override;
    void onSpChanged(QZ_NodeShow* card, int delta) override;
    void onDeath(QZ_NodeShow* card) override;
    void onStandUp(QZ_NodeShow* card, int pos) override;
    void onFightOver(QZ_SceneGame* scene) override;
    void onResultOpened(QZ_SceneGame* scene, const std::string& screen) override;

    std::vector<std::string> lines;
    std::vector<double> times;  // the clock when each line was recorded
    bool templates = false;  // record "tpl a1 6" lines too
    std::string joined() const;
    int count(const std::string& line) const;
    static std::string nameOf(int pos);
    // The clock time of the first line that is exactly `line` (-1 when none).
    double timeOf(const std::string& line, int nth = 0) const;

private:
    void record(const std::string& line);
};

class FightFixture : public testsupport::WidgetFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Parses a normal body into a record of that fight type.
    sc_fight* parse(const testsupport::FightRecordBuilder& b, int fightType, const char* bossMask = nullptr);
    sc_fight* parseArena(const testsupport::FightRecordBuilder& b, int fightType);
    // Pushes the scene, steps one frame, and hands back its fight layer.
    QZ_SceneGame* push(engine::Scene* scene);
    // Steps frames until the end has run and its result screen opened (or maxFrames).
    bool playToEnd(QZ_SceneGame* layer, int maxFrames = 3000);
    bool playUntilOver(QZ_SceneGame* layer, int maxFrames = 3000);
    void setRole(int level, int vip);
    engine::Scene* root() const { return m_root; }

    Transcript m_transcript;
    engine::Scene* m_root = nullptr;
};

// A small fight: a1 and a2 against b1 and b2; a1 attacks b1, which loses 300 hit points.
testsupport::FightRecordBuilder smallFight();

}  // namespace fighttest
