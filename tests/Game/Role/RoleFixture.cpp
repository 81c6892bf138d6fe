/*
 * Builds the surroundings of a role test and takes them down again. Setting up goes from the
 * engine to the texts and then the wire, but leaves the role unmade, so that a test can first
 * write its tables and then have them read by the first call to role(). The table writers put XML
 * together as text and pass it to writeTable. Prompts and button presses go to the shared test
 * support, with the confirm box looked up anew on the running scene each time. Tearing down drops
 * the singletons, which would otherwise carry one test's state into the next.
 */
#include "RoleFixture.h"
#include "support/Prompts.h"

#include "Common/QZ_TextMgr.h"
#include "Common/ShellCallHelper.h"
#include "Common/SocketClient.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Role/QZ_TitleManager.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_MessageBox2.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/MainSceneCleanup.h"

namespace roletest {

void loadTexts() {
    std::string lines;
    auto identity = [&lines](int from, int to) {
        for (int k = from; k <= to; ++k) lines += std::to_string(k) + "=" + std::to_string(k) + "\n";
    };
    identity(10000100, 10000150);
    identity(30000000, 30000800);
    identity(60000020, 60000240);
    // These keys also lie inside the ranges written above, for example 30000545 within 30000000 to
    // 30000800. The formats must come after them, so that the later line replaces the plain
    // number.
    lines += "30000545=%d万\n30000546=%d亿%d万\n30000547=%d亿\n60000026=VIP%d:%s\n";
    lines += "30000511=buy:%d:%d\n30000776=ten:%d:%d:%d\n";
    QZ_TextMgr::getInstance()->loadTextFromBytes(lines.data(), lines.size());
}

void RoleTest::SetUp() {
    EngineFixture::SetUp();
    loadTexts();
    m_wire = std::make_unique<testsupport::WireHarness>();
    // The message service is a shared singleton, so calls recorded by an earlier test are dropped
    // before this one starts.
    QZ_Message::sharedQZ_Message()->clearCalls();
}

// The role and the titles go first, while wire and engine still stand, and the base class comes
// last. A role left alive would be handed out by the next getInstance with the old tables in it.
void RoleTest::TearDown() {
    QZ_RoleData::destroyInstance();
    QZ_TitleManager::purgeData();
    m_wire.reset();
    testsupport::destroyMainSceneSingletons();
    EngineFixture::TearDown();
}

// With rows = 3 the pay steps are 0, 100 and 200. With rows = 0 the root and its recovery values
// are still written, just without any level.
void RoleTest::writeVipTable(int rows, int allowance) {
    std::string xml = "<root energyrecovery=\"60\" dicoveryrecovery=\"5\" pvprecovery=\"6\" plunderrecovery=\"7\" "
                      "coinrecovery=\"8\">";
    for (int k = 0; k < rows; ++k) {
        std::string a = std::to_string(allowance);
        xml += "<vip level=\"" + std::to_string(k) + "\" energybuymax=\"" + a + "\" dicoverybuymax=\"" + a +
               "\" pvpbuymax=\"" + a + "\" plunderbuymax=\"" + a + "\" coinbuymax=\"" + a + "\" lvuppay=\"" +
               std::to_string(k * 100) + "\"/>";
    }
    writeTable("xml/role_vip_config.xml", xml + "</root>");
}

// Calls price for 0 to 29 once per group, so it must depend on nothing but its argument if the
// groups are to match.
void RoleTest::writePrices(int (*price)(int times)) {
    static const char* const kGroups[][2] = {{"rolebuyenergy", "energybuy"}, {"rolebuydiscover", "discoverbug"},
                                             {"rolebuyPVPtime", "PVP"},      {"rolebuyplunder", "plunderBuy"},
                                             {"rolebuycoin", "coinbug"}};
    std::string xml = "<root>";
    for (const auto& g : kGroups) {
        xml += std::string("<") + g[0] + ">";
        for (int t = 0; t < 30; ++t)
            xml += std::string("<") + g[1] + " times=\"" + std::to_string(t) + "\" gold=\"" +
                   std::to_string(price(t)) + "\"/>";
        xml += std::string("</") + g[0] + ">";
    }
    writeTable("xml/role_buyenergy.xml", xml + "</root>");
}

// The step lets the director take the scene up, so that box() finds a running scene afterwards.
void RoleTest::runMainScene() {
    engine::Director::getInstance()->runWithScene(QZ_SceneMain::scene());
    step();
}

std::string RoleTest::prompts() const { return testsupport::promptTranscript(); }

void RoleTest::clearPrompts() { testsupport::clearPromptCalls(); }

QZ_MessageBox2* RoleTest::box() const {
    return testsupport::confirmBoxOn(engine::Director::getInstance()->getRunningScene());
}

void RoleTest::pressFirst() { testsupport::pressBoxFirst(box()); }

void RoleTest::pressSecond() { testsupport::pressBoxSecond(box()); }

}  // namespace roletest
