// Test set-up for the game's screens and sharing: the engine, a recording shell with temp
// resources and settings, the wire, the game's loaders, the shipped layouts and a running scene.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "support/ShellHarness.h"
#include "support/WireHarness.h"

class GerData;
class QZ_MessageBox2;
class QZ_RoleData;
namespace engine {
class Node;
class Scene;
}

namespace testsupport {

// SetUp: the engine fixture, the wire harness, the loaders, "ccbfiles" and "ccbfiles_2" of the
// shipped resources copied into the temp resources, a running scene, the message service's
// record cleared. The texts are the test's: loadTexts. TearDown removes the scene's children,
// steps a frame and destroys every manager and stand-in the screens and sharing make.
class GameScreenFixture : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The language table from "key=value" lines.
    static void loadTexts(const std::string& lines);
    QZ_RoleData* role();
    engine::Scene* scene() const;
    // Writes a resource file ("xml/...").
    void writeTable(const std::string& name, const std::string& content) { m_h.dir().write("res/" + name, content); }
    void dispatch() { step(); }
    // The message service's calls since the last clear, one per line.
    std::string prompts() const;
    void clearPrompts();
    // The confirm box on the running scene, and its two buttons.
    QZ_MessageBox2* box() const;
    void pressFirst();
    void pressSecond();
    // Taps the node's centre through the touch dispatcher.
    void tap(engine::Node* node);
    // A general row of "xml/general.xml" (the rows of this test so far; the generals' manager made
    // again), an item template, and an owned general in line-up slot index (0-5).
    void generalRow(uint16_t id, const std::string& name, uint8_t star);
    static void itemRow(uint16_t id, const std::string& name, uint8_t star);
    static GerData* lineUpGeneral(int index, uint64_t id, uint16_t type, uint16_t level, uint64_t exp);
    // The recording shell's lines since the last clear.
    std::string shellCalls() const { return const_cast<ShellHarness&>(m_h).shell().transcript(); }

    ShellHarness m_h;
    LogCapture m_log;
    std::unique_ptr<WireHarness> m_wire;
    std::string m_generalRows;
    WireHarness& wire() { return *m_wire; }
};

}  // namespace testsupport
