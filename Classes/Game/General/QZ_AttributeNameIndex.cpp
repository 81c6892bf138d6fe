/*
 * Turns the rule of trying elements in order into two lookups. build files an element's first name
 * under its kind, or as the catch-all, together with its position; find compares the positions so
 * that the earlier element wins, and name passes the result on to an attribute object.
 */
#include "Game/General/QZ_AttributeNameIndex.h"

#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "Game/General/QZ_DestinyAttribute.h"

// One pass over the elements: an element's rule is read up to its first "Name"; an element with
// two different "Type" values before it, or without a "Name", names nothing.
void QZ_AttributeNameIndex::build(xmlDoc* doc) {
    m_byType.clear();
    m_hasCatchAll = false;
    m_catchAll = Entry{0, std::string()};
    size_t order = 0;
    for (xmlNode* element : QZ_XmlElements(QZ_XmlReader::root(doc), "Attribute")) {
        // Elements that name nothing are counted too, so positions in the map and in the catch-all
        // stay comparable.
        ++order;
        bool typed = false, conflicting = false;
        int32_t type = 0;
        for (QZ_XmlAttrCursor c(element); !c.done(); c.next()) {
            if (c.at("Type")) {
                int32_t t = 0;
                c.read(t);
                if (typed && t != type) conflicting = true;
                typed = true;
                type = t;
            } else if (c.at("Name")) {
                if (conflicting) break;
                if (!typed) {
                    if (!m_hasCatchAll) {
                        m_hasCatchAll = true;
                        m_catchAll = Entry{order, c.value()};
                    }
                } else {
                    // emplace leaves an existing entry alone, so the first element of a kind wins
                    // over later ones.
                    m_byType.emplace(type, Entry{order, c.value()});
                }
                break;
            }
        }
    }
}

const std::string* QZ_AttributeNameIndex::find(int32_t type) const {
    auto it = m_byType.find(type);
    const Entry* typed = it == m_byType.end() ? nullptr : &it->second;
    // With the catch-all at 2, a kind filed at 3 gets the catch-all's name, a kind filed at 1 its
    // own. The pointer leads into the index, so it must not be kept across a build.
    if (m_hasCatchAll && (!typed || m_catchAll.order < typed->order)) return &m_catchAll.name;
    return typed ? &typed->name : nullptr;
}

void QZ_AttributeNameIndex::name(QZ_DestinyAttribute* attribute) const {
    if (!attribute) return;
    if (const std::string* n = find(attribute->getType())) attribute->setName(*n);
}
