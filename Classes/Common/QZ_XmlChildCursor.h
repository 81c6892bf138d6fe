// The ordered reader of table fields written as child elements, with the attribute cursor's rule.
#pragma once

#include <libxml/tree.h>

#include <string>

#include "Common/QZ_XmlAttrCursor.h"

// A cursor over one element's child elements (text, comments and other nodes are passed over).
// take(name, field) reads the child under the cursor when it has that name and moves on;
// otherwise the field keeps its value and the cursor stays, so a child out of the expected order
// stops every later take until its own name comes up, exactly as QZ_XmlAttrCursor does with
// attributes. A child's value is its whole text, converted as the attribute cursor converts.
//
//     QZ_XmlChildCursor c(row);
//     c.take("level", level);       // int
//     c.take("personnel", limit);   // int
//     c.take("describe", name);     // std::string
class QZ_XmlChildCursor {
public:
    explicit QZ_XmlChildCursor(const xmlNode* element);

    // Whether the element has any child element.
    static bool hasElements(const xmlNode* element) { return !QZ_XmlChildCursor(element).done(); }

    bool done() const { return m_node == nullptr; }
    // The name of the child under the cursor ("" when done).
    const char* name() const { return m_node ? reinterpret_cast<const char*>(m_node->name) : ""; }
    bool at(const char* childName) const;
    void next();

    template <class T>
    bool take(const char* childName, T& field) {
        if (!at(childName)) return false;
        std::string value = text();
        QZ_XmlAttrCursor::convert(value.c_str(), field);
        next();
        return true;
    }

private:
    std::string text() const;
    void settle();
    const xmlNode* m_node;
};
