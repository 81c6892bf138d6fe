// The six tables the line-up reads at creation, and the rules built on them.
#include "Common/QZ_XmlChildText.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "Game/Item/ItemManager.h"
#include "Game/Team/LiBoxTemlete.h"
#include "Game/Team/LieutenantData.h"
#include "Game/Team/QZ_FightDataCover.h"
#include "Game/Team/QZ_TeamData.h"
#include "engine/Log.h"

using namespace team_ids;

namespace {

// The rows (elements of that name under the root) of a table, each with its child elements;
// a row without children logs emptyLine and is passed over. False when the table is missing.
template <class Row>
bool forEachRow(const char* file, const char* element, const char* emptyLine, Row row) {
    QZ_XmlDoc doc = QZ_XmlReader::load(file);
    if (!doc) return false;
    for (xmlNode* node : QZ_XmlElements(QZ_XmlReader::root(doc), element)) {
        if (!QZ_XmlChildText::hasElements(node)) {
            engine::log("%s", emptyLine);
            continue;
        }
        row(node);
    }
    return true;
}

}  // namespace

// "xml/item/LiBoxTemlete.xml": "libox" rows of "liid", "type", "name", "icon", "star", "value".
bool QZ_TeamData::initLiboxTemplete() {
    return forEachRow("xml/item/LiBoxTemlete.xml", "libox", "Error:empty libox in templete.", [this](xmlNode* row) {
        LiBoxTemlete* box = LiBoxTemlete::create();
        uint16_t u16 = 0;
        uint8_t u8 = 0;
        if (QZ_XmlChildText::read(row, "liid", u16)) box->setID(u16);
        if (QZ_XmlChildText::read(row, "type", u8)) box->setType(u8);
        QZ_XmlChildText::read(row, "name", box->name);
        QZ_XmlChildText::read(row, "icon", box->icon);
        if (QZ_XmlChildText::read(row, "star", u16)) box->setStar(u16);
        if (QZ_XmlChildText::read(row, "value", u16)) box->setValue(u16);
        m_pLiBoxArray->addObject(box);
    });
}

// "xml/item/ger_assistant.xml": "ant" rows of "index" (slot 1-9; missing: 1), "level" and
// "reputation" (missing: 0). Slots 1-9 price the lieutenant records, 7-9 the assistants too.
bool QZ_TeamData::initBoxes() {
    return forEachRow("xml/item/ger_assistant.xml", "ant", "Error:empty libox in templete.", [this](xmlNode* row) {
        int index = 1;
        uint8_t level = 0;
        int32_t reputation = 0;
        QZ_XmlChildText::read(row, "index", index);
        QZ_XmlChildText::read(row, "level", level);
        QZ_XmlChildText::read(row, "reputation", reputation);
        engine::log("index %s", QZ_XmlChildText::text(row, "index").c_str());
        engine::log("level %s", QZ_XmlChildText::text(row, "level").c_str());
        engine::log("reputation %s", QZ_XmlChildText::text(row, "reputation").c_str());
        if (index < 1 || index > kLieutenantRecords) return;
        LieutenantData* li = getLieutenantData(index - 1);
        li->setReputation(reputation);
        li->setLockLevel(level);
        if (index > kFirstAssisIndex) {
            GerAssisPosData* assis = &m_pAssisPos[index - kFirstAssisIndex - 1];
            assis->setReputation(reputation);
            assis->setLockLevel(level);
        }
    });
}

// "xml/item/ger_assistant_lock.xml": "lock" rows of "pos" (entry 0-5), "costtype", "costnum"
// and "gold" (missing: 0); another entry number is ignored.
bool QZ_TeamData::initBoxes2() {
    return forEachRow("xml/item/ger_assistant_lock.xml", "lock", "Error:empty libox in templete.", [this](xmlNode* row) {
        int pos = 0;
        LockCost cost;
        QZ_XmlChildText::read(row, "pos", pos);
        QZ_XmlChildText::read(row, "costtype", cost.costType);
        QZ_XmlChildText::read(row, "costnum", cost.costNum);
        QZ_XmlChildText::read(row, "gold", cost.gold);
        engine::log("costtype %s", QZ_XmlChildText::text(row, "costtype").c_str());
        engine::log("costnum %s", QZ_XmlChildText::text(row, "costnum").c_str());
        engine::log("gold %s", QZ_XmlChildText::text(row, "gold").c_str());
        if (pos >= 0 && pos < kLockCosts) m_LockCost[pos] = cost;
    });
}

