// The item manager's tables: the item table, costs, ranks, icons and reward lists, and the texts
// and prices computed from them and the description sections.
#include <algorithm>
#include <cstring>

#include "Common/DescriptionCommonUnit.h"
#include "Common/QZ_DescriptionCommonTable.h"
#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "Game/Item/ItemManager.h"
#include "engine/Log.h"

namespace {

const char* const kTreasureBonusNames[ItemManager::kTreasureBonusKinds] = {
    "PHYSICAL_DAMAGE_ADDTION", "PHYSICAL_DAMAGE_REDUCTION", "MAGIC_DAMAGE_ADDTION", "MAGIC_DAMAGE_REDUCTION",
    "CRITIC", "CRITIC_REDUCE", "DOOM", "MISS", "SP_INIT", "SP_LEFT", "ABSORB", "DAMAGE_BACK", "REEL", "REEL_REDUCE",
};

// The rows of a reward table: each element of that name gives a template whose id is its first
// attribute when it is idAttr, with one value per "values" child ("type", "value", "number" in
// that order); an element without attributes is logged and skipped, a "values" child without
// attributes is skipped. The list is read anew.
bool readRewardTable(const char* path, const char* element, const char* idAttr, const char* emptyLog,
                     std::vector<RewardTemplete*>& out) {
    for (RewardTemplete* r : out) r->release();
    out.clear();
    QZ_XmlDoc doc = QZ_XmlReader::load(path);
    if (!doc) return false;
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), element)) {
        if (!QZ_XmlAttrCursor::hasAttributes(row)) {
            engine::log("%s", emptyLog);
            continue;
        }
        auto* reward = new RewardTemplete();
        uint8_t id = 0;
        QZ_XmlAttrCursor(row).take(idAttr, id);
        reward->setID(id);
        for (xmlNode* v : QZ_XmlElements(row, "values")) {
            if (!QZ_XmlAttrCursor::hasAttributes(v)) continue;
            uint8_t type = 0;
            uint16_t value = 0;
            uint32_t number = 0;
            QZ_XmlAttrCursor c(v);
            c.take("type", type);
            c.take("value", value);
            c.take("number", number);
            reward->addRewardValue(RewardTempleteValue::create()->setType(type)->setValueID(value)->setNumber(number));
        }
        out.push_back(reward);
    }
    return true;
}

DescriptionCommonUnit* descRow(const char* section, uint16_t key) {
    return QZ_DescriptionCommonTable::getInstance()->getDesCommon(section, key);
}

}  // namespace

// --- reading

// "xml/item/item.xml": one template per "Item" row with attributes; the first row of an id wins.
bool ItemManager::initItemTemplete() {
    QZ_XmlDoc doc = QZ_XmlReader::load("xml/item/item.xml");
    if (!doc) return false;
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "Item")) {
        if (!QZ_XmlAttrCursor::hasAttributes(row)) {
            engine::log("Error:empty item in templete.");
            continue;
        }
        auto* t = new ItemTemplete();
        t->readRow(row);
        if (m_templeteIndex[t->getItemID()]) {
            t->release();
            continue;
        }
        m_templeteIndex[t->getItemID()] = t;
        m_templetes.push_back(t);
    }
    std::sort(m_templetes.begin(), m_templetes.end(),
              [](const ItemTemplete* a, const ItemTemplete* b) { return a->getItemID() < b->getItemID(); });
    return true;
}

bool ItemManager::initItemQualityCost() {
    QZ_XmlDoc doc = QZ_XmlReader::load("xml/item/item_rank.xml");
    if (!doc) return false;
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "rank")) {
        if (!QZ_XmlAttrCursor::hasAttributes(row)) continue;
        uint8_t star = 0;
        uint16_t quality = 0;
        int64_t coin = 0;
        QZ_XmlAttrCursor c(row);
        c.take("star", star);
        c.take("quality", quality);
        c.take("coin", coin);
        auto* r = new QZ_ItemQualityCostTemplete();
        r->setStar(star);
        r->setQuality(quality);
        r->setCoin(coin);
        m_qualityCosts.push_back(r);
    }
    return true;
}

bool ItemManager::initItemForge() {
    QZ_XmlDoc doc = QZ_XmlReader::load("xml/item_rank_god.xml");
    if (!doc) return false;
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "ger")) {
        if (!QZ_XmlAttrCursor::hasAttributes(row)) {
            engine::log("Error:empty reward in daily templete.");
            continue;
        }
        uint16_t id = 0;
        QZ_XmlAttrCursor(row).take("id", id);
        auto* recipe = new ItemForgeTemplete();
        recipe->setItemID(id);
        for (xmlNode* item : QZ_XmlElements(row, "item")) {
            uint16_t typeID = 0, number = 0;
            QZ_XmlAttrCursor c(item);
            c.take("typeid", typeID);
            c.take("num", number);
            ItemForgeTempleteValue v;
            v.setTypeID(typeID);
            v.setItemNumber(number);
            recipe->getForgeValues().push_back(v);
        }
        m_forgeRecipes.push_back(recipe);
    }
    return true;
}

