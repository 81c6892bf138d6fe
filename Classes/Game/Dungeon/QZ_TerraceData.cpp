/*
 * Loads the peri, favour-cost and skill tables once at construction, sends the terrace requests
 * and answers lookups by page, id or level. The table rows stay until destruction, while the peri
 * states in m_infos come from the server and are replaced by each successful info answer. Until
 * the first of those arrives, lookups of a peri's current state find nothing. Requests put up a
 * wait message that onReply takes down when an answer comes. A table that fails to load is only
 * logged, so callers must cope with null rows and fallback values.
 */
#include "Game/Dungeon/QZ_TerraceData.h"

#include <algorithm>

#include "Common/QZ_TextMgr.h"
#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlReader.h"
#include "Common/SendRequest.h"
#include "Game/Dungeon/TerraceIds.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Array.h"
#include "engine/Log.h"

using namespace TerraceIds;

namespace {

// The type test matters because an XML child list also holds text nodes, such as the line breaks
// between rows, and comments.
bool named(const xmlNode* n, const char* name) {
    return n->type == XML_ELEMENT_NODE && xmlStrEqual(n->name, reinterpret_cast<const xmlChar*>(name));
}

// The message has no text and ends by itself after 5 seconds, so a lost answer does not block the
// screen for good.
void waitMask() { QZ_Message::sharedQZ_Message()->showMessage("", 5.0f); }

void sendPeri(uint16_t number, uint32_t periId) {
    waitMask();
    // The id is captured by value, so the writer does not depend on this call's parameter.
    sendRequestWith(number, [periId](SerBuffer* b) { b->WriteUINT32(periId); });
}

}  // namespace

QZ_TerraceData::QZ_TerraceData()
    : QZ_ManagerSingleton("QZ_TerraceData", {kInfoReply, kUnlockReply, kUplevelReply, kFavorReply, kPlayedReply}) {
    m_rewards = engine::Array::create();
    // This reference belongs to the object and is given back in the destructor. The array stays
    // the same for the whole lifetime; favour answers only empty and refill it.
    m_rewards->retain();
    if (!initPeriTemplete()) engine::log("initPeriTemplete failed.");
    if (!initFavorTemplete()) engine::log("initFavorTemplete failed.");
    if (!initPeriSkillTemplete()) engine::log("initPeriSkillTemplete failed.");
}

QZ_TerraceData::~QZ_TerraceData() {
    // Each row was made with new and has one reference held here, so a single release per entry
    // balances it.
    for (periTemplete* t : m_templates) t->release();
    for (periInfo* i : m_infos) i->release();
    for (auto& s : m_skills) s.second->release();
    m_rewards->release();
}

// "peri" rows ("periid", "periname", "peripic") with their "cost" rows ("lv", "costmoneynum",
// "moneyid", "costmoneydoc", "costmoneynum1", "moneyid1", "costmoneydoc1", "costpropnum", "propid",
// "skillintro"), each in that order.
bool QZ_TerraceData::initPeriTemplete() {
    // The nodes belong to the document, so doc must stay in scope for as long as root and its
    // children are walked. The same holds for the other two tables.
    QZ_XmlDoc doc = QZ_XmlReader::load(kPeriTable);
    xmlNode* root = QZ_XmlReader::root(doc);
    if (!root) return false;
    for (xmlNode* p = root->children; p; p = p->next) {
        if (!named(p, "peri")) continue;
        if (!QZ_XmlAttrCursor::hasAttributes(p)) {
            engine::log("Error:empty reward in level templete.");
            // A peri without attributes is dropped entirely, whereas the other two loaders log the
            // empty row and still process it.
            continue;
        }
        periTemplete* t = new periTemplete();
        QZ_XmlAttrCursor c(p);
        c.takeInto("periid", t, &periTemplete::setPeriId);
        c.takeInto("periname", t, &periTemplete::setperiName);
        c.takeInto("peripic", t, &periTemplete::setPeriPic);
        for (xmlNode* row = p->children; row; row = row->next) {
            if (!named(row, "cost")) continue;
            levelTemplete* l = new levelTemplete();
            QZ_XmlAttrCursor rc(row);
            rc.takeInto("lv", l, &levelTemplete::setLevel);
            rc.takeInto("costmoneynum", l, &levelTemplete::setCostMoneyNum);
            rc.takeInto("moneyid", l, &levelTemplete::setMoneyId);
            rc.takeInto("costmoneydoc", l, &levelTemplete::setCostMoneyIntro);
            rc.takeInto("costmoneynum1", l, &levelTemplete::setCostMoneyNum1);
            rc.takeInto("moneyid1", l, &levelTemplete::setMoneyId1);
            rc.takeInto("costmoneydoc1", l, &levelTemplete::setCostMoneyIntro1);
            rc.takeInto("costpropnum", l, &levelTemplete::setCostPropNum);
            rc.takeInto("propid", l, &levelTemplete::setPropId);
            rc.takeInto("skillintro", l, &levelTemplete::setSkillIntro);
            // Rows keep their file order, and getPeriMaxLv takes the last one as the cap, so the
            // table must list levels in ascending order.
            t->addLevel(l);
        }
        // The order of the file also fixes the page numbers used by getPeriTempleteByPage.
        m_templates.push_back(t);
    }
    return true;
}

