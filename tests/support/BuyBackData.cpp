/*
 * Turns plain rows and entries into the explore table and a buy-back reply, so a test fills the
 * list through the manager's own reading paths. giveBuyBackInfo builds its frame with buyBackInfo
 * and hands it to ExploreManager through deliver.
 */
#include "support/BuyBackData.h"

#include "Game/Activity/ExploreManager.h"
#include "support/ActivityData.h"

namespace testsupport {

void writeExploreTable(const std::vector<BuyBackRow>& rows) {
    std::string xml = "<root>";
    for (const BuyBackRow& r : rows) {
        if (r.id == 0) {
            xml += "<inquire></inquire>";
            continue;
        }
        xml += "<inquire><inquireid>" + std::to_string(r.id) + "</inquireid><inquiredec>" + r.description +
               "</inquiredec><inquireicon>" + r.icon + "</inquireicon></inquire>";
    }
    writeResource(ExploreManager::kTable, xml + "</root>");
}

WireFrame buyBackInfo(const std::vector<BuyBackEntry>& entries) {
    WireFrame f(ExploreManager::kBuyBackInfoReply);
    f.u16(static_cast<uint16_t>(entries.size()));
    for (const BuyBackEntry& e : entries) {
        // Each entry carries its own reward count: id 7 with one reward goes out as 7, 1, type,
        // value id, amount, status, price.
        f.u16(e.id).u16(static_cast<uint16_t>(e.rewards.size()));
        for (const BuyBackReward& r : e.rewards) f.u8(r.type).u16(r.valueID).u32(r.amount);
        f.u16(e.status).u16(e.price);
    }
    return f;
}

void giveBuyBackInfo(const std::vector<BuyBackEntry>& entries) {
    deliver(ExploreManager::getInstance(), buyBackInfo(entries));
}

}  // namespace testsupport
