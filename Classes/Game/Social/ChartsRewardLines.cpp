/*
 * Turns a reward into numbered display lines, each a label with an icon beside it. fill() walks
 * the reward's items and then its currencies with one running slot counter and hands each entry to
 * line(), which looks up the template and writes the nodes. clear() blanks the same slots between
 * two fills.
 */
#include "Game/Social/ChartsRewardLines.h"

#include "Common/QZ_Format.h"
#include "Game/Item/ItemLook.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/LabelTTF.h"

namespace {
void line(engine::LabelTTF* label, engine::Node* icon, uint16_t tid, uint32_t amount, float scale) {
    ItemTemplete* t = ItemManager::getInstance()->getItemTempleteByID(tid);
    // Leaves the slot untouched, yet fill() still counts it, so later entries do not move up.
    if (!t) return;
    if (label)
        ItemLook::showQualityText(label, QZ_Format::fill("%s*%d", t->getItemName(), static_cast<int64_t>(amount)),
                                  t->getItemStar());
    if (icon) {
        icon->removeAllChildren();
        if (QZ_NodeItem* item = QZ_NodeItem::create(tid)) {
            item->setScale(scale);
            icon->addChild(item);
        }
    }
}
}  // namespace

int ChartsRewardLines::fill(const QZ_RewardData* reward, engine::LabelTTF* const* labels, engine::Node* const* icons,
                            int slots, float iconScale) {
    if (!reward) return 0;
    int slot = 0;
    // With 4 slots, 2 items, coin 100, reputation 0 and gold 5, the items take slots 0 and 1,
    // coins 2, gold 3, and 4 is returned.
    for (uint16_t i = 0; i < reward->getRewardItemsCount() && slot < slots; ++i) {
        p_item_view_ item;
        // Ends only the items; the currencies still follow from the current slot.
        if (!reward->queryRewardItemByIndex(item, i)) break;
        line(labels[slot], icons[slot], item.itemTypeID, item.itemNum, iconScale);
        ++slot;
    }
    const struct {
        uint16_t tid;
        uint32_t amount;
    } currencies[] = {{QZ_RewardData::kCoinID, reward->coin},
                      {QZ_RewardData::kReputationID, reward->reputation},
                      {QZ_RewardData::kGoldID, reward->gold}};
    for (const auto& c : currencies) {
        if (slot >= slots) break;
        if (c.amount == 0) continue;
        line(labels[slot], icons[slot], c.tid, c.amount, iconScale);
        ++slot;
    }
    return slot;
}

// Both arrays need `slots` entries, though an entry may be null.
void ChartsRewardLines::clear(engine::LabelTTF* const* labels, engine::Node* const* icons, int slots) {
    for (int i = 0; i < slots; ++i) {
        if (labels[i]) {
            labels[i]->setString("");
            labels[i]->setVisible(false);
        }
        if (icons[i]) icons[i]->setVisible(false);
    }
}
