// Random bodies for every reply and push handler of the item store, the gem data and the rune
// data: the first byte of each message picks the number, the rest is its body, handed to the
// manager as the registry would. A small item table gives the bag every kind of item; the stores
// stay between inputs, each input starting from an emptied state.
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "Common/SocketManager.h"
#include "Common/SocketResponse.h"
#include "FuzzSupport.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/General/GerData.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemMessages.h"
#include "Game/Item/QZ_PreciousData.h"
#include "Game/Item/QZ_RuneData.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/WarningManager.h"
#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {

const char* const kItems =
    "<r><Item Id=\"1\" Type=\"1\" Star=\"4\" stone=\"3\"><Attribute Type=\"1\" Value=\"5\"/></Item>"
    "<Item Id=\"2\" Type=\"2\" Star=\"5\"/><Item Id=\"3\" Type=\"4\" Star=\"5\"><Attribute Type=\"3\" Value=\"1\"/></Item>"
    "<Item Id=\"4\" Type=\"18\"/><Item Id=\"5\" Type=\"19\"/><Item Id=\"6\" Type=\"20\" Star=\"3\" ComposeNeedNum=\"10\" "
    "ComposeCommonMaxNum=\"3\"/><Item Id=\"7\" Type=\"21\" Star=\"3\" ComposeNeedNum=\"10\"/><Item Id=\"8\" Type=\"24\"/>"
    "<Item Id=\"9\" Type=\"34\"/><Item Id=\"10\" Type=\"35\"/><Item Id=\"11\" Type=\"36\"/><Item Id=\"12\" Type=\"38\" Star=\"4\"/>"
    "<Item Id=\"13\" Type=\"99\"/><Item Id=\"21142\" Type=\"19\"/><Item Id=\"21145\" Type=\"19\"/></r>";

void writeFile(const std::string& path, const char* text) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    std::fputs(text, f);
    std::fclose(f);
}

// A temp resource tree with the item and rune tables, removed at exit.
std::string g_root;
void removeRoot() {
    for (const char* f : {"xml/item/item.xml", "xml/item/runeinfo.xml", "xml/item/rune_exp.xml"}) std::remove((g_root + f).c_str());
    rmdir((g_root + "xml/item").c_str());
    rmdir((g_root + "xml").c_str());
    rmdir(g_root.c_str());
}
void makeRoot() {
    char dir[] = "/tmp/qz_fuzz_items_XXXXXX";
    if (!mkdtemp(dir)) std::abort();
    g_root = std::string(dir) + "/";
    mkdir((g_root + "xml").c_str(), 0700);
    mkdir((g_root + "xml/item").c_str(), 0700);
    writeFile(g_root + "xml/item/item.xml", kItems);
    writeFile(g_root + "xml/item/runeinfo.xml", "<r><Rune itemTypeID=\"12\" runeType=\"1\" runeType1=\"2\"/></r>");
    writeFile(g_root + "xml/item/rune_exp.xml", "<r><level exp4=\"10\"/><level exp4=\"20\"/></r>");
    std::atexit(removeRoot);
}

struct Target {
    uint16_t number;
    void (*deliver)(SocketResponse*);
};

std::vector<Target> targets() {
    std::vector<Target> out;
    for (uint16_t n : ItemManager::registeredNumbers())
        out.push_back({n, [](SocketResponse* r) { ItemManager::getInstance()->onServerMsgRecv(nullptr, r); }});
    for (uint16_t n : QZ_PreciousData::registeredNumbers())
        out.push_back({n, [](SocketResponse* r) { QZ_PreciousData::getInstance()->onServerMsgRecv(nullptr, r); }});
    for (uint16_t n : QZ_RuneData::registeredNumbers())
        out.push_back({n, [](SocketResponse* r) { QZ_RuneData::getInstance()->onServerMsgRecv(nullptr, r); }});
    return out;
}

// The stores live from input to input (reading their tables each time would cost more than the
// messages); every input starts from an empty bag, gem and rune state and forge state.
void resetStores() {
    static const uint8_t emptyBag[] = {1, 1, 0, 0};
    static const uint8_t emptyGems[] = {0, 0, 0, 0, 0};
    static const uint8_t emptyCaps[] = {0, 0};
    for (auto [number, body, length] : {std::make_tuple(ItemMsg::kBagPiece, emptyBag, sizeof emptyBag),
                                        std::make_tuple(PreciousMsg::kInfoReply, emptyGems, sizeof emptyGems),
                                        std::make_tuple(RuneMsg::kConfigReply, emptyCaps, sizeof emptyCaps)}) {
        SocketResponse* r = fuzzsupport::response(number, body, length);
        if (number == ItemMsg::kBagPiece) ItemManager::getInstance()->onServerMsgRecv(nullptr, r);
        else if (number == PreciousMsg::kInfoReply) QZ_PreciousData::getInstance()->onServerMsgRecv(nullptr, r);
        else QZ_RuneData::getInstance()->onServerMsgRecv(nullptr, r);
        r->release();
    }
    ItemManager* items = ItemManager::getInstance();
    items->setItemForgeGerID(0);
    items->setItemForgePos(0);
    items->setTreaForgeGerID(0);
    items->setTreaForgePos(0);
    items->setLastNewItemID(0);
    items->eatItemArray.clear();
    items->multiEatArray = ItemManager::MultiEat();
    items->enhanceLevelList.clear();
}

// Generals 1 and 2 on the line-up and 3 as a lieutenant, so the wear paths find holders.
void placeGenerals() {
    QZ_TeamData* team = QZ_TeamData::getInstance();
    for (uint64_t uid : {1, 2, 3}) {
        GerData* ger = GerData::create();
        ger->setGerID(uid);
        if (uid == 3) team->m_pLieutenantArray[0]->setGer(ger);
        else team->m_pTeamPos[uid - 1].setGer(ger);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<Target> kTargets = [] {
        engine::setConsoleLogging(false);
        makeRoot();
        engine::FileUtils::getInstance()->setResourceRoot(g_root);
        return targets();
    }();
    if (size < 1 || size > 60000) return 0;
    resetStores();
    placeGenerals();
    // What one message leaves in the bag reaches the next.
    fuzzsupport::forEachResponse(data, size, kTargets, [](const auto& target, SocketResponse* r) {
        target.deliver(r);
    });
    ItemManager* items = ItemManager::getInstance();
    items->getCanEquipTreaArray(1, 4);
    items->getCanComposItemNum();
    QZ_RuneData::getInstance()->checkIfCanUpToRank(9, 0);
    QZ_TeamData::destroyInstance();
    QZ_AchievementManager::destroyInstance();
    QZ_TaskManager::destroyInstance();
    WarningManager::destroyInstance();
    QZ_Message::sharedQZ_Message()->clearCalls();
    SocketManager::getInstance()->flush();  // drops the cleared registrations
    engine::AutoreleasePool::getInstance()->clear();
    return 0;
}
