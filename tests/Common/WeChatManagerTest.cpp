// The chat-app manager: the application id, the 4 s throttle, the picture invitation and the
// routing of the chat app's result.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <vector>

#include "Common/QZ_WeChatManager.h"
#include "Common/ShellCallHelper.h"
#include "Common/SocketClient.h"
#include "Common/SocketHeartBit.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/Role/QZ_RoleData.h"
#include "SinaWeibo/QZ_LayerWeiboShare.h"
#include "engine/Director.h"
#include "engine/ImageUtils.h"
#include "engine/SettingsStore.h"
#include "platform/NativeEntries.h"
#include "support/GameScreenFixture.h"

namespace {

class WeChatTest : public testsupport::GameScreenFixture {
protected:
    void SetUp() override {
        GameScreenFixture::SetUp();
        // The text behind "toast(shared)" in the prompts expected below.
        loadTexts("30000346=shared\n");
    }
    // The first call creates the manager, and creation already starts the throttle, so the moment
    // of that call matters.
    QZ_WeChatManager* chat() { return QZ_WeChatManager::getInstance(); }
    // Seconds on the clock, without frames.
    void wait(double seconds) { frames().clock().advance(seconds); }
    // The manager, made now, and the clock past the throttle of its creation.
    QZ_WeChatManager* ready() {
        // Called for its side effect: the manager must exist before the clock moves, or its
        // creation time would fall after the wait.
        chat();
        wait(5);
        return chat();
    }
    // The cast is needed because shell() is not const; only the call count is read.
    size_t sends() const { return const_cast<testsupport::ShellHarness&>(m_h).shell().count("sendText"); }
};

TEST_F(WeChatTest, AFirstSendRightAfterCreation_IsDropped) {
    chat()->sendText("hi", 0);
    EXPECT_EQ(sends(), 0u);
    EXPECT_TRUE(m_log.contains("QZ_WeChatManager timedis is 0 ; lasttime is "));
    // -1 means that no share is under way; a dropped send must not record its scene.
    EXPECT_EQ(chat()->getScene(), -1);
    wait(5);
    chat()->sendText("hi", 0);
    EXPECT_EQ(shellCalls(), "WeChatSDkManager.sendText(0, \"hi\")\n");
    EXPECT_EQ(chat()->getScene(), 0);
}

// The parameter is the gap in seconds and whether the second send is expected to go out.
class ThrottleTest : public WeChatTest, public ::testing::WithParamInterface<std::pair<int, bool>> {};

TEST_P(ThrottleTest, ASecondSend_GoesOutOnlyMoreThan4sAfterTheFirst) {
    chat();
    // Gets past the throttle of the creation, so that only the gap between the two sends is
    // measured.
    wait(10);
    chat()->sendText("one", 1);
    wait(GetParam().first);
    chat()->sendText("two", 0);
    EXPECT_EQ(sends(), GetParam().second ? 2u : 1u);
    // When the second send is dropped, the scene is still the 1 of the first.
    EXPECT_EQ(chat()->getScene(), GetParam().second ? 0 : 1);
}

// Exactly 4 s is still refused; the gap must be greater.
INSTANTIATE_TEST_SUITE_P(Gaps, ThrottleTest,
                         ::testing::Values(std::make_pair(3, false), std::make_pair(4, false),
                                           std::make_pair(5, true)));

TEST_F(WeChatTest, TheApplicationId_ComesFromPlatform3OfTheConfiguration) {
    writeTable("xml/webchatconfig.xml",
               "<r><platform id=\"1\" appkeyid=\"wx-one\"/><platform id=\"3\" appkeyid=\"wx-three\" appkey=\"k\"/></r>");
    EXPECT_EQ(chat()->AppID(), "wx-three");
    EXPECT_TRUE(m_log.contains("config index 3"));
    // The log names the index of the chosen entry but must not contain the id itself.
    EXPECT_FALSE(m_log.contains("wx-three"));
    platform::ShellEnv* env = m_h.shell().env();
    // The native entry has to hand the shell the same id that AppID() returns. The result is a
    // local reference, which the test deletes after converting it.
    platform::ShellObject* id = Java_com_velquor_common_WeChatSDkManager_getAppIdNative(env, nullptr);
    EXPECT_EQ(ShellCallHelper::jstringTostring(env, id), "wx-three");
    env->deleteLocalRef(id);
}

TEST_F(WeChatTest, AConfigurationWithoutPlatform3_GivesAnEmptyId) {
    // Entry 3 is present but has no appkeyid; the second table below lacks the entry altogether.
    // Neither falls back to entry 1 or to the built-in default.
    writeTable("xml/webchatconfig.xml", "<r><platform id=\"1\" appkeyid=\"wx-one\"/><platform id=\"3\"/></r>");
    EXPECT_EQ(chat()->AppID(), "");
    // A fresh manager is made, so that nothing kept from the first table can answer for the
    // second.
    QZ_WeChatManager::destroyInstance();
    writeTable("xml/webchatconfig.xml", "<r><platform id=\"1\" appkeyid=\"wx-one\"/></r>");
    EXPECT_EQ(chat()->AppID(), "");
}

TEST_F(WeChatTest, WithoutTheConfiguration_TheIdIsTheSettingsDefault) {
    EXPECT_EQ(chat()->AppID(), QZ_WeChatManager::defaultAppID());
    EXPECT_EQ(std::string(QZ_WeChatManager::defaultAppID()).size(), 18u);
    QZ_WeChatManager::destroyInstance();
    // The stored setting takes the place of the built-in default. It is written while no manager
    // exists, so the next one starts with it.
    engine::SettingsStore::getInstance()->setStringForKey(QZ_WeChatManager::kAppIDSetting, "wx1234567890abcdef");
    EXPECT_EQ(chat()->AppID(), "wx1234567890abcdef");
}

TEST_F(WeChatTest, ATimelineShareSuccess_IsReportedAndCountsForTheTasks) {
    // The share time is taken from the server clock, so this value must come back from the role
    // data.
    SocketClient::getInstance()->getHeartBit()->setServerTime(424242);
    ready()->sendText("invite", QZ_WeChatManager::kSceneTimeline);
    Java_com_velquor_common_ProjectQZ_weiXinSuccess(m_h.shell().env(), nullptr);
    // The native entry only hands the result over; the message and the toast appear once the
    // queued work has run. Tests that call onSendSuccess() directly need no dispatch().
    dispatch();
    ASSERT_EQ(wire().sentCount(10130), 1u);
    EXPECT_EQ(wire().lastSent(10130)->expected, 10130);
    EXPECT_TRUE(wire().lastSent(10130)->body.empty());
    EXPECT_TRUE(m_log.contains("QZ_TaskManager::addTime type=14 amount=1"));
    EXPECT_EQ(prompts(), "toast(shared)");
    EXPECT_EQ(role()->getLastWeiXinShareSec(), 424242u);
    // The finished share clears the scene.
    EXPECT_EQ(chat()->getScene(), -1);
}

TEST_F(WeChatTest, AChatShareSuccess_OnlyTellsAndRecordsTheTime) {
    SocketClient::getInstance()->getHeartBit()->setServerTime(77);
    // Only the scene differs from the timeline test: a chat share sends no 10130 and adds nothing
    // to the tasks, but is still announced and timed.
    ready()->sendText("invite", QZ_WeChatManager::kSceneChat);
    chat()->onSendSuccess();
    EXPECT_EQ(wire().sentCount(10130), 0u);
    EXPECT_FALSE(m_log.contains("QZ_TaskManager::addTime"));
    EXPECT_EQ(prompts(), "toast(shared)");
    EXPECT_EQ(role()->getLastWeiXinShareSec(), 77u);
}

TEST_F(WeChatTest, AnOpenSharePopup_TakesTheSuccessAndTheFailure) {
    QZ_LayerWeiboShare* popup = QZ_LayerWeiboShare::create();
    scene()->addChild(popup);
    // Lets a frame pass with the popup in the scene before the results arrive.
    step();
    // No send came before this call, so it is the open popup, not a recorded scene, that receives
    // the result. It sends 11812 in place of 10130 and shows no toast.
    chat()->onSendSuccess();
    EXPECT_EQ(wire().sentCount(11812), 1u);
    EXPECT_EQ(wire().sentCount(10130), 0u);
    EXPECT_EQ(prompts(), "");
    chat()->onFail();
    EXPECT_EQ(prompts(), "toast(分享失败)");
    // On failure the popup also removes itself from the scene.
    EXPECT_EQ(popup->getParent(), nullptr);
}

TEST_F(WeChatTest, AFailureOutsideASharePopup_ShowsNothing) {
    chat()->onFail();
    EXPECT_EQ(prompts(), "");
}

TEST_F(WeChatTest, APictureInvitation_RendersTheCardAndSendsItsPath) {
    engine::Director* director = engine::Director::getInstance();
    director->getOpenGLView()->setFrameSize(640, 960);
    // The design size is half the frame size, so the expected 640 x 960 shows that the card is
    // rendered in pixels and not in design units.
    director->getOpenGLView()->setDesignResolutionSize(320, 480, engine::ResolutionPolicy::ShowAll);
    director->setContentScaleFactor(2.0f);
    QZ_ServerList::getInstance()->initList("12", "1,east,12,h,1", "");
    QZ_ServerList::setNowServerID(12);
    ready()->sendTextAndImage("come", "ABC123", QZ_WeChatManager::kSceneTimeline);
    std::string picture = m_h.writable("webchat.png");
    // The card drawn at the window's size in pixels: its layout's pictures, labels and panels.
    std::vector<unsigned char> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(engine::ImageUtils::readPNGFile(picture, rgba, w, h));
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 960);
    std::set<uint32_t> colours;
    // Samples every 97th pixel, 4 bytes each, and stops at 8 colours. A blank or one-coloured
    // picture would stay below the 3 required.
    for (size_t i = 0; i + 3 < rgba.size() && colours.size() < 8; i += 4 * 97)
        colours.insert(uint32_t(rgba[i]) << 24 | uint32_t(rgba[i + 1]) << 16 | uint32_t(rgba[i + 2]) << 8 | rgba[i + 3]);
    EXPECT_GE(colours.size(), 3u);
    // The card shows the application's version.
    EXPECT_EQ(shellCalls(), "JavaToCppHelper.getVersion()\nWeChatSDkManager.sendImage(1, \"" + picture + "\")\n");
    EXPECT_EQ(chat()->getScene(), 1);
    EXPECT_TRUE(m_log.contains("QZ_WeChatManager sendTextAndImage"));
}

TEST_F(WeChatTest, AnUnsavedPicture_SendsNothingAndKeepsTheScene) {
    // A folder occupying the picture's name makes the save fail.
    std::filesystem::create_directories(m_h.writable("webchat.png"));  // the file cannot be written
    ready()->sendTextAndImage("come", "ABC123", QZ_WeChatManager::kSceneChat);
    EXPECT_EQ(m_h.shell().count("sendImage"), 0u);
    // The scene is recorded although nothing was sent, unlike a send dropped by the throttle.
    EXPECT_EQ(chat()->getScene(), 0);
    // The attempt counts for the throttle.
    wait(2);
    // Only 2 s after the failed attempt, so this send is dropped; had the attempt not been
    // counted, it would have gone out.
    chat()->sendText("again", 1);
    EXPECT_EQ(sends(), 0u);
}

}  // namespace
