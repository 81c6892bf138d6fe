// Reads table fields written as child elements ("<libox><liid>3</liid>...</libox>").
#pragma once

#include <libxml/tree.h>

#include <string>

#include "Common/QZ_XmlAttrCursor.h"

// The first child element of a name carries the field as its text; numbers are read the way the
// attribute cursor reads them (as atoi does, cut to the field's width), so a table reads the same
// whether a value stands in an attribute or in a child.
//
//     QZ_XmlChildText::read(row, "liid", box->id);     // uint16_t
//     QZ_XmlChildText::read(row, "name", box->name);   // std::string
class QZ_XmlChildText {
public:
    // The first child element of that name, or null.
    static const xmlNode* first(const xmlNode* parent, const char* name);
    // Whether the element has any child element.
    static bool hasElements(const xmlNode* element);
    // The whole text of the first child of that name ("" when there is none).
    static std::string text(const xmlNode* parent, const char* name);

    // Reads the child's text into the field; false (field unchanged) when there is no such child.
    template <class T>
    static bool read(const xmlNode* parent, const char* name, T& field) {
        const xmlNode* child = first(parent, name);
        if (!child) return false;
        std::string value = content(child);
        QZ_XmlAttrCursor::convert(value.c_str(), field);
        return true;
    }

private:
    static std::string content(const xmlNode* element);
};
