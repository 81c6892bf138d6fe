/*
 * Builds the elite chapter map purely by handing its settings to the QZ_LayerChapterMap
 * constructor; create then runs init and passes the result to autoreleasedIfInit.
 */
#include "Game/Campaign/QZ_LayerAdvance.h"

#include "Game/Campaign/CampaignIds.h"
#include "Game/Campaign/QZ_ChapterManager.h"

QZ_LayerAdvance::QZ_LayerAdvance()
    : QZ_LayerChapterMap({CampaignIds::kEliteMapLayout, QZ_ChapterManager::kElite, CampaignIds::kTypeElite, "m_pHardBt",
                          false, CampaignIds::kEliteMapKey}) {}

QZ_LayerAdvance* QZ_LayerAdvance::create() {
    auto* map = new QZ_LayerAdvance();
    return engine::autoreleasedIfInit(map, map->init());
}
