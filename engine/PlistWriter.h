// Writes a PlistValue tree as an XML property list that PlistReader reads back unchanged.
#pragma once

#include <string>

#include "engine/PlistValue.h"

namespace engine {

// Turns a value tree into XML property-list text, tab-indented, dictionary keys in their order.
// A null value is written as an empty string; characters that XML 1.0 cannot carry (control
// characters other than tab, line feed and carriage return) are left out of strings and keys.
class PlistWriter {
public:
    static std::string write(const PlistValue& root);
    // Writes atomically (temp file, then rename) to a full path; false when it cannot.
    static bool writeFile(const PlistValue& root, const std::string& fullPath);

    static std::string encodeBase64(const std::string& bytes);
};

}  // namespace engine
