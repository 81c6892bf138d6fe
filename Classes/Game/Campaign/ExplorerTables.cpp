/*
 * Turns the adventure table into encounter records. The list reader loads the XML, walks the
 * "chapter" rows, picks each record's class from the row's id, then passes the attributes one at a
 * time to the name matcher, which converts each value and stores it through the record's setter.
 * No state is kept between calls; results leave only through the caller's array.
 */
#include "Game/Campaign/ExplorerTables.h"

#include <cstring>

#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "Game/Campaign/ExplorerIds.h"
#include "Game/Campaign/QZ_ExplorerData.h"
#include "Game/Campaign/QZ_ExplorerShop.h"
#include "engine/Array.h"
#include "engine/Log.h"

namespace ExplorerTables {

namespace {

// T comes from the setter, so the value is read at the field's own width. Obj and Record are
// separate because a setter inherited from a base class has the base as its class, and one shared
// parameter would then fail to deduce.
template <class Obj, class Record, class T>
void setIf(QZ_XmlAttrCursor& c, Obj* r, void (Record::*set)(T)) {
    T v{};
    c.read(v);
    (r->*set)(v);
}

bool isShopId(uint16_t id) {
    using namespace ExplorerIds;
    // Decides the record class in readAdventureList: 3333 gives a shop record, any id not listed
    // here a plain one.
    return id == kArenaShopId || id == kMysteriousShopId || id == kEncounterShopId || id == kGeneralShopId ||
           id == kItemShopId;
}

}  // namespace

void readAttribute(QZ_XmlAttrCursor& c, QZ_ExplorerData* ch) {
    using E = QZ_ExplorerData;
    // Names are matched exactly, case included, so spellings such as "clollectnum" must stay as
    // the table has them. Chapter_IsGiveup becomes 1 only for the exact text "true"; "True" or "1"
    // gives 0.
    const char* n = c.name();
    if (!strcmp(n, "id")) setIf(c, ch, &E::setID);
    else if (!strcmp(n, "number")) setIf(c, ch, &E::setNumber);
    else if (!strcmp(n, "name")) c.read(ch->name);
    else if (!strcmp(n, "description")) c.read(ch->description);
    else if (!strcmp(n, "icon")) c.read(ch->icon);
    else if (!strcmp(n, "dialog")) setIf(c, ch, &E::setDialog);
    else if (!strcmp(n, "type")) setIf(c, ch, &E::setType);
    else if (!strcmp(n, "Chapter_IsGiveup")) ch->setChapterisgiveup(!strcmp(c.value(), "true") ? 1 : 0);
    else if (!strcmp(n, "activeneedlevel")) setIf(c, ch, &E::setNeedLevel);
    else if (!strcmp(n, "activeneedpass")) setIf(c, ch, &E::setNeedPass);
    else if (!strcmp(n, "coin")) setIf(c, ch, &E::setCoin);
    else if (!strcmp(n, "goldbonus")) setIf(c, ch, &E::setGoldBonus);
    else if (!strcmp(n, "itemid")) setIf(c, ch, &E::setItemID);
    else if (!strcmp(n, "costype1")) setIf(c, ch, &E::setCostType1);
    else if (!strcmp(n, "costype2")) setIf(c, ch, &E::setCostType2);
    else if (!strcmp(n, "costype3")) setIf(c, ch, &E::setCostType3);
    else if (!strcmp(n, "collectype")) setIf(c, ch, &E::setCollectType);
    else if (!strcmp(n, "collectvalue")) setIf(c, ch, &E::setCollectValue);
    else if (!strcmp(n, "clollectnum")) setIf(c, ch, &E::setCollectNum);
    else if (!strcmp(n, "chapterrate")) setIf(c, ch, &E::setChapterrate);
    else if (!strcmp(n, "chaptercard")) ch->setChapterCard(c.value());
    else if (!strcmp(n, "shopid")) setIf(c, ch, &E::setShop);
    else if (!strcmp(n, "reputation")) setIf(c, ch, &E::setReputation);
    else if (!strcmp(n, "pos")) setIf(c, ch, &E::setPos);
}

bool readAdventureList(const std::string& file, engine::Array* out) {
    QZ_XmlDoc doc = QZ_XmlReader::load(file);
    if (!doc || !out) return false;
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "chapter")) {
        if (!QZ_XmlAttrCursor::hasAttributes(row)) {
            engine::log("Error:empty chapter in templete.");
            continue;
        }
        uint16_t id = 0;
        // The class must be known before the attributes are walked, so the id is looked up ahead
        // of the loop, which then reads it again into the record.
        QZ_XmlAttrCursor::find(row, "id", id);
        QZ_ExplorerData* record = isShopId(id) ? QZ_ExplorerShop::create() : QZ_ExplorerData::create();
        for (QZ_XmlAttrCursor c(row); !c.done(); c.next()) readAttribute(c, record);
        // Has to follow the loop: a row with pos 7 has stored 7 by now and still ends at -1.
        record->setPos(-1);
        out->addObject(record);
    }
    return true;
}

}  // namespace ExplorerTables
