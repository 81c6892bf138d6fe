/*
 * Keeps a mode from starting while a bag is full and leads to the bag that needs room.
 * refuseWhenFull gives the message box the caller's own handler, which then calls openBag with
 * that bag's screen.
 */
#include "Game/Campaign/CampaignBags.h"

#include "Common/QZ_TextMgr.h"
#include "Game/Item/ItemArray.h"
#include "Game/Item/ItemManager.h"
#include "Game/Main/QZ_LayerMain.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/UI/QZ_Message.h"

namespace CampaignBags {

bool refuseWhenFull(engine::Ref* target, engine::SEL_MenuHandler openTreasures, engine::SEL_MenuHandler openEquipment) {
    ItemManager* items = ItemManager::getInstance();
    // A bag array that does not exist counts as not full. 799 items pass and 800 refuse.
    bool treasures = items->treasureArray && items->treasureArray->count() >= kFull;
    bool equipment = items->equipArray && items->equipArray->count() >= kFull;
    if (!treasures && !equipment) return false;
    QZ_Message::sharedQZ_Message()->showMessage("", QZ_TextMgr::getText(treasures ? "60000037" : "60000038").c_str(),
                                                QZ_TextMgr::getText("60000022").c_str(), target,
                                                treasures ? openTreasures : openEquipment);
    return true;
}

void openBag(int screen) {
    QZ_SceneMain* main = QZ_SceneMain::getRunning();
    if (!main) return;
    main->enterLayer(1, screen, false);
    // If the main layer is absent or of another type, the cast gives null and the sub-screen step
    // is skipped.
    if (auto* layer = dynamic_cast<QZ_LayerMain*>(main->getLayerMain())) layer->enterSubLayer(screen);
}

}  // namespace CampaignBags
