// Rows of the red-packet gifting screens (Classes/Game/Activity): the hub's page while the event
// runs and after it ended, the send list, the received list, the send log, the rules and the
// popup of an opened packet.
#include <cstdint>
#include <memory>

#include "Common/SerBuffer.h"
#include "Common/SocketClient.h"
#include "Game/Activity/QZ_EventGiftData.h"
#include "Game/Activity/QZ_LayerAllEvent.h"
#include "Game/Activity/QZ_LayerEventGift.h"
#include "Game/Activity/QZ_LayerGiftGot.h"
#include "Game/Activity/QZ_LayerGiftRecord.h"
#include "Game/Activity/QZ_LayerGiftReward.h"
#include "Game/Activity/QZ_LayerGiftRules.h"
#include "Game/Activity/QZ_LayerGiftSend.h"
#include "ScreenTable.h"
#include "support/ActivityData.h"

namespace screentest {
namespace {

using testsupport::WireFrame;

QZ_EventGiftData* gifts() { return QZ_EventGiftData::getInstance(); }

// The event in the given state, ending in an hour: two sends and three packets left.
void event(uint8_t state) {
    const uint32_t now = static_cast<uint32_t>(SocketClient::getInstance()->getServerTime());
    testsupport::deliver(gifts(), WireFrame(16504).u32(now + 3600).u8(2).u32(10).u32(20).u16(2).u16(3).u16(1).u16(5)
                                      .u32(30).u32(0).str("红包").str("ico_redgift"));
    testsupport::deliver(gifts(), WireFrame(16502).u8(state));
}

// Friend 5 to send to; player 6 sent a packet and player 7 was sent one.
void people() {
    testsupport::deliver(gifts(), WireFrame(16506).u16(1).u32(5).u8(1).u8(30).u8(1).str("Zhao Yun").u64(900).u32(0)
                                      .str("Shu").u8(0));
    testsupport::deliver(gifts(), WireFrame(16514).u16(1).u16(1).u32(6).str("Diao Chan").u8(1).u8(0));
    testsupport::deliver(gifts(), WireFrame(16511).u16(1).u16(1).u32(7).str("Ma Chao").u8(1).u8(1));
}

// The page in a hub of its own on a window.
engine::Node* page(Ctx& c) {
    auto* hub = QZ_LayerAllEvent::create(0, false);
    QZ_LayerEventGift* gift = QZ_LayerEventGift::create();
    hub->addStaticWindow(gift, "redgift");
    hub->onResetWnd();
    c.push(hub);
    return gift;
}

// An opened packet's body: sent by that role id (0: nobody), 100 gold.
engine::Node* opened(Ctx& c, uint32_t sender) {
    SerBuffer body;
    body.WriteUINT16(1);
    body.WriteUINT32(sender);
    body.Write("Zhao Yun", 8);
    body.WriteUINT8(1);
    body.WriteUINT8(1);
    body.WriteUINT16(1);
    body.WriteUINT8(2);
    body.WriteUINT32(0);
    body.WriteUINT32(100);
    return c.push(QZ_LayerGiftReward::create(&body));
}

}  // namespace

QZ_SCREEN_ROWS(redgift) = {
    {"QZ_LayerEventGift", "open", [](Ctx& c) {
         event(1);
         return page(c); },
        "onDetailClick: +QZ_LayerGiftRules, removeALLMessage\n"
        "OnGiftClick: send 16515, removeALLMessage, wait(30)\n"
        "OnOpenedClick: send 16510, send 16513, removeALLMessage, wait(30)\n"
        "OnSendClick: send 16505, removeALLMessage, wait(30)\n"
        "OnRecordClick: send 16510, removeALLMessage, wait(30)\n"},
    {"QZ_LayerEventGift", "ended", [](Ctx& c) {
         event(2);
         return page(c); },
        "onDetailClick: +QZ_LayerGiftRules, removeALLMessage\n"
        "OnGiftClick: toast(80000196)\n"
        "OnOpenedClick: toast(80000196)\n"
        "OnSendClick: toast(80000196)\n"
        "OnRecordClick: toast(80000196)\n"},
    {"QZ_LayerGiftSend", "", [](Ctx& c) {
         people();
         return c.push(QZ_LayerGiftSend::create()); },
        "onCloseClick: -QZ_LayerGiftSend\n"},
    {"QZ_LayerGiftGot", "", [](Ctx& c) {
         people();
         return c.push(QZ_LayerGiftGot::create()); },
        "onCloseClick: -QZ_LayerGiftGot\n"},
    {"QZ_LayerGiftRecord", "", [](Ctx& c) {
         people();
         return c.push(QZ_LayerGiftRecord::create()); },
        "onCloseClick: -QZ_LayerGiftRecord\n"},
    {"QZ_LayerGiftRules", "", [](Ctx& c) { return c.push(QZ_LayerGiftRules::create()); },
        "onCloseClick: -QZ_LayerGiftRules\n"},
    {"QZ_LayerGiftReward", "friend", [](Ctx& c) {
         people();
         return opened(c, 5); },
        "onSendBackClick: send 16508, removeALLMessage, wait(30)\n"
        "onCloseClick: -QZ_LayerGiftReward\n"},
    {"QZ_LayerGiftReward", "nobody", [](Ctx& c) { return opened(c, 0); },
        "onSendBackClick: ran\n"
        "onCloseClick: -QZ_LayerGiftReward\n"},
};

QZ_SCREEN_OMISSIONS(redgift) = {
    {"RedGiftIds", "constants of the gifting screens' layouts, texts and timings; not a class"},
};

}  // namespace screentest
