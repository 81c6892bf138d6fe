/*
 * Brings up a running scene with the game's loaders and layouts, and seeds game data through
 * process-wide singletons. Texts, item templates and the server time are pushed straight into the
 * live manager. Description tables and generals are written as XML under the resource root and
 * their manager is destroyed, so that its next use starts from the new files. Singletons outlive a
 * test, so the same drop runs at both ends of it.
 */
#include "support/GameDataFixture.h"
#include "support/MainSceneCleanup.h"

#include "Common/QZ_Audio.h"
#include "Common/ShellCallHelper.h"
#include "Common/QZ_DescriptionCommonTable.h"
#include "Common/QZ_DirtyWordsCheck.h"
#include "Common/QZ_TextMgr.h"
#include "Common/QZ_WeChatManager.h"
#include "Common/SocketClient.h"
#include "Common/SocketHeartBit.h"
#include "Game/Activity/QZ_TutorialManager.h"
#include "Game/Campaign/QZ_DataWanted.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_GameLoaders.h"
#include "Game/UI/QZ_Message.h"
#include "SinaWeibo/WeiboManager.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "support/ShippedResources.h"

namespace testsupport {

// A singleton that a screen creates on first use and that keeps state has to be dropped here too,
// or the next test starts with what this one left.
void GameDataFixture::dropGameData() {
    ItemManager::destroyInstance();
    QZ_GerManager::destroyInstance();
    QZ_DescriptionCommonTable::destroyInstance();
    QZ_DirtyWordsCheck::destroyInstance();
    QZ_Message::purge();
    QZ_TutorialManager::destroyInstance();
    QZ_RoleData::destroyInstance();
    QZ_Audio::destroy();
    WeiboManager::destroy();
    QZ_WeChatManager::destroyInstance();  // the share popup links itself to it
    QZ_TeamData::destroyInstance();  // the generals' sort reads the line-up and the bounties
    QZ_DataWanted::destroyInstance();
    destroyMainSceneSingletons();  // what a main scene made on first use
    ShellCallHelper::destroyInstance();  // the main scene's float window made it
}

void GameDataFixture::SetUp() {
    dropGameData();
    WidgetSceneFixture::SetUp();
    QZ_GameLoaders::registerAll();
    // A failed copy leaves SetUp at once; gtest then skips the test body but still runs TearDown.
    ASSERT_TRUE(copyShippedFolder("ccbfiles", resourceRoot()));
}

// The scene's windows go first (a frame lets closed windows end), then the game data.
void GameDataFixture::TearDown() {
    // A window may still use a manager while it is torn down, so the managers have to outlive it.
    // The running scene can be null here.
    if (engine::Scene* s = engine::Director::getInstance()->getRunningScene()) s->removeAllChildren();
    step();
    dropGameData();
    WidgetSceneFixture::TearDown();
}

void GameDataFixture::texts(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string bytes;
    // One entry per line, so a line break inside a value would end that entry early.
    for (const auto& e : entries) bytes += e.first + "=" + e.second + "\n";
    QZ_TextMgr::getInstance()->loadTextFromBytes(bytes.data(), bytes.size());
}

// Each call writes all three tables and their config, so a list left out gives a table with an
// empty root. Text goes into the attributes unescaped and must be free of quotes, ampersands and
// angle brackets.
void GameDataFixture::descriptionTables(const std::vector<Quality>& quality,
                                        const std::vector<std::pair<int, std::string>>& gameinfo,
                                        const std::vector<std::pair<int, std::string>>& sounds) {
    std::string q = "<root>";
    // A row {3, 0, 128, 255} becomes id="3" r="0" g="128" b="255".
    for (const Quality& row : quality)
        q += engine::formatString("<q id=\"%d\" r=\"%d\" g=\"%d\" b=\"%d\"/>", row.star, row.r, row.g, row.b);
    writeResource("xml/description/quality.xml", q + "</root>");
    std::string g = "<root>";
    for (const auto& row : gameinfo) g += engine::formatString("<d id=\"%d\" \xE6\xB1\x89\xE8\xAF\xAD=\"%s\"/>", row.first, row.second.c_str());
    writeResource("xml/description/gameinfo.xml", g + "</root>");
    std::string m = "<root>";
    for (const auto& row : sounds) m += engine::formatString("<s id=\"%d\" filepath=\"%s\"/>", row.first, row.second.c_str());
    writeResource("xml/description/background_music.xml", m + "</root>");
    writeResource("xml/description/config.xml",
                  "<config><file path=\"quality.xml\"/><file path=\"gameinfo.xml\"/>"
                  "<file path=\"background_music.xml\"/></config>");
    QZ_DescriptionCommonTable::destroyInstance();
}

void GameDataFixture::itemTemplete(uint16_t id, const std::string& name, uint8_t type, uint8_t star,
                                   const std::string& icon) {
    ItemTemplete* t = new ItemTemplete();
    t->setItemID(id);
    t->name = name;
    t->setItemType(type);
    t->setItemStar(star);
    t->icon = icon;
    ItemManager::getInstance()->addItemTemplete(t);
    // Gives up the reference that new left here; from now on the template lives on the reference
    // the manager holds.
    t->release();
}

// The generals' manager reads "xml/general.xml" when it is made: the row is added to the file and
// the manager made again at its next use.
void GameDataFixture::gerTemplete(uint16_t id, const std::string& name, uint8_t star, const std::string& face) {
    // Rows pile up over the test: after calls for ids 1 and 2 the file lists both. A repeated id
    // adds a second row and does not replace the first.
    m_generalRows += engine::formatString("<general gertypeid=\"%d\" gername=\"%s\" gerface=\"%s\" gercard=\"\" "
                                          "gerdescription=\"\" gestar=\"%d\"/>",
                                          id, name.c_str(), face.c_str(), star);
    writeResource("xml/general.xml", "<root>" + m_generalRows + "</root>");
    QZ_GerManager::destroyInstance();
}

void GameDataFixture::serverTime(uint32_t seconds) { SocketClient::getInstance()->getHeartBit()->setServerTime(seconds); }

}  // namespace testsupport
