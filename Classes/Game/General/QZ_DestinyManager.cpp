/*
 * Reads the destiny table once, when the singleton is first created, and then answers lookups by
 * id from a map. Each row becomes a QZ_DestinyData whose bonuses are built by newAttribute and
 * named from a second table. The map holds one reference per destiny, and lookups return it
 * without adding another.
 */
#include "Game/General/QZ_DestinyManager.h"


#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "engine/Log.h"

namespace {

QZ_DestinyManager* g_destinies = nullptr;

// The integer fields of a destiny row by attribute name.
struct DestinyField {
    const char* name;
    void (QZ_DestinyData::*set)(int32_t);
};
// The loader walks this table, so another integer attribute needs just its property and a row
// here. destinyName is absent because it is a string and is read separately.
const DestinyField kFields[] = {
    {"destinyID", &QZ_DestinyData::setDestinyID},
    {"destinyType", &QZ_DestinyData::setDestinyType},
    {"destinyNeed1", &QZ_DestinyData::setDestinyNeed1},
    {"destinyNeed2", &QZ_DestinyData::setDestinyNeed2},
    {"destinyNeed3", &QZ_DestinyData::setDestinyNeed3},
    {"destinyNeed4", &QZ_DestinyData::setDestinyNeed4},
    {"destinyNeedlist1", &QZ_DestinyData::setdestinyNeedlist1},
    {"destinyNeedlist2", &QZ_DestinyData::setdestinyNeedlist2},
    {"destinyNeedlist3", &QZ_DestinyData::setdestinyNeedlist3},
    {"destinyNeedlist4", &QZ_DestinyData::setdestinyNeedlist4},
};

}  // namespace

QZ_DestinyManager* QZ_DestinyManager::getInstance() {
    if (!g_destinies) g_destinies = new QZ_DestinyManager();
    return g_destinies;
}

// Drops every destiny held by the map, so pointers from getDestinyDataByID must not be used
// afterwards unless the holder retained them. The next getInstance reads the files again.
void QZ_DestinyManager::purgeData() {
    delete g_destinies;
    g_destinies = nullptr;
}

QZ_DestinyManager::QZ_DestinyManager() { initDestinyData(); }

QZ_DestinyManager::~QZ_DestinyManager() {
    for (auto& d : m_destinies) d.second->release();
}

// Rows "destiny" of the root, attributes in any order, child "Attribute" elements as bonuses
// named through the description table. The
// first row of an id is kept; a missing file leaves the table empty.
void QZ_DestinyManager::initDestinyData() {
    QZ_XmlDoc doc = QZ_XmlReader::load("xml/destiny.xml");
    if (!doc) return;
    QZ_XmlDoc description = QZ_XmlReader::load(kAttributeNames);
    // Built once and shared by all rows, so the description table isn't searched afresh for each
    // bonus.
    QZ_AttributeNameIndex names(description.get());
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "destiny")) {
        QZ_DestinyData* destiny = new QZ_DestinyData();
        for (QZ_XmlAttrCursor c(row); !c.done(); c.next()) {
            if (c.at("destinyName")) {
                destiny->setDestinyName(c.value());
                // Goes on to the next attribute; the loop header still advances the cursor.
                continue;
            }
            for (const DestinyField& f : kFields) {
                if (!c.at(f.name)) continue;
                // Starts at 0, so a value that can't be read doesn't pass on an undefined number.
                int32_t v = 0;
                c.read(v);
                (destiny->*f.set)(v);
                break;
            }
        }
        for (xmlNode* a : QZ_XmlElements(row, "Attribute")) {
            QZ_DestinyAttribute* attribute = newAttribute(a, names);
            destiny->getDestinyAttributeArray()->addObject(attribute);
            // The destiny's array keeps the bonus alive from here on.
            attribute->release();
        }
        // emplace refuses an id that is already present. If two rows both have id 12, the second
        // is released here together with its bonuses and the first stays.
        if (!m_destinies.emplace(static_cast<uint32_t>(destiny->getDestinyID()), destiny).second) destiny->release();
    }
}

QZ_DestinyData* QZ_DestinyManager::getDestinyDataByID(int32_t id) const {
    // Uses the same cast as the insertion, so a negative id finds its row too: -1 becomes
    // 4294967295 in both places.
    auto it = m_destinies.find(static_cast<uint32_t>(id));
    if (it != m_destinies.end()) return it->second;
    engine::log("ID:%d destiny not exist.", id);
    return nullptr;
}

// A bonus row ("Type" an integer, "Value" a real stored as float, in any order), named; the caller
// owns the one reference.
QZ_DestinyAttribute* QZ_DestinyManager::newAttribute(const xmlNode* element, const QZ_AttributeNameIndex& names) {
    // Made with new and not with QZ_DestinyAttribute::create, which would autorelease it and clash
    // with the caller's own release.
    QZ_DestinyAttribute* attribute = new QZ_DestinyAttribute();
    int32_t type = 0;
    float value = 0;
    // An attribute missing from the element leaves its 0, so the bonus is still created.
    QZ_XmlAttrCursor::find(element, "Type", type);
    QZ_XmlAttrCursor::find(element, "Value", value);
    attribute->setType(type);
    attribute->setValue(value);
    getDestinyAttribute(attribute, names);
    return attribute;
}

void QZ_DestinyManager::getDestinyAttribute(QZ_DestinyAttribute* attribute, const QZ_AttributeNameIndex& names) {
    names.name(attribute);
}

// Builds an index for this one naming and throws it away; when naming many bonuses, build the
// index once and use the other overload.
void QZ_DestinyManager::getDestinyAttribute(QZ_DestinyAttribute* attribute, xmlDoc* description) {
    QZ_AttributeNameIndex(description).name(attribute);
}
