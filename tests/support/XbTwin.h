// Makes the enciphered ".xb" twins of plain tables, with the client's own file-cipher key.
#pragma once

#include <string>

namespace testsupport {

class TempDir;

// The bytes of the twin of a plain text.
std::string encipheredTwin(const std::string& plain);
// Writes relative (plain) and, beside it, its ".xb" twin into the folder; returns the twin's path.
std::string writeWithTwin(const TempDir& dir, const std::string& relative, const std::string& plain);
// Writes only the twin of a plain table named relative (for example "xml/a.xml" gives "xml/a.xb").
std::string writeTwinOnly(const TempDir& dir, const std::string& relative, const std::string& plain);

}  // namespace testsupport
