#include "Game/General/QZ_StarGerManager.h"

#include "Common/QZ_TextMgr.h"
#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/General/GeneralIds.h"
#include "Game/General/GeneralText.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Log.h"

using namespace general_ids;

namespace {
QZ_StarGerManager* g_stars = nullptr;
// A general whose star track is not opened yet: the first step's cost.
constexpr uint32_t kUnopenedRepu = 500;
constexpr uint16_t kUnopenedItemNum = 8;
}  // namespace

QZ_StarGerManager* QZ_StarGerManager::getInstance() {
    if (!g_stars) g_stars = new QZ_StarGerManager();
    return g_stars;
}

void QZ_StarGerManager::destroyInstance() { engine::safeRelease(g_stars); }

const std::vector<uint16_t>& QZ_StarGerManager::replyNumbers() {
    static const std::vector<uint16_t> numbers = {kGerStarInfoReply, kGerStarOpenNeedReply, kGerStarOpenOneReply,
                                                  kGerStarRefreshOnceReply, kGerStarActiveReply};
    return numbers;
}

QZ_StarGerManager::QZ_StarGerManager()
    : m_stars(engine::Array::create()), m_upCosts(engine::Array::create()), m_costInfos(engine::Array::create()) {
    m_stars->retain();
    m_upCosts->retain();
    m_costInfos->retain();
    initTemplates("xml/ger_superstar.xml");
    initTemplates("xml/ger_superstar2.xml");
    initCosts();
    for (uint16_t number : replyNumbers())
        SocketManager::getInstance()->registerResponseObject(
            number, callfuncND_selector(QZ_StarGerManager::onServerMsgRecv), this);
}

QZ_StarGerManager::~QZ_StarGerManager() {
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    m_stars->release();
    m_upCosts->release();
    m_costInfos->release();
    for (auto& t : m_templates) t.second->release();
    for (auto& g : m_gerStars) g.second->release();
}

// ---------------------------------------------------------------- tables

// Rows "star_del" (OpenID from a first attribute "openid") with "attri" children ("pos", "type",
// "value" in any order); the first template of an id, over both files, is kept.
void QZ_StarGerManager::initTemplates(const char* file) {
    QZ_XmlDoc doc = QZ_XmlReader::load(file);
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "star_del")) {
        QZ_GerStarDelTemplete* t = new QZ_GerStarDelTemplete();
        uint32_t id = 0;
        if (QZ_XmlAttrCursor(row).take("openid", id)) t->setOpenID(id);
        for (xmlNode* element : QZ_XmlElements(row, "attri")) {
            QZ_GerstarAttri* a = new QZ_GerstarAttri();
            int v = 0;
            if (QZ_XmlAttrCursor::find(element, "pos", v)) a->setPos(v);
            v = 0;
            if (QZ_XmlAttrCursor::find(element, "type", v)) a->setType(v);
            v = 0;
            if (QZ_XmlAttrCursor::find(element, "value", v)) a->setValue(v);
            t->addAttri(a);
        }
        if (!m_templates.emplace(t->getOpenID(), t).second) t->release();
    }
}

// The up-cost list ("attri": "pos", "costID") and the cost-info list ("attri": "costID",
// "itemnID", "itemnum", "repu"), each emptied first.
void QZ_StarGerManager::initCosts() {
    m_upCosts->removeAllObjects();
    m_costInfos->removeAllObjects();
    QZ_XmlDoc up = QZ_XmlReader::load("xml/ger_star_upcost.xml");
    for (xmlNode* element : QZ_XmlElements(QZ_XmlReader::root(up), "attri")) {
        GerStarCost* row = new GerStarCost();
        int16_t v = 0;
        if (QZ_XmlAttrCursor::find(element, "pos", v)) row->setPos(v);
        v = 0;
        if (QZ_XmlAttrCursor::find(element, "costID", v)) row->setCostID(v);
        m_upCosts->addObject(row);
        row->release();
    }
    QZ_XmlDoc info = QZ_XmlReader::load("xml/ger_star_costinfo.xml");
    for (xmlNode* element : QZ_XmlElements(QZ_XmlReader::root(info), "attri")) {
        GerCostInfo* row = new GerCostInfo();
        int16_t v = 0;
        int32_t repu = 0;
        if (QZ_XmlAttrCursor::find(element, "costID", v)) row->setCostID(v);
        v = 0;
        if (QZ_XmlAttrCursor::find(element, "itemnID", v)) row->setItemnID(v);
        v = 0;
        if (QZ_XmlAttrCursor::find(element, "itemnum", v)) row->setItemnum(v);
        if (QZ_XmlAttrCursor::find(element, "repu", repu)) row->setRepu(repu);
        m_costInfos->addObject(row);
        row->release();
    }
}

