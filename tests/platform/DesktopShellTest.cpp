#include <gtest/gtest.h>

#include <filesystem>

#include "Common/GameApplication.h"
#include "Common/PlatformHelper.h"
#include "Common/QZ_Audio.h"
#include "Common/QZ_DescriptionCommonTable.h"
#include "Common/QZ_SDKFactory.h"
#include "Common/QZ_TextMgr.h"
#include "Common/QZ_WeChatManager.h"
#include "Common/ShellCallHelper.h"
#include "Game/Login/QZ_SceneLoginBackground.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "SinaWeibo/WeiboManager.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/Activity/QZ_TutorialManager.h"
#include "Game/UI/QZ_Message.h"
#include "engine/HttpClient.h"
#include "Common/SocketClient.h"
#include "engine/Array.h"
#include "engine/ClickSoundDelegate.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/SettingsStore.h"
#include "platform/DesktopShell.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

class DesktopShellTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The old store goes first, so the instance a test uses is created after the writable path
        // points at the temporary folder.
        engine::SettingsStore::destroyInstance(false);
        engine::FileUtils::getInstance()->setWritablePath(m_dir.path());
    }
    void TearDown() override {
        GameApplication::purge();
        WeiboManager::destroy();
        QZ_WeChatManager::destroyInstance();
        QZ_Message::purge();
        QZ_SDKFactory::destroyInstance();
        QZ_RoleData::destroyInstance();
        QZ_ServerList::destroyInstance();
        SocketClient::destroyInstance();
        engine::HttpClient::destroyInstance();
        QZ_Message::purge();
        QZ_TutorialManager::destroyInstance();
        QZ_Audio::destroy();
        QZ_DescriptionCommonTable::destroyInstance();
        ShellCallHelper::destroyInstance();
        engine::ClickSoundDelegate::setFactory(nullptr);
        engine::FileUtils::getInstance()->setSearchPaths({});
        engine::SettingsStore::destroyInstance(false);
        // The base fixture is torn down last, the reverse of SetUp, once the game's singletons are
        // gone.
        EngineFixture::TearDown();
    }
    // Frames with the shell's loop beside them, for that many seconds.
    void run(platform::DesktopShell& shell, double seconds) {
        // The extra frame means that even a zero duration advances once: 0.5 seconds gives 30 + 1
        // = 31 frames. The shell ticks before the engine in each round, so what it posts can be
        // handled in the same round's frame.
        for (int i = 0; i < static_cast<int>(seconds * 60) + 1; ++i) {
            shell.tick();
            step();
        }
    }
    // The space appended to the name makes it match as a whole word at its end, so a longer class
    // name that begins with the same letters does not count. Without a running scene the answer is
    // false.
    bool showing(const char* name) {
        engine::Scene* s = engine::Director::getInstance()->getRunningScene();
        return s && s->describeTree().find(std::string(name) + " ") != std::string::npos;
    }

    testsupport::TempDir m_dir;
    testsupport::LogCapture m_log;
};

TEST_F(DesktopShellTest, BootsThroughTheEntriesAndTheVideoEndsInTheLoginBackground) {
    platform::DesktopShell shell;
    shell.start(720, 1280);
    ASSERT_NE(GameApplication::getInstance(), nullptr);
    // The window was started 1280 high, yet the engine reports 568: layout code works in the
    // engine's own units, not in window pixels.
    EXPECT_EQ(engine::Director::getInstance()->getWinSize().height, 568);
    run(shell, 0.5);
    EXPECT_TRUE(showing("QZ_SceneStart"));
    EXPECT_TRUE(m_log.contains("intro video playing"));
    // The first 31 frames end while the video is still on the start scene; these 61 more take it
    // past the end of the video.
    run(shell, 1.0);
    EXPECT_TRUE(showing("QZ_SceneLoginBackground"));
}

