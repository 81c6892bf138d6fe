/*
 * Finds the reward row a screen should show, fills its slots and sets its claim marks. The row
 * look-ups hand out the table's own pointers, not copies. A row then goes to showSlots, which
 * builds icons with rewardIcon and texts with rewardText or the caller's format, or to
 * multipliedRewards, which makes new values. Nothing is kept here between calls; the state lives
 * in the managers and in the nodes passed in.
 */
#include "Game/Activity/DailyRewardKit.h"

#include "Common/QZ_Format.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_NodeGer.h"
#include "Game/Item/DailyRewardValue.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/Item/RewardTemplete.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Role/RebornUpTemplete.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItem.h"

namespace DailyRewardKit {

KindState stateOf(uint8_t kind, const std::vector<RewardTemplete*>& table) {
    KindState s;
    // Without an entry isGet keeps its default kNothing, and with an empty table as well value
    // stays 0.
    if (DailyRewardValue* v = ItemManager::getInstance()->getDailyRewardByKind(kind)) {
        s.value = v->getValue();
        s.isGet = v->getIsGet();
    } else if (!table.empty()) {
        s.value = table.front()->getID();
    }
    return s;
}

RewardTemplete* rowById(const std::vector<RewardTemplete*>& table, int id, bool orLast) {
    if (RewardTemplete* row = ItemManager::findRewardTemplete(table, id)) return row;
    if (table.empty()) return nullptr;
    return orLast ? table.back() : table.front();
}

RewardTemplete* loginRowAt(size_t position) {
    const std::vector<RewardTemplete*>& table = ItemManager::getInstance()->getDailyRewardArray();
    size_t length = table.size();
    if (position >= length) {
        // This check also keeps the divisor below above zero and the unsigned subtraction from
        // wrapping.
        if (length <= kLoginOnce) return nullptr;
        // With 37 rows the cycle has 7: position 37 gives 30 + 7 % 7 = 30, and position 40 gives
        // 30 + 10 % 7 = 33.
        position = kLoginOnce + (position - kLoginOnce) % (length - kLoginOnce);
    }
    return table[position];
}

std::string rewardText(const RewardTempleteValue* value, int64_t multiplier) {
    char name[128] = {};
    if (value->getType() == QZ_RewardData::kTypeGer) {
        char ger[QZ_GerManager::kNameBytes + 1] = {};
        QZ_GerManager::getInstance()->getGerRealNameWithType(ger, value->getValueID());
        // The number is widened before multiplying, so the product is formed in 64 bits.
        return QZ_Format::fill("%s:%d", ger, static_cast<int64_t>(value->getNumber()) * multiplier);
    }
    ItemManager::getInstance()->realNameByTypeID(name, value->getValueID());
    return QZ_Format::fill("%s:%d", name, static_cast<int64_t>(value->getNumber()) * multiplier);
}

engine::Node* rewardIcon(const RewardTempleteValue* value) {
    if (value->getType() == QZ_RewardData::kTypeItem) return QZ_NodeItem::create(value->getValueID());
    if (value->getType() == QZ_RewardData::kTypeGer) return QZ_NodeGer::create(value->getValueID(), 0, 0);
    return nullptr;
}

void showSlots(const RewardTemplete* row, engine::Node* const icons[], engine::Node* const texts[], int count,
               int64_t multiplier, RewardFormat format) {
    if (!format) format = rewardText;
    // Every slot is cleared first, so a shorter or null row leaves nothing of the previous one on
    // screen.
    for (int i = 0; i < count; ++i) {
        if (icons && icons[i]) {
            icons[i]->removeAllChildrenWithCleanup(true);
            icons[i]->setVisible(false);
        }
        if (texts[i]) texts[i]->setVisible(false);
    }
    if (!row) return;
    const std::vector<RewardTempleteValue*>& values = row->getRewardValues();
    for (size_t i = 0; i < values.size() && i < static_cast<size_t>(count); ++i) {
        uint8_t type = values[i]->getType();
        // A skipped reward leaves its slot hidden and the later ones do not move up, because slot
        // i belongs to reward i.
        if (type != QZ_RewardData::kTypeItem && type != QZ_RewardData::kTypeGer) continue;
        if (icons && icons[i])
            if (engine::Node* icon = rewardIcon(values[i])) {
                icons[i]->addChild(icon);
                icons[i]->setVisible(true);
            }
        if (auto* label = dynamic_cast<engine::LabelTTF*>(texts[i])) {
            label->setString(format(values[i], multiplier));
            label->setVisible(true);
        }
    }
}

engine::Array* multipliedRewards(const RewardTemplete* row, int64_t multiplier) {
    engine::Array* rewards = engine::Array::create();
    // Unlike showSlots this keeps rewards of every type, and the row must not be null.
    for (RewardTempleteValue* v : row->getRewardValues())
        rewards->addObject(QZ_RewardData::makeValue(
            v->getType(), v->getValueID(), static_cast<uint32_t>(static_cast<int64_t>(v->getNumber()) * multiplier)));
    return rewards;
}

int64_t titleMultiplier() {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    if (role->getRebornNum() == 0) return 1;
    RebornUpTemplete* bonus = role->getRebornUpTemByNum();
    // The fraction is dropped: a bonus of 250 gives 2.
    return bonus ? bonus->getTitleUp() / 100 : 1;
}

void showClaimState(uint8_t state, engine::Node* get, engine::Node* already, engine::MenuItem* button) {
    if (get) get->setVisible(state == kClaimable || state == kNothing);
    if (already) already->setVisible(state == kClaimed);
    // A state above kNothing hides both marks but leaves the button as it was.
    if (button && state <= kNothing) button->setEnabled(state == kClaimable);
}

}  // namespace DailyRewardKit
