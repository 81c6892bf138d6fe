// Rows of the gold auction screen (Classes/Game/Shop) and its list row.
#include <cstdint>

#include "Common/SocketClient.h"
#include "Game/Shop/QZ_AuctionData.h"
#include "Game/Shop/QZ_LayerAuctionMain.h"
#include "Game/Shop/QZ_NodeAuctionItem.h"
#include "ScreenTable.h"
#include "support/ActivityData.h"

namespace screentest {
namespace {

using testsupport::WireFrame;

// Fixture times are offsets from the server clock, not fixed dates, so the items are still open
// whenever the rows run.
uint64_t now() { return SocketClient::getInstance()->getServerTime(); }

// Two items running for an hour (the second needing VIP 9), the first with a bidder and a log
// line; with an automatic bid on item 1 when asked.
void auctionRunning(bool autoBid) {
    QZ_AuctionData* data = QZ_AuctionData::getInstance();
    WireFrame info(16704);
    // The closing 2 is the item count and has to match the ids in the loop below. With autoBid the
    // three fields before it are 1, 500 and 20, otherwise all zero.
    info.u8(0).u16(1).u16(autoBid ? 1 : 0).u32(autoBid ? 500 : 0).u32(autoBid ? 20 : 0).u16(2);
    // Both items opened 60 seconds ago and end in 3600. They differ only in id and in the last
    // byte, 9 for item 2 and 0 for item 1.
    for (uint16_t id : {uint16_t(1), uint16_t(2)})
        info.u16(id).u32(0).u32(0).u32(0).u32(50).u32(0).u16(0).u16(0).u64(now() - 60).u64(now() + 3600).u32(100)
            .u8(id == 2 ? 9 : 0);
    testsupport::deliver(data, info);
    // The same name and the same 120 are sent twice, once for the bidder and once for the log
    // line.
    testsupport::deliver(data, WireFrame(16715).u32(0).u32(0).u16(1).u16(1).u32(120).str("<b>").u64(now() + 600)
                                   .u16(1).str("<b>").u32(120));
}

}  // namespace

QZ_SCREEN_ROWS(auction) = {
    {"QZ_LayerAuctionMain", "running", [](Ctx& c) {
         auctionRunning(false);
         return c.add(QZ_LayerAuctionMain::create()); },
        "onBiddingClick: send 16708, removeALLMessage, wait(5)\n"
        "onStartAutoBidding: toast(主公，加价幅度不能小于10元宝！)\n"
        "onStopAutoBidding: hidden\n"
        "onRefreshClick: send 16714, removeALLMessage, wait(5)\n"
        "onDetailShow: ran\n"
        "onCloseClick: -QZ_LayerAuctionMain\n"
        "onDetailClose: hidden\n"},
    {"QZ_LayerAuctionMain", "auto bid", [](Ctx& c) {
         // The automatic bid swaps the two buttons: stop now sends 16712 and start is hidden, the
         // reverse of the row above.
         auctionRunning(true);
         return c.add(QZ_LayerAuctionMain::create()); },
        "onBiddingClick: send 16708, removeALLMessage, wait(5)\n"
        "onStartAutoBidding: hidden\n"
        "onStopAutoBidding: send 16712, removeALLMessage, wait(5)\n"
        "onRefreshClick: send 16714, removeALLMessage, wait(5)\n"
        "onDetailShow: ran\n"
        "onCloseClick: -QZ_LayerAuctionMain\n"
        "onDetailClose: hidden\n"},
    {"QZ_NodeAuctionItem", "", [](Ctx& c) {
         // The id given to create below has to be one that this fixture delivers, 1 or 2.
         auctionRunning(false);
         return c.add(QZ_NodeAuctionItem::create(1)); },
        "(no selectors)\n"},
};

QZ_SCREEN_OMISSIONS(auction) = {
    {"AuctionViewIds", "constants of the auction screen's layouts, tags and texts; not a class"},
};

}  // namespace screentest
