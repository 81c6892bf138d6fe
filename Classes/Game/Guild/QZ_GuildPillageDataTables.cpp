// The garrison store's tables under "xml/coalition_station/".

#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "Game/Campaign/ExplorerTables.h"
#include "Game/Campaign/QZ_ChapterTables.h"
#include "Game/Campaign/QZ_ExplorerData.h"
#include "Game/Guild/QZ_GuildPillageData.h"
#include "engine/Array.h"
#include "engine/Log.h"

namespace {

// Reads the store's XML tables into template lists, through two entry points. initConfig loads the
// fixed tables in a chain (stations, bosses, chapters, practice) and stops at the first file that
// cannot be read. initDungeon runs later, for each chapter a reply names, and adds that chapter's
// dungeons to one shared list. Rows without attributes are logged and skipped in the fixed tables,
// so one empty row does not fail a load.
std::string tablePath(const char* file) { return std::string(QZ_GuildPillageData::kTableDir) + file; }

// The elements of a table, or none when the file cannot be read (ok false).
struct Table {
    // Owns the parsed tree. The nodes that rows() yields belong to it, so a Table has to stay in
    // scope for the whole loop over its rows.
    QZ_XmlDoc doc;
    explicit Table(const char* file) : doc(QZ_XmlReader::load(tablePath(file))) {}
    explicit operator bool() const { return static_cast<bool>(doc); }
    QZ_XmlElements rows(const char* element) const { return QZ_XmlElements(QZ_XmlReader::root(doc), element); }
};

// "id", "position" in order.
bool readLocations(const char* file, const char* element, const char* emptyLog,
                   std::vector<pillageLocationTemplate>& out) {
    // Emptied before the file is opened, so a failed read leaves no positions rather than the
    // earlier ones.
    out.clear();
    Table t(file);
    if (!t) return false;
    for (xmlNode* row : t.rows(element)) {
        if (!QZ_XmlAttrCursor::hasAttributes(row)) {
            engine::log("%s", emptyLog);
            continue;
        }
        pillageLocationTemplate loc;
        QZ_XmlAttrCursor c(row);
        c.take("id", loc.id);
        c.take("position", loc.position);
        out.push_back(loc);
    }
    return true;
}

}  // namespace

// Returns 1 only when every table was read. What was loaded before a failure stays: with
// "station_boss.xml" unreadable, the stations and both position lists before it are filled, the
// boss templates are empty, the chapter and practice loads never run, and the result is 0.
int QZ_GuildPillageData::initConfig() {
    m_baseTemplates.clear();
    Table t("station_list.xml");
    if (!t) return 0;
    for (xmlNode* row : t.rows("station")) {
        if (!QZ_XmlAttrCursor::hasAttributes(row)) {
            engine::log("Error: station empty item in templete.");
            continue;
        }
        pillageBaseTemplage s;
        QZ_XmlAttrCursor c(row);
        c.take("type", s.type);
        c.take("battlereward", s.battleReward);
        c.take("arroundtype", s.aroundType);
        m_baseTemplates.push_back(std::move(s));
    }
    if (!readLocations("station_baseposition.xml", "base", "Error: station empty base position in templete.",
                       m_locations[kLocationStation]))
        return 0;
    if (!initBoss() || !initChapter()) return 0;
    return initForce();
}

// Boss positions, then "station_boss.xml": "ID", "Name", "costenergy", "boss_postion",
// "Boss_icon", "Boss_level" in order.
int QZ_GuildPillageData::initBoss() {
    static const char* const kEmpty = "Error: station empty boss position in templete.";
    if (!readLocations("station_bossposition.xml", "boss", kEmpty, m_locations[kLocationBoss])) return 0;
    // Reached only once the positions are read; if they fail, the earlier boss templates are kept.
    m_bossTemplates.clear();
    Table t("station_boss.xml");
    if (!t) return 0;
    for (xmlNode* row : t.rows("Boss")) {
        if (!QZ_XmlAttrCursor::hasAttributes(row)) {
            engine::log("%s", kEmpty);
            continue;
        }
        pillageBossTemplate b;
        QZ_XmlAttrCursor c(row);
        c.take("ID", b.id);
        c.take("Name", b.name);
        c.take("costenergy", b.costEnergy);
        c.take("boss_postion", b.bossPosition);
        c.take("Boss_icon", b.icon);
        c.take("Boss_level", b.level);
        m_bossTemplates.push_back(std::move(b));
    }
    return 1;
}

