#include "Game/Item/QZ_RuneData.h"

#include "Common/QZ_TextMgr.h"
#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/SocketResponse.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemMessages.h"
#include "Game/Item/ItemWire.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Log.h"

namespace {

QZ_RuneData* g_instance = nullptr;
constexpr uint32_t kPosAttrBytes = 1 + p_add_attr::kWireBytes;
constexpr uint32_t kLimitBytes = 5;
constexpr int kRuneSlots = 6;

// A rune table, or null after the log line of its file.
QZ_XmlDoc loadRuneTable(const char* path, const char* name) {
    QZ_XmlDoc doc = QZ_XmlReader::load(path);
    if (!doc) engine::log("red xml failed! %s ", name);
    return doc;
}

void toast(const char* key) { QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(key).c_str()); }

}  // namespace

QZ_RuneData* QZ_RuneData::getInstance() {
    if (!g_instance) g_instance = new QZ_RuneData();
    return g_instance;
}

void QZ_RuneData::destroyInstance() { engine::safeRelease(g_instance); }

const std::vector<uint16_t>& QZ_RuneData::registeredNumbers() {
    using namespace RuneMsg;
    static const std::vector<uint16_t> numbers = {kStoneReply, kEquipReply, kInfoReply, kConfigReply};
    return numbers;
}

QZ_RuneData::QZ_RuneData() {
    if (!initRuneConfig()) engine::log("QZ_RuneData::initRuneConfig failed!");
    if (!initRuneExpConfig()) engine::log("QZ_RuneData::initRuneExpConfig failed!");
    if (!initRuneAttrConfig()) engine::log("QZ_RuneData::initRuneAttrConfig failed!");
    SocketManager* registry = SocketManager::getInstance();
    for (uint16_t number : registeredNumbers())
        registry->registerResponseObject(number, callfuncND_selector(QZ_RuneData::onServerMsgRecv), this);
}

QZ_RuneData::~QZ_RuneData() {
    if (SocketClient::isAlive() && SocketManager::exists())
        SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
}

// --- tables (attributes read wherever they stand on the row)

// "xml/item/runeinfo.xml": "Rune" rows "itemTypeID", "runeType", "runeType1"; a repeated id
// keeps the first.
bool QZ_RuneData::initRuneConfig() {
    QZ_XmlDoc doc = loadRuneTable("xml/item/runeinfo.xml", "runeinfo.xml");
    if (!doc) return false;
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "Rune")) {
        RuneBaseConfig config;
        QZ_XmlAttrCursor::find(row, "itemTypeID", config.itemTypeID);
        QZ_XmlAttrCursor::find(row, "runeType", config.runeType);
        QZ_XmlAttrCursor::find(row, "runeType1", config.runeType1);
        m_baseConfig.emplace(config.itemTypeID, config);
    }
    return true;
}

// "xml/item/rune_exp.xml": the n-th "level" row is rank n; each of "exp3", "exp4", "exp5" that is
// present is appended to its list ("value" is not used).
bool QZ_RuneData::initRuneExpConfig() {
    QZ_XmlDoc doc = loadRuneTable("xml/item/rune_exp.xml", "rune_exp.xml");
    if (!doc) return false;
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "level")) {
        uint16_t exp = 0;
        if (QZ_XmlAttrCursor::find(row, "exp3", exp)) m_exp3.push_back(exp);
        if (QZ_XmlAttrCursor::find(row, "exp4", exp)) m_exp4.push_back(exp);
        if (QZ_XmlAttrCursor::find(row, "exp5", exp)) m_exp5.push_back(exp);
    }
    return true;
}

// "xml/item/rune_rank.xml": per "runeRank" ("itemID") its "rank" children in order, the n-th
// being rank n with "value" and "value1" (0 when absent); a repeated id keeps the first.
bool QZ_RuneData::initRuneAttrConfig() {
    QZ_XmlDoc doc = loadRuneTable("xml/item/rune_rank.xml", "rune_rank.xml");
    if (!doc) return false;
    for (xmlNode* rune : QZ_XmlElements(QZ_XmlReader::root(doc), "runeRank")) {
        uint16_t id = 0;
        QZ_XmlAttrCursor::find(rune, "itemID", id);
        std::vector<int32_t> values, values1;
        for (xmlNode* rank : QZ_XmlElements(rune, "rank")) {
            int32_t v = 0, v1 = 0;
            QZ_XmlAttrCursor::find(rank, "value", v);
            QZ_XmlAttrCursor::find(rank, "value1", v1);
            values.push_back(v);
            values1.push_back(v1);
        }
        m_rankValue.emplace(id, std::move(values));
        m_rankValue1.emplace(id, std::move(values1));
    }
    return true;
}

