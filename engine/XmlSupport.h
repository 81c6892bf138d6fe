// Shared libxml2 set-up of the engine's XML readers.
#pragma once

#include <libxml/parser.h>

#include <mutex>

namespace engine {

// libxml2 wants one initialisation before any thread parses; every reader calls this first.
inline void ensureXmlInitialised() {
    static std::once_flag once;
    std::call_once(once, [] { xmlInitParser(); });
}

// Parser options of every engine reader: no network, no error printing (readers report their
// own), no entity substitution and no DTD loading, so outside files cannot pull anything in.
constexpr int kXmlReadOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

}  // namespace engine
