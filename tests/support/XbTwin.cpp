/*
 * Enciphers a plain text in memory and writes it into a TempDir under the name twinName() derives,
 * with or without the plain file.
 */
#include "support/XbTwin.h"

#include "Common/QZ_Aescypt.h"
#include "Common/QZ_XmlReader.h"
#include "support/TempDir.h"

namespace testsupport {

std::string encipheredTwin(const std::string& plain) {
    // encipher works in place, so it gets a copy; the twin is as long as the text.
    std::string out = plain;
    QZ_Aescypt::encipher(reinterpret_cast<uint8_t*>(&out[0]), out.size());
    return out;
}

std::string writeTwinOnly(const TempDir& dir, const std::string& relative, const std::string& plain) {
    return dir.write(QZ_XmlReader::twinName(relative), encipheredTwin(plain));
}

std::string writeWithTwin(const TempDir& dir, const std::string& relative, const std::string& plain) {
    dir.write(relative, plain);
    return writeTwinOnly(dir, relative, plain);
}

}  // namespace testsupport