// "station_chapterlist.xml": every attribute is matched by name (in any order); the position is
// -1 afterwards. Then the chapter positions.
int QZ_GuildPillageData::initChapter() {
    engine::safeRelease(m_chapterTemplates);
    // The new array is in place before the file is read, so after a failed load the member points
    // to an empty array and not to the released one. The retain is balanced by the safeRelease of
    // the next load.
    m_chapterTemplates = engine::Array::create();
    m_chapterTemplates->retain();
    Table t("station_chapterlist.xml");
    if (!t) return 0;
    for (xmlNode* row : t.rows("chapter")) {
        if (!QZ_XmlAttrCursor::hasAttributes(row)) {
            engine::log("Error:empty chapter in templete.");
            continue;
        }
        QZ_ExplorerData* chapter = QZ_ExplorerData::create();
        for (QZ_XmlAttrCursor c(row); !c.done(); c.next()) ExplorerTables::readAttribute(c, chapter);
        // Set after the attribute loop so that it overrides any position the row gave.
        chapter->setPos(-1);
        m_chapterTemplates->addObject(chapter);
    }
    return readLocations("station_chapterposition.xml", "chapter", "Error: station empty boss position in templete.",
                         m_locations[kLocationChapter])
               ? 1
               : 0;
}

// "station_practice.xml": "level", "attackmax", "breakcost", "coincost", "reputationcost" in
// order; "pic" children hold "pic" elements of "id" and "icon".
int QZ_GuildPillageData::initForce() {
    m_forceTemplates.clear();
    Table t("station_practice.xml");
    if (!t) return 0;
    for (xmlNode* row : t.rows("practice")) {
        if (!QZ_XmlAttrCursor::hasAttributes(row)) {
            engine::log("Error: force empty item in templete.");
            continue;
        }
        ForceTemplate f;
        QZ_XmlAttrCursor c(row);
        c.take("level", f.level);
        c.take("attackmax", f.attackMax);
        c.take("breakcost", f.breakCost);
        c.take("coincost", f.coinCost);
        c.take("reputationcost", f.reputationCost);
        for (xmlNode* list : QZ_XmlElements(row, "pic"))
            for (xmlNode* pic : QZ_XmlElements(list, "pic")) {
                int id = 0;
                std::string icon;
                QZ_XmlAttrCursor p(pic);
                p.take("id", id);
                p.take("icon", icon);
                // A repeated id within one practice level keeps the last icon.
                f.pictures[id] = icon;
            }
        m_forceTemplates.push_back(std::move(f));
    }
    return 1;
}

// Returns 1 only when it read the file now; 0 means either already loaded or unreadable. For
// chapter 3 it reads "station_chapter_3.xml" and stores each dungeon with chapter id 3; a later
// call finds the first of these and returns at once. A file that yields no dungeons leaves no
// entry, so the next call reads it again.
int QZ_GuildPillageData::initDungeon(uint32_t chapterId) {
    for (const pillageDungeonTemplate& t : m_dungeonTemplates)
        if (t.chapterId == chapterId) return 0;
    engine::Array* dungeons = engine::Array::create();
    std::string file = tablePath(engine::formatString("station_chapter_%u.xml", chapterId).c_str());
    // The factory decides the type of the objects put into the array, and the static_cast below
    // relies on it.
    if (!QZ_ChapterTables::readDungeonTable(file, dungeons, [] { return QZ_DungeonData::create(); })) return 0;
    for (unsigned i = 0; i < dungeons->count(); ++i) {
        auto* d = static_cast<QZ_DungeonData*>(dungeons->objectAtIndex(i));
        // Gives the list its own reference, since the array holding the dungeons is only local.
        d->retain();
        m_dungeonTemplates.push_back({chapterId, d});
    }
    return 1;
}
