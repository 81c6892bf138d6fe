// The item manager's requests (message module 106, the reinforcement items and the daily list).
#include <algorithm>

#include "Common/QZ_TextMgr.h"
#include "Common/SendRequest.h"
#include "Common/SerBuffer.h"
#include "Common/SocketRequest.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemMessages.h"
#include "Game/Item/ItemWire.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Log.h"

namespace {
constexpr size_t kMaxListCount = 0xFFFF;  // a 16-bit count

// The uids of an array of items (nothing for a null array).
std::vector<uint64_t> uidsOf(const engine::Array* items) {
    std::vector<uint64_t> uids;
    if (!items) return uids;
    uids.reserve(items->count());
    for (engine::Ref* r : *items) uids.push_back(static_cast<ItemData*>(r)->getItemUID());
    return uids;
}
}  // namespace

void ItemManager::cs_item_bag() { ItemWire::sendEmpty(ItemMsg::kBag); }

void ItemManager::cs_item_equip() { ItemWire::sendEmpty(ItemMsg::kEquip); }

// uint16 n, n x uint64 uid of the items marked for sale, in bag order. With nothing marked no
// request goes out: the boxes close and the toast "10000086" shows.
void ItemManager::cs_item_sell() {
    std::vector<uint64_t> uids;
    for (const ItemData* item : *itemDataArray)
        if (item->getReadyForSell()) uids.push_back(item->getItemUID());
    if (uids.empty()) {
        QZ_Message::sharedQZ_Message()->removeALLMessage();
        QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText("10000086").c_str());
        return;
    }
    size_t n = std::min(uids.size(), kMaxListCount);
    SocketRequest* r = ItemWire::newRequest(ItemMsg::kSell);
    SerBuffer* b = r->getBuffer();
    b->WriteUINT16(static_cast<uint16_t>(n));
    {
        SerBuffer::Writer w(*b);  // a long list through one cursor
        for (size_t i = 0; i < n; ++i) w.WriteUINT64(uids[i]);
    }
    ItemWire::send(r);
}

void ItemManager::cs_item_down_equip(uint64_t gerUID, uint8_t itemPos) {
    SocketRequest* r = ItemWire::newRequest(ItemMsg::kDownEquip);
    r->getBuffer()->WriteUINT64(gerUID);
    r->getBuffer()->WriteUINT8(itemPos);
    ItemWire::send(r);
}

// oldGerUID is the item's present holder (0 in the bag); the wait mask shows for 15 s.
void ItemManager::cs_item_up_equip(uint64_t gerUID, uint8_t itemPos, uint64_t itemUID, uint64_t oldGerUID) {
    SocketRequest* r = ItemWire::newRequest(ItemMsg::kUpEquip);
    SerBuffer* b = r->getBuffer();
    b->WriteUINT64(gerUID);
    b->WriteUINT8(itemPos);
    b->WriteUINT64(itemUID);
    b->WriteUINT64(oldGerUID);
    ItemWire::send(r);
    QZ_Message::sharedQZ_Message()->showMessage("", 15.0f);
}

void ItemManager::cs_item_use(uint64_t itemUID, uint8_t count) {
    SocketRequest* r = ItemWire::newRequest(ItemMsg::kUse);
    r->getBuffer()->WriteUINT64(itemUID);
    r->getBuffer()->WriteUINT8(count);
    ItemWire::send(r);
}

void ItemManager::cs_item_reinforce(uint64_t itemUID, uint64_t gerUID) {
    SocketRequest* r = ItemWire::newRequest(ItemMsg::kReinforce);
    r->getBuffer()->WriteUINT64(itemUID);
    r->getBuffer()->WriteUINT64(gerUID);
    ItemWire::send(r);
}

void ItemManager::cs_item_max_reinforce(uint64_t itemUID, uint64_t gerUID) {
    SocketRequest* r = ItemWire::newRequest(ItemMsg::kMaxReinforce);
    r->getBuffer()->WriteUINT64(itemUID);
    r->getBuffer()->WriteUINT64(gerUID);
    ItemWire::send(r);
}

// Remembers the item's holder and slot for the reply (a forge result is put where it was).
void ItemManager::cs_item_up_rank(uint64_t itemUID, uint64_t foodUID, uint64_t itemGerUID, uint64_t foodGerUID) {
    const ItemData* item = findItemData(itemUID);
    m_ItemForgeGerID = item ? item->getItemGerID() : itemGerUID;
    m_ItemForgePos = item ? item->getItemPos() : 0;
    SocketRequest* r = ItemWire::newRequest(ItemMsg::kUpRank);
    SerBuffer* b = r->getBuffer();
    b->WriteUINT64(itemUID);
    b->WriteUINT64(foodUID);
    b->WriteUINT64(itemGerUID);
    b->WriteUINT64(foodGerUID);
    ItemWire::send(r);
}

