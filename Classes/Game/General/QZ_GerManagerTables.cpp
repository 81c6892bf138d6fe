// The table loaders of the generals' manager.
#include <cstring>

#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "Game/General/QZ_AttributeNameIndex.h"
#include "Game/General/QZ_DestinyManager.h"
#include "Game/General/QZ_GerManager.h"
#include "engine/Log.h"

namespace {

// Every attribute named a appends its value to as, every one named b to bs, in document order.
template <class A, class B>
void appendEach(const xmlNode* element, const char* a, std::vector<A>& as, const char* b, std::vector<B>& bs) {
    for (QZ_XmlAttrCursor c(element); !c.done(); c.next()) {
        if (c.at(a)) {
            A v{};
            c.read(v);
            as.push_back(v);
        } else if (c.at(b)) {
            B v{};
            c.read(v);
            bs.push_back(v);
        }
    }
}

}  // namespace

// "xml/general.xml": rows "general" with their attributes in one fixed order (an attribute out
// of order stops every later one until its name comes up) and the child elements "Atrributes"
// (talents, named through the description table), "skills" and "destinys". A row without
// attributes is logged and skipped; the first row of a type id is kept.
bool QZ_GerManager::initTemplete() {
    QZ_XmlDoc doc = QZ_XmlReader::load("xml/general.xml");
    if (!doc) return false;
    QZ_XmlDoc description = QZ_XmlReader::load(QZ_DestinyManager::kAttributeNames);
    QZ_AttributeNameIndex names(description.get());
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "general")) {
        if (!QZ_XmlAttrCursor::hasAttributes(row)) {
            engine::log("Error:empty general in templete.");
            continue;
        }
        GerTemplete* t = new GerTemplete();
        QZ_XmlAttrCursor c(row);
        uint16_t u16 = 0;
        uint8_t u8 = 0;
        int32_t i32 = 0;
        uint32_t u32 = 0;
        std::string text;
        if (c.take("gertypeid", u16)) t->setGerTypeID(u16);
        if (c.take("gername", text)) t->setGerName(text);
        if (c.take("gerface", text)) t->setGerFace(text);
        if (c.take("gercard", text)) t->setGerCard(text);
        if (c.take("gerdescription", text)) t->setGerDescription(text);
        if (c.take("gestar", u8)) t->setGerStar(u8);
        if (c.take("gerkingdom", u8)) t->setGerKingdom(u8);
        if (c.take("gerAttack", u32)) t->setGerAttack(u32);
        if (c.take("gerHpMax", i32)) t->setGerHpMax(i32);  // a signed 32-bit number, widened
        if (c.take("gerCost", i32)) t->setGerCost(i32);
        if (c.take("rankgod", u16)) t->setRankGodID(u16);
        if (c.take("ranksaint", u16)) t->setRankSaintID(u16);
        if (c.take("rankking", u16)) t->setRankKingID(u16);
        if (c.take("superstar", u16)) t->setSuperGer(u16);
        if (c.take("superstar2", u16)) t->setSuperGer2(u16);
        if (c.take("evolution1", u16)) t->setGerEvolutionGerId(u16);
        if (c.take("evolution2", u16)) t->setGerEvolutionCostId(u16);
        if (c.take("gerletter1", u16)) t->setGerLetter(u16);
        if (c.take("gerletter2", u16)) t->setGerLetter2(u16);
        for (xmlNode* child : QZ_XmlElements(row)) {
            const char* name = reinterpret_cast<const char*>(child->name);
            if (std::strcmp(name, "Atrributes") == 0)
                t->getTalents(child, names);
            else if (std::strcmp(name, "skills") == 0)
                t->getSkills(child);
            else if (std::strcmp(name, "destinys") == 0)
                t->getDestinys(child);
        }
        if (!m_templates.emplace(t->getGerTypeID(), t).second) t->release();
    }
    return true;
}

