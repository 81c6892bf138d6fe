// The one ordered attribute cursor of every table reader: takes attributes in document order.
#pragma once

#include <libxml/tree.h>

#include <cstdint>
#include <string>

// How a "bool" attribute reads: exactly "true"; anything but exactly "false"; "true" in any case.
enum class QZ_XmlBool { IsTrue, NotFalse, TrueAnyCase };

// A cursor over one element's attributes. take(name, field) reads the attribute under the cursor
// when it has that name and moves on; otherwise the field keeps its default and the cursor stays,
// so an attribute out of the expected order stops every later take until its name comes up.
// Numbers are decimal (as atoi reads them: leading digits, 0 for none) cut to the field's width;
// reals are read as double, then stored in the field's precision.
//
//     QZ_XmlAttrCursor c(row);
//     c.take("Id", t.itemID);      // uint16_t
//     c.take("Name", t.itemName);  // std::string
//     c.take("Stack", t.itemStack, QZ_XmlBool::NotFalse);
class QZ_XmlAttrCursor {
public:
    explicit QZ_XmlAttrCursor(const xmlNode* element)
        : m_attr(element && element->type == XML_ELEMENT_NODE ? element->properties : nullptr) {}

    static bool hasAttributes(const xmlNode* element) {
        return element && element->type == XML_ELEMENT_NODE && element->properties;
    }
    // "The first attribute is X".
    static bool firstIs(const xmlNode* element, const char* name) { return QZ_XmlAttrCursor(element).at(name); }

    bool done() const { return m_attr == nullptr; }
    const char* name() const { return m_attr ? reinterpret_cast<const char*>(m_attr->name) : ""; }
    const char* value() const;
    bool at(const char* name) const;
    void next() {
        if (m_attr) m_attr = m_attr->next;
    }

    // The ordered take; true when the field was read.
    template <class T>
    bool take(const char* attrName, T& field) {
        if (!at(attrName)) return false;
        convert(value(), field);
        next();
        return true;
    }
    bool take(const char* attrName, bool& field, QZ_XmlBool rule = QZ_XmlBool::IsTrue) {
        if (!at(attrName)) return false;
        field = toBool(value(), rule);
        next();
        return true;
    }

    // The ordered take into a record's setter, through a local of the setter's width.
    template <class Record, class T>
    bool takeInto(const char* attrName, Record* record, void (Record::*set)(T)) {
        T v{};
        if (!take(attrName, v)) return false;
        (record->*set)(v);
        return true;
    }

    // Reads the attribute under the cursor without moving (for walks over every attribute).
    template <class T>
    void read(T& field) const {
        convert(value(), field);
    }
    void read(bool& field, QZ_XmlBool rule = QZ_XmlBool::IsTrue) const { field = toBool(value(), rule); }

    // Any-order read: the first attribute of that name anywhere on the element; the field keeps
    // its default when there is none.
    template <class T>
    static bool find(const xmlNode* element, const char* attrName, T& field) {
        QZ_XmlAttrCursor c(element);
        while (!c.done() && !c.at(attrName)) c.next();
        if (c.done()) return false;
        c.read(field);
        return true;
    }
    static bool find(const xmlNode* element, const char* attrName, bool& field, QZ_XmlBool rule) {
        QZ_XmlAttrCursor c(element);
        while (!c.done() && !c.at(attrName)) c.next();
        if (c.done()) return false;
        c.read(field, rule);
        return true;
    }

    // The conversions of the takes, for values that come from elsewhere.
    static void convert(const char* text, int8_t& out);
    static void convert(const char* text, int16_t& out);
    static void convert(const char* text, int32_t& out);
    static void convert(const char* text, int64_t& out);
    static void convert(const char* text, uint8_t& out);
    static void convert(const char* text, uint16_t& out);
    static void convert(const char* text, uint32_t& out);
    static void convert(const char* text, uint64_t& out);
    static void convert(const char* text, float& out);
    static void convert(const char* text, double& out);
    static void convert(const char* text, std::string& out) { out = text ? text : ""; }
    static bool toBool(const char* text, QZ_XmlBool rule);

private:
    const xmlAttr* m_attr;
    mutable std::string m_scratch;  // a value made of several nodes (entity references)
};
