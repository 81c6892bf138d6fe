// Rows of the anniversary event (Classes/Game/Activity): the screen with its button row and page
// strip, each activity's button, the red-packet page and level cell, the wish tree, the exchange
// and welfare pages and their cells, on a data set where every activity is open.
#include <cstdint>
#include <vector>

#include "Common/SocketClient.h"
#include "Game/Activity/QZ_DataAnniversary.h"
#include "Game/Activity/QZ_LayerAnniversary.h"
#include "Game/Activity/QZ_NodeAnniversaryButton.h"
#include "Game/Activity/QZ_NodeAnniversaryRedPacket.h"
#include "Game/Activity/QZ_NodeAnniversaryRedPacketUnit.h"
#include "Game/Activity/QZ_NodeWishExchange.h"
#include "Game/Activity/QZ_NodeWishExchangeItem.h"
#include "Game/Activity/QZ_NodeWishTree.h"
#include "Game/Activity/QZ_NodeWishWelfare.h"
#include "Game/Activity/QZ_NodeWishWelfareItem.h"
#include "Game/Activity/RedPacketInfo.h"
#include "Game/Activity/RedPacketLevel.h"
#include "Game/Activity/WishActWishExchangeInfo.h"
#include "Game/Activity/WishActWishwelfareInfo.h"
#include "Game/Activity/p_draw_ex.h"
#include "Game/Activity/p_draw_we.h"
#include "ScreenTable.h"
#include "support/ActivityData.h"

