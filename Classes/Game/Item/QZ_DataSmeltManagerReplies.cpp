// The smelter and workshop replies.
#include <algorithm>

#include "Common/ReplyReader.h"
#include "Game/Item/FactoryMessages.h"
#include "Game/Item/ItemData.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_DataSmeltManager.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Log.h"

using namespace SmeltMsg;

namespace {

constexpr uint32_t kSmeltPairBytes = 16;
constexpr uint32_t kStoreEntryBytes = 12;
constexpr uint32_t kMakeEntryBytes = 14;
constexpr uint32_t kDrawEntryBytes = 6;

void toast(const char* text) { QZ_Message::sharedQZ_Message()->showMessage(text); }

void deduct(uint64_t& stock, uint32_t cost) { stock = stock > cost ? stock - cost : 0; }

// 17727 and 17732 share their texts.
void accelerateFailed(uint8_t result) {
    if (result == 2) toast("当前没有在升级");
    else if (result == 3) toast("元宝不足，加速失败");
    else toast("加速失败");
}

}  // namespace

// Stock deductions stop at 0 rather than wrapping.
void QZ_DataSmeltManager::pay(uint32_t mineral, uint32_t wood, uint32_t adhesive) {
    deduct(m_money.m_mineral, mineral);
    deduct(m_money.m_wood, wood);
    deduct(m_money.m_adhesive, adhesive);
}

// u64 mineral, u64 wood, u64 adhesive added to the stocks (gains and refunds).
void QZ_DataSmeltManager::addMaterials(ReplyReader& r) {
    uint64_t mineral = 0, wood = 0, adhesive = 0;
    r.u64(mineral);
    r.u64(wood);
    r.u64(adhesive);
    m_money.m_mineral += mineral;
    m_money.m_wood += wood;
    m_money.m_adhesive += adhesive;
}

// Fields in wire order (every reply removes the wait mask and message boxes first):
// 17702: u64 upgrade start, u8 level, u16 energy, u64 next-energy time.
// 17706: u64 mineral, u64 wood, u64 adhesive.
// 17708 / 17716: u8 result; on 1 u64 upgrade start.
// 17710: u8 result; on 1 u64 x 3 gains, u16 n, n x (u64 uid, u64 number).
// 17712: u64 upgrade start, u8 level, u16 n, n x (u16 item type id, u64 start, u16 position).
// 17720 / 17725: u8 result; on 1 u64 mineral, wood, adhesive refunded.
// 17727 / 17732: u8 result.
// 17730 (push): u16 energy, u64 next-energy time.
// 17737: u8 result; on 1 u16 n, n x (u16 item type id, u16 position, u64 start, u16 number).
// 17739: u8 result; on 1 u16 position, u16 (unused), u64 mineral, wood, adhesive refunded.
// 17743: u8 result; on 1 u16 n, n x (u16 item type id, u16 position, u16 unused).
void QZ_DataSmeltManager::onReply(uint16_t number, SerBuffer* buffer) {
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    ReplyReader r(buffer);
    uint8_t result = 0;
    switch (number) {
        case kSmelterInfoReply:
            r.u64(m_smelter.m_uplvl_start_time);
            r.u8(m_smelter.m_level);
            r.u16(m_smelter.m_energy);
            r.u64(m_smelter.m_energy_time);
            return;
        case kMoneyInfoReply:
            r.u64(m_money.m_mineral);
            r.u64(m_money.m_wood);
            r.u64(m_money.m_adhesive);
            return;
        case kSmelterUpLvlReply:
            if (!r.u8(result)) return;
            if (result == 1) {
                r.u64(m_smelter.m_uplvl_start_time);
                if (SmeltLevelInfo* row = getSmeltLevelInfoByLevel(m_smelter.m_level))
                    pay(row->getMineral(), row->getWood(), row->getAdhesive());
            } else if (result == 2) {
                toast("所需材料不足");
            } else if (result == 3) {
                toast("当前正在升级中，请稍后");
            } else if (result == 4) {
                toast("当前已是最该等级");
            }
            return;
        case kSmeltReply:
            if (!r.u8(result)) return;
            if (result == 1) sc_factory_smelt(r);
            else toast(result == 2 ? "熔炼所需能量不足" : "不存在此物品");
            return;
        case kStoreInfoReply: {
            r.u64(m_store.m_uplvl_start_time);
            engine::log("m_uplvl_start_time:%llu", static_cast<unsigned long long>(m_store.m_uplvl_start_time));
            r.u8(m_store.m_level);
            uint16_t n = 0;
            r.u16(n);
            for (auto list = r.entries(n, kStoreEntryBytes); list.next();) {
                uint16_t type = 0, pos = 0;
                uint64_t start = 0;
                if (!r.u16(type) || !r.u64(start) || !r.u16(pos)) break;
                if (StoreSlot* slot = slotAt(pos)) *slot = {type, start};
            }
            for (StoreSlot& drawn : m_drawn) drawn = {};
            return;
        }
        case kStoreUpReply:
            if (!r.u8(result)) return;
            if (result == 1) {
                r.u64(m_store.m_uplvl_start_time);
                engine::log("m_uplvl_start_time:%llu", static_cast<unsigned long long>(m_store.m_uplvl_start_time));
                if (FactoryLevelInfo* row = getFactoryLevelInfoByLevel(m_store.m_level))
                    pay(row->getMineral(), row->getWood(), row->getAdhesive());
                return;
            }
            toast(result == 2 ? "需要的材料不足" : result == 3 ? "正在升级中" : "已结到最高等级");
            m_store.m_uplvl_start_time = 0;
            return;
        case kStoreUpCancelReply:
        case kSmelterUpCancelReply:
            if (!r.u8(result) || result != 1) return;
            addMaterials(r);
            (number == kStoreUpCancelReply ? m_store.m_uplvl_start_time : m_smelter.m_uplvl_start_time) = 0;
            return;
        case kSmelterUpAccelerateReply:
            sc_factory_accelerate(r, m_smelter.m_uplvl_start_time, m_smelter.m_level);
            return;
        case kStoreUpAccelerateReply:
            sc_factory_accelerate(r, m_store.m_uplvl_start_time, m_store.m_level);
            return;
        case kEnergyPush:
            r.u16(m_smelter.m_energy);
            r.u64(m_smelter.m_energy_time);
            return;
        case kStoreMakeReply:
            sc_factory_storeMake(r);
            return;
        case kStoreMakeCancelReply: {
            if (!r.u8(result)) return;
            if (result != 1) {
                toast("错误");
                if (StoreSlot* slot = slotAt(m_last_pos)) slot->m_start_time = 0;
                return;
            }
            uint16_t pos = 0;
            if (!r.u16(pos) || !r.skip(2)) return;
            if (StoreSlot* slot = slotAt(pos)) *slot = {};
            addMaterials(r);
            return;
        }
        case kStoreDrawReply: {
            if (!r.u8(result) || result != 1) return;
            uint16_t n = 0;
            r.u16(n);
            for (auto list = r.entries(n, kDrawEntryBytes); list.next();) {
                uint16_t type = 0, pos = 0;
                if (!r.u16(type) || !r.u16(pos) || !r.skip(2)) break;
                if (StoreSlot* slot = slotAt(pos)) *slot = {};
            }
            return;
        }
        default:
            QZ_ReplyManager::onReply(number, buffer);
    }
}

