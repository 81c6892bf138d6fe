/*
 * Builds the world a test of entering the game runs in and takes it apart again. SetUp fills the
 * temporary resources, opens the wire and runs an empty scene; tests then act on nodes and read
 * back prompts, sent requests and the log. The managers are singletons shared by the whole
 * process, so TearDown has to destroy them or state would leak into the next test.
 */
#include "LoadingFixture.h"

#include "Common/QZ_Audio.h"
#include "Common/QZ_DescriptionCommonTable.h"
#include "Common/QZ_DirtyWordsCheck.h"
#include "Common/QZ_LiveManagerCount.h"
#include "Common/QZ_SDKFactory.h"
#include "Common/QZ_TextMgr.h"
#include "Game/Login/QZ_SceneLoading.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Social/QZ_NotificationManager.h"
#include "Game/UI/GameWndManager.h"
#include "Game/UI/QZ_GameLoaders.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_MessageBox2.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/NodeSearch.h"
#include "engine/Scene.h"
#include "support/MainSceneCleanup.h"
#include "support/ShippedResources.h"
#include "support/XbTwin.h"

namespace entertest {

void loadIdentityTexts() {
    std::string lines;
    auto identity = [&lines](int from, int to) {
        // Both ends are included, and a key such as 90000233 becomes the line "90000233=90000233",
        // which lets a transcript show which key was used.
        for (int k = from; k <= to; ++k) lines += std::to_string(k) + "=" + std::to_string(k) + "\n";
    };
    identity(10000000, 10000800);
    identity(30000000, 30000800);
    identity(50000100, 50000200);
    identity(90000200, 90000300);
    QZ_TextMgr::getInstance()->loadTextFromBytes(lines.data(), lines.size());
}

engine::Node* findNode(engine::Node* root, const std::function<bool(engine::Node*)>& accept) {
    return engine::findNode(root, accept);
}

void EnterTest::SetUp() {
    EngineFixture::SetUp();
    loadIdentityTexts();
    QZ_GameLoaders::registerAll();
    // A failed copy ends SetUp here and skips the test body, but TearDown still runs, with m_wire
    // still null.
    ASSERT_TRUE(testsupport::copyShippedFolder("ccbfiles", m_h.dir().path() + "res"));
    ASSERT_TRUE(testsupport::copyShippedFolder("xml", m_h.dir().path() + "res"));
    m_wire = std::make_unique<testsupport::WireHarness>();
    runNewScene();
    QZ_RoleData::getInstance()->setLevel(11);
    QZ_Message::sharedQZ_Message()->clearCalls();
}

void EnterTest::TearDown() {
    // The nodes go first, while the managers and the wire they may use still exist.
    if (engine::Scene* s = scene()) s->removeAllChildren();
    step();
    QZ_SceneLoading::clearData();
    // EXPECT rather than ASSERT, so that the remaining singletons are still destroyed when the
    // count is wrong.
    EXPECT_EQ(QZ_LiveManagerCount::get(), 0) << "a manager of the loading outlived the teardown";
    testsupport::destroyMainSceneSingletons();  // what an entered main scene made on first use
    QZ_NotificationManager::destroyInstance();
    QZ_ServerList::destroyInstance();
    QZ_DirtyWordsCheck::destroyInstance();
    GameWndManager::destroyInstance();
    m_wire.reset();
    QZ_Message::purge();
    QZ_SDKFactory::destroyInstance();
    QZ_Audio::destroy();
    engine::AudioEngine::destroyInstance();
    QZ_DescriptionCommonTable::destroyInstance();
    EngineFixture::TearDown();
}

void EnterTest::writeTable(const std::string& name, const std::string& xml) {
    // Both files are written because a shipped twin left in place would win over the new xml.
    testsupport::writeWithTwin(m_h.dir(), "res/" + name, xml);
}

engine::Scene* EnterTest::scene() const { return engine::Director::getInstance()->getRunningScene(); }

std::string EnterTest::prompts() const { return QZ_Message::sharedQZ_Message()->transcript(); }

void EnterTest::clearPrompts() { QZ_Message::sharedQZ_Message()->clearCalls(); }

QZ_MessageBox2* EnterTest::box() const {
    engine::Scene* s = scene();
    // Gives null without a running scene, without a child of that tag, or when that child is of
    // another class.
    return s ? dynamic_cast<QZ_MessageBox2*>(s->getChildByTag(QZ_Message::kTagBox)) : nullptr;
}

std::vector<uint16_t> EnterTest::sentNumbers() const {
    std::vector<uint16_t> numbers;
    // Heartbeats (10013) are not caused by the tested action, so they would disturb exact
    // comparisons.
    for (const testsupport::WireRequest& r : m_wire->sent())
        if (r.number != 10013) numbers.push_back(r.number);
    return numbers;
}

}  // namespace entertest