// "xml/general_uniqueskill.xml": rows "ger", attributes in any order; equip1 ... equip4 above 0
// join the item list in the order they appear. The first row of a type is kept.
bool QZ_GerManager::initGerUniqueSkillConfig() {
    QZ_XmlDoc doc = QZ_XmlReader::load("xml/general_uniqueskill.xml");
    if (!doc) {
        engine::log("red xml failed! general_uniqueskill.xml ");
        return false;
    }
    m_uniqueSkills.clear();
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "ger")) {
        GerUniqueSkillConfig config;
        for (QZ_XmlAttrCursor c(row); !c.done(); c.next()) {
            if (c.at("type")) {
                c.read(config.gerTypeID);
            } else if (c.at("name1")) {
                config.skillName = c.value();
            } else if (c.at("name2")) {
                config.godItemName = c.value();
            } else if (c.at("des")) {
                config.skillDes = c.value();
            } else if (c.at("pic")) {
                config.godItemImage = c.value();
            } else if (c.at("equip1") || c.at("equip2") || c.at("equip3") || c.at("equip4")) {
                int64_t id = 0;
                c.read(id);
                if (id > 0) config.equipItemIDs.push_back(static_cast<uint16_t>(id));
            }
        }
        m_uniqueSkills.emplace(config.gerTypeID, std::move(config));
    }
    return true;
}

// "xml/ger_rank.xml": rows "rank" with attributes, ordered "star", "quality", "coin" (64-bit).
bool QZ_GerManager::initQualityCost() {
    QZ_XmlDoc doc = QZ_XmlReader::load("xml/ger_rank.xml");
    if (!doc) return false;
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "rank")) {
        if (!QZ_XmlAttrCursor::hasAttributes(row)) continue;
        QZ_GerQualityCostTemplete* cost = new QZ_GerQualityCostTemplete();
        QZ_XmlAttrCursor c(row);
        uint8_t star = 0;
        uint16_t quality = 0;
        int64_t coin = 0;
        c.take("star", star);
        c.take("quality", quality);
        c.take("coin", coin);
        cost->setStar(star);
        cost->setQuality(quality);
        cost->setCoin(coin);
        m_qualityCosts->addObject(cost);
        cost->release();
    }
    return true;
}

// "xml/general_exp.xml": rows "level" whose first attribute "value" is the level (else 0), then
// "exp" (64-bit, else 0); levels outside 0 ... 250 are ignored. Every entry starts at 0.
bool QZ_GerManager::initExp() {
    for (uint64_t& e : m_expCurve) e = 0;
    QZ_XmlDoc doc = QZ_XmlReader::load("xml/general_exp.xml");
    if (!doc) return false;
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "level")) {
        if (!QZ_XmlAttrCursor::hasAttributes(row)) continue;
        QZ_XmlAttrCursor c(row);
        int64_t level = 0;
        uint64_t exp = 0;
        c.take("value", level);
        c.take("exp", exp);
        if (level >= 0 && level <= kMaxLevel) m_expCurve[level] = exp;
    }
    return true;
}

// "xml/ger_rank_god.xml": rows "ger" whose first attribute "id" is the cost id, with child items
// "item" (ordered "typeid", "num").
bool QZ_GerManager::initGodCost() {
    QZ_XmlDoc doc = QZ_XmlReader::load("xml/ger_rank_god.xml");
    if (!doc) return false;
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "ger")) {
        if (!QZ_XmlAttrCursor::hasAttributes(row)) continue;
        QZ_GerQualityCostSpecialTemplete* cost = new QZ_GerQualityCostSpecialTemplete();
        uint16_t id = 0;
        if (QZ_XmlAttrCursor(row).take("id", id)) cost->setCostID(id);
        for (xmlNode* element : QZ_XmlElements(row, "item")) {
            if (!QZ_XmlAttrCursor::hasAttributes(element)) continue;
            QZ_GerQualityCostSpecialTempleteValue* item = new QZ_GerQualityCostSpecialTempleteValue();
            QZ_XmlAttrCursor c(element);
            uint16_t type = 0;
            uint32_t num = 0;
            c.take("typeid", type);
            c.take("num", num);
            item->setItemTypeID(type);
            item->setNum(num);
            cost->getItemList()->addObject(item);
            item->release();
        }
        m_godCosts->addObject(cost);
        cost->release();
    }
    return true;
}

