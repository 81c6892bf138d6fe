/*
 * Makes the elite version of the dungeon popup. The class adds no behaviour of its own: it hands
 * QZ_DungeonPopup a fixed block of texts and the elite chapter set, and the base does the rest. A
 * caller goes through create, which builds the popup and then initialises it with its chapter.
 */
#include "Game/Campaign/QZ_LayerNodeDownInfoAdvance.h"

#include "Game/Campaign/CampaignIds.h"

namespace {
// The values are matched by position, so a key that moves changes its role in the base popup.
const QZ_DungeonPopup::Texts kTexts{CampaignIds::kFightEliteRequest,
                                    "30000202",
                                    "30000191",
                                    "30000188",
                                    "30000189",
                                    "30000190",
                                    "30000197",
                                    "30000201",
                                    "30000127",
                                    {"30000203", "30000204", "30000205", "30000206", "30000207", "30000208"}};
}  // namespace

QZ_LayerNodeDownInfoAdvance::QZ_LayerNodeDownInfoAdvance() : QZ_DungeonPopup(kTexts, QZ_ChapterManager::kElite) {}

QZ_LayerNodeDownInfoAdvance* QZ_LayerNodeDownInfoAdvance::create(QZ_ChapterData* chapter, uint8_t type) {
    auto* popup = new QZ_LayerNodeDownInfoAdvance();
    return engine::autoreleasedIfInit(popup, popup->init(chapter, type));
}