// "xml/backup_itemrank.xml": per "Item" id a level map from its "attr" rows, each with the
// "costitem" rows ("typeid", "num" in any order); a repeated id or level keeps the first.
bool ItemManager::initGerAssisItemRank() {
    m_assisItemRanks.clear();
    QZ_XmlDoc doc = QZ_XmlReader::load("xml/backup_itemrank.xml");
    if (!doc) return false;
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "Item")) {
        uint16_t id = 0;
        QZ_XmlAttrCursor(row).take("id", id);
        std::map<uint16_t, GerAssisItemRankConfig> levels;
        for (xmlNode* attr : QZ_XmlElements(row, "attr")) {
            GerAssisItemRankConfig config;
            config.itemID = id;
            QZ_XmlAttrCursor(attr).take("level", config.rankLevel);
            for (xmlNode* cost : QZ_XmlElements(attr, "costitem")) {
                uint16_t typeID = 0;
                int32_t number = 0;
                QZ_XmlAttrCursor::find(cost, "typeid", typeID);
                QZ_XmlAttrCursor::find(cost, "num", number);
                config.costItemTypeIDs.push_back(typeID);
                config.costItemNums.push_back(static_cast<uint64_t>(number));
            }
            levels.emplace(config.rankLevel, std::move(config));
        }
        m_assisItemRanks.emplace(id, std::move(levels));
    }
    return true;
}

// "xml/index_icon.xml": "IndexIcon" trays ("Type" when it is the first attribute, else 0) with
// their "Icon" rows ("Id", "Ccbi" in any order) in file order; a repeated type keeps the first.
bool ItemManager::initIndexIconInfo() {
    m_indexIcons.clear();
    QZ_XmlDoc doc = QZ_XmlReader::load("xml/index_icon.xml");
    if (!doc) return false;
    for (xmlNode* tray : QZ_XmlElements(QZ_XmlReader::root(doc), "IndexIcon")) {
        uint16_t type = 0;
        QZ_XmlAttrCursor(tray).take("Type", type);
        std::vector<IndexIconInfo> icons;
        for (xmlNode* row : QZ_XmlElements(tray, "Icon")) {
            int id = 0;
            std::string layout;
            QZ_XmlAttrCursor::find(row, "Id", id);
            QZ_XmlAttrCursor::find(row, "Ccbi", layout);
            IndexIconInfo info;
            info.setType(type);
            info.setId(id);
            info.setIconRes(layout);
            icons.push_back(std::move(info));
        }
        m_indexIcons.emplace(type, std::move(icons));
    }
    return true;
}

bool ItemManager::initDailyRewardTemplete() {
    return readRewardTable("xml/item/reward_daily.xml", "reward", "id", "Error:empty reward in daily templete.",
                           m_dailyRewards);
}

bool ItemManager::initLevelRewardTemplete() {
    return readRewardTable("xml/item/reward_level.xml", "reward", "Id", "Error:empty reward in level templete.",
                           m_levelRewards);
}

bool ItemManager::initTitleRewardTemplete() {
    return readRewardTable("xml/item/reward_title.xml", "reward", "Id", "Error:empty reward in title templete.",
                           m_titleRewards);
}

// The guild rows carry their guild level as the id.
bool ItemManager::initGuildRewardTemplete() {
    return readRewardTable("xml/item/reward_family.xml", "family", "level", "Error:empty reward in title templete.",
                           m_guildRewards);
}

// "xml/item/treasure_exp.xml": each "level" row writes "exp" and "exp5" into the entry "value"
// (0 without one); a value outside 0 to 9 is ignored.
bool ItemManager::initExp() {
    std::fill(std::begin(m_treasureExp), std::end(m_treasureExp), 0);
    std::fill(std::begin(m_treasureExp5), std::end(m_treasureExp5), 0);
    QZ_XmlDoc doc = QZ_XmlReader::load("xml/item/treasure_exp.xml");
    if (!doc) return false;
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "level")) {
        int32_t index = 0;
        uint16_t exp = 0, exp5 = 0;
        QZ_XmlAttrCursor c(row);
        c.take("value", index);
        c.take("exp", exp);
        c.take("exp5", exp5);
        if (index < 0 || index >= kTreasureRanks) continue;
        m_treasureExp[index] = exp;
        m_treasureExp5[index] = exp5;
    }
    return true;
}

