/*
 * Owns a row's two reward slots and fills them from its reward block. The slot objects live as
 * long as the row, and readRest only changes their contents.
 */
#include "Game/Activity/QZ_RankMatchUnit.h"

#include "Common/ReplyReader.h"
#include "Game/UI/QZ_RewardData.h"

QZ_RankMatchUnit::QZ_RankMatchUnit() {
    for (RewardTempleteValue*& slot : m_rewards) {
        slot = RewardTempleteValue::create();
        slot->retain();
    }
}

QZ_RankMatchUnit::~QZ_RankMatchUnit() {
    for (RewardTempleteValue* slot : m_rewards) slot->release();
}

RewardTempleteValue* QZ_RankMatchUnit::getRewardByIndex(int index) const {
    return index >= 0 && index < kSlots ? m_rewards[index] : nullptr;
}

bool QZ_RankMatchUnit::readRest(ReplyReader& r) {
    r.u8(m_RankNum);
    r.str(m_roleName);
    QZ_RewardData block;
    block.read(r);
    // Tested before any slot is touched, so a cut row leaves the slots as created.
    if (r.failed()) return false;
    int filled = 0;
    auto put = [&](uint8_t type, uint16_t id, uint32_t number) {
        // Further rewards are dropped without notice: coin 0, gold 50 and two items put the gold
        // in slot 0 and the first item in slot 1, and the second item is lost.
        if (filled < kSlots) m_rewards[filled++]->setType(type)->setValueID(id)->setNumber(number);
    };
    // Currencies count only when not 0; items and generals always.
    auto amount = [&](uint16_t id, uint32_t number) {
        if (number != 0) put(QZ_RewardData::kTypeItem, id, number);
    };
    amount(QZ_RewardData::kCoinID, block.coin);
    amount(QZ_RewardData::kRoleExpID, block.roleExp);
    amount(QZ_RewardData::kGerExpID, block.gerExp);
    amount(QZ_RewardData::kGoldID, block.gold);
    amount(QZ_RewardData::kReputationID, block.reputation);
    for (const p_item_view_& item : block.items) put(QZ_RewardData::kTypeItem, item.itemTypeID, item.itemNum);
    for (const p_ger_view_& ger : block.gers) put(QZ_RewardData::kTypeGer, ger.gerTypeID, 1);
    return true;
}
