// Shared libxml2 set-up of the engine's XML readers.
#pragma once

#include <libxml/parser.h>

#include <mutex>
#include <string>

#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace engine {

// libxml2 wants one initialisation before any thread parses; every reader calls this first.
inline void ensureXmlInitialised() {
    static std::once_flag once;
    std::call_once(once, [] { xmlInitParser(); });
}

// Parser options of every engine reader: no network, no error printing (readers report their
// own), no entity substitution and no DTD loading, so outside files cannot pull anything in.
constexpr int kXmlReadOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

// Reads a named file through the search order and hands its text to parse(text, &error); a
// missing file or a parse failure is logged as "<who>: ...". Returns what parse returned.
template <class Parse>
bool parseNamedXmlFile(const char* who, const std::string& name, Parse parse) {
    std::string text;
    if (!FileUtils::getInstance()->getContents(name, text)) {
        log("%s: cannot read %s", who, name.c_str());
        return false;
    }
    std::string error;
    if (!parse(text, &error)) {
        log("%s: %s: %s", who, name.c_str(), error.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
