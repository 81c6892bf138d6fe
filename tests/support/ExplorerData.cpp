/*
 * Builds the adventure table and three explorer replies and feeds them to QZ_ExplorerManager, the
 * replies through deliver. writeAdventureTable replaces the manager, so call it before the give
 * functions: what an earlier manager was told goes with it.
 */
#include "support/ExplorerData.h"

#include "Game/Campaign/QZ_ExplorerManager.h"
#include "support/ActivityData.h"
#include "support/WireFrame.h"

namespace testsupport {

namespace {
// One XML attribute with its leading space. The value goes in unescaped, so texts must hold no
// double quote, ampersand or less-than sign.
std::string attr(const char* name, const std::string& value) { return std::string(" ") + name + "=\"" + value + "\""; }
std::string attr(const char* name, int value) { return attr(name, std::to_string(value)); }
}  // namespace

void writeAdventureTable(const std::vector<AdventureRow>& rows) {
    std::string xml = "<root>";
    for (const AdventureRow& r : rows) {
        xml += "<chapter" + attr("id", r.id) + attr("number", r.id) + attr("name", r.name) +
               attr("description", r.description) + attr("icon", "") + attr("dialog", 0) + attr("type", r.type) +
               attr("Chapter_IsGiveup", r.giveUp ? "true" : "false") + attr("activeneedlevel", 0) +
               attr("activeneedpass", 0) + attr("coin", 0) + attr("goldbonus", 0) + attr("itemid", r.itemID) +
               attr("costype1", r.cost1) + attr("costype2", r.cost2) + attr("costype3", r.cost3) +
               attr("collectype", r.collectType) + attr("collectvalue", r.collectValue) +
               attr("clollectnum", r.collectNum) + attr("chapterrate", r.rate) + attr("chaptercard", r.card) +
               attr("shopid", r.shop) + attr("reputation", 0) + attr("pos", 0) + "/>";
    }
    writeResource("xml/chapter/adventurelist.xml", xml + "</root>");
    // Destroyed first because getInstance would otherwise hand back the manager made before the
    // new file was written.
    QZ_ExplorerManager::destroyInstance();
    QZ_ExplorerManager::getInstance();
}

void giveEncounters(const std::vector<EncounterEntry>& entries) {
    WireFrame f(10513);
    f.u16(static_cast<uint16_t>(entries.size()));
    // Eleven bytes an entry: 2 for the id, 4 for each time and 1 for the flag.
    for (const EncounterEntry& e : entries) f.u16(e.id).u32(e.closeTime).u32(e.collectEnd).u8(e.collected ? 1 : 0);
    deliver(QZ_ExplorerManager::getInstance(), f);
}

void giveShopList(uint16_t shopID, uint32_t closeTime, const std::vector<uint16_t>& sellIDs) {
    WireFrame f(10711);
    // The leading 1 is the number of shops; shop 3 selling 11 and 12 goes out as 1, 3, close time,
    // 2, 11, 12.
    f.u16(1).u16(shopID).u32(closeTime).u16(static_cast<uint16_t>(sellIDs.size()));
    for (uint16_t s : sellIDs) f.u16(s);
    deliver(QZ_ExplorerManager::getInstance(), f);
}

void giveBoughtCounts(const std::vector<BoughtCount>& counts) {
    WireFrame f(10702);
    f.u16(static_cast<uint16_t>(counts.size()));
    for (const BoughtCount& c : counts) f.u16(c.shopID).u16(c.sellID).u16(c.count);
    deliver(QZ_ExplorerManager::getInstance(), f);
}

}  // namespace testsupport
