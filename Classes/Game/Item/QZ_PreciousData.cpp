#include "Game/Item/QZ_PreciousData.h"

#include <algorithm>

#include "Common/QZ_TextMgr.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/SocketResponse.h"
#include "Game/Item/ItemMessages.h"
#include "Game/Item/ItemWire.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Log.h"

namespace {

QZ_PreciousData* g_instance = nullptr;
constexpr uint32_t kHoleEntryBytes = 12;   // uint8 position, uint16 type, uint64 gem, uint8 unused
constexpr uint32_t kInlaidEntryBytes = 17;  // uint64 gem, uint64 equipment, uint8 hole
constexpr uint32_t kEquipEntryBytes = 10;   // uint64 equipment, uint16 hole count

// The rows of a gem table: the root's children of that name; one without attributes is skipped
// with a log line.
template <class Row>
bool readRows(const char* path, const char* element, std::vector<Row*>& out) {
    QZ_XmlDoc doc = QZ_XmlReader::load(path);
    if (!doc) return false;
    for (xmlNode* e : QZ_XmlElements(QZ_XmlReader::root(doc), element)) {
        if (!QZ_XmlAttrCursor::hasAttributes(e)) {
            engine::log("Error: explore empty item in templete.");
            continue;
        }
        Row* row = new Row();
        row->readRow(e);
        out.push_back(row);
    }
    return true;
}

template <class T>
void releaseAll(std::vector<T*>& list) {
    for (T* r : list) r->release();
    list.clear();
}

void toast(const char* key) { QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(key).c_str()); }

// The wait mask every gem request shows, then the request head.
SocketRequest* gemRequest(uint16_t number) {
    QZ_Message::sharedQZ_Message()->showMessage("", 5.0f);
    return ItemWire::newRequest(number);
}

}  // namespace

QZ_PreciousData* QZ_PreciousData::getInstance() {
    if (!g_instance) g_instance = new QZ_PreciousData();
    return g_instance;
}

void QZ_PreciousData::destroyInstance() { engine::safeRelease(g_instance); }

const std::vector<uint16_t>& QZ_PreciousData::registeredNumbers() {
    using namespace PreciousMsg;
    static const std::vector<uint16_t> numbers = {kInfoReply,    kPunchReply,  kRefreshReply,   kDownReply,
                                                  kComposeReply, kInlaidReply, kDownOnekeyReply};
    return numbers;
}

QZ_PreciousData::QZ_PreciousData() {
    if (!initPreciousTypeTemplete()) engine::log("initPreciousTypeTemplete failed.");
    if (!initPreciousCostTemplete()) engine::log("initPreciousCostTemplete failed.");
    if (!initRemoveCostTemplete()) engine::log("initRemoveCostTemplete failed.");
    if (!initRecastCostTemplete()) engine::log("initRecastCostTemplete failed.");
    if (!initComposeCostTemplete()) engine::log("initComposeCostTemplete failed.");
    SocketManager* registry = SocketManager::getInstance();
    for (uint16_t number : registeredNumbers())
        registry->registerResponseObject(number, callfuncND_selector(QZ_PreciousData::onServerMsgRecv), this);
}

QZ_PreciousData::~QZ_PreciousData() {
    if (SocketClient::isAlive() && SocketManager::exists())
        for (uint16_t number : registeredNumbers()) SocketManager::getInstance()->unregisterResponseObject(number, this);
    releaseAll(preciousInfoArray);
    releaseAll(temporaryEquipInfoArray);
    releaseAll(preciousTypeTempleteArray);
    releaseAll(preciousCostTempleteArray);
    releaseAll(removeCostTempleteArray);
    releaseAll(recastCostTempleteArray);
    releaseAll(composeCostTempleteArray);
}

// --- tables

bool QZ_PreciousData::initPreciousTypeTemplete() {
    return readRows("xml/precious/precious.xml", "pru", preciousTypeTempleteArray);
}
bool QZ_PreciousData::initPreciousCostTemplete() {
    return readRows("xml/precious/precious_cost.xml", "cost", preciousCostTempleteArray);
}
bool QZ_PreciousData::initRemoveCostTemplete() {
    return readRows("xml/precious/precious_tear.xml", "tears", removeCostTempleteArray);
}
bool QZ_PreciousData::initRecastCostTemplete() {
    return readRows("xml/precious/recast_cost.xml", "cost", recastCostTempleteArray);
}
bool QZ_PreciousData::initComposeCostTemplete() {
    return readRows("xml/precious/compose_cost.xml", "cost", composeCostTempleteArray);
}

