/*
 * Loads the recipe and level rows of the smelter and the workshop from one XML table, answers
 * lookups over them and sends the requests of both. The constructor creates the four row arrays
 * and fills them through readTable, so lookups work before a reply has arrived. Requests go out
 * through newRequest, and all but two put up a wait message that onReply takes down when it stores
 * the answer in m_money, m_smelter and m_store. Make and cancel also note their position in
 * m_last_pos, which their failure replies read back.
 */
#include "Game/Item/QZ_DataSmeltManager.h"

#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketRequest.h"
#include "Game/Item/FactoryMessages.h"
#include "Game/Item/ItemData.h"
#include "Game/Item/ItemManager.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Log.h"

using namespace SmeltMsg;

namespace {

// Linear search that takes the row's getter as a member pointer, so one helper serves all four
// tables. Among duplicates the earliest row wins; an empty table or an unknown value gives
// nullptr, which callers have to test. The casts are unchecked, so the list must hold objects of
// type Row.
template <class Row>
Row* firstRow(engine::Array* list, uint16_t (Row::*key)() const, uint16_t value) {
    for (engine::Ref* r : *list)
        if ((static_cast<Row*>(r)->*key)() == value) return static_cast<Row*>(r);
    return nullptr;
}

// Rows of one list element, each field taken in the order given.
template <class Row>
void readRows(xmlNode* list, const char* rowName, engine::Array* out, void (*fill)(QZ_XmlAttrCursor&, Row*)) {
    // Emptying first means that a list element occurring twice in the document leaves the rows of
    // its last occurrence, not a mixture of both.
    out->removeAllObjects();
    for (xmlNode* row : QZ_XmlElements(list, rowName)) {
        // Tested before Row::create, so an element without attributes adds no unfilled row for the
        // lookups to find.
        if (!QZ_XmlAttrCursor::hasAttributes(row)) continue;
        Row* r = Row::create();
        QZ_XmlAttrCursor c(row);
        fill(c, r);
        out->addObject(r);
    }
}

}  // namespace

// Holds the same fourteen numbers as the constructor's list; a reply number added to one belongs
// in the other too.
const std::vector<uint16_t>& QZ_DataSmeltManager::registeredNumbers() {
    static const std::vector<uint16_t> numbers = {
        kSmelterInfoReply,     kMoneyInfoReply,          kSmelterUpLvlReply,        kSmelterUpCancelReply,
        kSmeltReply,           kStoreInfoReply,          kStoreMakeReply,           kStoreUpReply,
        kStoreMakeCancelReply, kStoreUpCancelReply,      kSmelterUpAccelerateReply, kEnergyPush,
        kStoreUpAccelerateReply, kStoreDrawReply};
    return numbers;
}

QZ_DataSmeltManager::QZ_DataSmeltManager()
    : QZ_ManagerSingleton("QZ_DataSmeltManager",
                          {kSmelterInfoReply, kMoneyInfoReply, kSmelterUpLvlReply, kSmelterUpCancelReply, kSmeltReply,
                           kStoreInfoReply, kStoreMakeReply, kStoreUpReply, kStoreMakeCancelReply, kStoreUpCancelReply,
                           kSmelterUpAccelerateReply, kEnergyPush, kStoreUpAccelerateReply, kStoreDrawReply}),
      m_smelt_items(engine::Array::createRetained()),
      m_factory_items(engine::Array::createRetained()),
      m_smelt_levels(engine::Array::createRetained()),
      m_factory_levels(engine::Array::createRetained()) {
    // Must stay in the body: readTable writes into the four arrays, which exist once the
    // initialisers above have run.
    readTable();
}

// Gives back the references taken by createRetained; rows that nobody else has retained go with
// their arrays.
QZ_DataSmeltManager::~QZ_DataSmeltManager() {
    for (engine::Array* a : {m_smelt_items, m_factory_items, m_smelt_levels, m_factory_levels}) a->release();
}

