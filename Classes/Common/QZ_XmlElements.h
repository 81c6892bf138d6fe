// Range over an element's child elements, optionally only those of one name, in document order.
#pragma once

#include <libxml/tree.h>

#include <cstring>

// for (xmlNode* row : QZ_XmlElements(root, "Item")) { ... }
class QZ_XmlElements {
public:
    explicit QZ_XmlElements(const xmlNode* parent, const char* name = nullptr)
        : m_first(parent ? parent->children : nullptr), m_name(name) {}

    // With children text, Item, text, Other and the name "Item", begin() stops at Item and one ++
    // runs on to null, which equals end().
    class iterator {
    public:
        iterator(xmlNode* n, const char* name) : m_node(n), m_name(name) { settle(); }
        xmlNode* operator*() const { return m_node; }
        iterator& operator++() {
            // The link is read after the loop body has run, so the body must not free the row it
            // is on.
            m_node = m_node->next;
            settle();
            return *this;
        }
        bool operator!=(const iterator& o) const { return m_node != o.m_node; }

    private:
        void settle() {
            // A null name accepts every element; the type test comes first, so only elements have
            // their names compared.
            while (m_node && (m_node->type != XML_ELEMENT_NODE ||
                              (m_name && std::strcmp(reinterpret_cast<const char*>(m_node->name), m_name) != 0)))
                m_node = m_node->next;
        }
        xmlNode* m_node;
        const char* m_name;
    };

    iterator begin() const { return iterator(m_first, m_name); }
    iterator end() const { return iterator(nullptr, m_name); }

private:
    xmlNode* m_first;
    // Only the pointer is kept, so the name must outlive the range and its iterators.
    const char* m_name;
};