void ItemManager::cs_item_compound(uint16_t pieceID) {
    SocketRequest* r = ItemWire::newRequest(ItemMsg::kCompound);
    r->getBuffer()->WriteUINT16(pieceID);
    ItemWire::send(r);
}

void ItemManager::cs_item_compound_all(uint16_t pieceID) {
    SocketRequest* r = ItemWire::newRequest(ItemMsg::kCompoundAll);
    r->getBuffer()->WriteUINT16(pieceID);
    ItemWire::send(r);
}

// uint64 itemUID, uint64 its holder (0 in the bag), uint16 n, n x uint64 food uid; the foods
// become eatItemArray, removed from the bag by a successful reply.
void ItemManager::cs_item_eat(uint64_t itemUID, const std::vector<uint64_t>& foodUIDs) {
    size_t n = std::min(foodUIDs.size(), kMaxListCount);
    engine::log("cs_item_eat itemid=%lld, eatCount=%d", static_cast<long long>(itemUID), static_cast<int>(n));
    eatItemArray.assign(foodUIDs.begin(), foodUIDs.begin() + static_cast<long>(n));
    const ItemData* item = findItemData(itemUID);
    SocketRequest* r = ItemWire::newRequest(ItemMsg::kEat);
    SerBuffer* b = r->getBuffer();
    b->WriteUINT64(itemUID);
    b->WriteUINT64(item ? item->getItemGerID() : 0);
    b->WriteUINT16(static_cast<uint16_t>(n));
    {
        SerBuffer::Writer w(*b);
        for (size_t i = 0; i < n; ++i) w.WriteUINT64(foodUIDs[i]);
    }
    ItemWire::send(r);
}

void ItemManager::cs_item_eat(uint64_t itemUID, const engine::Array* foods) { cs_item_eat(itemUID, uidsOf(foods)); }

// Up to kEatBatch foods go out as one eat request; more are cut in order into batches of
// kEatBatch (the last shorter), the first sent now and each next one after a successful reply.
void ItemManager::cs_item_eat_ex(uint64_t itemUID, const std::vector<uint64_t>& foodUIDs) {
    multiEatArray.batches.clear();
    multiEatArray.itemUID = itemUID;
    if (foodUIDs.size() <= kEatBatch) {
        cs_item_eat(itemUID, foodUIDs);
        return;
    }
    for (size_t i = 0; i < foodUIDs.size(); i += kEatBatch) {
        size_t end = std::min(foodUIDs.size(), i + kEatBatch);
        multiEatArray.batches.emplace_back(foodUIDs.begin() + static_cast<long>(i), foodUIDs.begin() + static_cast<long>(end));
    }
    sendNextEatBatch();
}

void ItemManager::cs_item_eat_ex(uint64_t itemUID, const engine::Array* foods) { cs_item_eat_ex(itemUID, uidsOf(foods)); }

void ItemManager::sendNextEatBatch() {
    if (!multiEatArray.batches.empty()) cs_item_eat(multiEatArray.itemUID, multiEatArray.batches.front());
}

// Remembers the treasure's holder and slot: the new treasure of the reply is put there.
void ItemManager::cs_item_treaUpRank(uint64_t itemUID, uint64_t gerUID, uint64_t materialUID) {
    const ItemData* item = findItemData(itemUID);
    m_TreaForgeGerID = item ? item->getItemGerID() : gerUID;
    m_TreaForgePos = item ? item->getItemPos() : 0;
    SocketRequest* r = ItemWire::newRequest(ItemMsg::kTreaUpRank);
    SerBuffer* b = r->getBuffer();
    b->WriteUINT64(itemUID);
    b->WriteUINT64(gerUID);
    b->WriteUINT64(materialUID);
    ItemWire::send(r);
}

// The wire order is uint8 toPos, uint64 itemUID, uint8 fromPos (not the arguments' order).
void ItemManager::cs_reinforcements_up_item(uint64_t itemUID, uint8_t toPos, uint8_t fromPos) {
    engine::log("cs_reinforcements_up_item itemUID=%llu, formPos(%d->%d)", static_cast<unsigned long long>(itemUID),
                fromPos, toPos);
    SocketRequest* r = ItemWire::newRequest(ItemMsg::kReinforcementsUp);
    SerBuffer* b = r->getBuffer();
    b->WriteUINT8(toPos);
    b->WriteUINT64(itemUID);
    b->WriteUINT8(fromPos);
    ItemWire::send(r);
}

void ItemManager::cs_reinforcements_down_item(uint8_t pos) {
    SocketRequest* r = ItemWire::newRequest(ItemMsg::kReinforcementsDown);
    r->getBuffer()->WriteUINT8(pos);
    ItemWire::send(r);
}

// The daily list request; no wait mask.
void ItemManager::cs_daily_get_list() { ItemWire::sendEmpty(ItemMsg::kDailyGetList); }
void ItemManager::cs_daily_draw(uint8_t kind) { sendByteRequest(ItemMsg::kDailyDraw, kind); }