// "xml/item/treasure_rank.xml": one element per bonus kind, its "rank" rows ("level", "value" in
// any order); other element names are skipped; a repeated rank keeps the first.
bool ItemManager::initItemRank() {
    for (auto& m : m_treasureRank) m.clear();
    QZ_XmlDoc doc = QZ_XmlReader::load("xml/item/treasure_rank.xml");
    if (!doc) return false;
    for (xmlNode* kind : QZ_XmlElements(QZ_XmlReader::root(doc))) {
        const char* name = reinterpret_cast<const char*>(kind->name);
        auto it = std::find_if(std::begin(kTreasureBonusNames), std::end(kTreasureBonusNames),
                               [name](const char* n) { return std::strcmp(n, name) == 0; });
        if (it == std::end(kTreasureBonusNames)) continue;
        auto& ranks = m_treasureRank[it - std::begin(kTreasureBonusNames)];
        for (xmlNode* row : QZ_XmlElements(kind, "rank")) {
            uint8_t level = 0;
            int32_t value = 0;
            QZ_XmlAttrCursor::find(row, "level", level);
            QZ_XmlAttrCursor::find(row, "value", value);
            ranks.emplace(level, value);
        }
    }
    return true;
}

bool ItemManager::initTreaForge() {
    QZ_XmlDoc doc = QZ_XmlReader::load("xml/treasure_forge_cost.xml");
    if (!doc) return false;
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "cost")) {
        if (!QZ_XmlAttrCursor::hasAttributes(row)) continue;
        uint64_t id = 0;
        int32_t number = 0;
        auto* r = new TreaForgeCostTemplete();
        QZ_XmlAttrCursor c(row);
        c.take("id", id);
        c.take("name", r->name);
        c.take("num", number);
        r->setItemID(id);
        r->setItemNum(number);
        m_treaForgeCosts.push_back(r);
    }
    return true;
}

bool ItemManager::initTreaRecast() {
    QZ_XmlDoc doc = QZ_XmlReader::load("xml/treasure_cast.xml");
    if (!doc) return false;
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "treasure")) {
        if (!QZ_XmlAttrCursor::hasAttributes(row)) continue;
        int32_t rank = 0, costId = 0, costNum = 0;
        QZ_XmlAttrCursor c(row);
        c.take("costrank", rank);
        c.take("costtype", costId);
        c.take("costnum", costNum);
        auto* r = new TreaRecastCostTemplete();
        r->setItemRank(rank);
        r->setCostId(costId);
        r->setCostNum(costNum);
        m_treaRecastCosts.push_back(r);
    }
    return true;
}

// --- table queries

ItemForgeTemplete* ItemManager::getItemForgeTempleteByID(uint16_t itemID) const {
    for (ItemForgeTemplete* r : m_forgeRecipes)
        if (r->getItemID() == itemID) return r;
    engine::log("UID:%d item instance not exist.", itemID);
    return nullptr;
}

// The bonus of kind (an attribute type minus 3) at a rank.
int32_t ItemManager::getTresureOtherAttributeValue(uint16_t kind, uint8_t rank) const {
    if (kind < kTreasureBonusKinds) {
        auto it = m_treasureRank[kind].find(rank);
        if (it != m_treasureRank[kind].end()) return it->second;
    }
    engine::log("type:%d rank:%d item not exist.", kind, rank);
    return 0;
}

// The experience of a treasure rank: star 5 reads "exp5", any other star "exp"; 0 above rank 9.
uint16_t ItemManager::getExpByRank(uint8_t rank, uint8_t star) const {
    if (rank >= kTreasureRanks) return 0;
    return star == 5 ? m_treasureExp5[rank] : m_treasureExp[rank];
}

// The first rank whose entry is greater than exp (strictly), 9 when none is.
uint8_t ItemManager::getRankByExp(uint16_t exp, uint8_t star) const {
    const uint16_t* entries = star == 5 ? m_treasureExp5 : m_treasureExp;
    for (int i = 0; i < kTreasureRanks; ++i)
        if (entries[i] > exp) return static_cast<uint8_t>(i);
    return kTreasureRanks - 1;
}

int ItemManager::getRecastCostByRank(int rank) const {
    for (TreaRecastCostTemplete* r : m_treaRecastCosts)
        if (r->getItemRank() == rank) return r->getCostNum();
    return 0;
}

