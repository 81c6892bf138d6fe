// Shared set-up of the tests of entering the game, role creation and the settings: engine, wire,
// shell, the shipped layouts and tables, identity texts and every manager gone at the end.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "support/ShellHarness.h"
#include "support/WireHarness.h"

namespace engine {
class Node;
class Scene;
}
class QZ_MessageBox2;

namespace entertest {

// Every language key reads as itself.
void loadIdentityTexts();
// The first node of the tree (depth first, the root included) that the predicate accepts.
engine::Node* findNode(engine::Node* root, const std::function<bool(engine::Node*)>& accept);

// A running scene, the game's loaders, the shipped layouts and tables in the temp resources, the
// wire harness, the role at level 11 (no tutorial). TearDown clears the scene and destroys every
// manager before the leak count.
class EnterTest : public testsupport::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    testsupport::WireHarness& wire() const { return *m_wire; }
    engine::Scene* scene() const;
    // Writes a table under "xml/..." with its ".xb" twin (which the reader prefers).
    void writeTable(const std::string& name, const std::string& xml);
    // The message service's calls since the last clear, one per line.
    std::string prompts() const;
    void clearPrompts();
    QZ_MessageBox2* box() const;
    // The first node of that class in the running scene's tree, or null.
    template <class T>
    T* find() const {
        return static_cast<T*>(findNode(reinterpret_cast<engine::Node*>(scene()),
                                        [](engine::Node* n) { return dynamic_cast<T*>(n) != nullptr; }));
    }
    // The numbers of the requests sent since the last clear, in order, heartbeats left out.
    std::vector<uint16_t> sentNumbers() const;

    testsupport::ShellHarness m_h;
    testsupport::LogCapture m_log;
    std::unique_ptr<testsupport::WireHarness> m_wire;
};

}  // namespace entertest
