/*
 * Lookups walk only the direct children of an element, so a same-named element nested deeper is
 * not found, and a match's text is copied into a std::string.
 */
#include "Common/QZ_XmlChildText.h"

#include <cstring>

const xmlNode* QZ_XmlChildText::first(const xmlNode* parent, const char* name) {
    if (!parent || !name) return nullptr;
    for (const xmlNode* n = parent->children; n; n = n->next)
        if (n->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(n->name), name) == 0) return n;
    return nullptr;
}

bool QZ_XmlChildText::hasElements(const xmlNode* element) {
    if (!element) return false;
    for (const xmlNode* n = element->children; n; n = n->next)
        if (n->type == XML_ELEMENT_NODE) return true;
    return false;
}

// A missing child and an empty one both give "" here; read() tells them apart by its result.
std::string QZ_XmlChildText::text(const xmlNode* parent, const char* name) {
    const xmlNode* child = first(parent, name);
    return child ? content(child) : std::string();
}

std::string QZ_XmlChildText::content(const xmlNode* element) {
    // libxml2 allocates this string for the caller, so it is copied out and then released with
    // xmlFree.
    xmlChar* raw = xmlNodeGetContent(element);
    std::string out = raw ? reinterpret_cast<const char*>(raw) : "";
    if (raw) xmlFree(raw);
    return out;
}
