#include "Game/Item/ItemWire.h"

#include "Common/SerBuffer.h"
#include "Common/SocketClient.h"
#include "Game/Item/ItemData.h"
#include "engine/Log.h"

namespace ItemWire {

SocketRequest* newRequest(uint16_t number) {
    engine::log("Send proto:%d", number);
    return SocketClient::getInstance()->newRequest(number);
}

void send(SocketRequest* request) { SocketClient::getInstance()->sendRequest(request); }

void sendEmpty(uint16_t number) { send(newRequest(number)); }

void ItemRecord::read(SerBuffer* b, bool equipForm) {
    b->ReadUINT64(itemUID);
    b->ReadUINT16(itemID);
    b->ReadUINT8(itemLevel);
    b->ReadUINT8(itemRank);
    if (equipForm) {
        b->ReadUINT64(itemGerID);
        b->ReadUINT8(itemPos);
    } else {
        b->ReadUINT16(itemNumber);
    }
    b->ReadUINT32(itemRankOverTim);
    b->ReadUINT16(exp);
}

void ItemRecord::applyTo(ItemData* item) const {
    item->setItemUID(itemUID);
    item->setItemID(itemID);
    item->setItemLevel(itemLevel);
    item->setItemRank(itemRank);
    item->setItemNumber(itemNumber);
    item->setItemGerID(itemGerID);
    item->setItemPos(itemPos);
    item->setItemRankOverTim(itemRankOverTim);
    item->setExp(exp);
}

void readItemRecord(SerBuffer* b, ItemData* item, bool equipForm) {
    ItemRecord record;
    record.read(b, equipForm);
    record.applyTo(item);
}

}  // namespace ItemWire
