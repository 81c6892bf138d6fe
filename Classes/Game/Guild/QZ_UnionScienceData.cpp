#include "Game/Guild/QZ_UnionScienceData.h"

#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Game/Guild/GuildMessages.h"
#include "Game/Guild/GuildPrompts.h"
#include "engine/Log.h"

using namespace UnionScienceMsg;

QZ_UnionScienceData::QZ_UnionScienceData()
    : QZ_ManagerSingleton("QZ_UnionScienceData", {kInfoReply, kUpLevelReply}), m_sciences(engine::Array::create()) {
    m_sciences->retain();
    loadTable();
}

QZ_UnionScienceData::~QZ_UnionScienceData() {
    m_sciences->removeAllObjects();
    m_sciences->release();
}

// Every "ologyID" child of the root is a science (attribute "id"); each of its "coalition"
// children is a level row: "pos" the level, "type", "attribute" the bonus, "consume" the cost,
// by name; a missing attribute leaves 0.
void QZ_UnionScienceData::loadTable() {
    m_templetes.clear();
    QZ_XmlDoc doc = QZ_XmlReader::load(kTable);
    if (!doc) return;
    for (xmlNode* science : QZ_XmlElements(QZ_XmlReader::root(doc), "ologyID")) {
        uint16_t id = 0;
        QZ_XmlAttrCursor::find(science, "id", id);
        for (xmlNode* row : QZ_XmlElements(science, "coalition")) {
            uint16_t level = 0, type = 0;
            uint32_t add = 0, consume = 0;
            QZ_XmlAttrCursor::find(row, "pos", level);
            QZ_XmlAttrCursor::find(row, "type", type);
            QZ_XmlAttrCursor::find(row, "attribute", add);
            QZ_XmlAttrCursor::find(row, "consume", consume);
            QZ_UnionScienceTemplete t;
            t.setTekId(id);
            t.setTekLevel(level);
            t.setTekType(type);
            t.setTekAdd(add);
            t.setTekConsume(consume);
            m_templetes.push_back(t);
        }
    }
}

const QZ_UnionScienceTemplete* QZ_UnionScienceData::getUnionScienceTemplete(uint16_t level, uint16_t id) const {
    for (const QZ_UnionScienceTemplete& t : m_templetes)
        if (t.getTekId() == id && t.getTekLevel() == level) return &t;
    engine::log("can not find the templete where level:%d  type:%d", level, id);
    return nullptr;
}

uint16_t QZ_UnionScienceData::getUnionScienceTempleteMaxLevel(uint16_t id) const {
    bool found = false;
    uint16_t top = 0;
    for (const QZ_UnionScienceTemplete& t : m_templetes) {
        if (t.getTekId() != id) continue;
        if (!found || t.getTekLevel() > top) top = t.getTekLevel();
        found = true;
    }
    return found ? top : 65535;
}

QZ_UnionScienceDetailTemplete* QZ_UnionScienceData::getUnionScienceDetailTemplete(uint16_t id) const {
    for (engine::Ref* o : *m_sciences) {
        auto* d = static_cast<QZ_UnionScienceDetailTemplete*>(o);
        if (d->getTekID() == id) return d;
    }
    return nullptr;
}

void QZ_UnionScienceData::cs_familytek_info() { sendEmptyRequest(kInfo); }

void QZ_UnionScienceData::cs_familytek_uplevel(uint16_t id) { GuildPrompts::sendU16(kUpLevel, id); }

void QZ_UnionScienceData::onReply(uint16_t number, SerBuffer* buffer) {
    ReplyReader r(buffer);
    if (number == kInfoReply) sc_familytek_info(r);
    else if (number == kUpLevelReply) sc_familytek_uplevel(r);
}

// 14202: the array is emptied; u16 n, n x (u16 science id, u16 level, u32 total bonus). Only
// whole records are kept.
void QZ_UnionScienceData::sc_familytek_info(ReplyReader& r) {
    m_sciences->removeAllObjects();
    uint16_t count = 0;
    r.u16(count);
    if (count == 0) {
        engine::log("recieve science array less than zero");
        return;
    }
    uint32_t n = r.bounded(count, 8);
    for (uint32_t i = 0; i < n; ++i) {
        uint16_t id = 0, level = 0;
        uint32_t add = 0;
        r.u16(id);
        r.u16(level);
        r.u32(add);
        if (r.failed()) return;
        auto* d = new QZ_UnionScienceDetailTemplete();
        d->setTekID(id);
        d->setTekLevel(level);
        d->setTekAdd(add);
        m_sciences->addObject(d);
        d->release();
    }
}

// 14205: u8 result; for 1: u16 science id, u16 new level: the science's level becomes the new
// one and its total bonus grows by that level's row (no row or no record: no change). 2 to 5:
// "30000347" to "30000350".
void QZ_UnionScienceData::sc_familytek_uplevel(ReplyReader& r) {
    uint8_t result = 0;
    if (!r.u8(result)) return;
    if (result >= 2 && result <= 5) {
        static const char* const kTexts[] = {"30000347", "30000348", "30000349", "30000350"};
        GuildPrompts::toast(kTexts[result - 2]);
        return;
    }
    if (result != 1) return;
    uint16_t id = 0, level = 0;
    if (!r.u16(id) || !r.u16(level)) return;
    engine::log("tekID :%d", id);
    engine::log("tekLevel :%d", level);
    const QZ_UnionScienceTemplete* row = getUnionScienceTemplete(level, id);
    QZ_UnionScienceDetailTemplete* record = getUnionScienceDetailTemplete(id);
    if (!row || !record) return;
    record->setTekLevel(level);
    record->setTekAdd(record->getTekAdd() + row->getTekAdd());
}