// "cost" rows ("propid", "propnum", "moneyid", "moneynum"); the last one wins.
bool QZ_TerraceData::initFavorTemplete() {
    QZ_XmlDoc doc = QZ_XmlReader::load(kFavorTable);
    xmlNode* root = QZ_XmlReader::root(doc);
    if (!root) return false;
    for (xmlNode* row = root->children; row; row = row->next) {
        if (!named(row, "cost")) continue;
        if (!QZ_XmlAttrCursor::hasAttributes(row)) engine::log("Error: explore empty item in templete.");
        QZ_XmlAttrCursor c(row);
        // The item's id and amount go to the pair ending in 1, the money's to the pair ending in
        // 2.
        c.takeInto("propid", this, &QZ_TerraceData::setFavorCostId1);
        c.takeInto("propnum", this, &QZ_TerraceData::setFavorCostNum1);
        c.takeInto("moneyid", this, &QZ_TerraceData::setFavorCostId2);
        c.takeInto("moneynum", this, &QZ_TerraceData::setFavorCostNum2);
    }
    return true;
}

// "skill" rows ("level", "skilld_description") under their level; a later level replaces.
bool QZ_TerraceData::initPeriSkillTemplete() {
    QZ_XmlDoc doc = QZ_XmlReader::load(kSkillTable);
    xmlNode* root = QZ_XmlReader::root(doc);
    if (!root) return false;
    for (xmlNode* row = root->children; row; row = row->next) {
        if (!named(row, "skill")) continue;
        if (!QZ_XmlAttrCursor::hasAttributes(row)) engine::log("Error: explore empty item in templete.");
        periSkillTemplate* s = new periSkillTemplate();
        QZ_XmlAttrCursor c(row);
        c.takeInto("level", s, &periSkillTemplate::setSkillLv);
        c.takeInto("skilld_description", s, &periSkillTemplate::setSkillDesc);
        // Indexing creates a null entry for a new level, and slot refers to the entry itself. With
        // two rows of level 30, the first is released and the second takes its place, so the map
        // still holds one reference per level.
        periSkillTemplate*& slot = m_skills[s->getSkillLv()];
        if (slot) slot->release();
        slot = s;
    }
    return true;
}

void QZ_TerraceData::cs_terrace_info() {
    waitMask();
    sendEmptyRequest(kInfo);
}
void QZ_TerraceData::cs_terrace_unlock(uint32_t periId) { sendPeri(kUnlock, periId); }
void QZ_TerraceData::cs_terrace_uplevel(uint32_t periId) { sendPeri(kUplevel, periId); }
void QZ_TerraceData::cs_terrace_favor(uint32_t periId) { sendPeri(kFavor, periId); }
void QZ_TerraceData::cs_terrace_played(uint32_t periId) { sendPeri(kPlayed, periId); }

periTemplete* QZ_TerraceData::getPeriTempleteByPage(int page) const {
    // With three templates, pages 1 to 3 give indexes 0 to 2. The test must come before the
    // subtraction, as page 0 would otherwise turn into a huge unsigned index.
    if (page < 1 || page > getPeriNum()) return nullptr;
    return m_templates[static_cast<size_t>(page - 1)];
}

periTemplete* QZ_TerraceData::getPeriTempleteById(int id) const {
    for (periTemplete* t : m_templates)
        if (t->getPeriId() == id) return t;
    return nullptr;
}

// Don't keep the returned pointer across an info answer: sc_terrace_info releases all states and
// builds new ones.
periInfo* QZ_TerraceData::getPeriCurrentInfoById(int id) const {
    for (periInfo* i : m_infos)
        if (static_cast<int>(i->getCurrentId()) == id) return i;
    return nullptr;
}

int QZ_TerraceData::getPeriCurrentLvById(int id) const {
    periInfo* i = getPeriCurrentInfoById(id);
    // The -1 keeps a peri without a state apart from one whose level is 0.
    return i ? static_cast<int>(i->getCurrentLv()) : -1;
}

int QZ_TerraceData::getCurrentBattlePeriId() const {
    for (periInfo* i : m_infos)
        if (i->getBattleState() == 1) return static_cast<int>(i->getCurrentId());
    return 0;
}

int QZ_TerraceData::getPeriMaxLv() const {
    if (m_templates.empty() || m_templates.front()->getLevelInfoArray().empty()) return 0;
    return m_templates.front()->getLevelInfoArray().back()->getLevel();
}

int QZ_TerraceData::getPeriCurrentMaxLv() const {
    int best = 0;
    for (periInfo* i : m_infos) best = std::max(best, static_cast<int>(i->getCurrentLv()));
    return best;
}

const periSkillTemplate* QZ_TerraceData::getSkillRow(int tier) const {
    // Uses find because indexing would insert a null row for an unknown tier, which a const method
    // can't do.
    auto it = m_skills.find(tier);
    return it == m_skills.end() ? nullptr : it->second;
}

std::string QZ_TerraceData::getPeriSkillDesc(uint32_t level) const {
    // Rounds down to a tier: level 47 gives 40, 29 gives 0, and 75 still gives 50. If that exact
    // row is missing, the fallback text is returned instead of a lower tier's description.
    int tier = level >= 50 ? 50 : level >= 40 ? 40 : level >= 30 ? 30 : 0;
    const periSkillTemplate* row = getSkillRow(tier);
    return row ? row->getSkillDesc() : QZ_TextMgr::getText("90000030");
}