// "xml/smelt.xml": four list elements of rows whose attributes are taken in the listed order.
void QZ_DataSmeltManager::readTable() {
    QZ_XmlDoc doc = QZ_XmlReader::load("xml/smelt.xml");
    // A failed load is not fatal. The arrays stay empty, row lookups then return nullptr, the
    // numeric queries return 0, and recipes can still be appended with addFactoryItem.
    if (!doc) {
        engine::log("QZ_DataSmeltManager: xml/smelt.xml failed");
        return;
    }
    for (xmlNode* list : QZ_XmlElements(QZ_XmlReader::root(doc))) {
        // libxml2 names are unsigned characters, hence the cast; the copy into a std::string makes
        // the comparisons below compare text rather than pointers. A list with another name is
        // passed over.
        const std::string name = reinterpret_cast<const char*>(list->name);
        if (name == "SmeltItemList") {
            // Row is spelled out because it cannot be deduced from a lambda. The lambda captures
            // nothing, which lets it convert to the plain function pointer readRows expects.
            readRows<SmeltItem>(list, "SmeltItem", m_smelt_items, [](QZ_XmlAttrCursor& c, SmeltItem* r) {
                c.takeInto("id", r, &SmeltItem::setItemTypeID);
                c.takeInto("needlevel", r, &SmeltItem::setNeedSmeltLevel);
                c.takeInto("needEnergy", r, &SmeltItem::setNeedSmeltEnergy);
                c.takeInto("mineral", r, &SmeltItem::setMineral);
                c.takeInto("wood", r, &SmeltItem::setWood);
                c.takeInto("adhesive", r, &SmeltItem::setAdhesive);
            });
        } else if (name == "FactoryItemList") {
            readRows<FactoryItem>(list, "FactoryItem", m_factory_items, [](QZ_XmlAttrCursor& c, FactoryItem* r) {
                c.takeInto("id", r, &FactoryItem::setItemTypeID);
                c.takeInto("needlevel", r, &FactoryItem::setNeedFactoryLevel);
                c.takeInto("needtime", r, &FactoryItem::setNeedTime);
                c.takeInto("mineral", r, &FactoryItem::setMineral);
                c.takeInto("wood", r, &FactoryItem::setWood);
                c.takeInto("adhesive", r, &FactoryItem::setAdhesive);
            });
        } else if (name == "SmeltLevelInfo") {
            readRows<SmeltLevelInfo>(list, "SmeltLevel", m_smelt_levels, [](QZ_XmlAttrCursor& c, SmeltLevelInfo* r) {
                c.takeInto("level", r, &SmeltLevelInfo::setLevel);
                c.takeInto("needtime", r, &SmeltLevelInfo::setNeedTime);
                c.takeInto("mineral", r, &SmeltLevelInfo::setMineral);
                c.takeInto("wood", r, &SmeltLevelInfo::setWood);
                c.takeInto("adhesive", r, &SmeltLevelInfo::setAdhesive);
                c.takeInto("maxEnery", r, &SmeltLevelInfo::setMaxEnery);
            });
        } else if (name == "FactoryLevelInfo") {
            readRows<FactoryLevelInfo>(list, "FactoryLevel", m_factory_levels, [](QZ_XmlAttrCursor& c, FactoryLevelInfo* r) {
                c.takeInto("level", r, &FactoryLevelInfo::setLevel);
                c.takeInto("needtime", r, &FactoryLevelInfo::setNeedTime);
                c.takeInto("mineral", r, &FactoryLevelInfo::setMineral);
                c.takeInto("wood", r, &FactoryLevelInfo::setWood);
                c.takeInto("adhesive", r, &FactoryLevelInfo::setAdhesive);
            });
        }
    }
}

// --- queries

SmeltItem* QZ_DataSmeltManager::getSmeltItemByItemTypeID(uint16_t id) const {
    return firstRow(m_smelt_items, &SmeltItem::getItemTypeID, id);
}
FactoryItem* QZ_DataSmeltManager::getFactoryItemByItemTypeID(uint16_t id) const {
    return firstRow(m_factory_items, &FactoryItem::getItemTypeID, id);
}
SmeltLevelInfo* QZ_DataSmeltManager::getSmeltLevelInfoByLevel(uint16_t level) const {
    return firstRow(m_smelt_levels, &SmeltLevelInfo::getLevel, level);
}
FactoryLevelInfo* QZ_DataSmeltManager::getFactoryLevelInfoByLevel(uint16_t level) const {
    return firstRow(m_factory_levels, &FactoryLevelInfo::getLevel, level);
}

// Depends on the level last received or raised in m_smelter; a level without a table row yields 0
// rather than a failure.
uint16_t QZ_DataSmeltManager::getCurLevelMaxEnery() const {
    SmeltLevelInfo* row = getSmeltLevelInfoByLevel(m_smelter.m_level);
    return row ? row->getMaxEnery() : 0;
}

uint32_t QZ_DataSmeltManager::getUpgradeSmeltTimeByLevel(uint16_t level) const {
    SmeltLevelInfo* row = getSmeltLevelInfoByLevel(level);
    return row ? row->getNeedTime() : 0;
}

