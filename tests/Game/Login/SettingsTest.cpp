// The settings screen's column and gift code, and its units.
#include "Common/QZ_SDKFactory.h"
#include "Common/QZ_SDKManager.h"
#include "Common/SettingKeys.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/Login/LoginIds.h"
#include "Game/Login/QZ_LayerSettingMain.h"
#include "Game/Login/QZ_NodeUnit91.h"
#include "Game/Login/QZ_NodeUnitCode.h"
#include "Game/Login/QZ_NodeUnitFAQ.h"
#include "Game/Login/QZ_NodeUnitLock.h"
#include "Game/Login/QZ_NodeUnitLogout.h"
#include "Game/Login/QZ_NodeUnitMusic.h"
#include "Game/Login/QZ_NodeUnitPhoneNumber.h"
#include "Game/Login/QZ_NodeUnitRegist.h"
#include "Game/Login/QZ_SceneRegist.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Social/QZ_NodeShowPic.h"
#include "Game/Social/QZ_NodeUnitInvite.h"
#include "Game/UI/QZ_LayerRewardMore.h"
#include "LoadingFixture.h"
#include "engine/Array.h"
#include "engine/AudioEngine.h"
#include "engine/ControlButton.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"

namespace entertest {
namespace {

// A platform whose capabilities a test sets; it records what the units ask of it.
class TestPlatform : public QZ_SDKManager {
public:
    bool nodeSetting = false, faq = false, logout = true, guest = false, loginState = false;
    std::vector<std::string> asked;
    bool hasNodeSetting() override { return nodeSetting; }
    bool hasFAQAccess() override { return faq; }
    bool hasLogoutAccess() override { return logout; }
    bool hasGuestAccount() override { return guest; }
    bool getCurrentLoginState() override { return loginState; }
    void goRegist() override { asked.push_back("goRegist"); }
    void goLogout() override { asked.push_back("goLogout"); }
    void openFAQ() override { asked.push_back("openFAQ"); }
    void openBBS() override { asked.push_back("openBBS"); }
};

class SettingsTest : public EnterTest {
protected:
    void SetUp() override {
        EnterTest::SetUp();
        m_platform = new TestPlatform();
        QZ_SDKFactory::getInstance()->setSDKPlatform(m_platform);
        m_platform->release();
    }
    void settings(std::vector<uint8_t> codes) {
        testsupport::WireFrame f = wire().reply(10125);
        f.u16(static_cast<uint16_t>(codes.size()));
        for (uint8_t c : codes) f.u8(c);
        f.push();
        step();
    }
    QZ_LayerSettingMain* open() {
        QZ_LayerSettingMain* screen = QZ_LayerSettingMain::create();
        scene()->addChild(screen);
        step();
        clearPrompts();
        return screen;
    }
    // The column from the top, by class.
    static std::string column(QZ_LayerSettingMain* screen) {
        std::vector<std::string> names(screen->getUnitCount());
        for (engine::Ref* r : *screen->getContainer()->getChildren()) {
            engine::Node* n = static_cast<engine::Node*>(r);
            std::string name = dynamic_cast<QZ_NodeUnitPhoneNumber*>(n) ? "phone"
                             : dynamic_cast<QZ_NodeUnitCode*>(n)        ? "code"
                             : dynamic_cast<QZ_NodeUnitMusic*>(n)       ? "music"
                             : dynamic_cast<QZ_NodeUnitLock*>(n)        ? "lock"
                             : dynamic_cast<QZ_NodeUnitInvite*>(n)      ? "invite"
                             : dynamic_cast<QZ_NodeUnitRegist*>(n)      ? "regist"
                             : dynamic_cast<QZ_NodeUnitLogout*>(n)      ? "logout"
                             : dynamic_cast<QZ_NodeShowPic*>(n)         ? "pic"
                             : dynamic_cast<QZ_NodeUnit91*>(n)          ? "platform"
                             : dynamic_cast<QZ_NodeUnitFAQ*>(n)         ? "faq"
                                                                        : "?";
            names.at(static_cast<size_t>(n->getTag())) = name;
        }
        std::string out;
        for (const std::string& n : names) out += (out.empty() ? "" : " ") + n;
        return out;
    }
    template <class T>
    T* unit(QZ_LayerSettingMain* screen) const {
        for (engine::Ref* r : *screen->getContainer()->getChildren())
            if (auto* u = dynamic_cast<T*>(r)) return u;
        return nullptr;
    }

