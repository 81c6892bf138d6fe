// The adventure table's rows: encounter kinds read from "chapter" elements.
#pragma once

#include <string>

class QZ_ExplorerData;
class QZ_XmlAttrCursor;
namespace engine {
class Array;
}

namespace ExplorerTables {

// One attribute of an encounter row, matched by its name wherever it stands: id, number, name,
// description, icon, dialog, type, Chapter_IsGiveup (1 for "true"), activeneedlevel,
// activeneedpass, coin, goldbonus, itemid, costype1 to costype3, collectype, collectvalue,
// clollectnum, chapterrate, chaptercard, shopid, reputation, pos. Others are skipped.
void readAttribute(QZ_XmlAttrCursor& cursor, QZ_ExplorerData* record);
// Appends one record per "chapter" element (a QZ_ExplorerShop for the shop ids), Pos -1 after
// the row; a row without attributes logs "Error:empty chapter in templete.". False when the file
// cannot be read.
bool readAdventureList(const std::string& file, engine::Array* out);

}  // namespace ExplorerTables
