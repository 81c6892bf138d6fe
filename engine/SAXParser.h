// A streaming XML reader over libxml2 that hands elements and text to a delegate as it reads.
#pragma once

#include <string>

namespace engine {

// What a SAX reader is told, in document order.
class SAXDelegator {
public:
    virtual ~SAXDelegator() = default;
    // atts holds name, value, name, value, ... in document order, ended by nullptr; never null.
    virtual void startElement(const char* name, const char** atts) = 0;
    virtual void endElement(const char* name) = 0;
    // Text between tags, entities already replaced; one run of text may come in several calls.
    virtual void textHandler(const char* text, int len) = 0;
};

// Parses a whole document in memory. No network access and no entity other than the XML
// built-ins is expanded, so a hostile document cannot make it load or grow anything.
class SAXParser {
public:
    // False with a reason (when asked) for a document that is not well formed; the delegate
    // has then seen everything up to the fault.
    static bool parse(const char* data, size_t size, SAXDelegator* delegator, std::string* error = nullptr);
    static bool parse(const std::string& text, SAXDelegator* delegator, std::string* error = nullptr) {
        return parse(text.data(), text.size(), delegator, error);
    }
    // Reads a file through the file utilities' search order; a missing or bad file is logged.
    static bool parseFile(const std::string& name, SAXDelegator* delegator);

    // The value of an attribute in a startElement list, or nullptr when it is not there.
    static const char* attribute(const char** atts, const char* name);
};

}  // namespace engine
