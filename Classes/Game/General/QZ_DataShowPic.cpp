/*
 * Loads eight picture tables when the singleton is first asked for, and keeps two lists of
 * collected ids up to date from server replies. cs_gather_get_list asks for one list by type; the
 * answer and later additions both arrive in onServerMsgRecv and end in readIds, which either
 * replaces the list or appends to it. All ten arrays are retained by the object until its
 * destructor, so the getters hand out borrowed pointers.
 */
#include "Game/General/QZ_DataShowPic.h"

#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/General/GeneralIds.h"
#include "engine/Log.h"

using namespace general_ids;

namespace {
QZ_DataShowPic* g_pics = nullptr;

// Retains the new array so it outlives the call; the destructor holds the matching release.
engine::Array* newArray() {
    engine::Array* a = engine::Array::create();
    a->retain();
    return a;
}
}  // namespace

QZ_DataShowPic* QZ_DataShowPic::getInstance() {
    if (!g_pics) g_pics = new QZ_DataShowPic();
    return g_pics;
}

void QZ_DataShowPic::destroyInstance() { engine::safeRelease(g_pics); }

// The order of this list is the kind number, which also indexes m_kinds: kind 5 reads
// "equip_defence.xml". Moving an entry changes what each kind returns.
const char* QZ_DataShowPic::tableOfKind(int kind) {
    static const char* const kTables[kKinds] = {
        "xml/pic/ger_wei.xml",      "xml/pic/ger_shu.xml",      "xml/pic/ger_wu.xml",      "xml/pic/ger_qun.xml",
        "xml/pic/equip_weapon.xml", "xml/pic/equip_defence.xml", "xml/pic/equip_horse.xml", "xml/pic/equip_treasure.xml"};
    return kind >= 0 && kind < kKinds ? kTables[kind] : "";
}

QZ_DataShowPic::QZ_DataShowPic() : m_collectedGers(newArray()), m_collectedEquips(newArray()) {
    for (int kind = 0; kind < kKinds; ++kind) {
        // The array has to exist before readTable, which appends to it.
        m_kinds[kind] = newArray();
        readTable(kind);
    }
    SocketManager* registry = SocketManager::getInstance();
    registry->registerResponseObject(kGatherGetListReply, callfuncND_selector(QZ_DataShowPic::onServerMsgRecv), this);
    registry->registerResponseObject(kGatherNew, callfuncND_selector(QZ_DataShowPic::onServerMsgRecv), this);
}

QZ_DataShowPic::~QZ_DataShowPic() {
    // Unregistering goes through the socket layer, so it is skipped when the client is already
    // gone at shutdown.
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    for (engine::Array* a : m_kinds) a->release();
    m_collectedGers->release();
    m_collectedEquips->release();
}

// Root children "pic" with attributes: one entry each, its id the first attribute when that is
// "id", else 0. A table that cannot be read is logged and stays empty.
void QZ_DataShowPic::readTable(int kind) {
    QZ_XmlDoc doc = QZ_XmlReader::load(tableOfKind(kind));
    if (!doc) {
        engine::log("QZ_DataShowPic: cannot read %s", tableOfKind(kind));
        return;
    }
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "pic")) {
        if (!QZ_XmlAttrCursor::hasAttributes(row)) continue;
        QZ_PicShow* pic = new QZ_PicShow();
        uint16_t id = 0;
        if (QZ_XmlAttrCursor(row).take("id", id)) pic->setID(id);
        m_kinds[kind]->addObject(pic);
        // The array holds its own reference, so the one from new is given up here.
        pic->release();
    }
}

engine::Array* QZ_DataShowPic::getPicArrayByKind(int kind) const {
    return kind >= 0 && kind < kKinds ? m_kinds[kind] : nullptr;
}

void QZ_DataShowPic::cs_gather_get_list(uint8_t type) {
    // Writes the list type as a single byte; the ids come later as a separate reply, so the list
    // is unchanged when this returns.
    SocketRequest* r = SocketClient::getInstance()->newRequest(kGatherGetList);
    r->getBuffer()->WriteUINT8(type);
    SocketClient::getInstance()->sendRequest(r);
}

void QZ_DataShowPic::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* b = static_cast<SocketResponse*>(data)->startReading(number);
    if (number == kGatherGetListReply)
        sc_gather_get_list(b);
    else if (number == kGatherNew)
        sc_gather_new(b);
}

void QZ_DataShowPic::readIds(ReplyReader& r, bool replace) {
    uint8_t type = 0;
    // The read is not checked because a failure leaves type at 0, which matches neither list and
    // ends in the log line below.
    r.read(type);
    engine::Array* list = type == kCollectedGenerals ? m_collectedGers : type == kCollectedEquipment ? m_collectedEquips : nullptr;
    if (!list) {
        engine::log("QZ_DataShowPic: unknown list type %d", type);
        return;
    }
    // Emptied before the count is read, so a reply that breaks off here leaves an empty list and
    // not the old one.
    if (replace) list->removeAllObjects();
    uint16_t count = 0;
    if (!r.read(count)) return;
    // The 2 is the size in bytes of one u16 id. If the data ends early, the ids read so far are
    // kept. Appending doesn't look for duplicates: an id already in the list is stored a second
    // time.
    for (auto each = r.entries(count, 2); each.next();) {
        uint16_t id = 0;
        if (!r.read(id)) break;
        QZ_PicShow* pic = new QZ_PicShow();
        pic->setID(id);
        list->addObject(pic);
        pic->release();
    }
}

// 11602: u8 list type (1 generals, 2 equipment), u16 count, count u16 ids: that list anew.
void QZ_DataShowPic::sc_gather_get_list(SerBuffer* b) { ReplyReader r(b); readIds(r, true); }

// 11603: the same layout; the ids are appended (newly collected pieces).
void QZ_DataShowPic::sc_gather_new(SerBuffer* b) { ReplyReader r(b); readIds(r, false); }
