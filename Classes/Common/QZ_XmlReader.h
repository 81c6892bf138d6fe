// The reader of the game's XML data tables: the enciphered ".xb" twin first, else the plain file.
#pragma once

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <memory>
#include <string>

// Frees a document held by QZ_XmlDoc.
struct QZ_XmlDocFree {
    void operator()(xmlDoc* doc) const {
        if (doc) xmlFreeDoc(doc);
    }
};
using QZ_XmlDoc = std::unique_ptr<xmlDoc, QZ_XmlDocFree>;

// Reads tables through the engine's file utilities (writable folder first, then the search paths).
class QZ_XmlReader {
public:
    static xmlDocPtr readXml(const char* name);
    static xmlDocPtr readXml(const std::string& name) { return readXml(name.c_str()); }
    // The same, owned: the document is freed with the handle.
    static QZ_XmlDoc load(const std::string& name) { return QZ_XmlDoc(readXml(name.c_str())); }
    static void saveXml(const char*) {}

    static std::string twinName(const std::string& name);
    static xmlDocPtr parseMemory(const char* bytes, size_t size);
    static xmlDocPtr parseEnciphered(std::string& bytes);
    // A file by its full path, parsed as it is read (deciphered on the way for a twin).
    static xmlDocPtr parseFile(const std::string& path, bool enciphered);
    // The root element, or null for a null document.
    static xmlNode* root(xmlDoc* doc) { return doc ? xmlDocGetRootElement(doc) : nullptr; }
    static xmlNode* root(const QZ_XmlDoc& doc) { return root(doc.get()); }
    // The text of the root element's attribute in the file; empty when the file or it is missing.
    static std::string rootAttribute(const std::string& name, const char* attribute);
};