// --- queries

namespace {
const PreciousTypeTemplete* typeRow(const std::vector<PreciousTypeTemplete*>& rows, uint16_t id) {
    for (const PreciousTypeTemplete* r : rows)
        if (r->getItemID() == id) return r;
    return nullptr;
}
const PreciousCostTemplete* costRow(const std::vector<PreciousCostTemplete*>& rows, int32_t type, int32_t pos) {
    for (const PreciousCostTemplete* r : rows)
        if (r->getCostType() == type && r->getHolePos() == pos) return r;
    return nullptr;
}
const RemoveCostTemplete* removeRow(const std::vector<RemoveCostTemplete*>& rows, int32_t level) {
    for (const RemoveCostTemplete* r : rows)
        if (r->getLevel() == level) return r;
    return nullptr;
}
}  // namespace

int32_t QZ_PreciousData::getPreciousTypeById(uint16_t id) const {
    const PreciousTypeTemplete* r = typeRow(preciousTypeTempleteArray, id);
    return r ? r->getPreciousType() : 0;
}

int32_t QZ_PreciousData::getPreciousLvById(uint16_t id) const {
    const PreciousTypeTemplete* r = typeRow(preciousTypeTempleteArray, id);
    return r ? r->getLevel() : 0;
}

std::string QZ_PreciousData::getPreciousIntroById(uint16_t id) const {
    const PreciousTypeTemplete* r = typeRow(preciousTypeTempleteArray, id);
    return r ? r->getIntro() : std::string("error");
}

int32_t QZ_PreciousData::getCostIdByTypeAndPos(int32_t costType, int32_t holePos) const {
    const PreciousCostTemplete* r = costRow(preciousCostTempleteArray, costType, holePos);
    return r ? r->getCostId() : -1;
}

int32_t QZ_PreciousData::getCostNumByTypeAndPos(int32_t costType, int32_t holePos) const {
    const PreciousCostTemplete* r = costRow(preciousCostTempleteArray, costType, holePos);
    return r ? r->getCostNum() : -1;
}

int32_t QZ_PreciousData::getRemoveIdByLv(int32_t level) const {
    if (const RemoveCostTemplete* r = removeRow(removeCostTempleteArray, level)) return r->getCostId();
    engine::log("can not find remove id");
    return 0;
}

int32_t QZ_PreciousData::getRemoveNumByLv(int32_t level) const {
    if (const RemoveCostTemplete* r = removeRow(removeCostTempleteArray, level)) return r->getCostNum();
    engine::log("can not find remove num");
    return 0;
}

ComposeCostTemplete* QZ_PreciousData::getComposeCostTempleteByLv(int32_t level) const {
    for (ComposeCostTemplete* r : composeCostTempleteArray)
        if (r->getPreciousLv() == level) return r;
    engine::log("can not find compose cost templete");
    return nullptr;
}

RecastCostTemplete* QZ_PreciousData::getRecastTemByLockNum(int32_t lockNum) const {
    for (RecastCostTemplete* r : recastCostTempleteArray)
        if (r->getLockNum() == lockNum) return r;
    engine::log("can not find recast cost templete");
    return nullptr;
}

bool QZ_PreciousData::checkPreciousIsInlaid(uint64_t gemUid) const {
    return std::any_of(preciousInfoArray.begin(), preciousInfoArray.end(),
                       [gemUid](const PreciousInfo* p) { return p->getItemUID() == gemUid; });
}

uint64_t QZ_PreciousData::getPreciousEquipUid(uint64_t gemUid) const {
    for (const PreciousInfo* p : preciousInfoArray)
        if (p->getItemUID() == gemUid) return p->getEquipUID();
    return 0;
}

// The equipment's item, through the item manager (which logs a uid it does not hold).
const ItemData* QZ_PreciousData::equipment(uint64_t equipUid) const {
    return ItemManager::getInstance()->getItemDataByUID(equipUid);
}

