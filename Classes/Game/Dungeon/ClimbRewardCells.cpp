/*
 * Walks a linked reward list and the caller's cell arrays in step, turning each entry into an icon
 * node and a coloured name. Both arrays need at least as many elements as the given cell count.
 */
#include "Game/Dungeon/ClimbRewardCells.h"

#include "Game/Campaign/CampaignText.h"
#include "Game/General/QZ_NodeGer.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_NodeItem.h"
#include "engine/LabelTTF.h"

namespace ClimbRewardCells {

int fill(const p_reward* reward, engine::Node* const* icons, engine::LabelTTF* const* names, int cells) {
    if (!reward) return 0;
    ItemManager* items = ItemManager::getInstance();
    int i = 0;
    for (const p_reward_unit* u = reward->rewardList; u && i < cells; u = u->next, ++i) {
        engine::Node* icon = nullptr;
        if (u->num < 1) {
            icon = QZ_NodeGer::create(u->typeID, static_cast<short>(u->level), static_cast<short>(u->rank));
            CampaignText::setText(names[i], CampaignText::gerName(u->typeID, u->rank));
            CampaignText::colourByQuality(names[i], CampaignText::gerQualityKey(u->typeID, u->rank));
        } else {
            QZ_NodeItem* item = QZ_NodeItem::create(u->typeID);
            if (item) item->setNum(u->num, false);
            icon = item;
            // Without a template the label keeps the text it had, though the colour is still
            // applied.
            if (items->getItemTempleteByID(u->typeID)) CampaignText::setText(names[i], items->getItemNameByTid(u->typeID));
            CampaignText::colourByQuality(names[i], CampaignText::itemQualityKey(u->typeID));
        }
        // A missing icon or icon node still uses up the cell, so later entries keep their
        // positions: 3 entries in 5 cells return 3.
        if (icon && icons[i]) icons[i]->addChild(icon);
    }
    return i;
}

}  // namespace ClimbRewardCells
