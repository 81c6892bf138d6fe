// Reads XML property lists (layouts, sprite sheets, animations) into a PlistValue tree.
#pragma once

#include <string>

#include "engine/PlistValue.h"

namespace engine {

// Parses the XML property-list format with libxml2: dict, array, key, string, integer, real,
// true, false, date and data (base64). The root is a <plist> element holding one value, or a value
// element itself. Nothing is fetched from the network and no entity other than the XML built-ins
// is expanded, so a hostile file cannot make the reader load or grow anything.
class PlistReader {
public:
    // False with a reason in *error (when given) for anything that is not a well-formed plist;
    // out is then a null value.
    static bool parse(const char* data, size_t size, PlistValue& out, std::string* error = nullptr);
    static bool parse(const std::string& text, PlistValue& out, std::string* error = nullptr) {
        return parse(text.data(), text.size(), out, error);
    }

    // Reads a file by name through the file utilities' search order. A missing or unreadable
    // file gives false and a log line naming it.
    static bool readFile(const std::string& name, PlistValue& out);

    // Decodes base64, ignoring white space; false on any other character or a bad length.
    static bool decodeBase64(const std::string& text, std::string& out);
};

}  // namespace engine