// "xml/item/ger_assistant_skill.xml": "skill" rows; the first row of an id is kept.
bool QZ_TeamData::initAssisSkills() {
    m_mapAssisSkill.clear();
    return forEachRow("xml/item/ger_assistant_skill.xml", "skill", "Error:empty initAssisSkills in templete.",
                      [this](xmlNode* row) {
                          GerAssisSkillConfig skill;
                          QZ_XmlChildText::read(row, "skillID", skill.skillID);
                          QZ_XmlChildText::read(row, "skillNEXT", skill.nextSkillID);
                          QZ_XmlChildText::read(row, "skillNAME", skill.name);
                          QZ_XmlChildText::read(row, "skillICON", skill.icon);
                          QZ_XmlChildText::read(row, "skillDESCRIPTION", skill.description);
                          QZ_XmlChildText::read(row, "skillGRADE", skill.grade);
                          QZ_XmlChildText::read(row, "skillLEVEL", skill.level);
                          m_mapAssisSkill.emplace(skill.skillID, std::move(skill));
                      });
}

// "xml/item/ger_assistant_destiny.xml": "destiny" rows of "itemLevel", "destinyNumber" and
// "skillLevel", kept in file order.
bool QZ_TeamData::initGerAssisDestiny() {
    m_vAssisDestiny.clear();
    return forEachRow("xml/item/ger_assistant_destiny.xml", "destiny", "Error: initGerAssisDestiny",
                      [this](xmlNode* row) {
                          GerAssisDestinyData data;
                          int32_t v = 0;
                          if (QZ_XmlChildText::read(row, "itemLevel", v)) data.setItemLevel(v);
                          v = 0;
                          if (QZ_XmlChildText::read(row, "destinyNumber", v)) data.setDestinyNumber(v);
                          v = 0;
                          if (QZ_XmlChildText::read(row, "skillLevel", v)) data.setSkillLevel(v);
                          m_vAssisDestiny.push_back(data);
                      });
}

// "xml/ger_fightNum_to_buff.xml": "battle" rows of "fightpower" and "toadd", in file order.
bool QZ_TeamData::initFightPowerToAddMap() {
    bool read = forEachRow("xml/ger_fightNum_to_buff.xml", "battle", "Error:empty libox in templete.",
                           [this](xmlNode* row) {
                               QZ_FightDataCover* cover = QZ_FightDataCover::create();
                               int32_t v = 0;
                               if (QZ_XmlChildText::read(row, "fightpower", v)) cover->setFightPower(v);
                               v = 0;
                               if (QZ_XmlChildText::read(row, "toadd", v)) cover->setAddPower(v);
                               m_pFightCoverArray->addObject(cover);
                           });
    if (read) engine::log("xml init1 over");
    return read;
}

// ---------------------------------------------------------------- rules on the tables

LiBoxTemlete* QZ_TeamData::getLiBoxTemleteByID(unsigned short id) const {
    for (engine::Ref* r : *m_pLiBoxArray) {
        auto* box = static_cast<LiBoxTemlete*>(r);
        if (box->getID() == id) return box;
    }
    engine::log("not find libox %d", id);
    return nullptr;
}

const GerAssisSkillConfig* QZ_TeamData::getGerAssisSkillConfigByID(unsigned short id) const {
    auto it = m_mapAssisSkill.find(id);
    return it == m_mapAssisSkill.end() ? nullptr : &it->second;
}

const LockCost* QZ_TeamData::getCostByLockNum(int n) const { return n >= 0 && n < kLockCosts ? &m_LockCost[n] : nullptr; }

const LockCost* QZ_TeamData::getAssisCostByLockNum(int n) const { return getCostByLockNum(n + 3); }

// The destiny count of assistant record i (0-2) by the rank of the item on it; 0 without one.
int QZ_TeamData::getGerAssisPosActiveDestinyNumber(int i) const {
    const GerAssisPosData* assis = getAssisPosData(i);
    if (!assis || assis->getItemUID() == 0) return 0;
    ItemData* item = ItemManager::getInstance()->getItemDataByUID(assis->getItemUID());
    return item ? getGerAssisActiveDestinyNumberByItemRank(item->getItemRank()) : 0;
}

namespace {
// The field of the last row, in file order, whose item level the rank reaches; 0 when none does.
int lastReached(const std::vector<GerAssisDestinyData>& rows, int rank, int32_t (GerAssisDestinyData::*field)() const) {
    int result = 0;
    for (const GerAssisDestinyData& row : rows)
        if (rank >= row.getItemLevel()) result = (row.*field)();
    return result;
}
}  // namespace

int QZ_TeamData::getGerAssisActiveDestinyNumberByItemRank(int rank) const {
    return lastReached(m_vAssisDestiny, rank, &GerAssisDestinyData::getDestinyNumber);
}

int QZ_TeamData::getGerAssisSkillLevelByItemRank(int rank) const {
    return lastReached(m_vAssisDestiny, rank, &GerAssisDestinyData::getSkillLevel);
}

// The bonus of the last row passed before the first threshold above the power (unsigned
// comparison); 0 when the first threshold is already above it.
int32_t QZ_TeamData::getFightPowerToAddByFightPower(unsigned int power) const {
    int32_t bonus = 0;
    for (engine::Ref* r : *m_pFightCoverArray) {
        auto* cover = static_cast<QZ_FightDataCover*>(r);
        if (static_cast<unsigned int>(cover->getFightPower()) > power) break;
        bonus = cover->getAddPower();
    }
    return bonus;
}
