#include "Game/General/EvolutionManager.h"

#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/General/GeneralIds.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Item/ItemManager.h"
#include "engine/Log.h"

using namespace general_ids;

namespace {

EvolutionManager* g_evolution = nullptr;

// "evolution" rows keyed by (typeAttr, "star", "rank") in that order, with "cost" children
// ("typeid" then "num"; the first count of a material is kept). Rows without attributes are skipped.
template <class Template>
bool readTemplates(const char* file, const char* typeAttr, std::vector<Template>& out) {
    QZ_XmlDoc doc = QZ_XmlReader::load(file);
    if (!doc) return false;
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "evolution")) {
        if (!QZ_XmlAttrCursor::hasAttributes(row)) continue;
        Template t;
        QZ_XmlAttrCursor c(row);
        c.take(typeAttr, t.header.typeID);
        c.take("star", t.header.star);
        c.take("rank", t.header.rank);
        for (xmlNode* cost : QZ_XmlElements(row, "cost")) {
            QZ_XmlAttrCursor k(cost);
            uint16_t id = 0, num = 0;
            k.take("typeid", id);
            k.take("num", num);
            t.costs.emplace(id, num);
        }
        out.push_back(std::move(t));
    }
    return true;
}

// "evolution" rows with attributes, each one entry: its "id" (0 when absent).
bool readList(const char* file, std::vector<uint16_t>& out) {
    QZ_XmlDoc doc = QZ_XmlReader::load(file);
    if (!doc) return false;
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "evolution")) {
        if (!QZ_XmlAttrCursor::hasAttributes(row)) continue;
        uint16_t id = 0;
        QZ_XmlAttrCursor(row).take("id", id);
        out.push_back(id);
    }
    return true;
}

template <class Template>
const Template* findTemplate(const std::vector<Template>& list, const EvolutionHeaderInfo& key) {
    for (const Template& t : list)
        if (t.header == key) return &t;
    return nullptr;
}

}  // namespace

EvolutionManager* EvolutionManager::getInstance() {
    if (!g_evolution) g_evolution = new EvolutionManager();
    return g_evolution;
}

void EvolutionManager::destoryInstance() { engine::safeRelease(g_evolution); }

EvolutionManager::EvolutionManager() {
    SocketManager* registry = SocketManager::getInstance();
    registry->registerResponseObject(kGerEvolutionReply, callfuncND_selector(EvolutionManager::onServerMsgRecv), this);
    registry->registerResponseObject(kItemEvolutionReply, callfuncND_selector(EvolutionManager::onServerMsgRecv), this);
    initTemplate();
}

EvolutionManager::~EvolutionManager() {
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
}

// The item templates, the general templates, the general list and the item list, in that order;
// each file is read once, and a file that cannot be read stops the loading until the next call.
bool EvolutionManager::initTemplate() {
    while (m_loadedFiles < kFiles) {
        bool read = false;
        switch (m_loadedFiles) {
            case 0: read = readTemplates("xml/evolution/evolution_item.xml", "itemid", m_itemTemplates); break;
            case 1: read = readTemplates("xml/evolution/evolution_ger.xml", "gerid", m_gerTemplates); break;
            case 2: read = readList("xml/evolution/evolution_gerlist.xml", m_gerList); break;
            default: read = readList("xml/evolution/evolution_itemlist.xml", m_itemList); break;
        }
        if (!read) return false;
        ++m_loadedFiles;
    }
    return true;
}

const EvolutionGerTemplate* EvolutionManager::getEvolutionGerTemplateByGerInfo(const EvolutionHeaderInfo& key) {
    initTemplate();
    return findTemplate(m_gerTemplates, key);
}

const EvolutionItemTemplate* EvolutionManager::getEvolutionItemTemplateByItemInfo(const EvolutionHeaderInfo& key) {
    initTemplate();
    return findTemplate(m_itemTemplates, key);
}

const std::vector<uint16_t>& EvolutionManager::getEvolutionGerList() {
    initTemplate();
    return m_gerList;
}

const std::vector<uint16_t>& EvolutionManager::getEvolutionItemList() {
    initTemplate();
    return m_itemList;
}

bool EvolutionManager::GerConflict(uint16_t a, uint16_t b) const {
    if (a == 0 || b == 0) return false;
    if (a == b) return true;
    QZ_GerManager* gers = QZ_GerManager::getInstance();
    const auto& templates = gers->getGerTempleteMap();
    auto ta = templates.find(a);
    if (ta != templates.end() && ta->second->getGerEvolutionGerId() == b) return true;
    auto tb = templates.find(b);
    return tb != templates.end() && tb->second->getGerEvolutionGerId() == a;
}

// u64 uid of the general to evolve, remembered as the old uid.
void EvolutionManager::cs_ger_evolution(uint64_t uid) {
    m_oldGerID = uid;
    SocketRequest* r = SocketClient::getInstance()->newRequest(kGerEvolution);
    r->getBuffer()->WriteUINT64(uid);
    SocketClient::getInstance()->sendRequest(r);
}

// u64 uid of the item, u64 the general recorded on it (0 when it is not worn or not found).
void EvolutionManager::cs_item_evolution(uint64_t uid) {
    ItemData* item = ItemManager::getInstance()->getItemDataByUID(uid);
    SocketRequest* r = SocketClient::getInstance()->newRequest(kItemEvolution);
    r->getBuffer()->WriteUINT64(uid);
    r->getBuffer()->WriteUINT64(item ? item->getItemGerID() : 0);
    SocketClient::getInstance()->sendRequest(r);
}

void EvolutionManager::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* b = static_cast<SocketResponse*>(data)->startReading(number);
    if (number == kGerEvolutionReply)
        sc_ger_evolution(b);
    else if (number == kItemEvolutionReply)
        sc_item_evolution(b);
}

// 10479: u64 uid of the evolved general (0: nothing evolved). The items worn by the old general
// move to the new one. Without a remembered old general nothing moves (an old uid of 0 would
// hand every unworn item to the new general).
void EvolutionManager::sc_ger_evolution(SerBuffer* b) {
    ReplyReader r(b);
    uint64_t uid = 0;
    r.read(uid);
    if (uid == 0 || m_oldGerID == 0) return;
    for (engine::Ref* each : *ItemManager::getInstance()->getItemDataArray()) {
        auto* item = static_cast<ItemData*>(each);
        if (item->getItemGerID() == m_oldGerID) item->setItemGerID(uid);
    }
}

// 10638: u64 uid of the evolved item, u64 its general; the evolution screen handles it.
void EvolutionManager::sc_item_evolution(SerBuffer*) {}
