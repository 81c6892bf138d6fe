// Rows of the palace treasure (Classes/Game/BloodWar): entrance, difficulty popup, main screen and
// map, general icon, chapter screen, dungeon cell and outcome popups, proficiency grid and win
// boxes, on the manager's state as its replies leave it and the shipped palace tables.
#include "Common/SerBuffer.h"
#include "Game/BloodWar/QZ_LayerPalaceTreasureBattle.h"
#include "Game/BloodWar/QZ_LayerPalaceTreasureBattleSuccess.h"
#include "Game/BloodWar/QZ_LayerPalaceTreasureChapterFailed.h"
#include "Game/BloodWar/QZ_LayerPalaceTreasureChapterSuccess.h"
#include "Game/BloodWar/QZ_LayerPalaceTreasureEnhance.h"
#include "Game/BloodWar/QZ_LayerPalaceTreasureEntrance.h"
#include "Game/BloodWar/QZ_LayerPalaceTreasureLevelSelect.h"
#include "Game/BloodWar/QZ_LayerPalaceTreasureMain.h"
#include "Game/BloodWar/QZ_LayerPalaceTreasureMainMap.h"
#include "Game/BloodWar/QZ_LayerPalaceTreasureReward.h"
#include "Game/BloodWar/QZ_ManagerPalaceTreasure.h"
#include "Game/BloodWar/QZ_NodePalaceTreasureBattle.h"
#include "Game/BloodWar/QZ_NodePalaceTreasureEnhance.h"
#include "Game/BloodWar/QZ_NodePalaceTreasureGerState.h"
#include "Game/BloodWar/QZ_NodePalaceTreasureReward.h"
#include "ReplyDelivery.h"
#include "ScreenTable.h"

