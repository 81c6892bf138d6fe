// Shared set-up of the role's tests: engine, wire, shell, resources, texts and clean singletons.
#pragma once

#include <memory>
#include <string>

#include "Game/Role/QZ_RoleData.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "support/ShellHarness.h"
#include "support/WireHarness.h"

class QZ_MessageBox2;

namespace roletest {

// Language texts: every key the role uses reads as itself, except the formats:
// "30000545" "%d万", "30000546" "%d亿%d万", "30000547" "%d亿", "60000026" "VIP%d:%s",
// "30000511" "buy:%d:%d", "30000776" "ten:%d:%d:%d".
void loadTexts();

// A fresh engine, the wire harness, a recording shell with temp resources and settings, and the
// role made by role() after the test has written its tables.
class RoleTest : public testsupport::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // The role, made on first use (so tables written before are read).
    QZ_RoleData* role() { return QZ_RoleData::getInstance(); }
    // Writes a resource file (a table under "xml/...").
    void writeTable(const std::string& name, const std::string& xml) { m_h.dir().write("res/" + name, xml); }
    // A VIP table of rows 0 .. rows - 1; each allows `allowance` of every kind, row k needs k * 100.
    void writeVipTable(int rows, int allowance);
    // A price file with the same rows "times" 0 .. 29 and "gold" price(times) in every group.
    void writePrices(int (*price)(int times));
    // Runs a scene with a main scene on it and steps a frame.
    void runMainScene();
    // Steps one frame so injected replies are dispatched.
    void dispatch() { step(); }
    // The message service's calls since the last clear, one per line.
    std::string prompts() const;
    void clearPrompts();
    // The confirm box on the running scene, or null.
    QZ_MessageBox2* box() const;
    // Presses the first (confirm) or second (cancel) button of the confirm box.
    void pressFirst();
    void pressSecond();

    testsupport::ShellHarness m_h;
    testsupport::LogCapture m_log;
    std::unique_ptr<testsupport::WireHarness> m_wire;
    testsupport::WireHarness& wire() { return *m_wire; }
};

}  // namespace roletest
