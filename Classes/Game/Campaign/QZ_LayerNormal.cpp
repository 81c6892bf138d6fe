/*
 * Configures the shared chapter map for the normal set; the map's behaviour stays in
 * QZ_LayerChapterMap, which gets the settings by position.
 */
#include "Game/Campaign/QZ_LayerNormal.h"

#include "Game/Campaign/CampaignIds.h"
#include "Game/Campaign/QZ_ChapterManager.h"

QZ_LayerNormal::QZ_LayerNormal()
    : QZ_LayerChapterMap({CampaignIds::kNormalMapLayout, QZ_ChapterManager::kNormal, CampaignIds::kTypeNormal,
                          "m_pHartBt", true, CampaignIds::kNormalMapKey}) {}

QZ_LayerNormal* QZ_LayerNormal::create() {
    auto* map = new QZ_LayerNormal();
    return engine::autoreleasedIfInit(map, map->init());
}