void QZ_DataSmeltManager::sc_factory_accelerate(ReplyReader& r, uint64_t& start, uint8_t& level) {
    uint8_t result = 0;
    if (!r.u8(result)) return;
    if (result != 1) {
        accelerateFailed(result);
        return;
    }
    start = 0;
    ++level;
}

// The energy change is computed wide and the energy kept within 0..65535.
void QZ_DataSmeltManager::sc_factory_smelt(ReplyReader& r) {
    toast("熔炼成功");
    addMaterials(r);
    uint16_t n = 0;
    r.u16(n);
    std::vector<uint64_t> pairs;
    ItemManager* items = ItemManager::getInstance();
    for (auto list = r.entries(n, kSmeltPairBytes); list.next();) {
        uint64_t uid = 0, count = 0;
        if (!r.u64(uid) || !r.u64(count)) break;
        engine::log("-----smelt return ---------id:%llu \n", static_cast<unsigned long long>(uid));
        engine::log("-----smelt return ---------num:%llu \n", static_cast<unsigned long long>(count));
        ItemData* item = items->getItemDataByUID(uid);
        SmeltItem* row = item ? getSmeltItemByItemTypeID(item->getItemID()) : nullptr;
        if (row) {
            const int64_t change = static_cast<int64_t>(row->getNeedSmeltEnergy()) *
                                   static_cast<int64_t>(static_cast<uint32_t>(count)) * (item->getItemRank() + 1);
            const int64_t energy = static_cast<int64_t>(m_smelter.m_energy) - change;
            m_smelter.m_energy = static_cast<uint16_t>(std::clamp<int64_t>(energy, 0, 65535));
        }
        pairs.push_back(uid);
        pairs.push_back(count);
    }
    items->removeItemBatch(pairs);
}

// Result 0 changes nothing; 2 and above undo the type the request showed in its position.
void QZ_DataSmeltManager::sc_factory_storeMake(ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result) || result == 0) return;
    if (result == 1) {
        uint16_t n = 0;
        r.u16(n);
        for (auto list = r.entries(n, kMakeEntryBytes); list.next();) {
            uint16_t type = 0, pos = 0, unused = 0;
            uint64_t start = 0;
            if (!r.u16(type) || !r.u16(pos) || !r.u64(start) || !r.u16(unused)) break;
            if (StoreSlot* slot = slotAt(pos)) *slot = {type, start};
            if (FactoryItem* recipe = getFactoryItemByItemTypeID(type))
                pay(recipe->getMineral(), recipe->getWood(), recipe->getAdhesive());
        }
        return;
    }
    static const char* const kTexts[] = {"不在当前等级的可合成配方中", "需要的材料不足", "这种物品已经在合成了", "队列满"};
    toast(result <= 5 ? kTexts[result - 2] : "参数错误");
    if (StoreSlot* slot = slotAt(m_last_pos)) slot->m_item_type_id = 0;
}
