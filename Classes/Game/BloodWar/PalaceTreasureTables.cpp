/*
 * Reads the palace treasure's XML files into records. Four of the readers go through readRows(),
 * which loads the file, makes a record per matching element and passes it with a child cursor to
 * the reader's lambda. Dungeon rows have their own loop, as they go into an engine array and begin
 * with columns read by DungeonColumns. A file that fails to load returns false before the target
 * is emptied, so the earlier rows stay.
 */
#include "Game/BloodWar/PalaceTreasureTables.h"

#include "Common/QZ_XmlChildCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "Game/Campaign/DungeonColumns.h"
#include "Game/Campaign/QZ_DungeonData.h"
#include "engine/Array.h"
#include "engine/Log.h"

namespace PalaceTreasureTables {

namespace {

// T is deduced from the setter, so a column is parsed as the type its field stores. When take()
// fails the setter isn't called and the record keeps its default.
template <class Record, class T>
void takeInto(QZ_XmlChildCursor& c, const char* name, Record* r, void (Record::*set)(T)) {
    T v{};
    if (c.take(name, v)) (r->*set)(v);
}

// Every row element of the file, filled by fill(cursor, record) in table order.
template <class T, class Fill>
bool readRows(const std::string& file, const char* element, BWList<T>& out, Fill fill) {
    // The nodes walked below belong to this document, so it has to stay in scope until the loop
    // ends.
    QZ_XmlDoc doc = QZ_XmlReader::load(file);
    if (!doc) {
        engine::log("palace: no table %s", file.c_str());
        return false;
    }
    out.clear();
    for (xmlNode* node : QZ_XmlElements(QZ_XmlReader::root(doc), element)) {
        auto* row = new T();
        // An empty row is logged but still added with its defaults, whereas readDungeons() drops
        // it.
        if (!QZ_XmlChildCursor::hasElements(node)) engine::log("Error: explore empty item in templete.");
        QZ_XmlChildCursor c(node);
        fill(c, row);
        out.adopt(row);
    }
    return true;
}

}  // namespace

bool readChapters(const std::string& file, BWList<ChapterTemplate>& out) {
    using T = ChapterTemplate;
    // The takes follow the order of the child elements in the file; a new column belongs at its
    // place in that order.
    return readRows(file, "chapter", out, [](QZ_XmlChildCursor& c, T* t) {
        takeInto(c, "id", t, &T::setID);
        takeInto(c, "position", t, &T::setPostion);
        takeInto(c, "name", t, &T::setName);
    });
}

bool readTalents(const std::string& file, BWList<PTEnhanceTemplate>& out) {
    using T = PTEnhanceTemplate;
    // Talent rows are elements named "reward" too; those of the reward table are "level_reward".
    return readRows(file, "reward", out, [](QZ_XmlChildCursor& c, T* t) {
        takeInto(c, "ID", t, &T::setEnhanceID);
        takeInto(c, "icon", t, &T::setIcon);
        takeInto(c, "max", t, &T::setMax);
        takeInto(c, "name", t, &T::setName);
        takeInto(c, "num", t, &T::setValue);
        takeInto(c, "cost", t, &T::setCost);
        takeInto(c, "percentage", t, &T::setPercentage);
    });
}

bool readRewards(const std::string& file, BWList<PTRewardTemplate>& out) {
    using T = PTRewardTemplate;
    return readRows(file, "level_reward", out, [](QZ_XmlChildCursor& c, T* t) {
        takeInto(c, "difficult", t, &T::setDifficultID);
        takeInto(c, "chapter_num", t, &T::setChapterNum);
        takeInto(c, "item1", t, &T::setItem1TypeID);
        takeInto(c, "num1", t, &T::setItem1Num);
        takeInto(c, "item2", t, &T::setItem2TypeID);
        takeInto(c, "num2", t, &T::setItem2Num);
        takeInto(c, "item3", t, &T::setItem3TypeID);
        takeInto(c, "num3", t, &T::setItem3Num);
        takeInto(c, "item4", t, &T::setItem4TypeID);
        takeInto(c, "num4", t, &T::setItem4Num);
    });
}

bool readBuffs(const std::string& file, BWList<PTChapterBuffTemplate>& out) {
    using T = PTChapterBuffTemplate;
    // XML names are case-sensitive: the key is "ID" here and in the talents, but "id" in the
    // chapters.
    return readRows(file, "buff", out, [](QZ_XmlChildCursor& c, T* t) {
        takeInto(c, "ID", t, &T::setBufferID);
        takeInto(c, "introduction", t, &T::setDesc);
    });
}

bool readDungeons(const std::string& file, engine::Array* out) {
    engine::log("filename:%s", file.c_str());
    QZ_XmlDoc doc = QZ_XmlReader::load(file);
    if (!doc) return false;
    using D = QZ_DungeonData;
    out->removeAllObjects();
    for (xmlNode* node : QZ_XmlElements(QZ_XmlReader::root(doc), "Dungeon")) {
        if (!QZ_XmlChildCursor::hasElements(node)) {
            engine::log("Error:empty chapter in templete.");
            continue;
        }
        D* d = D::create();
        QZ_XmlChildCursor c(node);
        DungeonColumns::readHead(c, d);
        // Stepping over this column brings the cursor to dungeon_icon; a row without it needs no
        // step.
        if (c.at("addMorale")) c.next();  // passed over unread
        takeInto(c, "dungeon_icon", d, &D::setDungeon_icon);
        takeInto(c, "dungeon_level", d, &D::setDungeonLevel);
        out->addObject(d);
    }
    return true;
}

}  // namespace PalaceTreasureTables
