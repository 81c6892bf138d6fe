/*
 * Loads the skill, goods and buff tables from XML into maps keyed by row id. The three public
 * readers differ in element name, attribute list and id getter, and hand these to readRows, which
 * does the loading and storing. The maps belong to the caller, who gives the references back with
 * clear.
 */
#include "Game/BloodWar/BloodWarTables.h"

#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "engine/Log.h"

namespace BloodWarTables {

namespace {

// Reads every row of that element with fill(cursor, row) and stores it by its id.
template <class T, class Fill, class Id>
void readRows(const std::string& file, const char* element, std::map<int, T*>& rows, Fill fill, Id id) {
    // A table that can't be loaded is logged and leaves the map untouched, so the caller sees no
    // error value.
    QZ_XmlDoc doc = QZ_XmlReader::load(file);
    if (!doc) {
        engine::log("bloodwar: no table %s", file.c_str());
        return;
    }
    for (xmlNode* node : QZ_XmlElements(QZ_XmlReader::root(doc), element)) {
        // The reference that comes with new is the one the map ends up holding.
        auto* row = new T();
        // Just logged: a row without attributes is still filled and stored, under whatever id it
        // then reports.
        if (!QZ_XmlAttrCursor::hasAttributes(node)) engine::log("Error: explore empty item in templete.");
        QZ_XmlAttrCursor c(node);
        fill(c, row);
        // Must follow fill, because the key is read back from the row through its getter. emplace
        // leaves an existing entry alone and reports it.
        auto [at, added] = rows.emplace((row->*id)(), row);
        if (!added) {
            // With id 7 in the file twice, the first row is released here and the second takes its
            // entry; a pointer to the first kept without a reference of its own is dead from then
            // on.
            at->second->release();
            at->second = row;
        }
    }
}

// Goods and buffs share one row type; the flag tells which attribute list applies.
void fillShop(QZ_XmlAttrCursor& c, BWShopTemplate* t, bool buff) {
    using T = BWShopTemplate;
    c.takeInto("ID", t, &T::setID);
    c.takeInto("Name", t, &T::setName);
    // Taken at this point because a buff row has its description between Name and Icon; the cursor
    // expects the listed order.
    if (buff) c.takeInto("description", t, &T::setDescription);
    c.takeInto("Icon", t, &T::setIcon);
    c.takeInto("BuyNum", t, &T::setBuyNum);
    c.takeInto("MoneyType", t, &T::setMoneyType);
    c.takeInto("Price", t, &T::setPrice);
    c.takeInto("needVipLevel", t, &T::setNeedVipLevel);
}

}  // namespace

void readSkills(const std::string& file, std::map<int, BWSkillTemplate*>& rows) {
    using T = BWSkillTemplate;
    // The lambda fixes the attribute order and the getter names the key, which is SkillID here and
    // ID in the shop tables.
    readRows(
        file, "buff", rows,
        [](QZ_XmlAttrCursor& c, T* t) {
            c.takeInto("ID", t, &T::setSkillID);
            c.takeInto("Name", t, &T::setSkillName);
            c.takeInto("Quality", t, &T::setQuality);
            c.takeInto("Country", t, &T::setCountry);
            c.takeInto("Icon", t, &T::setIcon);
            c.takeInto("Pic", t, &T::setPic);
            c.takeInto("Description", t, &T::setDescription);
            c.takeInto("Details", t, &T::setDetails);
        },
        &T::getSkillID);
}

void readGoods(const std::string& file, std::map<int, BWShopTemplate*>& rows) {
    // No description is read, so a goods row keeps that property as it was created.
    readRows(
        file, "Goods", rows, [](QZ_XmlAttrCursor& c, BWShopTemplate* t) { fillShop(c, t, false); },
        &BWShopTemplate::getID);
}

void readBuffs(const std::string& file, std::map<int, BWShopTemplate*>& rows) {
    readRows(
        file, "Buff", rows, [](QZ_XmlAttrCursor& c, BWShopTemplate* t) { fillShop(c, t, true); },
        &BWShopTemplate::getID);
}

}  // namespace BloodWarTables
