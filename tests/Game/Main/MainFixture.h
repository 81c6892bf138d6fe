// Shared set-up of the main screen's tests: a running engine with the game's loaders, the shipped
// layouts and icon table, the wire harness, test texts and clean singletons.
#pragma once

#include <memory>
#include <string>

#include "Game/Main/QZ_LayerMain.h"
#include "Game/Main/QZ_SceneMain.h"
#include "support/WidgetFixture.h"
#include "support/WireHarness.h"

namespace engine {
class Scene;
}
class QZ_MessageBox2;

namespace maintest {

// Texts of the tests: every key reads as itself, except the formats "10000217" "G%d", "10000218"
// "L%d", "10000468" "H%d", "70000065" "T%d", "80000107" "%s|%s", "30000545" "%d万".
void loadTexts();

class MainTest : public testsupport::WidgetFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs (or replaces the running scene by) a new scene with a main scene and steps a frame.
    QZ_SceneMain* runMain();
    QZ_SceneMain* main() const { return QZ_SceneMain::getRunning(); }
    // The main scene's current screen as a main layer, or none.
    QZ_LayerMain* layer() const;
    engine::Scene* scene() const;
    // The message service's calls since the last clear, one per line.
    std::string prompts() const;
    void clearPrompts();
    // The current screen's class as the router put it ("QZ_LayerMain", "QZ_LayerPVP(31)" ...).
    std::string current() const;
    QZ_MessageBox2* box() const;
    void pressFirst();
    void serverTime(uint32_t seconds);

    std::unique_ptr<testsupport::WireHarness> m_wire;
    testsupport::WireHarness& wire() { return *m_wire; }
};

}  // namespace maintest
