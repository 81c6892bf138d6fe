/*
 * Joins two kinds of talent data: fixed tables read from XML at construction, and the player's
 * opened trees as the server last listed them. The queries combine both, taking a talent's level
 * from the server state and its prices from the tables. Requests are sent without touching local
 * state, and their replies come back through onServerMsgRecv. Opening a tree, raising a talent or
 * resetting does not alter the stored trees, so cs_genius_info has to follow before the queries
 * show the change.
 */
#include "Game/General/QZ_TalentData.h"

#include "Common/QZ_TextMgr.h"
#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/General/GeneralIds.h"
#include "Game/Item/ItemManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Log.h"

using namespace general_ids;

namespace {

QZ_TalentData* g_talents = nullptr;

void toast(const char* key) { QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(key).c_str()); }

// A file's document, or none with a log line.
QZ_XmlDoc loadTable(const char* file) {
    QZ_XmlDoc doc = QZ_XmlReader::load(file);
    // An unreadable file is only logged. The empty document is still returned, and the loader then
    // finds no rows and leaves its table empty.
    if (!doc) engine::log("QZ_TalentData: cannot read %s", file);
    return doc;
}

}  // namespace

QZ_TalentData* QZ_TalentData::getInstance() {
    if (!g_talents) g_talents = new QZ_TalentData();
    return g_talents;
}

void QZ_TalentData::destroyInstance() { engine::safeRelease(g_talents); }

const std::vector<uint16_t>& QZ_TalentData::replyNumbers() {
    // The constructor registers exactly these numbers, so a new reply needs an entry here as well
    // as a case in onServerMsgRecv.
    static const std::vector<uint16_t> numbers = {kGeniusInfoReply, kGeniusOpenReply, kGeniusLevelUpReply,
                                                  kGeniusResetReply};
    return numbers;
}

QZ_TalentData::QZ_TalentData() : m_resetGet(engine::Array::create()), m_resetGetNow(engine::Array::create()) {
    // These two references are given back in the destructor, which keeps both arrays alive for the
    // whole life of this object.
    m_resetGet->retain();
    m_resetGetNow->retain();
    initTrees();
    initTalents();
    initPictures();
    // Registration comes after the tables are loaded, so a handler never runs against half-filled
    // tables.
    for (uint16_t number : replyNumbers())
        SocketManager::getInstance()->registerResponseObject(
            number, callfuncND_selector(QZ_TalentData::onServerMsgRecv), this);
}

QZ_TalentData::~QZ_TalentData() {
    // The callbacks were registered with this object as their target, so they must be removed
    // before it goes. When the socket client is already gone at shutdown, the step is skipped.
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    m_resetGet->release();
    m_resetGetNow->release();
}

// ---------------------------------------------------------------- tables

// "page" rows, attributes in any order.
void QZ_TalentData::initTrees() {
    QZ_XmlDoc doc = loadTable("xml/talent_page_data.xml");
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "page")) {
        stTalentTreeData tree;
        QZ_XmlAttrCursor::find(row, "type", tree.type);
        QZ_XmlAttrCursor::find(row, "costid", tree.costId);
        QZ_XmlAttrCursor::find(row, "costnumber", tree.costNumber);
        QZ_XmlAttrCursor::find(row, "needTalentStone", tree.needTalentStone);
        QZ_XmlAttrCursor::find(row, "name", tree.name);
        QZ_XmlAttrCursor::find(row, "ccbi", tree.ccbi);
        m_trees.push_back(std::move(tree));
    }
}

