// Rows of the ranking charts, the head-picture popup and the gallery (Classes/Game/Social).
#include "Common/SerBuffer.h"
#include "Game/Login/QZ_LayerSettingMain.h"
#include "Game/Social/QZ_ChartsManager.h"
#include "Game/Social/QZ_LayerChangePic.h"
#include "Game/Social/QZ_LayerCharts.h"
#include "Game/Social/QZ_LayerShowPic.h"
#include "Game/Social/QZ_NodeChartsUnit.h"
#include "Game/Social/QZ_NodePicUnit.h"
#include "Game/Social/QZ_NodeShowPic.h"
#include "ReplyDelivery.h"
#include "ScreenTable.h"

namespace screentest {
namespace {

// Appends one reward section: the coin, four zero 32-bit fields and two zero 16-bit fields. Both
// replies below use it, so a change of its layout changes them together.
void rewardBlock(SerBuffer& b, uint32_t coin) {
    b.WriteUINT32(coin);
    for (int i = 0; i < 4; ++i) b.WriteUINT32(0);
    b.WriteUINT16(0);
    b.WriteUINT16(0);
}

// The level chart with two players, the three tasks (the level one reached), far from its end.
void levelChart() {
    SerBuffer b;
    b.WriteUINT32(101);
    b.WriteUINT8(1);
    // The number written here must equal the passes of the loop below, or the fields after the
    // players are read out of step.
    b.WriteUINT16(2);
    for (uint32_t i = 0; i < 2; ++i) {
        b.WriteUINT32(700 + i);
        b.Write(std::string(i ? "Sun Quan" : "Cao Cao"));
        b.WriteUINT8(1);
        b.WriteUINT32(40);
        b.WriteUINT32(i + 1);
        b.WriteUINT8(1);
    }
    b.WriteUINT16(3);
    // Dividing by ten gives the second field of each task: 31 becomes 3, 21 becomes 2 and 11
    // becomes 1.
    const uint32_t ids[] = {31, 21, 11};
    for (uint32_t id : ids) {
        b.WriteUINT32(id);
        b.WriteUINT8(static_cast<uint8_t>(id / 10));
        b.WriteUINT32(1);
        b.WriteUINT32(5);
        b.WriteUINT32(0);
        // Task 11 gets 5, the same number as the field written two places earlier, which makes it
        // the reached one; the other two stay at 0.
        b.WriteUINT32(id == 11 ? 5 : 0);
        b.WriteUINT8(0);
        rewardBlock(b, 100);
    }
    b.WriteUINT32(4);
    // The largest signed 32-bit value, so the end stays far off whenever the test runs.
    b.WriteUINT32(0x7fffffff);
    deliverReply(QZ_ChartsManager::getInstance(), 15103, b);
    // A second reply for the same chart, 101, with one entry and a reward of 500 coins. It goes to
    // the same manager after the chart itself.
    SerBuffer t;
    t.WriteUINT32(101);
    t.WriteUINT16(1);
    t.WriteUINT32(1);
    t.WriteUINT32(5);
    rewardBlock(t, 500);
    deliverReply(QZ_ChartsManager::getInstance(), 15108, t);
}

engine::Node* centred(Ctx& c, QZ_LayerWindow* row) {
    // A null row skips the positioning and is still handed to push.
    if (row) row->setPosition(engine::Point(160, 240));
    return c.push(row);
}

}  // namespace

QZ_SCREEN_ROWS(charts_pictures) = {
    {"QZ_LayerCharts", "", [](Ctx& c) {
         // The replies go to the shared manager before the screen is created, so the chart is
         // already filled when its rows are built.
         levelChart();
         return c.push(QZ_LayerCharts::create()); },
        "onLevelClick: ran\n"
        "onPowerClick: +QZ_NodeItem, -QZ_NodeChartsUnit, -QZ_NodeChartsUnit, -QZ_NodeItem\n"
        "onCampClick: +QZ_NodeItem, -QZ_NodeChartsUnit, -QZ_NodeChartsUnit, -QZ_NodeItem\n"
        "onCloseClick: -QZ_LayerCharts\n"
        "onRewardClick: send 15105, removeALLMessage, wait(30)\n"},
    {"QZ_NodeChartsUnit", "first", [](Ctx& c) {
         // Chart 101 is the one levelChart delivers. The "fourth" row below asks for chart 102 and
         // delivers nothing first.
         levelChart();
         return centred(c, QZ_NodeChartsUnit::create(1, 101)); },
        "onDeatilCilck: send 10419, removeALLMessage, wait(30), removeALLMessage, wait(10)\n"},
    {"QZ_NodeChartsUnit", "fourth", [](Ctx& c) { return centred(c, QZ_NodeChartsUnit::create(4, 102)); },
        "onDeatilCilck: ran\n"},
    {"QZ_LayerChangePic", "", [](Ctx& c) { return c.add(QZ_LayerChangePic::create()); },
        "onCommitClick: ran\n"
        "onTalentClick: -QZ_LayerChangePic\n"
        "onCloseClick: -QZ_LayerChangePic\n"},
    {"QZ_NodePicUnit", "unlocked", [](Ctx& c) {
         QZ_LayerChangePic* popup = QZ_LayerChangePic::create();
         c.add(popup);
         // Returns the popup's own first unit, so the press reaches a unit that the popup built
         // and holds.
         return static_cast<engine::Node*>(popup->getUnits()->objectAtIndex(0)); },
        "onChooseClick: ran\n"},
    {"QZ_NodePicUnit", "locked", [](Ctx& c) {
         QZ_NodePicUnit* unit = QZ_NodePicUnit::create();
         unit->initUnit(kPicFirstLocked, 2, 10, "");
         return centred(c, unit); },
        "onChooseClick: toast(60000060)\n"},
    {"QZ_LayerShowPic", "", [](Ctx& c) { return c.push(QZ_LayerShowPic::create()); },
        "onGerClicked: ran\n"
        "onEquipClicked: ran\n"
        "onCloseClicked: -QZ_LayerShowPic\n"
        "onWeiClicked: ran\n"
        "onShuClicked: ran\n"
        "onWuClicked: ran\n"
        "onQunClicked: ran\n"
        "onWeaponClicked: hidden\n"
        "onDefenceClicked: hidden\n"
        "onHorseClicked: hidden\n"
        "onTreasureClicked: hidden\n"
        "onDetailClicked: +QZ_LayerGerDetail\n"},
    {"QZ_NodeShowPic", "", [](Ctx& c) {
         QZ_LayerSettingMain* settings = QZ_LayerSettingMain::create();
         c.push(settings);
         QZ_NodeShowPic* unit = QZ_NodeShowPic::create();
         unit->setPosition(engine::Point(160, 240));
         // The unit sits inside a settings screen because the expected press also removes that
         // screen; the unit, not its parent, is returned.
         settings->addChild(unit, 50);
         return unit; },
        "onShowPicClick: +QZ_LayerShowPic, -QZ_LayerSettingMain\n"},
};

}  // namespace screentest
