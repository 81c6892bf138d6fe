// Rows of the treasure scramble (Classes/Game/Arena): the rob screen, its treasure page and a
// treasure unit (on the shipped compose table), the rob target list, a target row and the rob
// result.
#include "Game/Arena/QZ_LayerComposeShow.h"
#include "Game/Arena/QZ_LayerOneKeyRob.h"
#include "Game/Arena/QZ_NodeTreasureRobUnit.h"
#include "Game/Arena/QZ_NodeTreasureUint.h"
#include "Game/Arena/QZ_TreasureRobEnemyPanel.h"
#include "Game/Arena/QZ_TreasureRobEnemySubItem.h"
#include "Game/Arena/QZ_TreasureRobResult.h"
#include "Game/Arena/QZ_TreasureRobTable.h"
#include "ReplyDelivery.h"
#include "Common/SerBuffer.h"
#include "Game/Arena/QZ_TreasureScrambleManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "ScreenTable.h"

namespace screentest {
namespace {

// Picks whatever recipe the compose map lists first, so the row depends on no particular id. The
// emptiness check comes first because begin() of an empty map must not be dereferenced; the result
// is then 0.
uint16_t firstRecipe() {
    const auto& recipes = QZ_TreasureScrambleManager::getInstance()->getComposeMap();
    return recipes.empty() ? 0 : static_cast<uint16_t>(recipes.begin()->first);
}

// Two rob targets as 10921 leaves them.
void targets() {
    // The layout is a leading byte, a 16-bit count and one block per target. The names come from
    // the ids, giving T601 and T602, so the two rows can be told apart.
    SerBuffer b;
    b.WriteUINT8(1);
    b.WriteUINT16(2);
    // The u suffixes make the list one of unsigned values, so they reach the 32-bit id field
    // without a sign conversion.
    for (uint32_t id : {601u, 602u}) {
        b.WriteUINT32(id);
        b.WriteUINT8(1);
        b.WriteUINT16(30);
        b.Write(std::string("T") + std::to_string(id));
        b.WriteUINT8(13);
        b.WriteUINT64(900);
        b.WriteUINT32(0);
        b.WriteUINT16(30001);
        b.Write(std::string("G"));
    }
    deliverReply(QZ_TreasureScrambleManager::getInstance(), 10921, b);
}

// A raids reply after its result byte: won 500, lost.
SerBuffer* raids(SerBuffer& b) {
    // Writes into the caller's buffer and returns its address, so the call can stand directly
    // inside create(). The buffer must therefore live at least as long as that call. The winning
    // entry, 500, has the top bit clear; the lost one, 0x8000, has only the top bit set.
    b.WriteUINT16(2);
    b.WriteUINT16(500);
    b.WriteUINT16(0x8000);
    return &b;
}

}  // namespace

QZ_SCREEN_ROWS(treasure) = {
    {"QZ_TreasureRobTable", "", [](Ctx& c) {
         // The returned pointer is not needed: the call makes sure that the manager exists before
         // the screen is created. The three plunder attempts are set before creation for the same
         // reason.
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
         // create() may give null, so the recipe is set only on a real unit, and the pointer is
         // handed to the context either way.
         QZ_NodeTreasureUint* unit = QZ_NodeTreasureUint::create();
         if (unit) unit->setComposeID(firstRecipe());
         return c.add(unit); },
        "onUnitClick: ran\n"},
    {"QZ_TreasureRobEnemyPanel", "", [](Ctx& c) {
         // The targets must be in the manager before onResetWnd runs, as the panel is given no
         // list of its own. The reset is called by hand here.
         targets();
         QZ_TreasureRobEnemyPanel* panel = QZ_TreasureRobEnemyPanel::create(nullptr);
         if (panel) panel->onResetWnd();
         return c.push(panel); },
        "onclickrefresh: ran\n"
        "onclickback: -QZ_TreasureRobEnemyPanel\n"},
    {"QZ_TreasureRobEnemySubItem", "", [](Ctx& c) {
         targets();
         QZ_TreasureRobEnemySubItem* row = QZ_TreasureRobEnemySubItem::create();
         // Two targets were delivered, so index 1 is within the list whether counting starts at 0
         // or at 1.
         if (row) row->setIndex(1);
         return c.add(row); },
        "onClickItem: send 10915, removeALLMessage, wait(10)\n"},
    {"QZ_TreasureRobResult", "won", [](Ctx& c) {
         // This record is a local, so the screen has to take what it needs from it before the
         // lambda returns.
         sTreasureRobResult data;
         data.won = true;
         data.name = "T";
         QZ_TreasureRobResult* screen = QZ_TreasureRobResult::create();
         if (screen) screen->setTreasureRobData(&data);
         return c.add(screen); },
        "clickfight: -QZ_TreasureRobResult, scene none, send 10915, removeALLMessage, wait(10)\n"
        "compare: send 10419, removeALLMessage, wait(10), removeALLMessage, wait(10)\n"
        "gameBack: -QZ_TreasureRobResult, scene none\n"},
    {"QZ_LayerOneKeyRob", "", [](Ctx& c) {
         SerBuffer b;
         QZ_LayerOneKeyRob* list = QZ_LayerOneKeyRob::create(raids(b), 2);
         // The probe stands in for the list's opener. Both ways of leaving the list, close and
         // confirm, are expected to end in the callback.
         if (list) list->setCallBack(c.probe(), callfunc_selector(CallbackProbe::called));
         return c.push(list); },
        "onCloseClick: -QZ_LayerOneKeyRob, callback\n"
        "onConfirm: -QZ_LayerOneKeyRob, callback\n", 5.0f},
    {"QZ_NodeTreasureRobUnit", "", [](Ctx& c) {
         // The raid is built from the wire value 0 and lives only until the lambda ends, so
         // create() has to read it during the call.
         sOneKeyTreasureRobResult raid = sOneKeyTreasureRobResult::fromWire(0);
         return c.add(QZ_NodeTreasureRobUnit::create(&raid, 0)); },
        "(no selectors)\n"},
};

}  // namespace screentest
