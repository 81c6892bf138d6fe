#include "Game/UI/QZ_HeadMessageReader.h"

#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Game/UI/QZ_HeadMessage.h"
#include "Game/UI/QZ_MessageSpItem.h"
#include "Game/UI/QZ_WarningHeaderIds.h"
#include "engine/Log.h"
#include "engine/String.h"

namespace ids = QZ_WarningHeaderIds;

namespace {

QZ_MessageSpItem* addItem(QZ_HeadMessage* m, uint8_t type, uint16_t value, uint32_t num, uint8_t rank, uint32_t level) {
    QZ_MessageSpItem* item = QZ_MessageSpItem::create();
    item->setRewardType(type);
    item->setRewardValue(value);
    item->setRewardNum(num);
    item->setRewardRank(rank);
    item->setRewardLevel(level);
    m->getItems()->addObject(item);
    return item;
}

void addText(QZ_HeadMessage* m, const std::string& text) { m->getItems()->addObject(engine::String::create(text)); }

// One parameter; false when it could not be read whole (nothing is added then).
bool readParam(ReplyReader& r, QZ_HeadMessage* m) {
    uint8_t kind = 0;
    if (!r.read(kind)) return false;
    switch (kind) {
    case ids::kParamU8: {
        uint8_t v = 0;
        if (!r.read(v)) return false;
        addText(m, engine::formatString("%d", v));
        return true;
    }
    case ids::kParamU16: {
        uint16_t v = 0;
        if (!r.read(v)) return false;
        addText(m, engine::formatString("%d", v));
        return true;
    }
    case ids::kParamI32: {
        int32_t v = 0;
        if (!r.read(v)) return false;
        addText(m, engine::formatString("%d", v));
        return true;
    }
    case ids::kParamI64: {
        int64_t v = 0;
        if (!r.read(v)) return false;
        addText(m, engine::formatString("%lld", static_cast<long long>(v)));
        return true;
    }
    case ids::kParamFlag: {
        uint8_t flag = 0;
        if (!r.read(flag)) return false;
        addText(m, QZ_TextMgr::getText(flag == 1 ? "10000372" : "10000373"));
        return true;
    }
    case ids::kParamString: {
        std::string text;
        if (!r.str(text)) return false;
        addText(m, text);
        return true;
    }
    default:
        break;
    }
    uint8_t second = 0;
    if (!r.read(second)) return false;
    uint16_t code = static_cast<uint16_t>(kind * 256 + second);
    if (code == ids::kRecordGer) {
        uint16_t quality = 0, level = 0, type = 0;
        if (!r.read(quality) || !r.read(level) || !r.read(type)) return false;
        addItem(m, QZ_MessageSpItem::kTypeGer, type, 1, static_cast<uint8_t>(quality), level);
        return true;
    }
    if (code == ids::kRecordItem) {
        uint16_t type = 0, count = 0;
        uint8_t level = 0, rank = 0;
        if (!r.read(type) || !r.read(level) || !r.read(rank) || !r.read(count)) return false;
        addItem(m, QZ_MessageSpItem::kTypeItem, type, count, rank, level);
        return true;
    }
    // A record of unknown length: the rest of the push cannot be read.
    engine::log("QZ_HeadMessageReader: unknown parameter record %d", code);
    return false;
}

}  // namespace

void QZ_HeadMessageReader::readNoticeParams(SerBuffer& b, QZ_HeadMessage* m) {
    ReplyReader r(b);
    readNoticeParams(r, m);
}

void QZ_HeadMessageReader::readNoticeParams(ReplyReader& r, QZ_HeadMessage* m) {
    uint16_t count = 0;
    r.read(count);
    uint32_t n = r.bounded(count, 2);  // the smallest parameter is a kind and one byte
    for (uint32_t i = 0; i < n; ++i)
        if (!readParam(r, m)) break;
}

// Field layouts by number (integers big-endian, strings a u16 length and bytes):
//   10301: string text                                     -> headText
//   10307: i16 notice id                                   -> messageID
//   10308: u16 notice id, u16 N, N parameters              -> messageID, items
//   10212: string name, u32 item id (low 16 bits), u8 count, u16 dungeon id, u16 chapter id
//          -> items: (value item id, num count), (value chapter id, num dungeon id)
//   30001: string name, u8 card type, u32 card value       -> item: type card type, num value
//   30002: string name, u16 quality, u16 level (unused), u16 general id
//          -> item: type 1, value id, rank quality (low 8 bits), level 1, num 1
//   30003: string name, u16 item id, u8 level (unused), u8 rank -> item: type 2, rank, level 1, num 1
//   30004: u8 (unused), string name, u16 item id, u16 level, u8 rank -> item: type 2, rank, level, num 1
//   30005: u8 evolution type (1 item, 2 general), string name, u16 type id, u16 rank (low 8 bits)
//          -> evolutType, item: value, rank, num 1
QZ_HeadMessage* QZ_HeadMessageReader::read(uint16_t number, SerBuffer& b) {
    ReplyReader r(b);
    bool known = false;
    for (uint16_t n : ids::kAll) known = known || n == number;
    if (!known) return nullptr;
    QZ_HeadMessage* m = QZ_HeadMessage::create();
    m->setType(number);
    switch (number) {
    case ids::kPlainText:
        r.str(m->headText);
        break;
    case ids::kNotice: {
        int16_t id = 0;
        r.read(id);
        m->setMessageID(id);
        break;
    }
    case ids::kNoticeParams: {
        uint16_t id = 0;
        r.read(id);
        m->setMessageID(id);
        readNoticeParams(r, m);
        break;
    }
    case ids::kDungeonDrop: {
        uint32_t item = 0;
        uint8_t count = 0;
        uint16_t dungeon = 0, chapter = 0;
        r.str(m->playerName);
        r.read(item);
        r.read(count);
        r.read(dungeon);
        r.read(chapter);
        addItem(m, 0, static_cast<uint16_t>(item), count, 0, 0);
        addItem(m, 0, chapter, dungeon, 0, 0);
        break;
    }
    case ids::kCardDraw: {
        uint8_t type = 0;
        uint32_t value = 0;
        r.str(m->playerName);
        r.read(type);
        r.read(value);
        addItem(m, type, 0, value, 0, 0);
        break;
    }
    case ids::kGerRankUp: {
        uint16_t quality = 0, level = 0, id = 0;
        r.str(m->playerName);
        r.read(quality);
        r.read(level);
        r.read(id);
        addItem(m, QZ_MessageSpItem::kTypeGer, id, 1, static_cast<uint8_t>(quality), 1);
        break;
    }
    case ids::kItemRankUp: {
        uint16_t id = 0;
        uint8_t level = 0, rank = 0;
        r.str(m->playerName);
        r.read(id);
        r.read(level);
        r.read(rank);
        addItem(m, QZ_MessageSpItem::kTypeItem, id, 1, rank, 1);
        break;
    }
    case ids::kItemRankUp2: {
        uint8_t unused = 0, rank = 0;
        uint16_t id = 0, level = 0;
        r.read(unused);
        r.str(m->playerName);
        r.read(id);
        r.read(level);
        r.read(rank);
        addItem(m, QZ_MessageSpItem::kTypeItem, id, 1, rank, level);
        break;
    }
    case ids::kEvolution: {
        uint8_t evolution = 0;
        uint16_t id = 0, rank = 0;
        r.read(evolution);
        r.str(m->playerName);
        r.read(id);
        r.read(rank);
        m->setEvolutType(evolution);
        addItem(m, 0, id, 1, static_cast<uint8_t>(rank), 0);
        break;
    }
    }
    return m;
}