namespace screentest {
namespace {

// All the reply helpers below deliver to this one shared manager, and the palace screens are built
// on its state. What a helper delivers stays until another reply replaces it, so a row first
// delivers what it depends on and then creates its screen.
QZ_ManagerPalaceTreasure* pt() { return QZ_ManagerPalaceTreasure::getInstance(); }

// 20302: entered or not, difficulty 1 of 1 to 10, three generals (the second fallen).
void baseInfo(uint8_t entered) {
    // As in the other reply helpers here, the bytes carry no field names, so the sequence and
    // widths of the writes are the format. A change to one of them moves every later field.
    SerBuffer b;
    b.WriteUINT8(1);
    b.WriteUINT8(entered);
    b.WriteUINT16(1);
    b.WriteUINT16(1);
    b.WriteUINT16(10);
    // This count must match the passes of the loop below, or the manager would read too few or too
    // many generals.
    b.WriteUINT16(3);
    for (uint64_t uid = 1; uid <= 3; ++uid) {
        b.WriteUINT64(uid);
        b.WriteUINT16(1001);
        b.WriteUINT8(10);
        b.WriteUINT16(2);
        // Uid 2 gets 0, which makes it the fallen general, while uids 1 and 3 get 500, half of the
        // 1000 written at the end of the entry.
        b.WriteUINT64(uid == 2 ? 0 : 500);
        b.WriteUINT8(static_cast<uint8_t>(uid));
        b.WriteUINT64(1000);
    }
    deliverReply(pt(), 20302, b);
}

// 20305: chapter 1 cleared up to that dungeon id, one attempt left, buff 1.
void chapterState(uint16_t clearedUpTo) {
    SerBuffer b;
    b.WriteUINT8(1);
    b.WriteUINT16(1);
    // Rows pass 0 for a chapter with nothing cleared, or 101, which covers the first cell of
    // chapter 1.
    b.WriteUINT16(clearedUpTo);
    b.WriteUINT8(3);
    b.WriteUINT16(1);
    b.WriteUINT8(0);
    deliverReply(pt(), 20305, b);
}

// 20312: reward level 3, the box states, 100 points.
void boxes(uint8_t a, uint8_t b2, uint8_t c) {
    // The three state bytes belong to boxes 1, 2 and 3 in argument order. With boxes(2, 1, 3), box
    // 1 is ready and its onGetClick sends 20313, while box 3 is claimed and its button is hidden.
    SerBuffer b;
    b.WriteUINT8(1);
    b.WriteUINT16(3);
    b.WriteUINT8(a);
    b.WriteUINT8(b2);
    b.WriteUINT8(c);
    b.WriteUINT32(100);
    deliverReply(pt(), 20312, b);
}

// 20318: 50 points, proficiencies 1 (level 2) and 4 (at its maximum 5).
void proficiencies() {
    SerBuffer b;
    b.WriteUINT8(1);
    b.WriteUINT32(50);
    // Two entries follow, each a 32-bit id and a 16-bit level: (1, 2) and (4, 5). The count has to
    // change together with them.
    b.WriteUINT16(2);
    b.WriteUINT32(1);
    b.WriteUINT16(2);
    b.WriteUINT32(4);
    b.WriteUINT16(5);
    deliverReply(pt(), 20318, b);
}

// Places a node at (160, 240), the middle of a 320 by 480 area, and hands it back so that it can
// wrap c.push() in a return statement. Being a template, it keeps the pointer's type, and a null
// node passes through untouched.
template <class T>
T* centred(T* node) {
    if (node) node->setPosition(engine::Point(160, 240));
    return node;
}

}  // namespace

// Rows that share a screen name are told apart by their label and usually differ in one delivered
// value, so comparing their expected texts shows what that value changes. When a helper's bytes
// change, the expected texts of all the rows that call it need checking.
QZ_SCREEN_ROWS(palace) = {
    {"QZ_LayerPalaceTreasureEntrance", "", [](Ctx& c) {
         baseInfo(0);
         return c.push(QZ_LayerPalaceTreasureEntrance::create()); },
        "onCloseClick: ran\n"
        "onEnterClick: +QZ_LayerPalaceTreasureLevelSelect\n"},
    {"QZ_LayerPalaceTreasureLevelSelect", "", [](Ctx& c) {
         baseInfo(0);
         return c.push(QZ_LayerPalaceTreasureLevelSelect::create()); },
        "onLowerClicked: ran\n"
        "onBigerClicked: toast(90000265)\n"
        "onConfirmClicked: send 20306, removeALLMessage, wait(20)\n"
        "onCalcelClicked: -QZ_LayerPalaceTreasureLevelSelect\n"},
    {"QZ_LayerPalaceTreasureMain", "", [](Ctx& c) {
         baseInfo(1);
         // The main screen takes two replies: the base information with the attempt entered, and
         // the boxes, here with one in each of the states 1, 2 and 3.
         boxes(1, 2, 3);
         return c.push(QZ_LayerPalaceTreasureMain::create()); },
        "onEnhanceClicked: send 20317, removeALLMessage, wait(20)\n"
        "onRewardClicked: send 20311, removeALLMessage, wait(20)\n"},
    {"QZ_LayerPalaceTreasureMainMap", "", [](Ctx& c) {
         baseInfo(1);
         // The map has ten buttons bound to the same selector, so the expected text numbers the
         // repeats from #2 to #10. All of them are expected to send the same request.
         return centred(c.push(QZ_LayerPalaceTreasureMainMap::create())); },
        "onBattleClicked: send 20304, removeALLMessage, wait(20)\n"
        "onBattleClicked#2: send 20304, removeALLMessage, wait(20)\n"
        "onBattleClicked#3: send 20304, removeALLMessage, wait(20)\n"
        "onBattleClicked#4: send 20304, removeALLMessage, wait(20)\n"
        "onBattleClicked#5: send 20304, removeALLMessage, wait(20)\n"
        "onBattleClicked#6: send 20304, removeALLMessage, wait(20)\n"
        "onBattleClicked#7: send 20304, removeALLMessage, wait(20)\n"
        "onBattleClicked#8: send 20304, removeALLMessage, wait(20)\n"
        "onBattleClicked#9: send 20304, removeALLMessage, wait(20)\n"
        "onBattleClicked#10: send 20304, removeALLMessage, wait(20)\n"},
    {"QZ_NodePalaceTreasureGerState", "idle", [](Ctx& c) {
         baseInfo(0);
         return centred(c.push(QZ_NodePalaceTreasureGerState::create(0))); },
        "onIconClick: ran\n"
        "onEnterClick: ran\n"},
    {"QZ_NodePalaceTreasureGerState", "attempt", [](Ctx& c) {
         // The entered flag is the only difference from the "idle" row. For the same general,
         // index 0, both clicks are now refused with a toast.
         baseInfo(1);
         return centred(c.push(QZ_NodePalaceTreasureGerState::create(0))); },
        "onIconClick: toast(90000262)\n"
        "onEnterClick: toast(90000262)\n"},
    {"QZ_LayerPalaceTreasureBattle", "", [](Ctx& c) {
         baseInfo(1);
         // The helper writes chapter 1, so the screen below must be created for chapter 1 as well
         // to find this state.
         chapterState(101);
         return c.push(QZ_LayerPalaceTreasureBattle::create(1)); },
        "onCloseClick: -QZ_LayerPalaceTreasureBattle\n"},
    {"QZ_NodePalaceTreasureBattle", "open", [](Ctx& c) {
         chapterState(0);
         // The cell is created on its own here, without the chapter screen around it, so the row
         // loads chapter 1's table itself before the cell is built.
         pt()->initPTChapterXml(1);
         return centred(c.push(QZ_NodePalaceTreasureBattle::create(1, 0))); },
        "onBattleClick: send 20308, removeALLMessage, wait(20)\n"
        "onSweepClick: hidden\n"},
    {"QZ_NodePalaceTreasureBattle", "cleared", [](Ctx& c) {
         // The same cell as in the "open" row, with dungeons cleared up to 101 in place of 0:
         // onBattleClick now answers with a toast and sends nothing.
         chapterState(101);
         pt()->initPTChapterXml(1);
         return centred(c.push(QZ_NodePalaceTreasureBattle::create(1, 0))); },
        "onBattleClick: toast(90000251)\n"
        "onSweepClick: hidden\n"},
    {"QZ_LayerPalaceTreasureBattleSuccess", "", [](Ctx& c) { return c.push(QZ_LayerPalaceTreasureBattleSuccess::create()); },
        "onConfirmClicked: -QZ_LayerPalaceTreasureBattleSuccess\n"},
    {"QZ_LayerPalaceTreasureChapterFailed", "", [](Ctx& c) { return c.push(QZ_LayerPalaceTreasureChapterFailed::create()); },
        "onConfirmClicked: -QZ_LayerPalaceTreasureChapterFailed\n"},
    {"QZ_LayerPalaceTreasureChapterSuccess", "", [](Ctx& c) {
         chapterState(0);
         return c.push(QZ_LayerPalaceTreasureChapterSuccess::create()); },
        "onConfirmClicked: -QZ_LayerPalaceTreasureChapterSuccess\n"},
    {"QZ_LayerPalaceTreasureEnhance", "", [](Ctx& c) {
         proficiencies();
         return c.push(QZ_LayerPalaceTreasureEnhance::create()); },
        "onCloseClick: -QZ_LayerPalaceTreasureEnhance\n"
        "onEnhanceClicked: send 20319, removeALLMessage, wait(2)\n"},
    {"QZ_NodePalaceTreasureEnhance", "", [](Ctx& c) {
         proficiencies();
         // Proficiency 1 is the one that proficiencies() leaves at level 2, below its maximum; id
         // 4 would show the maxed case.
         return centred(c.push(QZ_NodePalaceTreasureEnhance::create(1))); },
        "onIconClick: ran\n"},
    {"QZ_LayerPalaceTreasureReward", "", [](Ctx& c) {
         boxes(2, 1, 3);
         return c.push(QZ_LayerPalaceTreasureReward::create()); },
        "onCloseClick: -QZ_LayerPalaceTreasureReward\n"},
    {"QZ_NodePalaceTreasureReward", "ready", [](Ctx& c) {
         boxes(2, 1, 3);
         // The argument is the box number counted from 1, so this is the first state passed to
         // boxes(), which is 2.
         return centred(c.push(QZ_NodePalaceTreasureReward::create(1))); },
        "onGetClick: send 20313, removeALLMessage, wait(20)\n"},
    {"QZ_NodePalaceTreasureReward", "claimed", [](Ctx& c) {
         boxes(2, 1, 3);
         // Box 3 has state 3. Only the box number differs from the "ready" row; the delivered
         // states are the same.
         return centred(c.push(QZ_NodePalaceTreasureReward::create(3))); },
        "onGetClick: hidden\n"},
};

// Gives the reason why a name has no row in the table above: PalaceTreasureIds is a set of
// constants and cannot be created as a screen.
QZ_SCREEN_OMISSIONS(palace) = {
    {"PalaceTreasureIds", "constants of the palace treasure's layout names and messages; not a class"},
};

}  // namespace screentest