// Matches the level exactly. Rows are appended to whatever out already holds, and true means that
// out was given, not that something was found.
bool QZ_DataSmeltManager::getSmeltItemByLevel(uint16_t level, engine::Array* out) const {
    if (!out) return false;
    for (engine::Ref* r : *m_smelt_items)
        if (static_cast<SmeltItem*>(r)->getNeedSmeltLevel() == level) out->addObject(r);
    return true;
}

// Exact match, unlike getFactoryItemByLevel. With recipes needing levels 1, 2, 2 and 3, level 2
// gives the two middle rows here, but rows 2, 1 and 0 there.
bool QZ_DataSmeltManager::getFactoryItemByEquLevel(uint16_t level, engine::Array* out) const {
    if (!out) return false;
    for (engine::Ref* r : *m_factory_items)
        if (static_cast<FactoryItem*>(r)->getNeedFactoryLevel() == level) out->addObject(r);
    return true;
}

bool QZ_DataSmeltManager::getFactoryItemByLevel(uint16_t level, engine::Array* out) const {
    if (!out) return false;
    // The index is unsigned, so it is tested before being lowered: three rows are visited as 2, 1,
    // 0, and an empty table ends the loop at once without wrapping.
    for (unsigned i = m_factory_items->count(); i-- > 0;) {
        auto* row = static_cast<FactoryItem*>(m_factory_items->objectAtIndex(i));
        if (row->getNeedFactoryLevel() <= level) out->addObject(row);
    }
    return true;
}

bool QZ_DataSmeltManager::getItemDataByLevel(uint16_t level, engine::Array* out) const {
    if (!out) return false;
    // Placeholders are collected apart so that they can follow the owned items, although both are
    // found in the same pass over the table.
    engine::Array* placeholders = engine::Array::create();
    ItemManager* items = ItemManager::getInstance();
    for (engine::Ref* r : *m_smelt_items) {
        auto* row = static_cast<SmeltItem*>(r);
        if (row->getNeedSmeltLevel() > level) continue;
        bool found = false;
        for (ItemData* item : *items->itemDataArray) {
            // An item with a non-zero getItemGerID is passed over. If the player's sole copy is
            // such an item, the type counts as not owned and gets a placeholder. There is no break
            // after a match, so several entries of one type are all listed.
            if (item->getItemID() != row->getItemTypeID() || item->getItemGerID() != 0) continue;
            out->addObject(item);
            found = true;
        }
        if (found) continue;
        ItemData* placeholder = new ItemData();
        placeholder->setItemID(row->getItemTypeID());
        placeholders->addObject(placeholder);
        // Drops the reference that came with new; from here the placeholders array keeps the
        // object alive, and later out does.
        placeholder->release();
    }
    for (engine::Ref* p : *placeholders) out->addObject(p);
    return true;
}

int32_t QZ_DataSmeltManager::timeLeft(uint32_t rowTime, uint64_t start) {
    const uint32_t now = SocketClient::getInstance()->getServerTime();
    // The sum wraps in 32 bits and the cast restores the sign. A run of 600 begun at 1000 gives
    // 400 at time 1200 and -100 at time 1700, so zero or less means the time is up.
    return static_cast<int32_t>(rowTime + static_cast<uint32_t>(start) - now);
}

const StoreSlot& QZ_DataSmeltManager::getWorkshopSlot(int index) const {
    // Lives for the whole program, so the reference returned for an index out of range stays
    // valid.
    static const StoreSlot kEmpty;
    return index >= 0 && index < kSlots ? m_store.m_slots[index] : kEmpty;
}

void QZ_DataSmeltManager::setWorkshopSlot(int index, uint16_t itemTypeID, uint64_t startTime) {
    // The index counts from 0 here, whereas slotAt takes the position counting from 1. An index
    // out of range changes nothing.
    if (index >= 0 && index < kSlots) m_store.m_slots[index] = {itemTypeID, startTime};
}

// Turns a wire position into a slot: 1 gives m_slots[0] and 3 gives m_slots[2]. Position 0 or one
// above kSlots gives nullptr, so a position from a reply cannot index outside the array.
StoreSlot* QZ_DataSmeltManager::slotAt(uint16_t pos) {
    return pos >= 1 && pos <= kSlots ? &m_store.m_slots[pos - 1] : nullptr;
}

