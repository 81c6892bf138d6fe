// Rows of the rebate (gift money) page: the page with two rebates, a claimable row, the header.
#include <cstdint>

#include "Common/SocketClient.h"
#include "Game/Activity/QZ_GiftMoneyActivityUint.h"
#include "Game/Activity/QZ_GiftMoneyManager.h"
#include "Game/Activity/QZ_MainLayerGiftMoney.h"
#include "Game/Activity/QZ_NodeActivityDescribe.h"
#include "ScreenTable.h"
#include "support/ActivityData.h"

namespace screentest {
namespace {

using testsupport::WireFrame;

// Rebate 1 claimable (a fifth of 500 gold), rebate 2 claimed; the event ends in a day.
void rebates() {
    // Both ends of the event are counted from the server's clock, so the period is open whenever
    // the test runs.
    uint32_t now = SocketClient::getInstance()->getServerTime();
    // The fields must stand in the order the manager reads them. The u16(2) announces the two
    // rebate records that follow, so another record means raising it. The records carry 3 and 4
    // after their names, for the claimable and the claimed rebate; 20 percent of 500 makes the
    // first one worth 100.
    testsupport::deliver(QZ_GiftMoneyManager::getInstance(),
                         WireFrame(11952).u8(1).str("Rebate").str("desc").str("").u32(now).u32(now + 86400).u16(2)
                             .u8(1).str("first").u8(3).u32(now).u32(now + 86400).u32(0).u16(1).u8(2).u8(20).u32(500)
                             .u8(2).str("second").u8(4).u32(now).u32(now + 86400).u32(0).u16(1).u8(1).u8(10).u32(100));
}

engine::Node* rebateRow(Ctx& c, uint8_t id) {
    // The row receives nothing but an id, so the manager must hold the rebates before the row is
    // set up.
    rebates();
    QZ_GiftMoneyActivityUint* row = QZ_GiftMoneyActivityUint::create();
    // Id 1 gives a collect button that sends 11955, id 2 a disabled one.
    row->setActivityID(id);
    row->setPosition(engine::Point(160, 240));
    return c.add(row);
}

}  // namespace

QZ_SCREEN_ROWS(giftmoney) = {
    {"QZ_MainLayerGiftMoney", "", [](Ctx& c) {
         rebates();
         return c.push(QZ_MainLayerGiftMoney::create()); },
        "(no selectors)\n"},
    {"QZ_GiftMoneyActivityUint", "claimable", [](Ctx& c) { return rebateRow(c, 1); }, "onClickCollect: send 11955, removeALLMessage, wait(15)\n"},
    {"QZ_GiftMoneyActivityUint", "claimed", [](Ctx& c) { return rebateRow(c, 2); }, "onClickCollect: disabled\n"},
    {"QZ_NodeActivityDescribe", "", [](Ctx& c) {
         // The header is placed without delivering the rebates first, unlike the other rows here.
         QZ_NodeActivityDescribe* head = QZ_NodeActivityDescribe::create();
         head->setPosition(engine::Point(10, 200));
         return c.add(head); },
        "(no selectors)\n"},
};

QZ_SCREEN_OMISSIONS(giftmoney) = {
    {"GiftMoneyIds", "constants of the rebate pages' layout names; not a class"},
};

}  // namespace screentest
