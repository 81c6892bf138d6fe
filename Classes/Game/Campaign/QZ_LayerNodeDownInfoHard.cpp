/*
 * Makes the hard version of the dungeon popup from its own texts and the hard chapter set. Unlike
 * the elite popup it overrides the reward step, because it can also serve a chapter whose type is
 * not kTypeHard, and that reward comes from the explorer manager.
 */
#include "Game/Campaign/QZ_LayerNodeDownInfoHard.h"

#include "Game/Campaign/CampaignIds.h"
#include "Game/Campaign/QZ_ExplorerManager.h"
#include "Game/UI/QZ_Message.h"

namespace {
// Filled by position like the elite block; the sixth and eighth values are the keys the elite
// popup uses too.
const QZ_DungeonPopup::Texts kTexts{CampaignIds::kFightHardRequest,
                                    "30000213",
                                    "30000211",
                                    "30000209",
                                    "30000210",
                                    "30000190",
                                    "30000212",
                                    "30000201",
                                    "30000190",
                                    {"30000214", "30000215", "30000216", "30000217", "30000218", "30000219"}};
}  // namespace

QZ_LayerNodeDownInfoHard::QZ_LayerNodeDownInfoHard() : QZ_DungeonPopup(kTexts, QZ_ChapterManager::kHard) {}

QZ_LayerNodeDownInfoHard* QZ_LayerNodeDownInfoHard::create(QZ_ChapterData* chapter, uint8_t type) {
    auto* popup = new QZ_LayerNodeDownInfoHard();
    return engine::autoreleasedIfInit(popup, popup->init(chapter, type));
}

void QZ_LayerNodeDownInfoHard::getReward(engine::Ref* sender) {
    if (m_type == CampaignIds::kTypeHard) {
        QZ_DungeonPopup::getReward(sender);
        return;
    }
    // The wait message goes up before the request leaves, so an answer cannot come ahead of it.
    QZ_Message::sharedQZ_Message()->showMessage("", kRewardWait);
    QZ_ExplorerManager::getInstance()->cs_explore_encounter_pass_reward(m_chapterID);
}
