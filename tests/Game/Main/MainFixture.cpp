/*
 * Sets up the surroundings for tests that run the whole main scene, and turns what the scene shows
 * into plain strings to compare. SetUp lays out the resources, texts and wire harness, and runMain
 * then starts the scene. Data that a screen reads while it is built has to be set between those
 * two. After that, current() names the window on show and prompts() lists the messages raised.
 * TearDown goes the other way: first the nodes, then the singletons they used, and the wire
 * harness after both.
 */
#include "MainFixture.h"
#include "support/Prompts.h"

#include <fstream>
#include <sstream>

#include "Common/QZ_TextMgr.h"
#include "Game/Activity/QZ_LayerActivityEntry.h"
#include "Game/Activity/QZ_LayerAllEvent.h"
#include "Common/ShellCallHelper.h"
#include "Common/SocketClient.h"
#include "Common/SocketHeartBit.h"
#include "Game/Activity/QZ_LayerAchievement.h"
#include "Game/Activity/QZ_LayerDailyReward.h"
#include "Game/Activity/QZ_LayerSpecialActivity.h"
#include "Game/Dungeon/QZ_LayerMinePartnerInvite.h"
#include "Game/Arena/QZ_LayerPVP.h"
#include "Game/Activity/QZ_TutorialManager.h"
#include "Game/Campaign/QZ_LayerMainCampaign.h"
#include "Game/General/QZ_LayerTalentMain.h"
#include "Game/General/QZ_LayerGerCommand.h"
#include "Game/General/QZ_NodeGerList.h"
#include "Game/Guild/QZ_LayerGuild.h"
#include "Game/Guild/QZ_LayerGuildMain.h"
#include "Game/Item/QZ_LayerFactorySystem.h"
#include "Game/Item/QZ_LayerListEquip.h"
#include "Game/Item/QZ_LayerListOther.h"
#include "Game/Item/QZ_LayerListTreasure.h"
#include "Game/Login/QZ_LayerSettingMain.h"
#include "Game/Campaign/QZ_LayerExplore.h"
#include "Game/Main/QZ_LayerHome.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Shop/QZ_ShopMainView.h"
#include "Game/Social/QZ_LayerFriend.h"
#include "Game/Social/QZ_LayerCharts.h"
#include "Game/Social/QZ_LayerShowPic.h"
#include "Game/UI/QZ_GameLoaders.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_MessageBox2.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "support/MainSceneCleanup.h"
#include "support/ShippedResources.h"

