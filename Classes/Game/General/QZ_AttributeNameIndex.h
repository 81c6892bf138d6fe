// The display names of attribute kinds, indexed once from a description document.
#pragma once

#include <libxml/tree.h>

#include <cstdint>
#include <string>
#include <unordered_map>

class QZ_DestinyAttribute;

// The naming rule of "xml/description/general_atrribute.xml": the root's "Attribute" elements are
// tried in order; within one, its attributes are walked: at a "Type" that differs from the kind,
// the element is left; at "Name", that text names the kind. So an element names the kind when
// every "Type" before its first "Name" equals the kind, and names every kind when no "Type" comes
// before its "Name". The index holds the first such element per kind and the first one for all
// kinds, so a lookup gives what the walk gives without walking.
class QZ_AttributeNameIndex {
public:
    QZ_AttributeNameIndex() = default;
    explicit QZ_AttributeNameIndex(xmlDoc* doc) { build(doc); }

    // Indexes the document (none: no names); replaces what was indexed before.
    void build(xmlDoc* doc);
    // The name of a kind, or null when no element names it.
    const std::string* find(int32_t type) const;
    // Gives the attribute its name when one is indexed; otherwise the name is left as it is.
    void name(QZ_DestinyAttribute* attribute) const;
    bool empty() const { return m_byType.empty() && !m_hasCatchAll; }

private:
    struct Entry {
        size_t order;
        std::string name;
    };
    std::unordered_map<int32_t, Entry> m_byType;  // first element naming only that kind
    bool m_hasCatchAll = false;
    Entry m_catchAll{0, std::string()};  // first element naming every kind
};
