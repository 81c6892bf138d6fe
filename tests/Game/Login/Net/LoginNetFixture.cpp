/*
 * Prepares the engine, the shell answers and the stored settings so that the login screens talk to
 * the loopback servers, and clears all of it after each test. SetUp() points each server address
 * at the HTTP server, and the tests then script that server's replies. settleUntil() drives the
 * frames while replies travel, and the prompt and box helpers read or press what the screens show.
 * TearDown() removes the screens before the singletons they use.
 */
#include "LoginNetFixture.h"
#include "support/Prompts.h"
#include "../LoginTexts.h"

#include "Common/QZ_Audio.h"
#include "Common/QZ_DescriptionCommonTable.h"
#include "Common/QZ_DirtyWordsCheck.h"
#include "Common/QZ_SDKFactory.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SettingKeys.h"
#include "Game/Activity/QZ_TutorialManager.h"
#include "Game/Login/LoginIds.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_GameLoaders.h"
#include "Game/UI/QZ_MessageBox2.h"
#include "SinaWeibo/WeiboManager.h"
#include "engine/HttpClient.h"
#include "engine/SettingsStore.h"
#include "support/ShippedResources.h"

namespace loginnet {

void LoginNetTest::SetUp() {
    NetTest::SetUp();
    logintest::loadIdentityTexts();
    QZ_GameLoaders::registerAll();
    // A failure here ends only this function; a derived SetUp() goes on, though gtest then skips
    // the test body.
    ASSERT_TRUE(testsupport::copyShippedFolder("ccbfiles", m_h.dir().path() + "res"));
    engine::SettingsStore* s = engine::SettingsStore::getInstance();
    s->setStringForKey(LoginIds::kPasswordSalt, kPasswordSalt);
    s->setStringForKey(LoginIds::kLoginKeySalt, kLoginKeySalt);
    // Each address ends in its own folder, which is why the tests script paths under /account/,
    // /check/ and /update/.
    s->setStringForKey(LoginIds::kAccountServerURL, m_http.url("account/"));
    s->setStringForKey(LoginIds::kUpdateCheckURL, m_http.url("check/"));
    s->setStringForKey(SettingKeys::kUpdateURL, m_http.url("update/"));
    m_h.shell().answer("JavaToCppHelper", "getVersion", platform::ShellValue::string("1.0.5"));
    m_h.shell().answer("JavaToCppHelper", "getDevID", platform::ShellValue::string("dev-9"));
    // The stand-in protection: the text reversed and marked.
    m_h.shell().answerWith("JavaToCppHelper", "protectString", [](const platform::ShellCall& c) {
        // "pw" becomes "r:wp".
        std::string t = c.text(0);
        return platform::ShellValue::string("r:" + std::string(t.rbegin(), t.rend()));
    });
    m_h.shell().answerWith("JavaToCppHelper", "unprotectString", [](const platform::ShellCall& c) {
        std::string t = c.text(0);
        // A text without the mark gives an empty string. The size test also keeps the step back by
        // two below within the text.
        if (t.size() < 2 || t.compare(0, 2, "r:") != 0) return platform::ShellValue::string("");
        // Reading backwards and stopping two short drops the mark: "r:wp" gives "pw".
        return platform::ShellValue::string(std::string(t.rbegin(), t.rend() - 2));
    });
    QZ_RoleData::getInstance()->setLevel(11);
}

void LoginNetTest::TearDown() {
    // The client goes first, so no transfer is left to report to a screen that is being removed.
    engine::HttpClient::destroyInstance();
    if (engine::Scene* running = engine::Director::getInstance()->getRunningScene()) running->removeAllChildren();
    step();
    QZ_SDKFactory::destroyInstance();
    QZ_ServerList::destroyInstance();
    // The current server id is static and outlives the instance, so it would carry over into the
    // next test.
    QZ_ServerList::setNowServerID(0);
    QZ_RoleData::destroyInstance();
    QZ_TutorialManager::destroyInstance();
    QZ_DirtyWordsCheck::destroyInstance();
    QZ_DescriptionCommonTable::destroyInstance();
    WeiboManager::destroy();
    QZ_Audio::destroy();
    NetTest::TearDown();
}

void LoginNetTest::setPlatformType(int type) {
    QZ_SDKFactory::getInstance()->getSDKPlatform()->setPlatformType(static_cast<TYPE_PLATFRORM>(type));
}

// Runs at least one frame before it first tries cond, unless the time is already up. cond is
// called again after each frame, so it should only look and change nothing.
bool LoginNetTest::settleUntil(const std::function<bool()>& cond, int timeoutMs) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        // Taken before the frame, so that socket activity during the frame counts as new and the
        // wait below does not sleep through it.
        unsigned seen = conn().activity();
        step();
        if (cond()) return true;
        // Either wait lasts 20 ms at most, which keeps the loop from spinning and still lets
        // frames go on when nothing arrives.
        if (engine::HttpClient::getInstance()->pendingCount() > 0)
            engine::HttpClient::getInstance()->waitForTransfers(0.02);
        else
            conn().waitForActivity(seen, 20);
    }
    return cond();
}

std::string LoginNetTest::prompts() const { return testsupport::promptTranscript(); }

bool LoginNetTest::prompted(const std::string& line) const { return testsupport::promptedLine(line); }

// Looks at the scene running now, so it also finds a box after a scene change.
QZ_MessageBox2* LoginNetTest::box() const {
    return testsupport::confirmBoxOn(engine::Director::getInstance()->getRunningScene());
}

void LoginNetTest::pressFirst() { testsupport::pressBoxFirst(box()); }

void LoginNetTest::pressSecond() { testsupport::pressBoxSecond(box()); }

std::string LoginNetTest::httpPaths() const {
    std::string out;
    for (const auto& r : m_http.requests()) out += (out.empty() ? "" : " ") + r.path;
    return out;
}

// The path must match in full; the query is kept apart and plays no part.
size_t LoginNetTest::httpCount(const std::string& path) const {
    size_t n = 0;
    for (const auto& r : m_http.requests()) n += r.path == path;
    return n;
}

}  // namespace loginnet
