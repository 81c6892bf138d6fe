// Wire helpers of the item, gem and rune messages: logged requests and the owned-item record.
#pragma once

#include <cstdint>

class ItemData;
class ReplyReader;
class SocketRequest;

namespace ItemWire {

// Bytes of an item record: the bag form (uid, id, level, rank, number, rank end time, exp) and
// the equipment form (holder and slot in place of the number).
constexpr uint32_t kBagRecordBytes = 20;
constexpr uint32_t kEquipRecordBytes = 27;

// A request with its head written; logs "Send proto:%d".
SocketRequest* newRequest(uint16_t number);
// Ends the frame and sends it.
void send(SocketRequest* request);
// A request without fields.
void sendEmpty(uint16_t number);

// One item record of the item lists:
//   uint64 itemUID, uint16 itemID, uint8 itemLevel, uint8 itemRank,
//   bag form: uint16 itemNumber; equipment form: uint64 itemGerID, uint8 itemPos (number 0),
//   uint32 itemRankOverTim, uint16 exp.
// Fields start at 0, so a cut record leaves what it could not read at 0 (and spends the reader).
struct ItemRecord {
    uint64_t itemUID = 0;
    uint16_t itemID = 0;
    uint8_t itemLevel = 0;
    uint8_t itemRank = 0;
    uint16_t itemNumber = 0;
    uint64_t itemGerID = 0;
    uint8_t itemPos = 0;
    uint32_t itemRankOverTim = 0;
    uint16_t exp = 0;

    void read(ReplyReader& r, bool equipForm);
    // Every field into the item.
    void applyTo(ItemData* item) const;
};

// Reads one record into a new item.
void readItemRecord(ReplyReader& r, ItemData* item, bool equipForm);

}  // namespace ItemWire
