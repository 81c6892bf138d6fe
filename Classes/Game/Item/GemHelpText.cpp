/*
 * Fetches a help text by walking the root's "des" children and returning from inside the loop at
 * the first one.
 */
#include "Game/Item/GemHelpText.h"

#include <libxml/tree.h>

#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"

namespace GemHelpText {

std::string firstDes(const char* file) {
    QZ_XmlDoc doc = QZ_XmlReader::load(file);
    for (xmlNode* des : QZ_XmlElements(QZ_XmlReader::root(doc), "des")) {
        xmlChar* content = xmlNodeGetContent(des);
        // libxml2 hands over an allocated buffer, so the text is copied before it is freed.
        std::string text = content ? reinterpret_cast<const char*>(content) : "";
        xmlFree(content);
        return text;
    }
    return std::string();
}

}  // namespace GemHelpText