int32_t QZ_PreciousData::getEquipOpenHoleNum(uint64_t equipUid) const {
    const ItemData* item = equipment(equipUid);
    if (!item) return 0;
    int32_t n = 0;
    for (const EquipHoleInfo& hole : item->getHoleInfoArray())
        if (hole.getHoleType() != 0) ++n;
    return n;
}

uint16_t QZ_PreciousData::getHoleTypeByEquipUidAndPos(uint64_t equipUid, int32_t pos) const {
    if (const ItemData* item = equipment(equipUid))
        for (const EquipHoleInfo& hole : item->getHoleInfoArray())
            if (hole.getHolePosition() == pos) return hole.getHoleType();
    engine::log("can not find!");
    return 0;
}

uint64_t QZ_PreciousData::getInlayPreciousUidByEquipPos(uint64_t equipUid, int32_t pos) const {
    if (const ItemData* item = equipment(equipUid))
        for (const EquipHoleInfo& hole : item->getHoleInfoArray())
            if (hole.getHolePosition() == pos) return hole.getInlayPreUid();
    return 0;
}

// Some open hole (positions 1 to the open count) holds a gem.
bool QZ_PreciousData::checkEquHasInlayPrecious(uint64_t equipUid) const {
    int32_t open = getEquipOpenHoleNum(equipUid);
    for (int32_t pos = 1; pos <= open; ++pos)
        if (getInlayPreciousUidByEquipPos(equipUid, pos) != 0) return true;
    return false;
}

// --- requests

void QZ_PreciousData::cs_gemstone_info() { ItemWire::send(gemRequest(PreciousMsg::kInfo)); }

// uint64 equipment uid, uint64 the general wearing it.
void QZ_PreciousData::cs_gemstone_punch(uint64_t equipUid, uint64_t gerUid) {
    SocketRequest* r = gemRequest(PreciousMsg::kPunch);
    r->getBuffer()->WriteUINT64(equipUid);
    r->getBuffer()->WriteUINT64(gerUid);
    ItemWire::send(r);
}

// uint64 equipment uid, uint64 general uid, uint16 n, n x uint8 locked hole position (ascending).
void QZ_PreciousData::cs_gemstone_refresh(uint64_t equipUid, uint64_t gerUid, const bool (&locks)[ItemData::kHoleCount]) {
    SocketRequest* r = gemRequest(PreciousMsg::kRefresh);
    SerBuffer* b = r->getBuffer();
    b->WriteUINT64(equipUid);
    b->WriteUINT64(gerUid);
    b->WriteUINT16(static_cast<uint16_t>(std::count(std::begin(locks), std::end(locks), true)));
    for (int i = 0; i < ItemData::kHoleCount; ++i)
        if (locks[i]) b->WriteUINT8(static_cast<uint8_t>(i + 1));
    ItemWire::send(r);
}

void QZ_PreciousData::cs_gemstone_down(uint64_t gemUid) {
    SocketRequest* r = gemRequest(PreciousMsg::kDown);
    r->getBuffer()->WriteUINT64(gemUid);
    ItemWire::send(r);
}

// uint16 5, 5 x uint64 gem uid. The message always carries five: with fewer gems nothing is sent
// (and no wait mask shown), since the count cannot be written without reading past the list.
void QZ_PreciousData::cs_gemstone_compose(const std::vector<uint64_t>& gemUids) {
    constexpr size_t kGroup = 5;
    if (gemUids.size() < kGroup) {
        engine::log("cs_gemstone_compose needs %d gems, got %d", static_cast<int>(kGroup), static_cast<int>(gemUids.size()));
        return;
    }
    m_OneKeyNum = 1;
    SocketRequest* r = gemRequest(PreciousMsg::kCompose);
    SerBuffer* b = r->getBuffer();
    b->WriteUINT16(kGroup);
    for (size_t i = 0; i < kGroup; ++i) b->WriteUINT64(gemUids[i]);
    ItemWire::send(r);
}

