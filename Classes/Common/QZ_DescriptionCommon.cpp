#include "Common/QZ_DescriptionCommon.h"

#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"

// Reads the table through the XML reader, once: a later call does nothing. A missing file leaves
// the table empty.
void QZ_DescriptionCommon::load(const std::string& path) {
    if (m_loaded) return;
    m_loaded = true;
    QZ_XmlDoc doc = QZ_XmlReader::load(path);
    loadDocument(doc.get());
}

// Every child element of the root with attributes is a row: the first attribute's value (as atoi
// reads it, cut to 16 bits) is its id, and every attribute, the first included, is a pair of the
// row. An id already present keeps its first row.
void QZ_DescriptionCommon::loadDocument(const xmlDoc* doc) {
    xmlNode* root = doc ? xmlDocGetRootElement(const_cast<xmlDoc*>(doc)) : nullptr;
    for (xmlNode* row : QZ_XmlElements(root)) {
        if (!QZ_XmlAttrCursor::hasAttributes(row)) continue;
        QZ_XmlAttrCursor c(row);
        uint16_t id = 0;
        QZ_XmlAttrCursor::convert(c.value(), id);
        auto inserted = m_units.emplace(id, DescriptionCommonUnit());
        if (!inserted.second) continue;
        for (; !c.done(); c.next()) inserted.first->second.insertPair(c.name(), c.value());
    }
}

// The row of that id, or null.
DescriptionCommonUnit* QZ_DescriptionCommon::getDesCommon(uint16_t id) {
    auto it = m_units.find(id);
    return it == m_units.end() ? nullptr : &it->second;
}