// An appended row comes last: a table row with the same id still wins in
// getFactoryItemByItemTypeID, while getFactoryItemByLevel lists the new one first.
void QZ_DataSmeltManager::addFactoryItem(FactoryItem* item) {
    if (item) m_factory_items->addObject(item);
}

// --- requests

SocketRequest* QZ_DataSmeltManager::newRequest(uint16_t number, bool wait) {
    // The wait message goes up before the request exists; onReply clears it whatever the result
    // is.
    if (wait) QZ_Message::sharedQZ_Message()->showMessage("", kWaitSeconds);
    engine::log("Send proto:%d", number);
    return SocketClient::getInstance()->newRequest(number);
}

void QZ_DataSmeltManager::send(uint16_t number, bool wait, const std::vector<uint16_t>& fields) {
    SocketRequest* request = newRequest(number, wait);
    // Fields are written as u16 in vector order, so the order in the caller's braces is the wire
    // order.
    for (uint16_t f : fields) request->getBuffer()->WriteUINT16(f);
    SocketClient::getInstance()->sendRequest(request);
}

void QZ_DataSmeltManager::cs_factory_smelterInfo() { send(kSmelterInfo, true); }
void QZ_DataSmeltManager::cs_factory_moneyInfo() { send(kMoneyInfo, true); }
void QZ_DataSmeltManager::cs_factory_smelterupLvl() { send(kSmelterUpLvl, false); }
void QZ_DataSmeltManager::cs_factory_storeInfo() { send(kStoreInfo, false); }
void QZ_DataSmeltManager::cs_factory_storeUp() { send(kStoreUp, true); }
void QZ_DataSmeltManager::cs_factory_storeUpCancle() { send(kStoreUpCancel, true); }
void QZ_DataSmeltManager::cs_factory_smelterUpCancle() { send(kSmelterUpCancel, true); }
void QZ_DataSmeltManager::cs_factory_smelterUpAccelerate() { send(kSmelterUpAccelerate, true); }
void QZ_DataSmeltManager::cs_factory_storeUpAccelerate() { send(kStoreUpAccelerate, true); }

void QZ_DataSmeltManager::cs_factory_smelt_batch(const std::vector<uint64_t>& pairs) {
    SocketRequest* request = newRequest(kSmelt, true);
    // Halving drops an unpaired last value: five values give n = 2, and four of them are written.
    // The count and the loop both use n, so they agree.
    const size_t n = pairs.size() / 2;
    request->getBuffer()->WriteUINT16(static_cast<uint16_t>(n));
    {
        SerBuffer::Writer w(*request->getBuffer());  // the pairs through one cursor
        for (size_t i = 0; i < n * 2; ++i) w.WriteUINT64(pairs[i]);
    }
    SocketClient::getInstance()->sendRequest(request);
}

void QZ_DataSmeltManager::cs_factory_storeMake(uint16_t pos, uint16_t itemTypeID) {
    // A failed make reply carries no position, so sc_factory_storeMake uses this one to clear the
    // type shown below. The slot's start time is left alone until a successful reply brings the
    // real one.
    m_last_pos = pos;
    if (StoreSlot* slot = slotAt(pos)) slot->m_item_type_id = itemTypeID;
    send(kStoreMake, true, {1, itemTypeID, pos, 1});
}

void QZ_DataSmeltManager::cs_factory_storeMakeCancle(uint16_t pos, uint16_t itemTypeID) {
    // Kept for the failure reply, which has no position of its own. The slot itself stays as it is
    // until the answer arrives.
    m_last_pos = pos;
    send(kStoreMakeCancel, true, {itemTypeID, pos});
}

void QZ_DataSmeltManager::cs_factory_storeDraw(uint16_t pos, uint16_t itemTypeID) {
    m_last_pos = pos;
    StoreSlot* slot = slotAt(pos);
    if (slot) {
        // slotAt has confirmed that pos lies within 1 to kSlots, so pos - 1 is a valid index here.
        StoreSlot& drawn = m_drawn[pos - 1];
        // Type and start together identify one production. After a draw for type 7 started at
        // 1000, a second tap matches and stops; type 7 started at 2000 differs and is sent.
        if (drawn.m_item_type_id == slot->m_item_type_id && drawn.m_start_time == slot->m_start_time &&
            drawn.producing()) {
            engine::log("cs_factory_storeDraw: position %d already drawn", pos);
            // Leaves before send, so no wait message goes up for a request that will get no reply.
            return;
        }
        drawn = *slot;
    }
    send(kStoreDraw, true, {1, itemTypeID, pos});
}
