// The campaign's tables: the three chapter lists and the dungeon table of each chapter.
#pragma once

#include <cstdint>
#include <string>

class QZ_DungeonData;
class QZ_XmlAttrCursor;
namespace engine {
class Array;
}

namespace QZ_ChapterTables {

// A chapter type that keeps each row's own "type".
constexpr int kTypeOfRow = -1;

// Appends one QZ_ChapterData per "chapter" element of the list to out, in file order; the type
// is forced to forcedType unless it is kTypeOfRow. False (out untouched) when the file cannot be
// read.
bool readChapterList(const std::string& file, engine::Array* out, int forcedType);
// "xml/chapter/chapter_%d.xml".
std::string dungeonTableName(uint16_t chapterID);
// What a table with more columns reads from "dungeon_level" on (the cursor stands there), in
// place of that column alone.
using DungeonRowTail = void (*)(QZ_XmlAttrCursor& cursor, QZ_DungeonData* row);
// Appends one dungeon per "Dungeon" element of the table, made by make (QZ_DungeonData or a
// subclass), with LeftTime = MaxTimes and 0 stars. False when the file cannot be read.
bool readDungeonTable(const std::string& file, engine::Array* out, QZ_DungeonData* (*make)(),
                      DungeonRowTail tail = nullptr);

}  // namespace QZ_ChapterTables
