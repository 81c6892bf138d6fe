// Rows of the treasure scramble (Classes/Game/Arena): the rob screen, its treasure page and a
// treasure unit, on the shipped compose table.
#include "Game/Arena/QZ_LayerComposeShow.h"
#include "Game/Arena/QZ_NodeTreasureUint.h"
#include "Game/Arena/QZ_TreasureRobTable.h"
#include "Game/Arena/QZ_TreasureScrambleManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "ScreenTable.h"

namespace screentest {
namespace {

uint16_t firstRecipe() {
    const auto& recipes = QZ_TreasureScrambleManager::getInstance()->getComposeMap();
    return recipes.empty() ? 0 : static_cast<uint16_t>(recipes.begin()->first);
}

}  // namespace

QZ_SCREEN_ROWS(treasure) = {
    {"QZ_TreasureRobTable", "", [](Ctx& c) {
         QZ_TreasureScrambleManager::getInstance();
         QZ_RoleData::getInstance()->setPlunderTimes(3);
         return c.push(QZ_TreasureRobTable::create()); },
        "OnClickRob: ran\n"
        "OnClickMail: +QZ_MailList, -QZ_LayerComposeShow, send 11501, removeALLMessage, wait(15)\n"
        "OnchangeClick: ran\n"},
    {"QZ_LayerComposeShow", "", [](Ctx& c) {
         QZ_TreasureScrambleManager::getInstance();
         return c.push(QZ_LayerComposeShow::create()); },
        "OnClickRob: ran\n"
        "OnOneKeyRob: hidden\n"
        "OnComposeClick: hidden\n"
        "onChangeClick: ran\n"},
    {"QZ_NodeTreasureUint", "", [](Ctx& c) {
         QZ_NodeTreasureUint* unit = QZ_NodeTreasureUint::create();
         if (unit) unit->setComposeID(firstRecipe());
         return c.add(unit); },
        "onUnitClick: ran\n"},
};

}  // namespace screentest