namespace maintest {

// Gives each key its own number as text, so an expected string such as "10000014" names the text
// that was asked for, whatever the real wording is.
void loadTexts() {
    std::string lines;
    for (int k = 10000000; k <= 10000700; ++k) lines += std::to_string(k) + "=" + std::to_string(k) + "\n";
    for (int base : {30000000, 60000000, 70000000, 80000000})
        for (int k = base; k <= base + 700; ++k) lines += std::to_string(k) + "=" + std::to_string(k) + "\n";
    // These keys need a format, or the number put into them would be lost: "L%d" with 20 gives
    // "L20". They were already listed by the loops above, so these lines must come last to replace
    // the plain entries.
    lines += "10000217=G%d\n10000218=L%d\n10000468=H%d\n70000065=T%d\n80000107=%s|%s\n30000545=%d万\n";
    QZ_TextMgr::getInstance()->loadTextFromBytes(lines.data(), lines.size());
}

// Runs before each test and leaves the scene unstarted, so that a test can still change role data
// and resources.
void MainTest::SetUp() {
    WidgetFixture::SetUp();
    QZ_GameLoaders::registerAll();
    // A failed copy ends the set-up here, and the test body is then not run.
    ASSERT_TRUE(testsupport::copyShippedFolder("ccbfiles", resourceRoot()));
    // Only the layout folder is copied whole, so this one table is brought over separately.
    std::ifstream table(std::string(QZ_RESOURCES_DIR) + "/xml/index_icon.xml");
    std::stringstream text;
    text << table.rdbuf();
    writeResource("xml/index_icon.xml", text.str());
    loadTexts();
    m_wire = std::make_unique<testsupport::WireHarness>();
    // The level the tests start from. A test that destroys the role singleton loses it and has to
    // set it again.
    QZ_RoleData::getInstance()->setLevel(11);
    // No tutorial step waits (the guides start finished): the daily reward window does not open
    // over the main layer.
    QZ_Message::sharedQZ_Message()->clearCalls();
}

// Works for tests that never started a scene too, hence the check for a running one.
void MainTest::TearDown() {
    if (engine::Scene* s = engine::Director::getInstance()->getRunningScene()) s->removeAllChildren();
    step();
    testsupport::destroyMainSceneSingletons();
    ShellCallHelper::destroyInstance();  // the float window's shell calls made it
    m_wire.reset();
    WidgetFixture::TearDown();
}

// Can be called with or without a scene running, and builds a new main scene each time, so
// pointers into the earlier one must not be used afterwards.
QZ_SceneMain* MainTest::runMain() {
    engine::Director* director = engine::Director::getInstance();
    if (director->getRunningScene())
        director->replaceScene(QZ_SceneMain::scene());
    else
        director->runWithScene(QZ_SceneMain::scene());
    // The frame has to pass before main() looks the scene up, so that the new one is in place.
    step();
    return main();
}

// Gives null in two cases: there is no main scene, or its main window is of another type.
QZ_LayerMain* MainTest::layer() const {
    QZ_SceneMain* m = main();
    return m ? dynamic_cast<QZ_LayerMain*>(m->getLayerMain()) : nullptr;
}

engine::Scene* MainTest::scene() const { return engine::Director::getInstance()->getRunningScene(); }

std::string MainTest::prompts() const { return testsupport::promptTranscript(); }

void MainTest::clearPrompts() { testsupport::clearPromptCalls(); }

// Names the main scene's window by its type, with the state that tells two uses of one type apart
// in brackets. The casts are tried from top to bottom and the first match wins, so a type derived
// from another listed one has to stand above it. A new screen needs its own line here before a
// test can expect it by name.
std::string MainTest::current() const {
    QZ_SceneMain* m = main();
    QZ_LayerWindow* w = m ? m->getLayerMain() : nullptr;
    // "none" covers both a missing main scene and a scene without a window.
    if (!w) return "none";
    if (auto* e = dynamic_cast<QZ_LayerActivityEntry*>(w)) return "QZ_LayerActivityEntry(" + std::to_string(e->getType()) + ")";
    if (auto* events = dynamic_cast<QZ_LayerAllEvent*>(w)) {
        const std::vector<std::string> keys = events->getStaticKeys();
        // Shows the page by its key, as in "QZ_LayerAllEvent(changecoin)", which holds even if the
        // pages change order. An index outside the list is shown as the bare number: index 5 with
        // three keys gives "QZ_LayerAllEvent(5)".
        const int at = events->getIndex();
        return "QZ_LayerAllEvent(" + (at >= 0 && at < int(keys.size()) ? keys[at] : std::to_string(at)) + ")";
    }
    // The second value is a flag written as 1 or 0, here and for the factory screen.
    if (auto* hub = dynamic_cast<QZ_LayerMainCampaign*>(w))
        return "QZ_LayerMainCampaign(" + std::to_string(hub->getCampaignType()) + ", " + (hub->getIsFisrt() ? "1" : "0") + ")";
    // Three numbers in a fixed order: layer type, position, then type.
    if (auto* l = dynamic_cast<QZ_NodeGerList*>(w))
        return "QZ_NodeGerList(" + std::to_string(l->getLayerType()) + ", " + std::to_string(l->getPos()) + ", " +
               std::to_string(l->getType()) + ")";
    if (auto* f = dynamic_cast<QZ_LayerFactorySystem*>(w))
        return "QZ_LayerFactorySystem(" + std::to_string(f->getTab()) + ", " + (f->getOpenRunning() ? "1" : "0") + ")";
    if (auto* pvp = dynamic_cast<QZ_LayerPVP*>(w)) return "QZ_LayerPVP(" + std::to_string(pvp->getLayerPVPType()) + ")";
    if (auto* menu = dynamic_cast<QZ_LayerGerCommand*>(w))
        return "QZ_LayerGerCommand(" + std::to_string(menu->getLayerGerType()) + ")";
    if (dynamic_cast<QZ_LayerMain*>(w)) return "QZ_LayerMain";
    if (dynamic_cast<QZ_LayerSpecialActivity*>(w)) return "QZ_LayerSpecialActivity()";
    if (dynamic_cast<QZ_LayerDailyReward*>(w)) return "QZ_LayerDailyReward";
    if (auto* shop = dynamic_cast<QZ_ShopMainView*>(w))
        return "QZ_ShopMainView(" + std::to_string(shop->getSubLayerType()) + ")";
    if (auto* bag = dynamic_cast<QZ_LayerListEquip*>(w)) return "QZ_LayerListEquip(" + std::to_string(bag->getSubType()) + ")";
    if (auto* bag = dynamic_cast<QZ_LayerListTreasure*>(w))
        return "QZ_LayerListTreasure(" + std::to_string(bag->getSubType()) + ")";
    if (dynamic_cast<QZ_LayerListOther*>(w)) return "QZ_LayerListOther";
    if (dynamic_cast<QZ_LayerHome*>(w)) return "QZ_LayerHome";
    if (dynamic_cast<QZ_LayerAchievement*>(w)) return "QZ_LayerAchievement";
    if (dynamic_cast<QZ_LayerTalentMain*>(w)) return "QZ_LayerTalentMain";
    if (dynamic_cast<QZ_LayerExplore*>(w)) return "QZ_LayerExplore";
    if (dynamic_cast<QZ_LayerSettingMain*>(w)) return "QZ_LayerSettingMain";
    if (auto* list = dynamic_cast<QZ_LayerGuild*>(w)) return "QZ_LayerGuild(" + std::to_string(list->getPage()) + ")";
    if (dynamic_cast<QZ_LayerGuildMain*>(w)) return "QZ_LayerGuildMain()";
    if (dynamic_cast<QZ_LayerMinePartnerInvite*>(w)) return "QZ_LayerMinePartnerInvite()";
    if (auto* friends = dynamic_cast<QZ_LayerFriend*>(w)) return "QZ_LayerFriend(" + std::to_string(friends->getFriendType()) + ")";
    if (dynamic_cast<QZ_LayerCharts*>(w)) return "QZ_LayerCharts()";
    if (dynamic_cast<QZ_LayerShowPic*>(w)) return "QZ_LayerShowPic()";
    // A window is up, but its type is not in the list above; "none" would wrongly say that there
    // is no window.
    return "window";
}

QZ_MessageBox2* MainTest::box() const { return testsupport::confirmBoxOn(scene()); }

// Looks the box up at the moment of the press, so the call that raises it has to come first.
void MainTest::pressFirst() { testsupport::pressBoxFirst(box()); }

// Sets the clock that time-based displays compare with, in seconds. Call it before the screen
// under test is built.
void MainTest::serverTime(uint32_t seconds) { SocketClient::getInstance()->getHeartBit()->setServerTime(seconds); }

}  // namespace maintest