TEST_F(DesktopShellTest, DeviceAnswersAndNotificationsKeptInAList) {
    platform::DesktopShell::Options o;
    o.version = "2.0.1";
    o.wifi = false;
    platform::DesktopShell shell(o);
    shell.start(640, 960);
    EXPECT_EQ(PlatformHelper::getVervion(), "2.0.1");
    EXPECT_FALSE(PlatformHelper::isconnectWIFI());
    EXPECT_EQ(ShellCallHelper::getInstance()->getMem(), 2048);
    EXPECT_EQ(PlatformHelper::getUniString(), "desktop-0001");
    EXPECT_TRUE(PlatformHelper::createFileWithPath(m_dir.path() + "a/b/c.png"));
    // Just the folder part of the path is checked; the last component, c.png, is not expected to
    // exist here.
    EXPECT_TRUE(engine::FileUtils::exists(m_dir.path() + "a/b") || std::filesystem::is_directory(m_dir.path() + "a/b"));
    PlatformHelper::setLocalTips("one", 60, "a");
    PlatformHelper::setLocalTips("two", 90, "b");
    // Reusing the key "a" replaces the first notification instead of adding one. The list goes
    // from one entry to two, stays at two here, and falls to one when "b" is cancelled, leaving
    // the 30-second text.
    PlatformHelper::setLocalTips("one again", 30, "a");
    PlatformHelper::cancelLocalTips("b");
    ASSERT_EQ(shell.notifications().size(), 1u);
    EXPECT_EQ(shell.notifications()[0].text, "one again");
    EXPECT_EQ(shell.notifications()[0].seconds, 30);
    PlatformHelper::setLockSceen(true);
    EXPECT_TRUE(shell.screenLocked());
    // The device calls above must have given back each local reference they took, or the count
    // would stay above zero.
    EXPECT_EQ(shell.env()->localRefCount(), 0u);
}

TEST_F(DesktopShellTest, ThePlatformLoginSucceedsAndPaymentsReportBack) {
    platform::DesktopShell shell;
    shell.start(640, 960);
    run(shell, 0.1);
    QZ_SDKPlatform* sdk = QZ_SDKFactory::getInstance()->getSDKPlatform();
    sdk->goLogin();
    run(shell, 0.5);
    EXPECT_EQ(sdk->getLoginInfoText(), R"({"arg1":"10001","arg2":"desktop-session"})");
    EXPECT_FALSE(m_log.contains("desktop-session"));  // the session id never reaches a log line

    auto* row = new QZ_PayTemplete();
    row->setID(3);
    row->setPrice(6);
    QZ_RoleData::getInstance()->addPayTemplete(row);
    // The test drops its own reference after handing the row over; the role data's reference keeps
    // the row alive for setPay, which finds it by its id given as text.
    row->release();
    sdk->setPay("3");
    run(shell, 0.5);
    EXPECT_TRUE(m_log.contains("payment order"));
    // The options were left at their defaults, and their payment outcome is a cancellation; an
    // order is still logged first.
    EXPECT_TRUE(m_log.contains("payment cancelled"));
}

// A succeeding payment hands the order's payinfo and amount to the paid callback a moment later.
TEST_F(DesktopShellTest, ASucceedingPaymentHandsItsOrderToThePaidCallback) {
    platform::DesktopShellOptions options;
    options.payOutcome = platform::DesktopPayOutcome::Succeed;
    std::vector<std::string> paid;
    // The callback captures the vector by reference, so the vector is declared before the shell
    // and outlives it.
    options.paid = [&paid](const std::string& payinfo, int amount) { paid.push_back(payinfo + "/" + std::to_string(amount)); };
    platform::DesktopShell shell(options);
    shell.start(640, 960);
    run(shell, 0.1);
    QZ_RoleData::getInstance()->setUID(1001);
    auto* row = new QZ_PayTemplete();
    row->setID(2);
    row->setPrice(30);
    QZ_RoleData::getInstance()->addPayTemplete(row);
    row->release();
    QZ_SDKFactory::getInstance()->getSDKPlatform()->setPay("2");
    // setPay returns before the callback runs, so callers can't rely on a result at this point.
    EXPECT_TRUE(paid.empty()) << "reported after a moment";
    run(shell, 0.5);
    ASSERT_EQ(paid.size(), 1u);
    // The payinfo ends in a dot and the player's UID, and the test's callback adds the slash and
    // amount: UID 1001 and price 30 give a text ending in ".1001/30".
    EXPECT_NE(paid[0].find(".1001/30"), std::string::npos) << paid[0];
    EXPECT_TRUE(m_log.contains("payment succeeded"));
}