// "talent" rows (attributes in any order) with "level" children whose "info" children give the
// description, the item ids ("upgradeneed1" to "3") and the counts ("upgradenumber1",
// "upgradenumber2" and "upgradenumber"). The talent stone is the last "upgradeneed1" read.
void QZ_TalentData::initTalents() {
    QZ_XmlDoc doc = loadTable("xml/talent_data.xml");
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "talent")) {
        stTalentData talent;
        QZ_XmlAttrCursor::find(row, "id", talent.id);
        QZ_XmlAttrCursor::find(row, "type", talent.type);
        QZ_XmlAttrCursor::find(row, "activeNeedId", talent.activeNeedId);
        QZ_XmlAttrCursor::find(row, "activeNeedLevel", talent.activeNeedLevel);
        QZ_XmlAttrCursor::find(row, "name", talent.name);
        QZ_XmlAttrCursor::find(row, "icon", talent.icon);
        for (xmlNode* levelNode : QZ_XmlElements(row, "level")) {
            stTalentLevelData level;
            QZ_XmlAttrCursor::find(levelNode, "level", level.level);
            for (xmlNode* info : QZ_XmlElements(levelNode, "info")) {
                // Ids and counts are appended to two separate lists in the order they are met, and
                // are later paired by position, not by the digit in the attribute name. For
                // example, upgradeneed1=5, upgradenumber1=10, upgradeneed2=7, upgradenumber2=3
                // gives ids {5, 7} and counts {10, 3}, meaning 10 of item 5 and 3 of item 7.
                // Several "info" children of one level add to the same lists.
                for (QZ_XmlAttrCursor c(info); !c.done(); c.next()) {
                    uint32_t v = 0;
                    if (c.at("description")) {
                        level.description = c.value();
                    } else if (c.at("upgradeneed1") || c.at("upgradeneed2") || c.at("upgradeneed3")) {
                        c.read(v);
                        level.needIds.push_back(v);
                        if (c.at("upgradeneed1")) m_costStoneId = v;
                    } else if (c.at("upgradenumber1") || c.at("upgradenumber2") || c.at("upgradenumber")) {
                        c.read(v);
                        level.needNumbers.push_back(v);
                    }
                }
            }
            // The position in this vector is what the price queries index by, not the "level"
            // attribute, so the file has to list levels in ascending order without gaps.
            talent.levels.push_back(std::move(level));
        }
        // The key is copied out before the talent is moved from. Since emplace does not overwrite,
        // an earlier talent with the same id stays in place.
        int id = talent.id;
        m_talents.emplace(id, std::move(talent));
    }
}

// "pic" rows with "id", "level" and "icon" attributes, in file order.
void QZ_TalentData::initPictures() {
    QZ_XmlDoc doc = loadTable("xml/pic_level.xml");
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "pic")) {
        stTalentPicData pic;
        QZ_XmlAttrCursor::find(row, "id", pic.id);
        QZ_XmlAttrCursor::find(row, "level", pic.level);
        QZ_XmlAttrCursor::find(row, "icon", pic.icon);
        m_pictures.push_back(std::move(pic));
    }
}

// ---------------------------------------------------------------- queries

const stTalentTreeData* QZ_TalentData::getTalentTreeData(int type) const {
    // The first row of a type wins. The pointer leads into m_trees, which is filled during
    // construction, so it is valid until the instance is destroyed.
    for (const stTalentTreeData& tree : m_trees)
        if (tree.type == type) return &tree;
    return nullptr;
}

const stTalentData* QZ_TalentData::getTalentData(int id) const {
    auto it = m_talents.find(id);
    return it == m_talents.end() ? nullptr : &it->second;
}

bool QZ_TalentData::isTreeActive(int tree) const { return m_openedTrees.count(static_cast<uint32_t>(tree)) != 0; }

int QZ_TalentData::getInitActiveTalentId(int tree) const {
    auto it = m_openedTrees.find(static_cast<uint32_t>(tree));
    // 0 covers both a tree that is not opened and one that was listed without talents.
    if (it == m_openedTrees.end() || it->second.levels.empty()) return 0;
    return static_cast<int>(it->second.levels.begin()->first);
}

// Being listed in an opened tree is enough, so a talent at level 0 counts as active too.
bool QZ_TalentData::isTalentActive(int id) const {
    for (const auto& tree : m_openedTrees)
        if (tree.second.levels.count(static_cast<uint32_t>(id))) return true;
    return false;
}

// 0 is returned both for a talent listed at level 0 and for one that no opened tree lists;
// isTalentActive tells the two apart. The price queries rely on this, as 0 makes them start from
// the first level's row.
uint32_t QZ_TalentData::getTalentLevel(int id) const {
    for (const auto& tree : m_openedTrees) {
        auto it = tree.second.levels.find(static_cast<uint32_t>(id));
        if (it != tree.second.levels.end()) return it->second;
    }
    return 0;
}