const GerAssisItemRankConfig* ItemManager::getGerAssisItemRankConfig(uint16_t rankLevel, uint16_t itemID) const {
    engine::log("getGerAssisItemRankConfig ok rankLevel=%d,  itemID=%d", rankLevel, itemID);
    auto item = m_assisItemRanks.find(itemID);
    if (item == m_assisItemRanks.end()) return nullptr;
    auto level = item->second.find(rankLevel);
    if (level == item->second.end()) return nullptr;
    engine::log("getGerAssisItemRankConfig ok");
    return &level->second;
}

const std::vector<IndexIconInfo>& ItemManager::getIndexIconInfoVector(int type) const {
    static const std::vector<IndexIconInfo> none;
    auto it = m_indexIcons.find(type);
    return it == m_indexIcons.end() ? none : it->second;
}

// The first icon of that id, trays searched in ascending type.
const IndexIconInfo* ItemManager::getIndexIconInfoById(int id) const {
    for (const auto& tray : m_indexIcons)
        for (const IndexIconInfo& icon : tray.second)
            if (icon.getId() == id) return &icon;
    return nullptr;
}

// --- description sections, texts and prices

DescriptionCommonUnit* ItemManager::getItemAttributeCommon(uint16_t type) const {
    return descRow("itematrribute.xml", type);
}

DescriptionCommonUnit* ItemManager::getItemTypeCommon(uint16_t type) const { return descRow("itemtype.xml", type); }

bool ItemManager::canBeEnhancedByItemTid(uint16_t tid) const {
    const ItemTemplete* t = findItemTemplete(tid);
    if (!t) return false;
    DescriptionCommonUnit* row = getItemTypeCommon(t->getItemType());
    return row && row->queryValue("Enhance")->toBoolean();
}

namespace {
// Sign text, shown value and suffix of an attribute value: " " or "-" (the value negated),
// divided by 100 for the percentage types 13 and 14, which get "%" (others " ").
struct AttrText {
    const char* sign;
    double shown;
    const char* suffix;
};
AttrText attrText(uint16_t type, float value) {
    bool decimal = ItemManager::isAttrValueDecimal(type);
    const char* sign = " ";
    if (value < 0) {
        sign = "-";
        value = -value;
    }
    return AttrText{sign, value / (decimal ? 100.0f : 1.0f), decimal ? "%" : " "};
}
}  // namespace

// "name：±value" with the attribute's name from "itematrribute.xml" ("error" without a row).
std::string ItemManager::attrConvertToDes(uint16_t type, float value) const {
    AttrText t = attrText(type, value);
    DescriptionCommonUnit* row = getItemAttributeCommon(type);
    std::string name = row ? row->queryValue("Name")->toString() : std::string("error");
    return engine::formatString("%s：%s%0.f%s", name.c_str(), t.sign, t.shown, t.suffix);
}

std::string ItemManager::attrConvertToDesValue(uint16_t type, float value) const {
    AttrText t = attrText(type, value);
    return engine::formatString("%s%0.f%s", t.sign, t.shown, t.suffix);
}

// exp of the item's level x the type's and the star's "EnhanceCostRatio" percent, in single
// precision; a missing row makes its factor 0.
uint32_t ItemManager::getEnhanceItemCostByUID(uint64_t uid) const {
    const ItemData* item = findItemData(uid);
    const ItemTemplete* t = item ? findItemTemplete(item->getItemID()) : nullptr;
    if (!t) return 0;
    DescriptionCommonUnit* levelRow = descRow("enhance_level_cost.xml", item->getItemLevel());
    DescriptionCommonUnit* typeRow = descRow("itemtype.xml", t->getItemType());
    DescriptionCommonUnit* starRow = descRow("enhance_star_ratio.xml", t->getItemStar());
    float exp = levelRow ? static_cast<float>(levelRow->queryValue("exp")->toInt()) : 0.0f;
    float typeRatio = typeRow ? static_cast<float>(typeRow->queryValue("EnhanceCostRatio")->toInt()) / 100.0f : 0.0f;
    float starRatio = starRow ? static_cast<float>(starRow->queryValue("EnhanceCostRatio")->toInt()) / 100.0f : 0.0f;
    float cost = exp * typeRatio * starRatio;
    return cost > 0.0f && cost < 4294967040.0f ? static_cast<uint32_t>(cost) : 0;
}

// The template cost x (1 + 0.1 level) x (1 + 0.1 rank), in single precision, truncated.
uint32_t ItemManager::getItemCostByUID(uint64_t uid) const {
    const ItemData* item = findItemData(uid);
    const ItemTemplete* t = item ? findItemTemplete(item->getItemID()) : nullptr;
    if (!t) return 0;
    float price = static_cast<float>(t->getItemCost()) * (1.0f + 0.1f * item->getItemLevel()) *
                  (1.0f + 0.1f * item->getItemRank());
    return static_cast<uint32_t>(price);
}