// "xml/ger_letter.xml": per "node" (letter id = its first attribute "openid", else 0), each
// "attr" of level L > 0 stores the costs of leaving level L - 1 under key L - 1 (its "costitem"
// children: every "typeid" and every "num" in order). A closing record without costs follows at
// the letter level maximum, (n - 1 when n > 1, else n) + 1 for n keys; the last node sets the
// maximum. The first record of a key, and of a letter id, is kept.
bool QZ_GerManager::initGerLetter() {
    QZ_XmlDoc doc = QZ_XmlReader::load("xml/ger_letter.xml");
    if (!doc) return false;
    m_letters.clear();
    for (xmlNode* node : QZ_XmlElements(QZ_XmlReader::root(doc), "node")) {
        uint16_t letterID = 0;
        QZ_XmlAttrCursor(node).take("openid", letterID);
        std::map<uint16_t, GerLetterData> levels;
        for (xmlNode* attr : QZ_XmlElements(node, "attr")) {
            GerLetterData data;
            uint16_t level = 0;
            QZ_XmlAttrCursor::find(attr, "level", level);
            QZ_XmlAttrCursor::find(attr, "limitlevel", data.levelUpLimitLevel);
            for (xmlNode* cost : QZ_XmlElements(attr, "costitem"))
                appendEach(cost, "typeid", data.costItemIDs, "num", data.costItemNums);
            if (level == 0) continue;
            data.gerLetterLevel = static_cast<uint16_t>(level - 1);
            levels.emplace(data.gerLetterLevel, std::move(data));
        }
        size_t n = levels.size();
        uint16_t maxLevel = static_cast<uint16_t>((n > 1 ? n - 1 : n) + 1);
        setGerLetterMaxLevel(maxLevel);
        GerLetterData closing;
        closing.gerLetterLevel = maxLevel;
        levels.emplace(maxLevel, std::move(closing));
        m_letters.emplace(letterID, std::move(levels));
    }
    return true;
}

// "xml/ger_letter2.xml": per "node", each "attr" (level, rank name; "addattr" children with every
// "type" and "value" in order) is stored under its level, its values made the running totals of
// all ranks up to it, position by position (kept to 16 bits).
bool QZ_GerManager::initGerLetter2() {
    QZ_XmlDoc doc = QZ_XmlReader::load("xml/ger_letter2.xml");
    if (!doc) return false;
    m_letterRanks.clear();
    for (xmlNode* node : QZ_XmlElements(QZ_XmlReader::root(doc), "node")) {
        uint16_t letterID = 0;
        QZ_XmlAttrCursor(node).take("openid", letterID);
        std::map<uint16_t, GerLetterExData> ranks;
        std::vector<uint32_t> sums;
        for (xmlNode* attr : QZ_XmlElements(node, "attr")) {
            GerLetterExData data;
            QZ_XmlAttrCursor::find(attr, "level", data.gerLetterLevel);
            QZ_XmlAttrCursor::find(attr, "name", data.rankName);
            for (xmlNode* add : QZ_XmlElements(attr, "addattr"))
                appendEach(add, "type", data.attrTypes, "value", data.attrValues);
            if (sums.empty()) sums.assign(data.attrValues.size(), 0);
            for (size_t i = 0; i < sums.size() && i < data.attrValues.size(); ++i) {
                sums[i] += data.attrValues[i];
                data.attrValues[i] = static_cast<uint16_t>(sums[i]);
            }
            uint16_t key = data.gerLetterLevel;
            ranks.emplace(key, std::move(data));
        }
        m_letterRanks.emplace(letterID, std::move(ranks));
    }
    return true;
}
