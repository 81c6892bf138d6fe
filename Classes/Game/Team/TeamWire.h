// Small helpers the line-up's files share: requests, prompts, the generals' sort.
#pragma once

#include <cstdint>

#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Log.h"

namespace teamwire {

// A new request of that number (its reply is number + 1), logged "Send proto:%d"; the caller
// writes the fields and hands it to send().
inline SocketRequest* begin(uint16_t number) {
    engine::log("Send proto:%d", number);
    return SocketClient::getInstance()->newRequest(number);
}
inline void send(SocketRequest* request) { SocketClient::getInstance()->sendRequest(request); }

// The lite toast of a language text.
inline void toast(const char* key) { QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(key).c_str()); }
// Closes every prompt and the wait mask.
inline void removeMasks() { QZ_Message::sharedQZ_Message()->removeALLMessage(); }
inline void sortGers() { QZ_GerManager::getInstance()->sortGerDataArray(); }

// The toast of a result code from a table of {code, key}; false when the code has none.
struct CodeText {
    int code;
    const char* key;
};
template <size_t N>
inline bool toastFor(int code, const CodeText (&table)[N]) {
    for (const CodeText& entry : table)
        if (entry.code == code) {
            toast(entry.key);
            return true;
        }
    return false;
}

// The owned item to put on (or take off) record `index` (0-8); none, with the failure line, when
// the item is missing or the index is beyond the records.
inline ItemData* itemFor(unsigned char index, unsigned long long itemUID) {
    ItemData* item = ItemManager::getInstance()->getItemDataByUID(itemUID);
    if (item && index <= 8) return item;
    engine::log("equipUpByItemUID failed. gerPos:%d itemUID:%llu", index, itemUID);
    return nullptr;
}

// A move reply: u8 result (1 ok, else logged), u8 a, u8 b; true when both ends were read.
inline bool readMove(ReplyReader& r, uint8_t& from, uint8_t& to) {
    uint8_t result = 0;
    r.read(result);
    if (result != 1) {
        engine::log("SC_GER_MOVE_POS errorcode:%d", result);
        return false;
    }
    return r.read(from) && r.read(to);
}

// A placement list: u16 n; n entries of u64 general id, u8 slot, u16 item count m, m u64 item
// uids. place(slot, gerID) and equip(slot, uid) are called as the entries are read. False when
// the list is cut (an entry's item count is missing, or the count promises more entries or items
// than the bytes hold): what was read is kept, and the caller does not sort.
template <class Place, class Equip>
bool readPlacementList(ReplyReader& r, Place place, Equip equip) {
    uint16_t count = 0;
    if (!r.read(count)) return false;
    for (auto each = r.entries(count, 11); each.next();) {
        uint64_t gerID = 0;
        uint8_t slot = 0;
        uint16_t items = 0;
        if (!r.read(gerID) || !r.read(slot) || !r.read(items)) return false;
        place(slot, gerID);
        for (auto uids = r.entries(items, 8); uids.next();) {
            uint64_t uid = 0;
            if (r.read(uid)) equip(slot, uid);
        }
    }
    return r.ok();
}

}  // namespace teamwire
