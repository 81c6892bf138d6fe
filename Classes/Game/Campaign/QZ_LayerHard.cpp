/*
 * All behaviour comes from QZ_LayerChapterMap; the constructor only hands it the hard map's
 * settings, and create runs the inherited init.
 */
#include "Game/Campaign/QZ_LayerHard.h"

#include "Game/Campaign/CampaignIds.h"
#include "Game/Campaign/QZ_ChapterManager.h"

QZ_LayerHard::QZ_LayerHard()
    : QZ_LayerChapterMap({CampaignIds::kHardMapLayout, QZ_ChapterManager::kHard, CampaignIds::kTypeHard, "m_pHardBt",
                          false, CampaignIds::kHardMapKey}) {}

QZ_LayerHard* QZ_LayerHard::create() {
    auto* map = new QZ_LayerHard();
    return engine::autoreleasedIfInit(map, map->init());
}
