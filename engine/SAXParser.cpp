#include "engine/SAXParser.h"

#include <libxml/parser.h>

#include <climits>
#include <cstring>

#include "engine/Log.h"
#include "engine/XmlSupport.h"

namespace engine {

namespace {

const char* g_noAttributes[] = {nullptr};

SAXDelegator* delegateOf(void* ctx) { return static_cast<SAXDelegator*>(ctx); }

// Only the five built-in entities exist: declared ones are unknown, so the document fails
// instead of expanding them (no file loads, no entity growth).
xmlEntityPtr builtInEntity(void*, const xmlChar* name) { return xmlGetPredefinedEntity(name); }

void onStart(void* ctx, const xmlChar* name, const xmlChar** atts) {
    const char** list = atts ? reinterpret_cast<const char**>(atts) : g_noAttributes;
    delegateOf(ctx)->startElement(reinterpret_cast<const char*>(name), list);
}

void onEnd(void* ctx, const xmlChar* name) { delegateOf(ctx)->endElement(reinterpret_cast<const char*>(name)); }

void onText(void* ctx, const xmlChar* text, int len) {
    delegateOf(ctx)->textHandler(reinterpret_cast<const char*>(text), len);
}

// libxml2 would print problems to stderr; the parse result carries them instead.
void quiet(void*, const char*, ...) {}

}  // namespace

bool SAXParser::parse(const char* data, size_t size, SAXDelegator* delegator, std::string* error) {
    auto report = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (!delegator) return report("no delegate");
    if (!data || size == 0) return report("empty input");
    if (size > static_cast<size_t>(INT_MAX)) return report("input too large");
    ensureXmlInitialised();

    xmlSAXHandler handler;
    std::memset(&handler, 0, sizeof handler);  // SAX1 callbacks: attributes as name/value pairs
    handler.startElement = onStart;
    handler.endElement = onEnd;
    handler.characters = onText;
    handler.cdataBlock = onText;
    handler.ignorableWhitespace = onText;
    handler.warning = quiet;
    handler.error = quiet;
    handler.fatalError = quiet;
    handler.getEntity = builtInEntity;

    // The delegate is the callbacks' context; it being other than the parser context also keeps
    // libxml2 from falling back on its own table of declared entities.
    xmlParserCtxtPtr ctxt = xmlCreatePushParserCtxt(&handler, delegator, nullptr, 0, "document.xml");
    if (!ctxt) return report("out of memory");
    // Substitution only turns the built-ins into text in attribute values ("&amp;" -> "&").
    xmlCtxtUseOptions(ctxt, kXmlReadOptions | XML_PARSE_NOENT);
    xmlParseChunk(ctxt, data, static_cast<int>(size), 1);
    bool ok = ctxt->wellFormed != 0;
    std::string why;
    if (!ok) {
        const char* msg = ctxt->lastError.message;
        why = formatString("line %d: %s", ctxt->lastError.line, msg ? msg : "not well formed");
        while (!why.empty() && (why.back() == '\n' || why.back() == ' ')) why.pop_back();
    }
    if (ctxt->myDoc) xmlFreeDoc(ctxt->myDoc);  // made by libxml2 to hold a DTD's declarations
    xmlFreeParserCtxt(ctxt);
    return ok ? true : report(why);
}

bool SAXParser::parseFile(const std::string& name, SAXDelegator* delegator) {
    return parseNamedXmlFile("SAXParser", name,
                             [&](const std::string& text, std::string* error) { return parse(text, delegator, error); });
}

const char* SAXParser::attribute(const char** atts, const char* name) {
    if (!atts || !name) return nullptr;
    for (size_t i = 0; atts[i]; i += 2)
        if (std::strcmp(atts[i], name) == 0) return atts[i + 1] ? atts[i + 1] : "";
    return nullptr;
}

}  // namespace engine
