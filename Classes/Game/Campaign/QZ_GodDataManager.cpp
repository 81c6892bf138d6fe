/*
 * Loads the god dungeon table into a retained array once, at construction, and finds rows in it by
 * linear scan. The board layout is read separately by a static method that fills the caller's
 * vector and touches no member.
 */
#include "Game/Campaign/QZ_GodDataManager.h"

#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "Game/Campaign/QZ_GodData.h"
#include "engine/Log.h"

// m_rows has to exist before readFromFile, which appends to it. A table that cannot be read leaves
// the array empty, and each lookup then ends in null.
QZ_GodDataManager::QZ_GodDataManager() : QZ_ManagerSingleton("QZ_GodDataManager", {}), m_rows(engine::Array::create()) {
    m_rows->retain();
    readFromFile(kDungeonTable);
}

QZ_GodDataManager::~QZ_GodDataManager() { m_rows->release(); }

// Attributes by name, each optional: ID, Name, dropitem1, dropitem2, dungeon_icon, boss_postion.
bool QZ_GodDataManager::readFromFile(const std::string& path) {
    QZ_XmlDoc doc = QZ_XmlReader::load(path);
    xmlNode* root = QZ_XmlReader::root(doc);
    if (!root) {
        engine::log("QZ_GodDataManager: cannot read %s", path.c_str());
        return false;
    }
    using A = QZ_XmlAttrCursor;
    for (xmlNode* row : QZ_XmlElements(root, "Dungeon")) {
        QZ_GodData* d = QZ_GodData::create();
        uint16_t number = 0;
        std::string text;
        if (A::find(row, "ID", number)) d->setDungeonID(number);
        if (A::find(row, "Name", text)) d->setName(text);
        if (A::find(row, "dropitem1", number)) d->setDropItem1(number);
        if (A::find(row, "dropitem2", number)) d->setDropItem2(number);
        if (A::find(row, "dungeon_icon", number)) d->setDungeonIcon(number);
        if (A::find(row, "boss_postion", text)) d->setBossPostion(text);
        m_rows->addObject(d);
    }
    return true;
}

QZ_GodData* QZ_GodDataManager::getGodDataByDungeonID(uint16_t id) const {
    for (engine::Ref* o : *m_rows) {
        auto* d = static_cast<QZ_GodData*>(o);
        if (d->getDungeonID() == id) return d;
    }
    engine::log("No dungeon match the dungeonID : %d", id);
    return nullptr;
}

bool QZ_GodDataManager::readBoard(const std::string& path, std::vector<BoardEntry>& out) {
    QZ_XmlDoc doc = QZ_XmlReader::load(path);
    xmlNode* root = QZ_XmlReader::root(doc);
    if (!root) return false;
    // Declared outside the loop on purpose: values carry over from row to row, even from a row
    // that was left out.
    BoardEntry entry;
    for (xmlNode* row : QZ_XmlElements(root, "Godger")) {
        QZ_XmlAttrCursor::find(row, "pos", entry.pos);
        QZ_XmlAttrCursor::find(row, "DungeonID", entry.dungeonID);
        // For example, pos 23 is row 2, column 3 and passes as slot (3 - 1) * 4 + 2 = 10; pos 45
        // has column 5 and is skipped.
        if (entry.row() < 1 || entry.row() > kBoardSide || entry.column() < 1 || entry.column() > kBoardSide) {
            engine::log("File[%s] Line[%d]:Invalide index", __FILE__, __LINE__);
            continue;
        }
        out.push_back(entry);
    }
    return true;
}