// --- queries

const RuneBaseConfig* QZ_RuneData::getBaseConfig(uint16_t itemTypeID) const {
    auto it = m_baseConfig.find(itemTypeID);
    return it == m_baseConfig.end() ? nullptr : &it->second;
}

// which 0: the primary rune type (also the slot), 1: the secondary; 0 otherwise.
uint8_t QZ_RuneData::getRuneType(uint16_t itemTypeID, uint8_t which) const {
    const RuneBaseConfig* c = getBaseConfig(itemTypeID);
    if (!c) return 0;
    return which == 0 ? c->runeType : which == 1 ? c->runeType1 : 0;
}

// The first rune of runeArray set at pos with that primary type; 0 when none.
uint64_t QZ_RuneData::getRuneStoneUID(uint8_t pos, uint8_t runeType) const {
    for (const ItemData* rune : *ItemManager::getInstance()->runeArray)
        if (rune->getItemGerID() == pos && getRuneType(rune->getItemID(), 0) == runeType) {
            engine::log("getRuneStoneUID=%lld pos=%d, runeType=%d ", static_cast<long long>(rune->getItemUID()), pos,
                        runeType);
            return rune->getItemUID();
        }
    engine::log("getRuneStoneUID=0,  pos=%d, runeType=%d ", pos, runeType);
    return 0;
}

// Star 5 and 4 have lists of their own; any other star reads "exp3".
const std::vector<uint16_t>& QZ_RuneData::expList(uint8_t star) const {
    return star == 5 ? m_exp5 : star == 4 ? m_exp4 : m_exp3;
}

uint16_t QZ_RuneData::getExpByRank(uint8_t rank, uint8_t star) const {
    const std::vector<uint16_t>& list = expList(star);
    return rank < list.size() ? list[rank] : 0;
}

// The rank i with list[i] <= exp < list[i + 1]; at or beyond the last threshold the top rank 9.
// Below the first threshold a rune has rank 0, and so without thresholds (an empty or missing
// table): no rank was reached, so no rune reads as fully ranked.
uint8_t QZ_RuneData::getRankByExp(uint16_t exp, uint8_t star) const {
    const std::vector<uint16_t>& list = expList(star);
    if (list.empty() || exp < list.front()) return 0;
    for (size_t i = 0; i + 1 < list.size(); ++i)
        if (list[i] <= exp && exp < list[i + 1]) return static_cast<uint8_t>(i);
    return kTopRank;
}

// which 0: the primary attribute's value at that rank, 1: the secondary's; 0 otherwise.
int32_t QZ_RuneData::getAttrValueByRank(uint16_t itemTypeID, uint8_t rank, uint8_t which) const {
    if (which > 1) return 0;
    const auto& table = which == 0 ? m_rankValue : m_rankValue1;
    auto it = table.find(itemTypeID);
    if (it == table.end()) {
        engine::log("QZ_RuneData::getAttrValueByRank not find config for itemID=%d", itemTypeID);
        return 0;
    }
    if (rank >= it->second.size()) {
        engine::log("QZ_RuneData::getAttrValueByRank failed for rank=%d", rank);
        return 0;
    }
    return it->second[rank];
}

// attr 1 attack, 2 HP, 3 armour break, 4 armour, 5 magic resistance, 6 magic penetration.
uint32_t QZ_RuneData::getCurAttrAtPos(uint8_t pos, uint8_t attr) const {
    auto it = m_posAttr.find(pos);
    if (it == m_posAttr.end()) return 0;
    const p_add_attr& a = it->second;
    switch (attr) {
        case 1: return a.atk;
        case 2: return a.hpmax;
        case 3: return a.phyDefBite;
        case 4: return a.phyDef;
        case 5: return a.magDef;
        case 6: return a.magDefBite;
        default: return 0;
    }
}

