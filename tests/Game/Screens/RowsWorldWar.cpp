// Rows of the world war (Classes/Game/RedCliff): the registration screen, the purchase popup, the
// guess screen and its stake popup.
#include "Game/RedCliff/QZ_LayerWorldGuess.h"
#include "Game/RedCliff/QZ_LayerWorldWarBuy.h"
#include "Game/RedCliff/QZ_LayerWorldWarGuessBuy.h"
#include "Game/RedCliff/QZ_LayerWorldWarRegister.h"
#include "Game/RedCliff/QZ_WorldWarData.h"
#include "Game/Role/QZ_RoleData.h"
#include "ReplyDelivery.h"
#include "ScreenTable.h"

namespace screentest {
namespace {

// 14614: nothing staked yet, figures 300 and 100, stakes 10000, 10001, 25000; the role holds 10001 coins.
void guessInfo() {
    SerBuffer b;
    b.WriteUINT32(0);
    b.WriteUINT8(0);
    b.WriteUINT32(300);
    b.WriteUINT32(100);
    b.WriteUINT16(3);
    for (uint32_t stake : {10000u, 10001u, 25000u}) b.WriteUINT32(stake);
    deliverReply(QZ_WorldWarData::getInstance(), 14614, b);
    QZ_RoleData::getInstance()->setCoin(10001);
}

}  // namespace

QZ_SCREEN_ROWS(worldwar) = {
    {"QZ_LayerWorldWarRegister", "", [](Ctx& c) { return c.push(QZ_LayerWorldWarRegister::create()); },
        "onRegisterClick: send 14621, removeALLMessage, wait(15)\n"},
    {"QZ_LayerWorldWarBuy", "", [](Ctx& c) {
         QZ_WorldWarData::getInstance()->setPrice(20);
         return c.push(QZ_LayerWorldWarBuy::create()); },
        "onOneBuyClick: ran\n"
        "onFiveBuyClick: ran\n"
        "onTenBuyClick: ran\n"
        "onCloseClick: -QZ_LayerWorldWarBuy\n"
        "onCommitClick: send 14640\n"},
    {"QZ_LayerWorldGuess", "", [](Ctx& c) {
         guessInfo();
         return c.push(QZ_LayerWorldGuess::create()); },
        "onGiveLeft: +QZ_LayerWorldWarGuessBuy\n"
        "onGiveRight: +QZ_LayerWorldWarGuessBuy\n"
        "onCloseClick: -QZ_LayerWorldGuess\n"},
    {"QZ_LayerWorldWarGuessBuy", "", [](Ctx& c) {
         guessInfo();
         return c.push(QZ_LayerWorldWarGuessBuy::create(true)); },
        "onLeftClick: send 14615\n"
        "onMediumClick: send 14615\n"
        "onRightClick: toast(30000309)\n"
        "onCloseClick: -QZ_LayerWorldWarGuessBuy\n"},
};

}  // namespace screentest
