/*
 * Builds and sends requests through the shared SocketClient, and decodes owned-item records from
 * replies. A request starts in newRequest, takes its fields from the caller and ends in send.
 * Records pass through a plain struct before reaching the item.
 */
#include "Game/Item/ItemWire.h"

#include "Common/ReplyReader.h"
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

void ItemRecord::read(ReplyReader& r, bool equipForm) {
    r.read(itemUID);
    r.read(itemID);
    r.read(itemLevel);
    r.read(itemRank);
    // The branch must match the message: the bag form takes 8+2+1+1+2+4+2 = 20 bytes, the
    // equipment form 27, so the wrong one misaligns every later read.
    if (equipForm) {
        r.read(itemGerID);
        r.read(itemPos);
    } else {
        r.read(itemNumber);
    }
    r.read(itemRankOverTim);
    r.read(exp);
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

void readItemRecord(ReplyReader& r, ItemData* item, bool equipForm) {
    ItemRecord record;
    record.read(r, equipForm);
    record.applyTo(item);
}

}  // namespace ItemWire