uint32_t QZ_RuneData::getAttrLimit(uint8_t runeType) const {
    auto it = m_attrLimit.find(runeType);
    return it == m_attrLimit.end() ? 0 : it->second.maxValue;
}

std::string QZ_RuneData::getRuneTypeDes(uint8_t runeType) {
    static const char* const names[] = {"攻击", "血量", "破甲", "护甲", "法抗", "法穿",
                                        "韧性", "暴击", "抗晕", "击晕", "闪避", "命中"};
    return runeType >= 1 && runeType <= 12 ? names[runeType - 1] : "";
}

uint8_t QZ_RuneData::runeTypeToAttrType(uint8_t runeType) {
    static const uint8_t attrs[] = {1, 2, 3, 4, 6, 5, 8, 7, 16, 15, 10, 9};
    return runeType >= 1 && runeType <= 12 ? attrs[runeType - 1] : runeType;
}

// Rune a is strictly better than rune b: a present rune beats a missing or zero one, then the
// higher template star, the higher rank, the greater experience.
bool QZ_RuneData::compareRune(uint64_t a, uint64_t b) const {
    if (b == 0 && a != 0) return true;
    if (a == 0 && b != 0) return false;
    ItemManager* items = ItemManager::getInstance();
    const ItemData* ra = items->findItemData(a);
    const ItemData* rb = items->findItemData(b);
    const ItemTemplete* ta = ra ? items->findItemTemplete(ra->getItemID()) : nullptr;
    const ItemTemplete* tb = rb ? items->findItemTemplete(rb->getItemID()) : nullptr;
    if (!ta || !tb) return ta != nullptr;
    if (ta->getItemStar() != tb->getItemStar()) return ta->getItemStar() > tb->getItemStar();
    if (ra->getItemRank() != rb->getItemRank()) return ra->getItemRank() > rb->getItemRank();
    return ra->getExp() > rb->getExp();
}

// The first free rune of that type in runeArray's order (kept sorted best first) against uid.
bool QZ_RuneData::isBetterRuneExist(uint8_t runeType, uint64_t uid) const {
    for (const ItemData* rune : *ItemManager::getInstance()->runeArray) {
        if (rune->getItemGerID() != 0 || getRuneType(rune->getItemID(), 0) != runeType) continue;
        return compareRune(rune->getItemUID(), uid);
    }
    return false;
}

// The rank gate: ranks 4 and up need every slot of every deployed position filled with runes
// of a required rank (the rune being ranked up is exempt); a refusal tells the player why.
bool QZ_RuneData::checkIfCanUpToRank(uint8_t targetRank, uint64_t runeUID) const {
    engine::log("checkIfCanUpToRank rank=%d", targetRank);
    if (targetRank <= 3) return true;
    int required = 7, shown = 9;
    if (targetRank <= 6) required = 2, shown = 4;
    else if (targetRank <= 8) required = 4, shown = 7;
    QZ_TeamData* team = QZ_TeamData::getInstance();
    ItemManager* items = ItemManager::getInstance();
    bool allowed = true;
    for (int pos = 1; pos <= QZ_TeamData::kPositions && allowed; ++pos) {
        if (!team->m_pTeamPos[pos - 1].getGer()) continue;
        for (int slot = 1; slot <= kRuneSlots && allowed; ++slot) {
            uint64_t uid = getRuneStoneUID(static_cast<uint8_t>(pos), static_cast<uint8_t>(slot));
            if (uid == 0) {
                allowed = false;
            } else if (uid != runeUID) {
                const ItemData* rune = items->findItemData(uid);
                allowed = rune && rune->getItemRank() >= required;
            }
        }
    }
    if (!allowed) {
        std::string text = engine::formatString(
            "当所有上阵武将都镶嵌满了%d阶以上符文之后，\n       才能将符文升级到%d阶及以上", required, shown);
        QZ_Message::sharedQZ_Message()->showMessage(text.c_str());
    }
    return allowed;
}

// --- requests

void QZ_RuneData::cs_rune_stone() { ItemWire::sendEmpty(RuneMsg::kStone); }

