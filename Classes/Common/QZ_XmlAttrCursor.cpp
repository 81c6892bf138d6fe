#include "Common/QZ_XmlAttrCursor.h"

#include <strings.h>

#include <cstdlib>
#include <cstring>

namespace {

// atoi's reading (leading blanks, a sign, digits) at 64 bits, then two's-complement narrowing.
template <class T>
void toInteger(const char* text, T& out) {
    out = static_cast<T>(text ? std::strtoll(text, nullptr, 10) : 0);
}

}  // namespace

// The text of the attribute under the cursor; "" when done or empty. A value of one text node is
// returned in place; one with entity nodes is joined once into the cursor's scratch text.
const char* QZ_XmlAttrCursor::value() const {
    if (!m_attr || !m_attr->children) return "";
    const xmlNode* c = m_attr->children;
    if (!c->next && c->type == XML_TEXT_NODE) return c->content ? reinterpret_cast<const char*>(c->content) : "";
    xmlChar* joined = xmlNodeListGetString(m_attr->doc, c, 1);
    m_scratch = joined ? reinterpret_cast<const char*>(joined) : "";
    xmlFree(joined);
    return m_scratch.c_str();
}

// The attribute under the cursor has this name.
bool QZ_XmlAttrCursor::at(const char* attrName) const {
    return m_attr && attrName && std::strcmp(reinterpret_cast<const char*>(m_attr->name), attrName) == 0;
}

void QZ_XmlAttrCursor::convert(const char* text, int8_t& out) { toInteger(text, out); }
void QZ_XmlAttrCursor::convert(const char* text, int16_t& out) { toInteger(text, out); }
void QZ_XmlAttrCursor::convert(const char* text, int32_t& out) { toInteger(text, out); }
void QZ_XmlAttrCursor::convert(const char* text, int64_t& out) { toInteger(text, out); }
void QZ_XmlAttrCursor::convert(const char* text, uint8_t& out) { toInteger(text, out); }
void QZ_XmlAttrCursor::convert(const char* text, uint16_t& out) { toInteger(text, out); }
void QZ_XmlAttrCursor::convert(const char* text, uint32_t& out) { toInteger(text, out); }

// Unsigned 64-bit fields read the whole unsigned range (a leading "-" wraps, as in C).
void QZ_XmlAttrCursor::convert(const char* text, uint64_t& out) { out = text ? std::strtoull(text, nullptr, 10) : 0; }

// A decimal real read as atof does, stored in single precision.
void QZ_XmlAttrCursor::convert(const char* text, float& out) {
    out = static_cast<float>(text ? std::strtod(text, nullptr) : 0.0);
}
void QZ_XmlAttrCursor::convert(const char* text, double& out) { out = text ? std::strtod(text, nullptr) : 0.0; }

bool QZ_XmlAttrCursor::toBool(const char* text, QZ_XmlBool rule) {
    if (!text) text = "";
    switch (rule) {
        case QZ_XmlBool::NotFalse: return std::strcmp(text, "false") != 0;
        case QZ_XmlBool::TrueAnyCase: return strcasecmp(text, "true") == 0;
        case QZ_XmlBool::IsTrue: break;
    }
    return std::strcmp(text, "true") == 0;
}