QZ_GerStarDelTemplete* QZ_StarGerManager::getGerStarDelTempleteByOpenID(uint32_t id) const {
    auto it = m_templates.find(id);
    return it == m_templates.end() ? nullptr : it->second;
}

// The first up-cost row of the position, then the first cost-info row of its cost id.
GerCostInfo* QZ_StarGerManager::getGerCostInfoByPosID(int16_t pos) const {
    for (engine::Ref* r : *m_upCosts) {
        auto* up = static_cast<GerStarCost*>(r);
        if (up->getPos() != pos) continue;
        for (engine::Ref* c : *m_costInfos) {
            auto* info = static_cast<GerCostInfo*>(c);
            if (info->getCostID() == up->getCostID()) return info;
        }
        return nullptr;
    }
    return nullptr;
}

QZ_GerStarDel* QZ_StarGerManager::getGerStarDelByUID(uint64_t uid) const {
    auto it = m_gerStars.find(uid);
    return it == m_gerStars.end() ? nullptr : it->second;
}

// ---------------------------------------------------------------- requests

namespace {
SocketRequest* starRequest(uint16_t number) { return SocketClient::getInstance()->newRequest(number); }
void send(SocketRequest* r) { SocketClient::getInstance()->sendRequest(r); }
}  // namespace

void QZ_StarGerManager::cs_gerstar_info(uint64_t uid) {
    m_pending.push_back(uid);
    SocketRequest* r = starRequest(kGerStarInfo);
    r->getBuffer()->WriteUINT64(uid);
    send(r);
}

void QZ_StarGerManager::cs_gerstar_openneed() { send(starRequest(kGerStarOpenNeed)); }

void QZ_StarGerManager::cs_gerstar_openone(uint8_t mode, uint64_t uid) {
    m_pending.push_back(uid);
    SocketRequest* r = starRequest(kGerStarOpenOne);
    r->getBuffer()->WriteUINT8(mode);
    r->getBuffer()->WriteUINT64(uid);
    send(r);
}

void QZ_StarGerManager::cs_gerstar_refresh_once(uint8_t mode, uint64_t uid, uint32_t openID) {
    m_pending.push_back(uid);
    SocketRequest* r = starRequest(kGerStarRefreshOnce);
    r->getBuffer()->WriteUINT8(mode);
    r->getBuffer()->WriteUINT64(uid);
    r->getBuffer()->WriteUINT32(openID);
    send(r);
}

// Nothing is added to the pending list: its reply is not filed under a general.
void QZ_StarGerManager::cs_gerstar_active(uint8_t mode, uint64_t uid) {
    SocketRequest* r = starRequest(kGerStarActive);
    r->getBuffer()->WriteUINT8(mode);
    r->getBuffer()->WriteUINT64(uid);
    send(r);
}

// ---------------------------------------------------------------- replies

void QZ_StarGerManager::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* b = static_cast<SocketResponse*>(data)->startReading(number);
    switch (number) {
        case kGerStarInfoReply: sc_gerstar_info(b); break;
        case kGerStarOpenNeedReply: sc_gerstar_openneed(b); break;
        case kGerStarOpenOneReply: sc_gerstar_openone(b); break;
        case kGerStarRefreshOnceReply: sc_gerstar_refresh_once(b); break;
        case kGerStarActiveReply: sc_gerstar_active(b); break;
        default: break;
    }
}

QZ_GerStarDel* QZ_StarGerManager::takePendingEntry() {
    if (m_pending.empty()) return nullptr;
    uint64_t uid = m_pending.front();
    m_pending.pop_front();
    QZ_GerStarDel*& entry = m_gerStars[uid];
    if (!entry) entry = new QZ_GerStarDel();
    return entry;
}

