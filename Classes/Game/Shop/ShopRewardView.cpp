/*
 * Turns a kind and a packed number from a reply into a reward value.
 */
#include "Game/Shop/ShopRewardView.h"

#include "Game/UI/QZ_RewardData.h"
#include "engine/Log.h"

namespace ShopRewardView {

RewardTempleteValue* make(uint8_t kind, uint32_t value) {
    // Kind 3 gives the id kCoinID + 2.
    if (kind >= 1 && kind <= 5)
        return QZ_RewardData::makeValue(QZ_RewardData::kTypeItem,
                                        static_cast<uint16_t>(QZ_RewardData::kCoinID + kind - 1), value);
    // A value of 0x00020005 gives type id 2 and number 5.
    if (kind == 6 || kind == 7)
        return QZ_RewardData::makeValue(kind == 6 ? QZ_RewardData::kTypeItem : QZ_RewardData::kTypeGer,
                                        static_cast<uint16_t>(value >> 16), value & 0xFFFFu);
    engine::log("unkown reward type:%d", kind);
    return nullptr;
}

}  // namespace ShopRewardView
