/*
 * Walks a node's child elements, passing over text and comments: settle() runs at the start and
 * after each move, so m_node is an element or null.
 */
#include "Common/QZ_XmlChildCursor.h"

#include <cstring>

QZ_XmlChildCursor::QZ_XmlChildCursor(const xmlNode* element)
    : m_node(element && element->type == XML_ELEMENT_NODE ? element->children : nullptr) {
    settle();
}

bool QZ_XmlChildCursor::at(const char* childName) const {
    return m_node && childName && std::strcmp(reinterpret_cast<const char*>(m_node->name), childName) == 0;
}

void QZ_XmlChildCursor::next() {
    if (!m_node) return;
    m_node = m_node->next;
    settle();
}

void QZ_XmlChildCursor::settle() {
    while (m_node && m_node->type != XML_ELEMENT_NODE) m_node = m_node->next;
}

std::string QZ_XmlChildCursor::text() const {
    // libxml2 allocates this text, so it is copied, then freed; past the end it is null and gives
    // "".
    xmlChar* raw = xmlNodeGetContent(m_node);
    std::string out = raw ? reinterpret_cast<const char*>(raw) : "";
    if (raw) xmlFree(raw);
    return out;
}
