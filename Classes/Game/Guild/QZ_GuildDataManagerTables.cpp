// The guild manager's tables: member limits, offices, level experience and ships, each read once
// when the manager is made. Rows are elements whose fields are child elements taken in order
// (QZ_XmlChildCursor); a duplicate key keeps the first row.
#include "Common/QZ_XmlChildCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "engine/Log.h"

// Each loader fills its own container and returns nothing, so the order is free and a table that
// cannot be read does not stop the others.
void QZ_GuildDataManager::loadTables() {
    loadLevelTable();
    loadPositionTable();
    loadExperienceTable();
    loadShipTable();
}

// "coalition" rows: "level", "personnel".
void QZ_GuildDataManager::loadLevelTable() {
    // The rows walked below are nodes of this document, so it has to stay in scope until the loop
    // ends.
    QZ_XmlDoc doc = QZ_XmlReader::load(kLevelTable);
    if (!doc) {
        engine::log("init coalition_Level templete failed.");
        return;
    }
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "coalition")) {
        // A row without child elements is logged and skipped; the rows after it are still read.
        if (!QZ_XmlChildCursor::hasElements(row)) {
            engine::log("Error:empty coalition_Level.xml in templete.");
            continue;
        }
        // Declared inside the loop, so no value of one row can carry over into the next.
        int level = 0, personnel = 0;
        QZ_XmlChildCursor c(row);
        c.take("level", level);
        c.take("personnel", personnel);
        // emplace leaves an existing key alone: rows (3, 20) and then (3, 25) keep 20 for level 3.
        // Assigning by index would let the last row win.
        m_memberLimits.emplace(level, personnel);
    }
}

// "position" rows: "type", "describe".
void QZ_GuildDataManager::loadPositionTable() {
    QZ_XmlDoc doc = QZ_XmlReader::load(kPositionTable);
    if (!doc) {
        engine::log("init coalition_position templete failed.");
        return;
    }
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "position")) {
        if (!QZ_XmlChildCursor::hasElements(row)) {
            engine::log("Error:empty coalition_position in templete.");
            continue;
        }
        int type = 0;
        std::string describe;
        QZ_XmlChildCursor c(row);
        c.take("type", type);
        c.take("describe", describe);
        // Tested before the office is built, so a repeated type keeps the first row and allocates
        // nothing.
        if (m_offices.contains(type)) continue;
        auto* office = new QZ_GuildOfficalPositionTemplete();
        // The object holds the type as unsigned while the map key stays a signed int; the two
        // agree for types of 0 and above.
        office->setOfficalPositionID(static_cast<uint32_t>(type));
        office->setDescription(describe);
        m_offices.set(type, office);
        // Gives up the reference that came with new; from here the office lives by the map's hold
        // on it.
        office->release();
    }
}

// "level" rows: "value", "exp".
void QZ_GuildDataManager::loadExperienceTable() {
    QZ_XmlDoc doc = QZ_XmlReader::load(kExperienceTable);
    if (!doc) {
        engine::log("init coalition_experience templete failed.");
        return;
    }
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "level")) {
        if (!QZ_XmlChildCursor::hasElements(row)) {
            engine::log("Error:empty coalition_level_exp in templete.");
            continue;
        }
        int value = 0, exp = 0;
        QZ_XmlChildCursor c(row);
        c.take("value", value);
        c.take("exp", exp);
        // Keyed by the level in "value". As with the member limits, a second row of the same level
        // is ignored.
        m_experience.emplace(value, exp);
    }
}

// "ship" rows in file order: "type", "name", "goldcost", "speed", "buildnumber", "heathbuff",
// "atkbuff", "sailingtime", "deadtime", "pic".
void QZ_GuildDataManager::loadShipTable() {
    QZ_XmlDoc doc = QZ_XmlReader::load(kShipTable);
    if (!doc) {
        engine::log("init ship templete failed.");
        // No row is added in this case, and getShipTempleteById logs and returns nullptr for a
        // type it does not hold, so its callers must allow for that.
        return;
    }
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "ship")) {
        if (!QZ_XmlChildCursor::hasElements(row)) {
            engine::log("Error:empty battleship_ship in templete.");
            continue;
        }
        int type = 0, cost = 0, speed = 0, build = 0, sailing = 0, dead = 0;
        // The two buffs are read and stored as text, unlike the numeric fields; whoever needs a
        // number has to parse it.
        std::string name, hp, atk, pic;
        QZ_XmlChildCursor c(row);
        c.take("type", type);
        c.take("name", name);
        c.take("goldcost", cost);
        c.take("speed", speed);
        c.take("buildnumber", build);
        c.take("heathbuff", hp);
        c.take("atkbuff", atk);
        c.take("sailingtime", sailing);
        c.take("deadtime", dead);
        c.take("pic", pic);
        auto* ship = new ShipTemplete();
        ship->setShipType(type);
        ship->setShipName(name);
        ship->setShipCost(cost);
        ship->setShipSpeed(speed);
        ship->setShipBuildNumber(build);
        ship->setHpBuff(hp);
        ship->setAtkBuff(atk);
        // The names part here: "sailingtime" becomes the ship's NeedTime, just as "goldcost"
        // became its ShipCost.
        ship->setNeedTime(sailing);
        ship->setDeadTime(dead);
        ship->setPic(pic);
        // Rows are appended without a duplicate test. With two rows of type 2 both stay in the
        // array, and getShipTempleteById finds the first because it scans from the front.
        m_shipTable->addObject(ship);
        ship->release();
    }
}