    TestPlatform* m_platform = nullptr;
};

TEST_F(SettingsTest, ListThreeSixSeven_PhoneFirstThenTheList_FromTheTop) {
    QZ_ServerList::getInstance()->setIsShowCode(1);
    settings({3, 6, 7});
    QZ_LayerSettingMain* screen = open();
    EXPECT_EQ(column(screen), "phone code music lock");
    ASSERT_GT(screen->getUnitHeight(), 0.0f);
    float h = screen->getUnitHeight();
    EXPECT_FLOAT_EQ(screen->getContainer()->getContentSize().height, 4 * h);
    auto* phone = unit<QZ_NodeUnitPhoneNumber>(screen);
    EXPECT_FLOAT_EQ(phone->getPositionY(), 3.5f * h);
    EXPECT_FLOAT_EQ(unit<QZ_NodeUnitLock>(screen)->getPositionY(), 0.5f * h);
    EXPECT_FLOAT_EQ(phone->getPositionX(), screen->getPanel()->getContentSize().width / 2);
}

TEST_F(SettingsTest, PlatformAndFAQUnits_FrameTheColumn) {
    m_platform->nodeSetting = true;
    m_platform->faq = true;
    QZ_ServerList::getInstance()->setIsShowCode(1);
    settings({3, 6, 7});
    EXPECT_EQ(column(open()), "platform phone code music lock faq");
}

TEST_F(SettingsTest, ListOfTwo_InvitationThenPhone) {
    QZ_ServerList::getInstance()->setIsShowCode(1);
    settings({2});
    EXPECT_EQ(column(open()), "invite phone");
}

TEST_F(SettingsTest, LogoutWithoutAccess_LeavesNoGap) {
    m_platform->logout = false;
    settings({9, 6, 10});
    QZ_LayerSettingMain* screen = open();
    EXPECT_EQ(column(screen), "music pic");
    EXPECT_EQ(screen->getUnitCount(), 2);
}

TEST_F(SettingsTest, RegistrationUnit_ForAGuest) {
    settings({8});
    EXPECT_EQ(column(open()), "");
    QZ_ServerList::getInstance()->setIsGuest(true);
    EXPECT_EQ(column(open()), "regist");
}

TEST_F(SettingsTest, GiftCode_EmptyIsTold_OtherwiseSentAndRemembered) {
    QZ_LayerSettingMain* screen = open();
    EXPECT_FALSE(screen->cs_gift_request(""));
    EXPECT_EQ(prompts(), "toast(10000693)");
    EXPECT_TRUE(screen->cs_gift_request("ABC123"));
    EXPECT_EQ(wire().lastSent(12201)->fields().str(), "ABC123");
    wire().reply(12202).u8(4).push();
    step();
    EXPECT_EQ(screen->getLastCode(), "10000699ABC123");
    EXPECT_NE(prompts().find("toast(10000699ABC123)"), std::string::npos);
}

// Amounts of 0 give nothing; a negative item count counts none, so the generals follow at once.
TEST_F(SettingsTest, GiftRewards_AmountsItemsGeneralsAndANegativeCount) {
    QZ_LayerSettingMain* screen = open();
    screen->cs_gift_request("CODE");
    wire().reply(12202).u8(1).u16(9).u32(500).u32(0).u32(0).u32(20).u32(0)
        .u16(2).u16(30001).u8(7).u8(7).u16(3).u16(30002).u8(0).u8(0).u16(1)
        .u16(1).u16(0).u16(0).u16(1004).push();
    step();
    QZ_LayerRewardMore* popup = find<QZ_LayerRewardMore>();
    ASSERT_NE(popup, nullptr);
    std::string rewards;
    for (engine::Ref* r : *popup->getRewards()) {
        auto* v = static_cast<RewardTempleteValue*>(r);
        rewards += std::to_string(v->getType()) + ":" + std::to_string(v->getValueID()) + "*" +
                   std::to_string(v->getNumber()) + " ";
    }
    EXPECT_EQ(rewards, "1:21100*500 1:21101*20 1:30001*3 1:30002*1 2:1004*1 ");

    SerBuffer b;
    for (uint8_t byte : testsupport::WireFrame(1).u16(0).u32(0).u32(0).u32(0).u32(0).u32(0).u16(0xFFFF)
                            .u16(1).u16(0).u16(0).u16(1005).bytes())
        b.WriteUINT8(byte);
    b.SetReadPos(5);
    engine::Array* list = QZ_LayerSettingMain::readGiftRewards(&b);
    ASSERT_EQ(list->count(), 1u);
    EXPECT_EQ(static_cast<RewardTempleteValue*>(list->objectAtIndex(0))->getValueID(), 1005);
}

TEST_F(SettingsTest, GiftRefusals) {
    QZ_LayerSettingMain* screen = open();
    screen->cs_gift_request("CODE");
    for (uint8_t result : {2, 3, 5, 6, 0}) wire().reply(12202).u8(result).push();
    clearPrompts();
    step();
    EXPECT_EQ(prompts(), "removeALLMessage\ntoast(10000697)\nremoveALLMessage\ntoast(10000698)\nremoveALLMessage\n"
                         "toast(10000030)\nremoveALLMessage\ntoast(10000700)\nremoveALLMessage\ntoast(10000701)");
}

// Turning the music off shows "musicOpen" (the button that turns it on again), and so on reopening.
TEST_F(SettingsTest, MusicUnit_ButtonsFollowTheKeys) {
    settings({6});
    QZ_LayerSettingMain* screen = open();
    QZ_NodeUnitMusic* music = unit<QZ_NodeUnitMusic>(screen);
    ASSERT_NE(music, nullptr);
    engine::AudioEngine::getInstance()->playBackgroundMusic("music/lobby.mp3", true);
    music->onMusicOffClick(nullptr);
    music->onSoundOffClick(nullptr);
    EXPECT_TRUE(engine::SettingsStore::getInstance()->getBoolForKey(SettingKeys::kMusicOff));
    EXPECT_TRUE(engine::SettingsStore::getInstance()->getBoolForKey(SettingKeys::kSoundOff));
    EXPECT_TRUE(music->getMusicOpen()->isVisible());
    EXPECT_FALSE(music->getMusicClose()->isVisible());
    EXPECT_FALSE(engine::AudioEngine::getInstance()->isBackgroundMusicPlaying());
    screen->removeFromParentAndCleanup(true);
    QZ_NodeUnitMusic* again = unit<QZ_NodeUnitMusic>(open());
    EXPECT_TRUE(again->getMusicOpen()->isVisible());
    EXPECT_FALSE(again->getMusicClose()->isVisible());
    EXPECT_TRUE(again->getSoundOpen()->isVisible());
    EXPECT_FALSE(again->getSoundClose()->isVisible());
    again->onMusicOnClick(nullptr);
    EXPECT_FALSE(engine::SettingsStore::getInstance()->getBoolForKey(SettingKeys::kMusicOff));
    EXPECT_FALSE(again->getMusicOpen()->isVisible());
    EXPECT_TRUE(again->getMusicClose()->isVisible());
}

TEST_F(SettingsTest, LockUnit_NightMuteGoesOverTheWire_LockScreenToTheShell) {
    settings({7});
    QZ_LayerSettingMain* screen = open();
    QZ_NodeUnitLock* lock = unit<QZ_NodeUnitLock>(screen);
    ASSERT_NE(lock, nullptr);
    lock->onTimeTipOpenClick(nullptr);
    testsupport::WireFields f = wire().lastSent(10150)->fields();
    EXPECT_EQ(f.u8(), 2);
    EXPECT_EQ(f.u16(), 1);
    EXPECT_NE(prompts().find("wait(600)"), std::string::npos);
    EXPECT_TRUE(lock->getTimeTipOpen()->isVisible());
    wire().reply(10151).u8(1).u8(2).u16(1).push();
    step();
    EXPECT_TRUE(QZ_RoleData::getInstance()->getisPushNightMute());
    EXPECT_FALSE(lock->getTimeTipOpen()->isVisible());
    EXPECT_TRUE(lock->getTimeTipClose()->isVisible());
    lock->onLockScreenOpenClick(nullptr);
    EXPECT_TRUE(engine::SettingsStore::getInstance()->getBoolForKey(LoginKeys::kLockScreen));
    EXPECT_FALSE(lock->getLockScreenOpen()->isVisible());
    EXPECT_TRUE(lock->getLockScreenClose()->isVisible());
    EXPECT_NE(m_h.shell().transcript().find("lockSceen(1)"), std::string::npos) << m_h.shell().transcript();
}

TEST_F(SettingsTest, PhoneUnit_ChecksTheText_AndRebuildsWhateverTheResult) {
    QZ_ServerList::getInstance()->setIsShowCode(1);
    settings({6});
    QZ_LayerSettingMain* screen = open();
    QZ_NodeUnitPhoneNumber* phone = unit<QZ_NodeUnitPhoneNumber>(screen);
    ASSERT_NE(phone, nullptr);
    phone->setString("");
    phone->setString("1380013800");
    EXPECT_EQ(prompts(), "toast(10000693)\ntoast(50000144)");
    EXPECT_EQ(wire().sentCount(10133), 0u);
    phone->setString("13800138000");
    wire().reply(10134).u8(1).push();
    step(2);
    EXPECT_EQ(column(screen), "phone music");
    phone = unit<QZ_NodeUnitPhoneNumber>(screen);
    phone->setString("13800138000");
    wire().reply(10134).u8(0).str("13800138000").push();
    step(2);
    EXPECT_STREQ(QZ_RoleData::getInstance()->getPhoneNumber(), "13800138000");
    EXPECT_EQ(column(screen), "music");
}

TEST_F(SettingsTest, RegistUnit_PlatformGuestsRegisterThroughThePlatform_OthersOnTheScreen) {
    QZ_ServerList::getInstance()->setIsGuest(true);
    settings({8});
    QZ_LayerSettingMain* screen = open();
    unit<QZ_NodeUnitRegist>(screen)->onRegistClick(nullptr);
    QZ_SceneRegist* regist = find<QZ_SceneRegist>();
    ASSERT_NE(regist, nullptr);
    EXPECT_TRUE(regist->isBindMode());
    EXPECT_EQ(regist->getLogicParent(), screen);
    regist->popLayer(true);
    step(2);
    EXPECT_EQ(find<QZ_LayerSettingMain>(), screen);
    m_platform->guest = true;
    m_platform->loginState = true;
    unit<QZ_NodeUnitRegist>(screen)->onRegistClick(nullptr);
    EXPECT_EQ(m_platform->asked, std::vector<std::string>{"goRegist"});
}

TEST_F(SettingsTest, OtherUnits_CallThePlatform) {
    m_platform->nodeSetting = true;
    m_platform->faq = true;
    settings({9, 3});
    QZ_LayerSettingMain* screen = open();
    unit<QZ_NodeUnit91>(screen)->on91AppClick(nullptr);
    unit<QZ_NodeUnit91>(screen)->onBBSClick(nullptr);
    unit<QZ_NodeUnitFAQ>(screen)->onFAQClick(nullptr);
    unit<QZ_NodeUnitLogout>(screen)->onUNRegistClick(nullptr);
    EXPECT_EQ(m_platform->asked, (std::vector<std::string>{"openFAQ", "openBBS", "openFAQ", "goLogout"}));
    unit<QZ_NodeUnitCode>(screen)->onCodeRewardClick(nullptr);
    EXPECT_NE(prompts().find("editbox(30000573|30000574|30000369)"), std::string::npos);
    unit<QZ_NodeUnitCode>(screen)->setString("GIFT");
    EXPECT_EQ(wire().lastSent(12201)->fields().str(), "GIFT");
}

}  // namespace
}  // namespace entertest
