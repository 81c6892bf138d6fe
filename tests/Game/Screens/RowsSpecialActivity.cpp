// Rows of the special-activity screen and its unit rows of each layout, on the shipped tables.
#include <cstdint>

#include "Common/SocketClient.h"
#include "Game/Activity/QZ_LayerSpecialActivity.h"
#include "Game/Activity/QZ_MoneyEevntManager.h"
#include "Game/Activity/QZ_NodeSaUnit.h"
#include "ScreenTable.h"
#include "support/ActivityData.h"

namespace screentest {
namespace {

using testsupport::WireFrame;

constexpr uint16_t kSpecial = 601;

// A special event of that type with one unit: three draws, 100 coins to pay (exchange types),
// 50 gold and two of item 30001 to get; it ends an hour after the server's time.
void specialEvent(uint8_t type) {
    QZ_MoneyEevntManager* events = QZ_MoneyEevntManager::getInstance();
    testsupport::deliver(events, WireFrame(11902).u16(1).u16(kSpecial).str("").str("spec_event"));
    uint32_t now = SocketClient::getInstance()->getServerTime();
    testsupport::deliver(events, WireFrame(11911)
                                     .u16(kSpecial).u8(type).str("desc").u16(1)
                                     .u16(1).str("unit").u16(3).u16(0).u16(3).u32(0).u32(0).u32(0).u32(50).u32(0)
                                     .u16(1).u16(30001).u8(0).u8(0).u16(2)
                                     .u16(0)
                                     .u16(1).u8(1).u32(100)
                                     .u32(now).u32(now + 3600).u32(1200).u8(0).u8(0));
}

engine::Node* saRow(Ctx& c, uint8_t type) {
    specialEvent(type);
    QZ_NodeSaUnit* u = QZ_NodeSaUnit::create(type);
    u->setActivityAndUnit(kSpecial, 1);
    return c.add(u);
}

}  // namespace

QZ_SCREEN_ROWS(special_activity) = {
    {"QZ_LayerSpecialActivity", "", [](Ctx& c) {
         specialEvent(2);
         return c.push(QZ_LayerSpecialActivity::create()); },
        "onChargeActClick: ran\n"
        "onChangeActClick: -QZ_NodeSaUnit\n"
        "onCanRewardClick: +QZ_NodeSaUnit, -QZ_NodeSaUnit, removeALLMessage\n"
        "onCloseClick: -QZ_LayerSpecialActivity\n"},
    {"QZ_NodeSaUnit", "exchange", [](Ctx& c) { return saRow(c, 1); },
        "onClickCollect: send 11920, removeALLMessage, wait(600)\n"},
    {"QZ_NodeSaUnit", "charge", [](Ctx& c) { return saRow(c, 2); },
        "onClickCollect: send 11920, removeALLMessage, wait(600)\n"},
    {"QZ_NodeSaUnit", "list", [](Ctx& c) { return saRow(c, 5); },
        "onClickCollect: send 11920, removeALLMessage, wait(600)\n"},
};

}  // namespace screentest
