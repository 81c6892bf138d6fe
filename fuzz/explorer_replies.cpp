// Random bodies for the explorer manager's replies: the explore and encounter replies (10505,
// 10509, 10513, 10519, 10521, 10533, 10535), 10502 as the explore button hands it over, and the
// encounter shops' (10702, 10705, 10711, 10713, 10721, 10730, also read by the general and
// mysterious shop panels), and the collect panel's (10511, 10515, 10517), on a small adventure table with a loaded encounter chapter. The first byte
// picks the message, a 16-bit length the body's size; several messages per input.
#include <cstddef>
#include <cstdint>

#include "Common/ReplyReader.h"
#include "Common/SocketResponse.h"
#include "FuzzSupport.h"
#include "Game/Campaign/QZ_ExplorerManager.h"
#include "Game/Campaign/QZ_NodeFastCollect.h"
#include "Game/Campaign/QZ_NodeGerShop.h"
#include "Game/Campaign/QZ_NodeSteriousShop.h"
#include "Game/Campaign/QZ_NodeReword.h"
#include "Game/Item/ItemManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Social/QZ_NotificationManager.h"
#include "Game/UI/QZ_Message.h"
#include "engine/AutoreleasePool.h"

namespace {

const uint16_t kNumbers[] = {10502, 10505, 10509, 10513, 10519, 10521, 10533, 10535,
                             10702, 10705, 10711, 10713, 10721, 10730, 10511, 10515, 10517};
// Read by the collect encounter's panel and its give-up row (made for encounter 3 when current).
bool forPanel(uint16_t number) { return number == 10511 || number == 10515 || number == 10517; }
bool forShops(uint16_t number) { return number == 10702 || number == 10705 || number == 10721 || number == 10730; }

const uint8_t kCollectList[] = {0, 1, 0, 3, 0x7F, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0};

void writeTables(const std::string& res) {
    const uint8_t list[] =
        R"(<root><chapter id="2" type="1" name="a"/><chapter id="3" type="4" collectype="1" collectvalue="5"/>)"
        R"(<chapter id="1111" type="16" shopid="5"/><chapter id="2222" type="14" shopid="2"/>)"
        R"(<chapter id="3333" type="17" shopid="3"/><chapter id="6666" type="3" shopid="6"/>)"
        R"(<chapter id="8888" type="2" shopid="8"/><chapter/></root>)";
    fuzzsupport::writeFile(res + "xml/chapter/adventurelist.xml", list, sizeof(list) - 1);
    const uint8_t dungeons[] = R"(<root><Dungeon ID="201" Number="1" maxtimes="3"/><Dungeon ID="202" Number="2" maxtimes="3"/></root>)";
    fuzzsupport::writeFile(res + "xml/chapter/chapter_2.xml", dungeons, sizeof(dungeons) - 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        writeTables(fuzzsupport::tableRoot("qz_fuzz_explorer_", "xml/chapter"));
        return true;
    }();
    (void)ready;
    if (size < 1 || size > 60000) return 0;
    QZ_ExplorerManager* manager = QZ_ExplorerManager::getInstance();
    manager->initDungeonsByChapterID(2);
    if (data[0] & 1) manager->cs_shop_buy(5, 1, 1);
    {
        // Encounter 3 (a collect kind) current, ripe in an hour, for the panel.
        SocketResponse* list = fuzzsupport::response(10513, kCollectList, sizeof(kCollectList));
        manager->onServerMsgRecv(nullptr, list);
        list->release();
    }
    QZ_NodeFastCollect* panel = QZ_NodeFastCollect::create(3);
    if (panel) panel->retain();
    QZ_NodeReword* giveUp = QZ_NodeReword::createGiveUp(manager->getExplorerDataByID(3));
    if (giveUp) giveUp->retain();
    QZ_NodeShopSlots* shops[2] = {QZ_NodeGerShop::create(manager->getGerShop()),
                                  QZ_NodeSteriousShop::create(manager->getSteriousShop())};
    for (QZ_NodeShopSlots* s : shops) engine::safeRetain(s);
    if (data[0] & 4)
        for (QZ_NodeShopSlots* s : shops)
            if (s) s->onGerClicked(0);
    fuzzsupport::forEachResponse(data + 1, size - 1, kNumbers, [&](uint16_t number, SocketResponse* response) {
        if (forPanel(number)) {
            if (panel) panel->onServerMsgRecv(nullptr, response);
            if (giveUp && number == 10511) giveUp->onServerMsgRecv(nullptr, response);
        } else if (number == 10502) {
            SerBuffer* b = response->getBuffer();
            b->SetReadPos(5);
            ReplyReader r(b);
            manager->sc_explore_one(r);
        } else {
            manager->onServerMsgRecv(nullptr, response);
            if (forShops(number))
                for (QZ_NodeShopSlots* s : shops)
                    if (s) {
                        s->onServerMsgRecv(nullptr, response);
                        s->onResetWnd();
                    }
        }
        if (data[0] & 2) manager->setPreShopIndex();
    });
    engine::safeRelease(panel);
    engine::safeRelease(giveUp);
    for (QZ_NodeShopSlots* s : shops) engine::safeRelease(s);
    engine::AutoreleasePool::getInstance()->clear();
    QZ_ExplorerManager::destroyInstance();
    QZ_NotificationManager::destroyInstance();
    ItemManager::destroyInstance();
    QZ_RoleData::destroyInstance();
    fuzzsupport::endInput();
    return 0;
}
