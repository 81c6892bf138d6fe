// One of the role's tables from the fuzzer (plain file), then a role built over it and every
// look-up that reads the tables.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "Common/SocketConnection.h"
#include "Common/SocketManager.h"
#include "FuzzSupport.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Role/QZ_TitleManager.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {

std::string g_res;

const char* const kTables[] = {"xml/shop/pay.xml",         "xml/role_level_limit.xml", "xml/role_vip_config.xml",
                               "xml/reborn_info.xml",      "xml/reborn_up.xml",        "xml/role_level_exp.xml",
                               "xml/role_unlock_money.xml", "xml/role_buyenergy.xml",  "xml/title.xml"};

}  // namespace

// The first byte picks the table (and the role's counts used by the look-ups); the rest is the file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (g_res = fuzzsupport::tableRoot("qz_fuzz_role_tables_", "xml/shop"), true);
    (void)ready;
    if (size < 1 || size > 1u << 16) return 0;
    const size_t kCount = sizeof(kTables) / sizeof(kTables[0]);
    const char* table = kTables[data[0] % kCount];
    fuzzsupport::writeFile(g_res + table, data + 1, size - 1);

    QZ_RoleData* role = QZ_RoleData::getInstance();
    uint8_t pick = data[0];
    role->setVipLevel(pick % 23);
    role->setRebornNum(pick % 5);
    role->setEnCounterFreeNum(pick % 4);
    role->setCoinBuyTimes(pick % 30);
    role->getVipLevelUpPay();
    role->getNowBuyLimit(kBuyTimesEnergy);
    role->getExpByLevel(pick);
    role->getLevelByExp(pick * 1000);
    role->getExplorFreeNeedMonney();
    role->getRebornUpTemByNum();
    for (int kind = 0; kind <= 6; ++kind) role->getNeedGoldByTime(kind);
    role->getBuyTenNeedGold(pick);
    QZ_TitleManager::getInstance()->getTitleByID(pick);
    QZ_TitleManager::purgeData();
    QZ_RoleData::destroyInstance();
    SocketManager::getInstance()->flush();  // what the next frame would do
    remove((g_res + table).c_str());
    return 0;
}
