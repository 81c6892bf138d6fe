/*
 * Turns property-list XML into a PlistValue tree. libxml2 first builds a document, parse picks the
 * one element that holds the value, and Converter walks down from it, recursing through
 * dictionaries and arrays. A failure at any depth records its reason once and returns false all
 * the way up, after which parse drops the partial tree. The document is freed before the result is
 * reported, so nothing in the tree or the error may point into it.
 */
#include "engine/PlistReader.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/Log.h"
#include "engine/XmlSupport.h"

namespace engine {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Text of nothing but white space becomes empty, which the number readers then refuse.
std::string trimmed(const std::string& s) {
    size_t b = 0, e = s.size();
    while (b < e && isSpace(s[b])) ++b;
    while (e > b && isSpace(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// The node type is tested first, so text and comment nodes never match a name.
bool named(const xmlNode* n, const char* name) {
    return n->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(n->name), name) == 0;
}

// Converts one element subtree; libxml2 bounds the depth of a document, so recursion is bounded.
class Converter {
public:
    // Stays empty until the first failure.
    std::string error;

    // Containers and booleans are settled before textOf runs, because it refuses child elements.
    // String text is kept exactly as written, while numbers and dates are trimmed.
    bool value(const xmlNode* n, PlistValue& out) {
        const char* name = reinterpret_cast<const char*>(n->name);
        if (named(n, "dict")) return dict(n, out);
        if (named(n, "array")) return array(n, out);
        if (named(n, "true") || named(n, "false")) {
            out = PlistValue(named(n, "true"));
            return true;
        }
        std::string text;
        if (!textOf(n, text)) return false;
        if (named(n, "string")) {
            out = PlistValue(std::move(text));
            return true;
        }
        if (named(n, "integer")) return integer(trimmed(text), n, out);
        if (named(n, "real")) return real(trimmed(text), n, out);
        if (named(n, "date")) {
            out = PlistValue::date(trimmed(text));
            return true;
        }
        if (named(n, "data")) {
            std::string bytes;
            // Needs no trimming, as the decoder skips white space itself.
            if (!PlistReader::decodeBase64(text, bytes)) return fail(n, "bad base64 in <data>");
            out = PlistValue::data(std::move(bytes));
            return true;
        }
        return fail(n, std::string("unknown element <") + name + ">");
    }

    // Returns false so that callers can report and leave in one statement. A later failure does
    // not replace the first reason.
    bool fail(const xmlNode* n, const std::string& what) {
        if (error.empty()) error = formatString("line %ld: %s", static_cast<long>(xmlGetLineNo(n)), what.c_str());
        return false;
    }

private:
    // Concatenates text and CDATA children. Entity references are refused: only the built-in
    // entities, which the parser has already replaced, may appear.
    bool textOf(const xmlNode* n, std::string& out) {
        // The text can be split over several nodes: "ab", a comment and "cd" give "abcd", since
        // comments match no branch.
        for (const xmlNode* c = n->children; c; c = c->next) {
            if (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) {
                if (c->content) out += reinterpret_cast<const char*>(c->content);
            } else if (c->type == XML_ENTITY_REF_NODE) {
                return fail(n, "entity references are not supported");
            } else if (c->type == XML_ELEMENT_NODE) {
                return fail(c, "element inside a scalar value");
            }
        }
        return true;
    }

    bool integer(const std::string& text, const xmlNode* n, PlistValue& out) {
        if (text.empty()) return fail(n, "empty <integer>");
        // strtoll sets errno on overflow but does not clear it, so a stale value would reject a
        // good number.
        errno = 0;
        char* end = nullptr;
        long long v = std::strtoll(text.c_str(), &end, 10);
        // Both checks are needed: "12x" stops at the x, while 9223372036854775808 is read to its
        // end but is out of range.
        if (errno != 0 || *end != '\0') return fail(n, "bad <integer> \"" + text + "\"");
        out = PlistValue(static_cast<int64_t>(v));
        return true;
    }

    bool real(const std::string& text, const xmlNode* n, PlistValue& out) {
        // strtod would accept empty text as 0 with its end pointer on the terminator, so emptiness
        // is checked first.
        if (text.empty()) return fail(n, "empty <real>");
        char* end = nullptr;
        double v = std::strtod(text.c_str(), &end);
        // Only the syntax is checked, not the range: "1e999" is accepted as infinity.
        if (*end != '\0') return fail(n, "bad <real> \"" + text + "\"");
        out = PlistValue(v);
        return true;
    }

    bool array(const xmlNode* n, PlistValue& out) {
        out = PlistValue::array();
        for (const xmlNode* c = n->children; c; c = c->next) {
            // Skips the white space and comments between items.
            if (c->type != XML_ELEMENT_NODE) continue;
            PlistValue item;
            if (!value(c, item)) return false;
            out.append(std::move(item));
        }
        return true;
    }

    bool dict(const xmlNode* n, PlistValue& out) {
        out = PlistValue::dict();
        for (const xmlNode* c = n->children; c; c = c->next) {
            if (c->type != XML_ELEMENT_NODE) continue;
            if (!named(c, "key")) return fail(c, "expected <key> in <dict>");
            std::string key;
            if (!textOf(c, key)) return false;
            // The value is the next element after the key, whatever lies between. With two keys in
            // a row, the second is taken as the value and refused as an unknown element.
            const xmlNode* v = c->next;
            while (v && v->type != XML_ELEMENT_NODE) v = v->next;
            if (!v) return fail(c, "key \"" + key + "\" has no value");
            PlistValue item;
            if (!value(v, item)) return false;
            // A repeated key overwrites the earlier value but stays at the earlier position.
            out.set(key, std::move(item));
            // Moves on to the value, so that the loop's own step continues behind the pair.
            c = v;
        }
        return true;
    }
};

int base64Digit(unsigned char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

// Shifts six bits in per digit and takes a byte out whenever eight are waiting. "TWE=" gives 19,
// 22 and 4: after two digits the top eight of 12 bits are 77 ('M'), after the third comes 97
// ('a'), and the two bits left over are dropped. On failure, out may hold the bytes decoded so
// far.
bool PlistReader::decodeBase64(const std::string& text, std::string& out) {
    out.clear();
    unsigned buffer = 0;
    int bits = 0, pad = 0;
    size_t digits = 0;
    for (unsigned char c : text) {
        if (isSpace(static_cast<char>(c))) continue;
        if (c == '=') {
            ++pad;
            ++digits;
            continue;
        }
        int d = base64Digit(c);
        if (d < 0 || pad > 0) return false;  // padding only at the end
        ++digits;
        // At most 12 bits are ever waiting, so the 24-bit mask discards only bits already written
        // out.
        buffer = ((buffer << 6) | static_cast<unsigned>(d)) & 0xFFFFFFu;
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((buffer >> bits) & 0xFF);
        }
    }
    // Padding counts as digits, so the total must be a multiple of four. Empty text passes and
    // decodes to nothing.
    return pad <= 2 && digits % 4 == 0;
}

bool PlistReader::parse(const char* data, size_t size, PlistValue& out, std::string* error) {
    out = PlistValue();
    ensureXmlInitialised();
    auto report = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (!data || size == 0) return report("empty input");
    // libxml2 takes the size as an int, so this check keeps the cast below from changing it.
    if (size > static_cast<size_t>(INT32_MAX)) return report("input too large");
    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (!ctxt) return report("out of memory");
    xmlDocPtr doc = xmlCtxtReadMemory(ctxt, data, static_cast<int>(size), "plist.xml", nullptr, kXmlReadOptions);
    if (!doc) {
        // The message belongs to the parser context and has to be copied into why before the
        // context is freed.
        const char* msg = ctxt->lastError.message;
        std::string why = formatString("line %d: %s", ctxt->lastError.line, msg ? trimmed(msg).c_str() : "not XML");
        xmlFreeParserCtxt(ctxt);
        return report(why);
    }
    // The document outlives its context and is freed separately once converted.
    xmlFreeParserCtxt(ctxt);

    Converter conv;
    const xmlNode* root = xmlDocGetRootElement(doc);
    // A root other than <plist> is itself treated as the value.
    const xmlNode* valueNode = root;
    bool ok = root != nullptr;
    if (ok && named(root, "plist")) {
        valueNode = nullptr;
        for (const xmlNode* c = root->children; c; c = c->next) {
            if (c->type != XML_ELEMENT_NODE) continue;
            // A second element inside <plist> is an error, reported at that element.
            if (valueNode) {
                ok = conv.fail(c, "more than one value in <plist>");
                break;
            }
            valueNode = c;
        }
        if (ok && !valueNode) ok = conv.fail(root, "empty <plist>");
    }
    if (ok) ok = conv.value(valueNode, out);
    xmlFreeDoc(doc);
    if (!ok) {
        // Conversion may have filled part of the tree before it failed. The error text is empty
        // only when there was no root element.
        out = PlistValue();
        return report(conv.error.empty() ? "no root element" : conv.error);
    }
    return true;
}

// Clearing out first leaves a null value even if the callback is never run.
bool PlistReader::readFile(const std::string& name, PlistValue& out) {
    out = PlistValue();
    return parseNamedXmlFile("PlistReader", name,
                             [&](const std::string& text, std::string* error) { return parse(text, out, error); });
}

}  // namespace engine
