#include "support/GameDataFixture.h"

#include "Common/QZ_DescriptionCommonTable.h"
#include "Common/QZ_DirtyWordsCheck.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SocketClient.h"
#include "Common/SocketHeartBit.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Log.h"

namespace testsupport {

void GameDataFixture::dropGameData() {
    ItemManager::destroyInstance();
    QZ_GerManager::destroyInstance();
    QZ_DescriptionCommonTable::destroyInstance();
    QZ_DirtyWordsCheck::destroyInstance();
    QZ_Message::purge();
}

void GameDataFixture::SetUp() {
    dropGameData();
    WidgetSceneFixture::SetUp();
}

void GameDataFixture::TearDown() {
    dropGameData();
    WidgetSceneFixture::TearDown();
}

void GameDataFixture::texts(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string bytes;
    for (const auto& e : entries) bytes += e.first + "=" + e.second + "\n";
    QZ_TextMgr::getInstance()->loadTextFromBytes(bytes.data(), bytes.size());
}

void GameDataFixture::descriptionTables(const std::vector<Quality>& quality,
                                        const std::vector<std::pair<int, std::string>>& gameinfo) {
    std::string q = "<root>";
    for (const Quality& row : quality)
        q += engine::formatString("<q id=\"%d\" r=\"%d\" g=\"%d\" b=\"%d\"/>", row.star, row.r, row.g, row.b);
    writeResource("xml/description/quality.xml", q + "</root>");
    std::string g = "<root>";
    for (const auto& row : gameinfo) g += engine::formatString("<d id=\"%d\" \xE6\xB1\x89\xE8\xAF\xAD=\"%s\"/>", row.first, row.second.c_str());
    writeResource("xml/description/gameinfo.xml", g + "</root>");
    writeResource("xml/description/config.xml",
                  "<config><file path=\"quality.xml\"/><file path=\"gameinfo.xml\"/></config>");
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
    t->release();
}

// The generals' manager reads "xml/general.xml" when it is made: the row is added to the file and
// the manager made again at its next use.
void GameDataFixture::gerTemplete(uint16_t id, const std::string& name, uint8_t star, const std::string& face) {
    m_generalRows += engine::formatString("<general gertypeid=\"%d\" gername=\"%s\" gerface=\"%s\" gercard=\"\" "
                                          "gerdescription=\"\" gestar=\"%d\"/>",
                                          id, name.c_str(), face.c_str(), star);
    writeResource("xml/general.xml", "<root>" + m_generalRows + "</root>");
    QZ_GerManager::destroyInstance();
}

void GameDataFixture::serverTime(uint32_t seconds) { SocketClient::getInstance()->getHeartBit()->setServerTime(seconds); }

}  // namespace testsupport
