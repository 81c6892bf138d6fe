// Random bodies for the campaign's replies: the chapter manager's (10202, 10204, 10209), the dungeon
// popups' (10209, 10215, 10204 of the next chapter; the encounter popup's 10509 and 10521), the place
// node's (10204, 10505, 10515, 10531) and the hub's entry answers, on small chapter tables. The first
// byte picks the message, a 16-bit length the body's size; several messages per input.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Common/SocketResponse.h"
#include "FuzzSupport.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/Campaign/QZ_ChapterManager.h"
#include "Game/Campaign/QZ_ExplorerManager.h"
#include "Game/Campaign/QZ_LayerMainCampaign.h"
#include "Game/Campaign/QZ_NodeDowninfo.h"
#include "Game/Campaign/QZ_NodeDungeonCooinate.h"
#include "Game/Dungeon/QZ_DiviningData.h"
#include "Game/Dungeon/QZ_EventManager.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/AutoreleasePool.h"

namespace {

// Hands each message to one of five readers: the chapter manager, a dungeon popup, an encounter
// popup, a place node or the hub. The tables are written once, before the first manager is made;
// then each input builds all five readers and lets them live through all its messages, so what one
// reply changes is still there for the next. A table of number and reader pairs decides who hears
// a message. At the end the pool is cleared and the managers are destroyed, so that the next input
// starts with new ones.
enum class Reader { Manager, Popup, Encounter, Place, Hub };

// The reader has to travel with the number, since the number alone doesn't say who is to hear the
// message.
struct Target {
    uint16_t number;
    Reader reader;
};

// A number may stand here more than once: 10204 appears for the manager, the popup and the place,
// and each entry is a separate choice.
const Target kTargets[] = {
    {10202, Reader::Manager}, {10204, Reader::Manager}, {10209, Reader::Manager},
    {10209, Reader::Popup},   {10215, Reader::Popup},   {10204, Reader::Popup},
    {10509, Reader::Encounter}, {10521, Reader::Encounter},
    {10204, Reader::Place},   {10505, Reader::Place},   {10515, Reader::Place}, {10531, Reader::Place},
    {11202, Reader::Hub},     {11203, Reader::Hub},     {11302, Reader::Hub},   {11305, Reader::Hub},
    {12402, Reader::Hub},     {13404, Reader::Hub},     {13902, Reader::Hub},
};

void writeTables(const std::string& res) {
    // The array ends with the literal's terminating zero, so the writes pass sizeof - 1 to keep
    // that byte out of the file.
    const uint8_t list[] = R"(<root><chapter id="1" number="1" name="a" description="" icon="" dialog="0" type="0" closetime="0" activeneedlevel="0" activeneedpass="0" coin="5" goldbonus="1" reputation="1" pos="1"/><chapter id="2" number="2" name="b" description="" icon="" dialog="0" type="0" closetime="0" activeneedlevel="0" activeneedpass="1" coin="5" goldbonus="1" reputation="1" pos="2"/></root>)";
    for (const char* file : {"xml/chapter/chapterlist.xml", "xml/chapter/chapterlist2.xml", "xml/chapter/chapterlist3.xml"})
        fuzzsupport::writeFile(res + file, list, sizeof(list) - 1);
    // Both chapters get the same two rows. Dungeon 102 names 101 in activeneedpass, while 101
    // names 100, which has no row here.
    const uint8_t one[] = R"(<root><Dungeon ID="101" Number="1" Name="x" activeneedpass="100" costenergy="1" maxtimes="3"/><Dungeon ID="102" Number="2" Name="y" activeneedpass="101" costenergy="1" maxtimes="3"/></root>)";
    fuzzsupport::writeFile(res + "xml/chapter/chapter_1.xml", one, sizeof(one) - 1);
    fuzzsupport::writeFile(res + "xml/chapter/chapter_2.xml", one, sizeof(one) - 1);
    // The id 2 must match the encounter in the 10513 body and the two look-ups by 2 in the entry
    // function.
    const uint8_t adventure[] = R"(<root><chapter id="2" name="e" type="1" Chapter_IsGiveup="true"/></root>)";
    fuzzsupport::writeFile(res + "xml/chapter/adventurelist.xml", adventure, sizeof(adventure) - 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        writeTables(fuzzsupport::tableRoot("qz_fuzz_campaign_", "xml/chapter"));
        return true;
    }();
    (void)ready;
    if (size < 1 || size > 60000) return 0;
    QZ_ChapterManager* manager = QZ_ChapterManager::getInstance();
    // Chapter 1 exists because the written chapter list has a row for it; the second argument is 0
    // here and 1 for the encounter's popup.
    QZ_NodeDowninfo* popup = QZ_NodeDowninfo::create(manager->getChapterDataByID(1), 0);
    QZ_ExplorerManager* explorer = QZ_ExplorerManager::getInstance();
    const uint8_t list[] = {0, 1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0};  // 10513: encounter 2
    SocketResponse* current = fuzzsupport::response(10513, list, sizeof(list));
    explorer->onServerMsgRecv(nullptr, current);
    current->release();
    // This look-up has to follow the 10513 reply above, which is what tells the explorer about
    // encounter 2; the popup below is built on the record.
    QZ_ExplorerData* record = explorer->getExplorerDataByID(2);
    explorer->initDungeonsByChapterID(2);
    QZ_NodeDowninfo* encounter = QZ_NodeDowninfo::create(record, 1);
    // An odd first byte creates the place with 0, an even one with 13. The messages start at the
    // second byte, so this choice doesn't disturb them.
    QZ_NodeDungeonCooinate* place = QZ_NodeDungeonCooinate::create(data[0] % 2 ? 0 : 13);
    place->setNodeId(1);
    QZ_LayerMainCampaign* hub = QZ_LayerMainCampaign::create(25, false);
    fuzzsupport::forEachResponse(data + 1, size - 1, kTargets, [&](const Target& t, SocketResponse* response) {
        switch (t.reader) {
        case Reader::Manager: manager->onServerMsgRecv(nullptr, response); break;
        case Reader::Popup: popup->onServerMsgRecv(nullptr, response); break;
        case Reader::Encounter: encounter->onServerMsgRecv(nullptr, response); break;
        case Reader::Place: place->onServerMsgRecv(nullptr, response); break;
        case Reader::Hub: hub->onServerMsgRecv(nullptr, response); break;
        }
    });
    // The popups, the place and the hub are neither retained nor given a parent here, so the pool
    // is drained while the managers they worked with still exist.
    engine::AutoreleasePool::getInstance()->clear();
    QZ_ChapterManager::destroyInstance();
    QZ_ExplorerManager::destroyInstance();
    QZ_EventManager::destroyInstance();
    QZ_DiviningData::destroyInstance();
    QZ_TaskManager::destroyInstance();
    QZ_AchievementManager::destroyInstance();
    QZ_GerManager::destroyInstance();
    ItemManager::destroyInstance();
    QZ_RoleData::destroyInstance();
    fuzzsupport::endInput();
    return 0;
}