uint32_t QZ_TalentData::getTotalLevelInTree(int tree) const {
    auto it = m_openedTrees.find(static_cast<uint32_t>(tree));
    uint32_t total = 0;
    if (it != m_openedTrees.end())
        for (const auto& talent : it->second.levels) total += talent.second;
    return total;
}

uint32_t QZ_TalentData::getTotalLevelInAllTree() const {
    uint32_t total = 0;
    for (const auto& tree : m_openedTrees)
        for (const auto& talent : tree.second.levels) total += talent.second;
    return total;
}

// Over the tree's talents, the first count of every level below each one's current level.
uint32_t QZ_TalentData::getStoneNumInTree(int tree) const {
    uint32_t total = 0;
    for (const auto& entry : m_talents) {
        const stTalentData& talent = entry.second;
        if (talent.type != tree) continue;
        size_t level = getTalentLevel(talent.id);
        // Row l holds the price of going from level l to l + 1, so a talent at level 2 with first
        // counts 10, 20 and 30 adds 10 + 20 = 30 and leaves out the third row, which is not yet
        // paid. The size check guards against a server level higher than the table has rows.
        for (size_t l = 0; l < level && l < talent.levels.size(); ++l)
            if (!talent.levels[l].needNumbers.empty()) total += talent.levels[l].needNumbers[0];
    }
    return total;
}

// Every (id, count) of the next level's price held: coin, gold with bonus gold, reputation, or
// the item's count. A talent unknown or at its top level has no price to fail.
bool QZ_TalentData::getEnoughLevelUpCost(int id) const {
    const stTalentData* talent = getTalentData(id);
    if (!talent) return true;
    size_t level = getTalentLevel(id);
    if (level >= talent->levels.size()) return true;
    // The current level doubles as the index of the next level's price: at level 0 this is row 0,
    // and at level 3 it is row 3, the fourth. With five rows, level 5 has already returned above,
    // so the index is in range here.
    const stTalentLevelData& next = talent->levels[level];
    QZ_RoleData* role = QZ_RoleData::getInstance();
    for (size_t i = 0; i < next.needIds.size() && i < next.needNumbers.size(); ++i) {
        int64_t held = 0;
        switch (next.needIds[i]) {
            case kItemCoin: held = role->getCoin(); break;
            // One amount is widened before the addition so that the sum is made in 64 bits. The
            // comparison below is signed 64-bit on both sides as well.
            case kItemGold: held = static_cast<int64_t>(role->getGold()) + role->getGoldBoune(); break;
            case kItemReputation: held = role->getReputation(); break;
            default: held = ItemManager::getInstance()->getItemEntityCount(next.needIds[i]); break;
        }
        if (held < static_cast<int64_t>(next.needNumbers[i])) return false;
    }
    return true;
}

// ---------------------------------------------------------------- requests

void QZ_TalentData::cs_genius_info() {
    SocketClient::getInstance()->sendRequest(SocketClient::getInstance()->newRequest(kGeniusInfo));
}

void QZ_TalentData::cs_genius_open(uint32_t tree) {
    SocketRequest* r = SocketClient::getInstance()->newRequest(kGeniusOpen);
    r->getBuffer()->WriteUINT32(tree);
    SocketClient::getInstance()->sendRequest(r);
}

// Nothing is checked here, so a caller that wants to spare a refused request asks
// getEnoughLevelUpCost first. The tree id must be written before the talent id, as that is the
// order on the wire.
void QZ_TalentData::cs_genius_level_up(uint32_t tree, uint32_t talent) {
    SocketRequest* r = SocketClient::getInstance()->newRequest(kGeniusLevelUp);
    r->getBuffer()->WriteUINT32(tree);
    r->getBuffer()->WriteUINT32(talent);
    SocketClient::getInstance()->sendRequest(r);
}

void QZ_TalentData::cs_genius_reset() {
    SocketClient::getInstance()->sendRequest(SocketClient::getInstance()->newRequest(kGeniusReset));
}

// ---------------------------------------------------------------- replies

void QZ_TalentData::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* b = static_cast<SocketResponse*>(data)->startReading(number);
    // startReading has filled in the number and returned the buffer that the chosen handler reads
    // on from. Other numbers are ignored.
    switch (number) {
        case kGeniusInfoReply: sc_genius_info(b); break;
        case kGeniusOpenReply: sc_genius_open(b); break;
        case kGeniusLevelUpReply: sc_genius_level_up(b); break;
        case kGeniusResetReply: sc_genius_reset(b); break;
        default: break;
    }
}

