#include "Game/Arena/QZ_LayerArenaShop.h"

#include "Game/Arena/ArenaIds.h"
#include "Game/Campaign/QZ_ExplorerManager.h"

QZ_LayerArenaShop* QZ_LayerArenaShop::create() {
    if (!QZ_ExplorerManager::getInstance()->getExplorerDataByID(ArenaIds::kArenaShopChapter)) return nullptr;
    return make<QZ_LayerArenaShop>("QZ_LayerArenaShop");
}
