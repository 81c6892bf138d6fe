// Rows of the world war (Classes/Game/RedCliff): the registration screen and the purchase popup.
#include "Game/RedCliff/QZ_LayerWorldWarBuy.h"
#include "Game/RedCliff/QZ_LayerWorldWarRegister.h"
#include "Game/RedCliff/QZ_WorldWarData.h"
#include "ScreenTable.h"

namespace screentest {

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
};

}  // namespace screentest
