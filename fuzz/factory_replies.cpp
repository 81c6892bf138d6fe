// Random bodies for every reply and push of the armament factory and the smelter/workshop
// managers, over a bag of a few items, and random text as "xml/smelt.xml": the first byte picks
// whether the rest is the table (read by a new smelt manager) or a sequence of messages.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Common/SocketResponse.h"
#include "FuzzSupport.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemMessages.h"
#include "Game/Item/QZ_DataSmeltManager.h"
#include "Game/Item/QZ_FactorySystemData.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/WarningManager.h"
#include "engine/Array.h"

namespace {

// Runs one fuzz input against the factory and smelter managers, the low bit of its first byte
// choosing the mode. An odd byte writes the rest as the table and queries a new manager; an even
// one restores kSmelt, fills the bag, plays the messages and then makes calls on the state they
// left. Both modes share one file under g_res, written before the input first asks for the smelt
// manager, and teardown() ends each run so that the next builds its managers anew.
const char* const kSmelt =
    "<r><SmeltItemList><SmeltItem id=\"1\" needlevel=\"1\" needEnergy=\"-70000\"/><SmeltItem id=\"2\" needlevel=\"0\" "
    "needEnergy=\"2147483647\"/></SmeltItemList><FactoryItemList><FactoryItem id=\"3\" needlevel=\"1\" needtime=\"9\" "
    "mineral=\"4294967295\"/></FactoryItemList><SmeltLevelInfo><SmeltLevel level=\"0\" maxEnery=\"9\"/></SmeltLevelInfo>"
    "<FactoryLevelInfo><FactoryLevel level=\"0\" mineral=\"7\"/></FactoryLevelInfo></r>";

std::string g_res;

void writeSmelt(const uint8_t* data, size_t size) { fuzzsupport::writeFile(g_res + "xml/smelt.xml", data, size); }

void fillBag() {
    static const uint8_t items[] = {0, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 3, 0, 9, 0, 0, 0, 0, 0, 0,
                                    0, 0, 0, 0, 0, 0, 0, 2, 0, 2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0};
    SocketResponse* r = fuzzsupport::response(ItemMsg::kNew, items, sizeof items);
    ItemManager::getInstance()->onServerMsgRecv(nullptr, r);
    r->release();
}

void teardown() {
    QZ_FactorySystemData::destroyInstance();
    QZ_DataSmeltManager::destroyInstance();
    ItemManager::destroyInstance();
    QZ_TaskManager::destroyInstance();
    QZ_AchievementManager::destroyInstance();
    WarningManager::destroyInstance();
    QZ_RoleData::destroyInstance();
    fuzzsupport::endInput();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<fuzzsupport::ReplyTarget> kTargets = [] {
        g_res = fuzzsupport::tableRoot("qz_fuzz_factory_", "xml");
        std::vector<fuzzsupport::ReplyTarget> t;
        fuzzsupport::addReplyTargets<QZ_FactorySystemData>(t);
        fuzzsupport::addReplyTargets<QZ_DataSmeltManager>(t);
        // Setup ends as an input does, so a manager made while listing targets can't outlive it
        // and miss the table written next.
        teardown();
        return t;
    }();
    if (size < 1 || size > 40000) return 0;
    if (data[0] & 1) {
        writeSmelt(data + 1, size - 1);
        QZ_DataSmeltManager* smelt = QZ_DataSmeltManager::getInstance();
        engine::Array* out = engine::Array::create();
        // The level is the whole first byte, always odd here: 0x07 asks for level 7, 0xFF for 255.
        smelt->getItemDataByLevel(data[0], out);
        smelt->getFactoryItemByLevel(data[0], out);
        smelt->getCurLevelMaxEnery();
        teardown();
        return 0;
    }
    // Written again for each message input, since an earlier table input may have left random text
    // in the same file.
    writeSmelt(reinterpret_cast<const uint8_t*>(kSmelt), std::char_traits<char>::length(kSmelt));
    // The high four bits give a VIP level from 0 to 15: 0x52 has its low bit clear and gives 5.
    QZ_RoleData::getInstance()->setVipLevel(data[0] >> 4);
    fillBag();
    fuzzsupport::forEachResponse(data + 1, size - 1, kTargets, [](const fuzzsupport::ReplyTarget& t, SocketResponse* r) {
        t.hear(r);
    });
    QZ_DataSmeltManager* smelt = QZ_DataSmeltManager::getInstance();
    // Runs after the replies, so positions 0 to 4 are drawn from whatever state they left.
    for (uint16_t pos = 0; pos <= 4; ++pos) smelt->cs_factory_storeDraw(pos, 3);
    QZ_FactorySystemData::getInstance()->getArmamentConfigByID(20001);
    teardown();
    return 0;
}