// uint64 gem uid, uint64 equipment uid, uint8 hole position.
void QZ_PreciousData::cs_gemstone_inlaid(uint64_t gemUid, uint64_t equipUid, uint8_t holePos) {
    SocketRequest* r = gemRequest(PreciousMsg::kInlaid);
    SerBuffer* b = r->getBuffer();
    b->WriteUINT64(gemUid);
    b->WriteUINT64(equipUid);
    b->WriteUINT8(holePos);
    ItemWire::send(r);
}

void QZ_PreciousData::cs_gemstone_down_onekey(uint64_t equipUid) {
    SocketRequest* r = gemRequest(PreciousMsg::kDownOnekey);
    r->getBuffer()->WriteUINT64(equipUid);
    ItemWire::send(r);
}

// uint16 n (the list's length cut down to a multiple of 5), n x uint64 the first n gems' uids;
// m_OneKeyNum becomes n / 5.
void QZ_PreciousData::cs_gemstone_compose_onekey(const engine::Array* gems) {
    size_t count = gems ? gems->count() : 0;
    size_t n = std::min<size_t>(count - count % 5, 0xFFFF - 0xFFFF % 5);
    m_OneKeyNum = static_cast<int32_t>(n / 5);
    SocketRequest* r = gemRequest(PreciousMsg::kComposeOnekey);
    SerBuffer* b = r->getBuffer();
    b->WriteUINT16(static_cast<uint16_t>(n));
    {
        SerBuffer::Writer w(*b);  // the list through one cursor
        for (size_t i = 0; i < n; ++i) w.WriteUINT64(static_cast<ItemData*>(gems->objectAtIndex(static_cast<unsigned>(i)))->getItemUID());
    }
    ItemWire::send(r);
}

// --- replies

// Removes the wait mask and calls the handler of the number.
void QZ_PreciousData::onServerMsgRecv(engine::Node*, void* data) {
    auto* response = static_cast<SocketResponse*>(data);
    if (!response) return;
    uint16_t number = 0;
    SerBuffer* b = response->startReading(number);
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    using namespace PreciousMsg;
    switch (number) {
        case kInfoReply: sc_gemstone_info(b); break;
        case kPunchReply: sc_gemstone_punch(b); break;
        case kRefreshReply: sc_gemstone_refresh(b); break;
        case kDownReply: sc_gemstone_down(b); break;
        case kComposeReply: sc_gemstone_compose(b); break;
        case kInlaidReply: sc_gemstone_inlaid(b); break;
        case kDownOnekeyReply: sc_gemstone_down_onekey(b); break;
        default: break;
    }
}

void QZ_PreciousData::clearTemporary() { releaseAll(temporaryEquipInfoArray); }

// uint64 equipment uid, uint16 k, k hole entries (uint8 position, uint16 type, uint64 gem uid,
// uint8 not used).
TemporaryEquipInfo* QZ_PreciousData::readEquipEntry(ReplyReader& r, bool logHoles) {
    auto* equip = new TemporaryEquipInfo();
    uint64_t equipUid = 0;
    uint16_t k = 0;
    r.read(equipUid);
    r.read(k);
    equip->setEquipUID(equipUid);
    for (auto each = r.entries(k, kHoleEntryBytes); each.next();) {
        uint8_t position = 0;
        uint16_t type = 0;
        uint64_t gem = 0;
        r.read(position);
        r.read(type);
        r.read(gem);
        r.skip(1);
        if (logHoles) {
            engine::log("刷新的位置%d", position);
            engine::log("刷新出来的类型%d", type);
        }
        auto* hole = new TemporaryHoleInfo();
        hole->setHolePosition(position);
        hole->setHoleType(type);
        hole->setInlayPreUid(gem);
        equip->getTemporaryHoleInfoArray().push_back(hole);
    }
    return equip;
}

