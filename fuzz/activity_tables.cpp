// One of the shop and activity tables from the fuzzer (goods, shops, achievements, tasks, chests,
// tutorial steps; plain file), then the manager that reads it and the look-ups and walks over it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "FuzzSupport.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/Activity/QZ_TutorialManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Shop/QZ_ShopManager.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {
// Paths are relative to the root in res; a table in a new directory needs that directory made
// there too, as xml/tutorial is.
const char* const kTables[] = {"xml/shop/goods.xml", "xml/shop/shop.xml", "xml/achievement.xml",
                               "xml/mission.xml", "xml/mission_active.xml", "xml/tutorial/tutorial.xml"};
}  // namespace

// The first byte picks the table and the values asked of it; the rest is the file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built on the first input and kept for the whole process, so the inputs share one directory
    // tree.
    static const std::string res = [] {
        std::string r = fuzzsupport::tableRoot("qz_fuzz_activity_tables_", "xml/shop");
        engine::FileUtils::createDirectories(r + "xml/tutorial");
        return r;
    }();
    // The first byte must exist to pick the table; a one-byte input goes on and writes an empty
    // file.
    if (size < 1 || size > 1u << 16) return 0;
    const size_t kCount = sizeof(kTables) / sizeof(kTables[0]);
    const char* table = kTables[data[0] % kCount];
    // Written before the managers below are first asked for, since they are what reads it.
    fuzzsupport::writeFile(res + table, data + 1, size - 1);
    // The same byte also chose the table, so the two are tied: 8 gives index 2,
    // xml/achievement.xml, and pick 8.
    int pick = data[0];
    fuzzsupport::runScene(false);

    QZ_ShopManager* shop = QZ_ShopManager::getInstance();
    shop->getShopGoodsItemByID(static_cast<uint16_t>(pick));
    shop->shopGoodsCanBuy(static_cast<uint16_t>(pick), static_cast<uint16_t>(pick % 8));
    shop->shopGoodsCanBuy(shop->getShopGoodsItemByID(1));
    for (engine::Ref* r : *shop->getShopArray()) static_cast<QZ_ShopInfo*>(r)->getGoodsArray()->count();

    QZ_AchievementManager* achievements = QZ_AchievementManager::getInstance();
    for (int type = 100; type < 150; type += 7) achievements->addTime(type, pick);
    achievements->SortAchievementArray();

    QZ_TaskManager* tasks = QZ_TaskManager::getInstance();
    // Runs from -1 to 5, so an index below zero is asked for too.
    tasks->getActiveTemplateByIndex(pick % 7 - 1);
    tasks->addTime(pick % 27, static_cast<uint16_t>(pick));
    tasks->getTaskNum();

    QZ_TutorialManager* tutorial = QZ_TutorialManager::getInstance();
    // The second value is 200 to 259 when the first is 1, else 0 to 119: pick 61 gives 1 and 201,
    // pick 62 gives 2 and 62.
    tutorial->change_tutorial_cannel(static_cast<uint8_t>(pick % 3), pick % 3 == 1 ? 200 + pick % 60 : pick % 120);
    // Each step is asked only after the earlier ones that could trigger were completed.
    for (engine::Ref* r : *tutorial->getTempleteArray())
        if (tutorial->canTriggerByTagID(static_cast<QZ_TutorialTemplete*>(r)->getTagID())) {
            tutorial->setIsOpen(true);
            tutorial->triggerComplete(pick & 1);
        }
    tutorial->skipTutorial();

    // The managers are destroyed so that the next input builds new ones over its own file.
    engine::Director::getInstance()->reset();
    QZ_TutorialManager::destroyInstance();
    QZ_TaskManager::destroyInstance();
    QZ_AchievementManager::destroyInstance();
    QZ_ShopManager::destroyInstance();
    QZ_RoleData::destroyInstance();
    fuzzsupport::endInput();
    // The next input may pick another table and must not find this one still there.
    std::remove((res + table).c_str());
    return 0;
}