// Shares and microblog logins report back through the entry points, as scripted; every call of
// the sharing classes is kept in order.
TEST_F(DesktopShellTest, SharesAndMicroblogLoginsReportAsScripted) {
    platform::DesktopShell shell;
    shell.start(640, 960);
    run(shell, 0.1);
    QZ_Message* messages = QZ_Message::sharedQZ_Message();
    // Messages recorded while the game started are dropped, so the toast list below begins with
    // the logins.
    messages->clearCalls();
    WeiboManager::getInstance()->sinaLogin();
    // No frame runs between the two logins, yet the first reports success and the second failure.
    // The outcome is therefore fixed when the login is called, not when its report is delivered.
    shell.setMicroblogLoginsSucceed(false);
    WeiboManager::getInstance()->tcLogin();
    run(shell, 0.5);
    QZ_RoleData::getInstance()->setisBindWeibo(true);  // no binding request
    const char kText[] = "30000346=shared\n";
    // The length leaves out the terminating zero byte, which is not part of the table. The entry
    // supplies the "shared" text that the toast list expects.
    QZ_TextMgr::getInstance()->loadTextFromBytes(kText, sizeof kText - 1);
    QZ_WeChatManager::getInstance();
    frames().clock().advance(10);  // past the chat app's throttle from its creation
    QZ_WeChatManager::getInstance()->sendText("hello", QZ_WeChatManager::kSceneChat);
    run(shell, 0.5);
    frames().clock().advance(10);
    shell.setSharesSucceed(false);
    QZ_WeChatManager::getInstance()->sendText("again", QZ_WeChatManager::kSceneChat);
    run(shell, 0.5);
    std::string calls;
    for (const std::string& c : shell.shareCalls()) calls += c + "\n";
    EXPECT_EQ(calls,
              "WeiboManager.loginSina()\nWeiboManager.login()\n"
              "WeChatSDkManager.sendText(0, \"hello\")\nWeChatSDkManager.sendText(0, \"again\")\n");
    // The failed share leaves a log line and no toast of its own, which is why "shared" appears
    // once although two texts were sent.
    EXPECT_TRUE(m_log.contains("chat share failed"));
    std::string toasts;
    for (const std::string& c : messages->calls())
        if (c.rfind("toast(", 0) == 0) toasts += c + "\n";
    // Between them the start road reaches the login background, whose update check fails with its
    // toast: no update-check server is set here (and its text is not loaded).
    EXPECT_EQ(toasts, "toast(登录成功)\ntoast(微博登录失败)\ntoast()\ntoast(shared)\n");
}

TEST_F(DesktopShellTest, AMethodTheShellLacksIsLoggedAndAnswersEmpty) {
    platform::DesktopShell shell;
    shell.start(640, 960);
    ShellCallHelper::Answer a =
        ShellCallHelper::getInstance()->callStatic("JavaToCppHelper", "getBattery", "()I");
    // The reached flag is what tells a missing method from one that really returned 0, since the
    // integer is 0 in both cases.
    EXPECT_FALSE(a.reached);
    EXPECT_EQ(a.i, 0);
    EXPECT_TRUE(m_log.contains("no static method com/velquor/common/JavaToCppHelper.getBattery()I"));
}

}  // namespace