// 16202: uint16 n; n x {uint64 gem, uint64 equipment, uint8 hole}; uint16 m; m equipment
// entries; uint8 compose level limit. Replaces the whole gem state: equipment it does not name
// ends with five closed holes.
void QZ_PreciousData::sc_gemstone_info(SerBuffer* b) {
    ReplyReader r(b);
    releaseAll(preciousInfoArray);
    clearTemporary();
    cleanEquipHoleInfo();
    uint16_t n = 0;
    r.read(n);
    for (auto each = r.entries(n, kInlaidEntryBytes); each.next();) {
        uint64_t gem = 0, equip = 0;
        uint8_t position = 0;
        r.read(gem);
        r.read(equip);
        r.read(position);
        auto* info = new PreciousInfo();
        info->setItemUID(gem);
        info->setEquipUID(equip);
        info->setPosition(position);
        preciousInfoArray.push_back(info);
    }
    uint16_t m = 0;
    r.read(m);
    for (auto each = r.entries(m, kEquipEntryBytes); each.next();) temporaryEquipInfoArray.push_back(readEquipEntry(r, false));
    uint8_t limit = 0;
    if (r.read(limit)) m_ComposeMaxLv = limit;
    copyHoleInfo();
}

// The hole state of 16207 and 16209 (uint16 result; on 0 one equipment entry), which empties the
// reported list whatever the result. Returns the result.
uint16_t QZ_PreciousData::readHoleReply(SerBuffer* b, bool logHoles) {
    ReplyReader r(b);
    uint16_t result = 0;
    r.read(result);
    clearTemporary();
    if (result == 0) {
        temporaryEquipInfoArray.push_back(readEquipEntry(r, logHoles));
        copyHoleInfo();
    }
    return result;
}

// 16207: 1 toast "60000101", 2 toast "60000113".
void QZ_PreciousData::sc_gemstone_punch(SerBuffer* b) {
    uint16_t result = readHoleReply(b, false);
    if (result == 1) toast("60000101");
    else if (result == 2) toast("60000113");
}

// 16209: 1 toast "60000101".
void QZ_PreciousData::sc_gemstone_refresh(SerBuffer* b) {
    if (readHoleReply(b, true) == 1) toast("60000101");
}

// 16211: uint64 result (eight bytes): 1 toast "60000101", 2 toast "60000114".
void QZ_PreciousData::sc_gemstone_down(SerBuffer* b) {
    ReplyReader r(b);
    uint64_t result = 0;
    r.read(result);
    if (result == 1) toast("60000101");
    else if (result == 2) toast("60000114");
}

// 16213: uint16 value (1, 2 or 3 a failure, 3 followed by uint64; else the gem obtained); the gem
// screen acts on it.
void QZ_PreciousData::sc_gemstone_compose(SerBuffer* b) {
    ReplyReader r(b);
    uint16_t value = 0;
    r.read(value);
}

// 16215: uint16 result, 0 inlaid; the gem screen acts on it.
void QZ_PreciousData::sc_gemstone_inlaid(SerBuffer* b) {
    ReplyReader r(b);
    uint16_t result = 0;
    r.read(result);
}

// 16217: uint16 result, 1 all gems taken out; the forge and evolution screens act on it.
void QZ_PreciousData::sc_gemstone_down_onekey(SerBuffer* b) {
    ReplyReader r(b);
    uint16_t result = 0;
    r.read(result);
}

// --- hole state

void QZ_PreciousData::cleanEquipHoleInfo() {
    for (ItemData* item : *ItemManager::getInstance()->equipArray) item->resetHoles();
}

// Each reported hole goes to the hole of the same position of the equipment with that uid;
// unreported holes keep their values, equipment the manager does not hold changes nothing.
void QZ_PreciousData::copyHoleInfo() {
    engine::log("已经有多少装备有孔%d", static_cast<int>(temporaryEquipInfoArray.size()));
    const ItemArray* equips = ItemManager::getInstance()->equipArray;
    for (const TemporaryEquipInfo* entry : temporaryEquipInfoArray) {
        engine::log("有槽的装备id是%llu", static_cast<unsigned long long>(entry->getEquipUID()));
        for (ItemData* item : *equips) {
            if (item->getItemUID() != entry->getEquipUID()) continue;
            for (EquipHoleInfo& hole : item->getHoleInfoArray())
                for (const TemporaryHoleInfo* reported : entry->getTemporaryHoleInfoArray())
                    if (reported->getHolePosition() == hole.getHolePosition()) {
                        hole.setHoleType(reported->getHoleType());
                        hole.setInlayPreUid(reported->getInlayPreUid());
                        break;
                    }
        }
    }
}