namespace screentest {
namespace {

using namespace AnniversaryIds;
using testsupport::WireFrame;

// Gives the anniversary singleton a set of replies in which each activity is open, and builds the
// event's pages and cells on it. The pages are created after anniversary() has run and read the
// singleton; the cells are handed one entry picked out of it by the small getters. This function
// writes the reward part those replies share: five amounts with the gold in fourth place, a
// counted item list and an empty second list, so block(f, 30, {30001}) writes 30 gold and one
// item. It appends to the frame it is given and returns it, so it must come after the entry's own
// fields.
WireFrame& block(WireFrame& f, uint32_t gold, std::vector<uint16_t> items = {}) {
    f.u32(0).u32(0).u32(0).u32(gold).u32(0).u16(static_cast<uint16_t>(items.size()));
    for (uint16_t type : items) f.u16(type).u8(1).u8(0).u16(1);
    return f.u16(0);
}

// Red packets of one level, the wish tree with a free wish, one exchange draw and one welfare
// draw that the player can take, all ending in a day.
QZ_DataAnniversary* anniversary() {
    QZ_DataAnniversary* a = QZ_DataAnniversary::getInstance();
    uint32_t now = SocketClient::getInstance()->getServerTime();
    // All the activities end a day, 86400 seconds, after the server's time, so none has run out
    // when a row is built.
    uint32_t end = now + 86400;
    // The state reply goes first and opens the red packets; the next reply brings their content.
    testsupport::deliver(a, WireFrame(kPacketStateReply).u8(1));
    WireFrame packets(kPacketInfoReply);
    // The closing 1 is the number of levels, matched by the single level 10 written below with 100
    // gold.
    packets.u32(end).u16(3).str("red").str("red.png").u16(1);
    testsupport::deliver(a, block(packets.u16(10).u32(0).u8(1).u32(5), 100));
    testsupport::deliver(a, WireFrame(kWishTreeReply).u8(0).u32(now).u32(end).u8(10).u32(500).u8(1).u16(20).u16(180));
    // The last 1 counts the draws, and one draw follows: it gives no gold but one item 30001.
    // Another draw needs both a higher count and a second block.
    WireFrame exchange(kExchangeReply);
    exchange.u8(0).u32(30).u32(now).u32(end).u16(1);
    testsupport::deliver(a, block(exchange.u16(1).u8(1).u32(0).u32(10).u16(1), 0, {30001}));
    // Built like the exchange reply, with one draw that pays 30 gold as well as the item.
    WireFrame welfare(kWelfareReply);
    welfare.u8(0).u32(3).u32(now).u32(end).u16(1);
    testsupport::deliver(a, block(welfare.u16(1).u8(1).u8(1).u32(1).u16(1), 30, {30001}));
    return a;
}

// Calls anniversary() itself, so a row needs no setup of its own. Index 0 exists because the reply
// carries exactly one draw.
p_draw_ex* exchangeDraw() {
    return static_cast<p_draw_ex*>(anniversary()->wishExchangeInfo->getDraws()->objectAtIndex(0));
}

p_draw_we* welfareDraw() {
    return static_cast<p_draw_we*>(anniversary()->wishWelfareInfo->getDraws()->objectAtIndex(0));
}

// Runs the setup too and takes the single level that the packet reply lists. The cast is
// unchecked, as in the two getters above.
RedPacketLevel* packetLevel() {
    return static_cast<RedPacketLevel*>(anniversary()->redPacketInfo->getLevels()->objectAtIndex(0));
}

}  // namespace

// The cells are pushed on their own here, without the page that would normally hold them, so their
// buttons are checked apart from the page.
QZ_SCREEN_ROWS(anniversary) = {
    {"QZ_LayerAnniversary", "", [](Ctx& c) {
         anniversary();
         return c.push(QZ_LayerAnniversary::create()); },
        "onTeamClick: -QZ_LayerAnniversary\n"},
    {"QZ_NodeAnniversaryButton", "", [](Ctx& c) { return c.add(QZ_NodeAnniversaryButton::create(0, kAnniversaryWishTree)); },
        "onEventClick: ran\n"},
    {"QZ_NodeAnniversaryRedPacket", "", [](Ctx& c) {
         anniversary();
         return c.push(QZ_NodeAnniversaryRedPacket::create()); },
        "(no selectors)\n"},
    {"QZ_NodeAnniversaryRedPacketUnit", "", [](Ctx& c) {
         auto* unit = QZ_NodeAnniversaryRedPacketUnit::create();
         // The unit is created empty and filled afterwards; the replies are delivered while this
         // argument is worked out, which is early enough because setInfo is what hands over the
         // level.
         unit->setInfo(packetLevel());
         return c.push(unit); },
        "onChargeClick: +QZ_SceneMain, +QZ_LayerChatMain, -QZ_NodeAnniversaryRedPacketUnit, scene QZ_SceneMain, send 11901, "
        "send 15901, send 15604, shell MISDKManager.showFlow\n"
        "onOpenClick: send 17506, removeALLMessage, wait(5)\n"},
    {"QZ_NodeWishTree", "", [](Ctx& c) {
         anniversary();
         return c.push(QZ_NodeWishTree::create()); },
        "onWishOneClicked: send 17809, removeALLMessage, wait(5)\n"
        "onWishTenClicked: send 17811, removeALLMessage, wait(5)\n"},
    {"QZ_NodeWishExchange", "", [](Ctx& c) {
         anniversary();
         return c.push(QZ_NodeWishExchange::create()); },
        "(no selectors)\n"},
    {"QZ_NodeWishExchangeItem", "", [](Ctx& c) { return c.push(QZ_NodeWishExchangeItem::create(exchangeDraw())); },
        "onExchangeClick: send 17813, removeALLMessage, wait(5)\n"},
    {"QZ_NodeWishWelfare", "", [](Ctx& c) {
         anniversary();
         return c.push(QZ_NodeWishWelfare::create()); },
        "(no selectors)\n"},
    {"QZ_NodeWishWelfareItem", "", [](Ctx& c) { return c.push(QZ_NodeWishWelfareItem::create(welfareDraw())); },
        "onClickCollect: send 17815, removeALLMessage, wait(5)\n"},
};

// The shared base has no row because both pages built on it are covered above.
QZ_SCREEN_OMISSIONS(anniversary) = {
    {"QZ_NodeWishListPage", "the base of the exchange and welfare pages, which have their rows"},
};

}  // namespace screentest