// uint8 pos, uint8 slot type, uint64 itemUID, uint64 the rune's present itemGerID (0 when the
// item store has no such rune or it is in the bag).
void QZ_RuneData::cs_rune_equip(uint8_t pos, uint8_t type, uint64_t itemUID) {
    const ItemData* rune = ItemManager::getInstance()->findItemData(itemUID);
    SocketRequest* r = ItemWire::newRequest(RuneMsg::kEquip);
    SerBuffer* b = r->getBuffer();
    b->WriteUINT8(pos);
    b->WriteUINT8(type);
    b->WriteUINT64(itemUID);
    b->WriteUINT64(rune ? rune->getItemGerID() : 0);
    ItemWire::send(r);
}

void QZ_RuneData::cs_rune_info() { ItemWire::sendEmpty(RuneMsg::kInfo); }

void QZ_RuneData::cs_rune_config() { ItemWire::sendEmpty(RuneMsg::kConfig); }

// --- replies

void QZ_RuneData::onServerMsgRecv(engine::Node*, void* data) {
    auto* response = static_cast<SocketResponse*>(data);
    if (!response) return;
    uint16_t number = 0;
    SerBuffer* b = response->startReading(number);
    using namespace RuneMsg;
    switch (number) {
        case kStoneReply: sc_rune_stone(b); break;
        case kEquipReply: sc_rune_equip(b); break;
        case kInfoReply: sc_rune_info(b); break;
        case kConfigReply: sc_rune_config(b); break;
        default: break;
    }
}

// 16902: uint16 count; count item records in the equipment form. A rune in the bag takes the
// record's holder (its position) and rank; the rest is read and dropped.
void QZ_RuneData::sc_rune_stone(SerBuffer* b) {
    ReplyReader r(b);
    uint16_t n = 0;
    r.read(n);
    uint32_t count = r.bounded(n, ItemWire::kEquipRecordBytes);
    ItemManager* items = ItemManager::getInstance();
    for (uint32_t i = 0; i < count; ++i) {
        ItemWire::ItemRecord record;
        record.read(r, true);
        ItemData* rune = items->findItemData(record.itemUID);
        if (!rune) {
            engine::log("err sc_rune_stone with no itemUID=%lld", static_cast<long long>(record.itemUID));
            continue;
        }
        rune->setItemGerID(record.itemGerID);
        rune->setItemRank(record.itemRank);
    }
}

// 16905: uint8 result; on 1 uint8 pos, uint64 upItemUID, uint64 downItemUID: the up rune is set
// at pos, the down rune (when not 0) goes back to the bag. Other results show their toast.
void QZ_RuneData::sc_rune_equip(SerBuffer* b) {
    ReplyReader r(b);
    uint8_t result = 0;
    r.read(result);
    if (result != 1) {
        static const char* const keys[] = {"70000238", "70000239", "70000240", "70000241"};
        toast(result >= 2 && result <= 5 ? keys[result - 2] : "70000242");
        return;
    }
    toast("70000243");
    uint8_t pos = 0;
    uint64_t up = 0, down = 0;
    r.read(pos);
    r.read(up);
    r.read(down);
    ItemManager* items = ItemManager::getInstance();
    if (ItemData* rune = items->findItemData(up)) rune->setItemGerID(pos);
    if (down != 0)
        if (ItemData* rune = items->findItemData(down)) rune->setItemGerID(0);
}

// 16907: uint16 count; count x (uint8 pos, p_add_attr): the position's totals are replaced.
void QZ_RuneData::sc_rune_info(SerBuffer* b) {
    ReplyReader r(b);
    uint16_t n = 0;
    r.read(n);
    for (auto each = r.entries(n, kPosAttrBytes); each.next();) {
        uint8_t pos = 0;
        p_add_attr attr;
        if (!r.read(pos) || !attr.read(r)) break;
        m_posAttr[pos] = attr;
    }
}

// 16909: uint16 count; count x (uint8 runeType, uint32 maxValue): the caps are replaced; a
// repeated type keeps the first.
void QZ_RuneData::sc_rune_config(SerBuffer* b) {
    ReplyReader r(b);
    m_attrLimit.clear();
    uint16_t n = 0;
    r.read(n);
    for (auto each = r.entries(n, kLimitBytes); each.next();) {
        RuneAttrLimit limit;
        r.read(limit.runeType);
        r.read(limit.maxValue);
        m_attrLimit.emplace(limit.runeType, limit);
    }
}