void QZ_StarGerManager::popPending() {
    if (!m_pending.empty()) m_pending.pop_front();
}

void QZ_StarGerManager::showResult(long long key) {
    QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(general_text::key(key)).c_str());
}

QZ_GerStarDel* QZ_StarGerManager::readStarArray(ReplyReader& r) {
    m_stars->removeAllObjects();
    uint16_t count = 0;
    r.read(count);
    uint32_t n = r.bounded(count, QZ_GerStarDel::kWireBytes);
    QZ_GerStarDel* last = nullptr;
    for (uint32_t i = 0; i < n; ++i) {
        QZ_GerStarDel* record = new QZ_GerStarDel();
        record->read(r);
        m_stars->addObject(record);
        record->release();
        last = record;
    }
    return last;
}

// u8 OpenNum, u16 n, n star records: the star array; the last record's cost goes to the oldest
// pending general's entry, or (13802 only) the unopened defaults when n is 0.
void QZ_StarGerManager::readStarList(ReplyReader& r, bool defaultsWhenEmpty) {
    uint8_t openNum = 0;
    r.read(openNum);
    m_openNum = openNum;
    QZ_GerStarDel* entry = takePendingEntry();
    QZ_GerStarDel* last = readStarArray(r);
    if (!entry) return;
    if (last) {
        entry->copyCost(*last);
    } else if (defaultsWhenEmpty) {
        entry->setOpenCostRepu(kUnopenedRepu);
        entry->setOpenNeedItem(kItemStarStone);
        entry->setOpenNeedItemNum(kUnopenedItemNum);
    }
}

// 13802: u8 OpenNum, u16 n, n star records.
void QZ_StarGerManager::sc_gerstar_info(SerBuffer* b) {
    ReplyReader r(b);
    readStarList(r, true);
}

// 13805: u8 GerRank, u32 CostRepu; a cut reply keeps what it did not carry.
void QZ_StarGerManager::sc_gerstar_openneed(SerBuffer* b) {
    ReplyReader r(b);
    uint8_t rank = 0;
    uint32_t repu = 0;
    if (r.read(rank)) m_gerRank = rank;
    if (r.read(repu)) m_costRepu = repu;
}

// 13807: u8 result; 1: u8 OpenNum, u16 n, n star records, as 13802 without the defaults. A
// failure shows text 50000050 + result and takes the pending uid off.
void QZ_StarGerManager::sc_gerstar_openone(SerBuffer* b) {
    ReplyReader r(b);
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    uint8_t result = 0;
    r.read(result);
    if (result != 1) {
        popPending();
        showResult(50000050LL + result);
        return;
    }
    readStarList(r, false);
}

// 13809: u8 result; 1: one star record, which replaces the star array and gives the pending
// general its cost, and daily task 25 counts a step. A failure shows text 50000050 + result (at
// most 5) or 50000051 + result, and takes the pending uid off.
void QZ_StarGerManager::sc_gerstar_refresh_once(SerBuffer* b) {
    ReplyReader r(b);
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    uint8_t result = 0;
    r.read(result);
    if (result != 1) {
        popPending();
        showResult((result <= 5 ? 50000050LL : 50000051LL) + result);
        return;
    }
    QZ_GerStarDel* entry = takePendingEntry();
    QZ_TaskManager::getInstance()->addTime(static_cast<TaskType>(kTaskStarStep), 1);
    m_stars->removeAllObjects();
    QZ_GerStarDel* record = new QZ_GerStarDel();
    record->read(r);
    m_stars->addObject(record);
    record->release();
    if (entry) entry->copyCost(*record);
}

// 13811: u8 result; 1: u16 n, n star records replacing the star array (no general's entry is
// touched). A failure shows text 50000050 + result.
void QZ_StarGerManager::sc_gerstar_active(SerBuffer* b) {
    ReplyReader r(b);
    uint8_t result = 0;
    r.read(result);
    if (result != 1) {
        showResult(50000050LL + result);
        return;
    }
    readStarArray(r);
}