// A view of unknown kind carries no known length, so nothing after it can be read.
void QZ_TalentData::readRewardViews(ReplyReader& r, engine::Array* into) {
    uint16_t count = 0;
    r.read(count);
    for (auto each = r.entries(count, 5); each.next();) {
        RewardTempleteValue* view = ItemManager::read_p_reward_view(r);
        if (!view) break;
        into->addObject(view);
    }
}

// 17402: the trees, reset price and reset returns are cleared first. u8 result (0 success; 1
// "70000270", others "70000271"); u16 tree count; per tree u32 id, u16 count, count {u32 talent
// id, u32 level} (a repeated tree keeps its first listing); u32 reset price; u16 count and that
// many reward views.
void QZ_TalentData::sc_genius_info(SerBuffer* b) {
    ReplyReader r(b);
    // Clearing comes before the result is read, so after a refusal the queries report no opened
    // trees, zero levels and no reset price instead of stale values.
    m_openedTrees.clear();
    m_resetNeed = 0;
    m_resetGet->removeAllObjects();
    uint8_t result = 0;
    r.read(result);
    if (result != 0) {
        toast(result == 1 ? "70000270" : "70000271");
        return;
    }
    uint16_t trees = 0;
    r.read(trees);
    // The sizes passed to entries match the fields read: 6 is a u32 id plus a u16 count, and 8
    // below is two u32. They must change together with the format. One tree with id 2 and talents
    // (201, 3) and (202, 1) ends up as a single entry under key 2, for which getTotalLevelInTree
    // gives 4.
    for (auto each = r.entries(trees, 6); each.next();) {
        stTalentTreeState tree;
        uint16_t talents = 0;
        // A tree whose header is cut short is dropped and ends the list.
        if (!r.read(tree.treeID) || !r.read(talents)) break;
        for (auto levels = r.entries(talents, 8); levels.next();) {
            uint32_t id = 0, level = 0;
            // This leaves only the inner loop, so the tree is still stored with the talents read
            // so far.
            if (!r.read(id) || !r.read(level)) break;
            tree.levels.emplace(id, level);
        }
        uint32_t treeID = tree.treeID;
        m_openedTrees.emplace(treeID, std::move(tree));
    }
    int32_t resetNeed = 0;
    // The price lies between the trees and the reward views on the wire, so it has to be read
    // exactly here, before readRewardViews.
    r.read(resetNeed);
    m_resetNeed = resetNeed;
    readRewardViews(r, m_resetGet);
}

// 17406: u8 result; nothing is stored (the next 17402 lists the opened tree).
void QZ_TalentData::sc_genius_open(SerBuffer* b) {
    ReplyReader r(b);
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    uint8_t result = 0;
    r.read(result);
    if (result == 0)
        QZ_Message::sharedQZ_Message()->showMessage("开启天赋页成功!");
    else
        toast(result == 2 ? "70000272" : result == 3 ? "70000273" : "70000274");
}

// 17408: u8 result; levels change only with the next 17402.
void QZ_TalentData::sc_genius_level_up(SerBuffer* b) {
    ReplyReader r(b);
    uint8_t result = 0;
    r.read(result);
    // Success shows no message, unlike the reply to opening a tree.
    if (result == 0) return;
    toast(result == 1 ? "70000275" : result == 2 ? "70000272" : result == 3 ? "70000273" : "70000276");
}

// 17410: what the last reset returned is cleared; u8 result (1 "70000277", 2 "70000278", others
// "70000279"); on 0 u16 count and that many reward views.
void QZ_TalentData::sc_genius_reset(SerBuffer* b) {
    ReplyReader r(b);
    // Emptied before the result is known, so a refused reset does not leave the previous reset's
    // returns on show. m_resetGet, filled by the info reply, is a separate list and stays as it
    // was.
    m_resetGetNow->removeAllObjects();
    uint8_t result = 0;
    r.read(result);
    if (result != 0) {
        toast(result == 1 ? "70000277" : result == 2 ? "70000278" : "70000279");
        return;
    }
    readRewardViews(r, m_resetGetNow);
}
