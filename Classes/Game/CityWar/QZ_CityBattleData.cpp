// The city battle manager's life, city table and queries.
#include "Game/CityWar/QZ_CityBattleData.h"

#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "Game/CityWar/CB_CityInfo.h"
#include "Game/CityWar/CB_Replay.h"
#include "Game/CityWar/CityBattleLists.h"
#include "Game/CityWar/CityBattleMessages.h"
#include "engine/Log.h"

using namespace CityBattleMsg;

// The reply numbers go to the base, while the two lists are created in the initialiser list, so
// they exist before the body runs and the getters never return null.
QZ_CityBattleData::QZ_CityBattleData()
    : QZ_ManagerSingleton("QZ_CityBattleData",
                          {kCityInfoReply, kAuctionReply, kGuardReply, kDetailReply, kReplayReply, kFightersReply,
                           kAddGuardReply, kDonateReply, kWorshipReply, kChangeFighterReply, kFightReplayReply,
                           kPhasePush, kActiveBuffReply, kFightProcessReply, kWorshipAllReply}),
      m_cities(CityBattleLists::newList()),
      m_guards(CityBattleLists::newList()) {
    setCityBattleLevel(42);
    loadBuffTable();
    engine::log("initBuffInfo");
    loadNameTable();
    engine::log("initNameInfo");
}

QZ_CityBattleData::~QZ_CityBattleData() {
    // Emptied before the release, so the entries go even if someone else still holds a reference
    // to the list.
    for (engine::Array* a : {m_cities, m_guards}) {
        a->removeAllObjects();
        a->release();
    }
    m_buffs.clear();
    m_names.clear();
    engine::safeRelease(m_replay);
    m_replay = nullptr;
}

// "city" elements of the root: "type", "name", "buffatk", "bufflife", "arround1" to "arround5",
// read by name in any order. A second row of an id keeps the first row but is listed again.
void QZ_CityBattleData::loadBuffTable() {
    QZ_XmlDoc doc = QZ_XmlReader::load(kCityTable);
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "city")) {
        uint32_t type = 0, atk = 0, life = 0;
        std::string name;
        QZ_XmlAttrCursor::find(row, "type", type);
        QZ_XmlAttrCursor::find(row, "name", name);
        QZ_XmlAttrCursor::find(row, "buffatk", atk);
        QZ_XmlAttrCursor::find(row, "bufflife", life);
        // Listed before the duplicate check: rows with types 1, 2, 1 give the ids 1, 2, 1 but only
        // two buff entries.
        m_cityIds.push_back(type);
        if (m_buffs.contains(type)) continue;
        CB_BuffInfo* info = CB_BuffInfo::create();
        info->setType(type);
        info->setName(name);
        info->setAttackBuff(atk);
        info->setLifeBuff(life);
        // The neighbours in attribute order.
        for (QZ_XmlAttrCursor c(row); !c.done(); c.next()) {
            const char* attr = c.name();
            // The prefix test guarantees seven characters, so attr[7] is at worst the terminator,
            // and attr[8] is read only after attr[7] proved to be a digit. "arround3" passes;
            // "arround", "arround6" and "arround12" are skipped.
            if (std::string(attr).rfind("arround", 0) != 0) continue;
            char digit = attr[7];
            if (digit < '1' || digit > '5' || attr[8] != '\0') continue;
            // Declared inside the loop so that one neighbour's id cannot carry over into the next
            // attribute.
            uint32_t id = 0;
            c.read(id);
            info->addArround(id);
        }
        m_buffs.set(type, info);
    }
}

void QZ_CityBattleData::loadNameTable() {
    QZ_XmlDoc doc = QZ_XmlReader::load(kCityTable);
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "city")) {
        uint32_t type = 0;
        std::string name;
        QZ_XmlAttrCursor::find(row, "type", type);
        QZ_XmlAttrCursor::find(row, "name", name);
        // The first name of an id wins, as in the buff table, but a row of type 0 is left out here
        // while loadBuffTable keeps it.
        if (type == 0 || m_names.count(type)) continue;
        m_names.emplace(type, name);
        engine::log("m_pNameList : id %d , name %s ", static_cast<int>(type), name.c_str());
    }
}

// An unknown id and a city with an empty name both give "", so the result cannot tell them apart.
std::string QZ_CityBattleData::getCityNameByLevel(uint32_t id) const {
    auto it = m_names.find(id);
    return it == m_names.end() ? std::string() : it->second;
}

float QZ_CityBattleData::getAttackByBuffLevel(uint32_t id) const {
    // Looked up by city id, the key loadBuffTable stores under, not by a buff level. An unknown
    // city counts as no bonus.
    CB_BuffInfo* info = m_buffs.get(id);
    return info ? static_cast<float>(info->getAttackBuff()) : 0.0f;
}

float QZ_CityBattleData::getDefenceByBuffLevel(uint32_t id) const {
    CB_BuffInfo* info = m_buffs.get(id);
    return info ? static_cast<float>(info->getLifeBuff()) : 0.0f;
}

// Searches the cities of the last city info reply, not the table, so no city is known until that
// reply has been read. The auction reply uses it to drop news of other cities.
bool QZ_CityBattleData::knowsCity(uint32_t cityID) const {
    for (engine::Ref* o : *m_cities)
        if (static_cast<CB_CityInfo*>(o)->getCityID() == cityID) return true;
    return false;
}
