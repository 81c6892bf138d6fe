#include "Game/Campaign/QZ_ChapterTables.h"

#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "Game/Campaign/DungeonColumns.h"
#include "Game/Campaign/QZ_ChapterData.h"
#include "Game/Campaign/QZ_DungeonData.h"
#include "engine/Array.h"
#include "engine/Log.h"

namespace QZ_ChapterTables {

namespace {

template <class Record, class T>
void takeInto(QZ_XmlAttrCursor& c, const char* name, Record* r, void (Record::*set)(T)) {
    c.takeInto(name, r, set);
}

}  // namespace

// Attributes in order: id, number, name, description, icon, dialog, type, closetime (ignored),
// activeneedlevel, activeneedpass, coin, goldbonus, reputation, pos. One out of order is not
// searched for: it and every later expected name keep their defaults until the names line up.
bool readChapterList(const std::string& file, engine::Array* out, int forcedType) {
    QZ_XmlDoc doc = QZ_XmlReader::load(file);
    if (!doc || !out) return false;
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "chapter")) {
        if (!QZ_XmlAttrCursor::hasAttributes(row)) {
            engine::log("Error:empty chapter in templete.");
            continue;
        }
        QZ_ChapterData* chapter = QZ_ChapterData::create();
        QZ_XmlAttrCursor c(row);
        takeInto(c, "id", chapter, &QZ_ChapterData::setID);
        takeInto(c, "number", chapter, &QZ_ChapterData::setNumber);
        c.take("name", chapter->name);
        c.take("description", chapter->description);
        c.take("icon", chapter->icon);
        takeInto(c, "dialog", chapter, &QZ_ChapterData::setDialog);
        takeInto(c, "type", chapter, &QZ_ChapterData::setType);
        std::string closeTime;
        c.take("closetime", closeTime);
        takeInto(c, "activeneedlevel", chapter, &QZ_ChapterData::setNeedLevel);
        takeInto(c, "activeneedpass", chapter, &QZ_ChapterData::setNeedPass);
        takeInto(c, "coin", chapter, &QZ_ChapterData::setCoin);
        takeInto(c, "goldbonus", chapter, &QZ_ChapterData::setGoldBonus);
        takeInto(c, "reputation", chapter, &QZ_ChapterData::setReputation);
        takeInto(c, "pos", chapter, &QZ_ChapterData::setPos);
        if (forcedType != kTypeOfRow) chapter->setType(static_cast<uint8_t>(forcedType));
        out->addObject(chapter);
    }
    return true;
}

std::string dungeonTableName(uint16_t chapterID) { return engine::formatString("xml/chapter/chapter_%d.xml", chapterID); }

// Attributes in order: ID, Number, Name, activeneedpass, costenergy, maxtimes, general01 to
// general06, coin, exprole, expgeneral, dropitem1, dropitem2, boss_postion, addMorale (ignored),
// dungeon_icon, dungeon_level (or what the tail reads from there on).
bool readDungeonTable(const std::string& file, engine::Array* out, QZ_DungeonData* (*make)(), DungeonRowTail tail) {
    QZ_XmlDoc doc = QZ_XmlReader::load(file);
    if (!doc || !out || !make) return false;
    using D = QZ_DungeonData;
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "Dungeon")) {
        if (!QZ_XmlAttrCursor::hasAttributes(row)) {
            engine::log("Error:empty chapter in templete.");
            continue;
        }
        D* d = make();
        QZ_XmlAttrCursor c(row);
        DungeonColumns::readHead(c, d);
        std::string morale;
        c.take("addMorale", morale);
        takeInto(c, "dungeon_icon", d, &D::setDungeon_icon);
        if (tail)
            tail(c, d);
        else
            takeInto(c, "dungeon_level", d, &D::setDungeonLevel);
        d->setLeftTime(d->getMaxTimes());
        d->setBestScore(0);
        out->addObject(d);
    }
    return true;
}

}  // namespace QZ_ChapterTables
