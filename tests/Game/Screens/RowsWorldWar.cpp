// Rows of the world war (Classes/Game/RedCliff): the registration screen, the purchase popup, the
// guess screen and its stake popup, the four tab screens, the fighter card and the list rows.
#include "Game/RedCliff/QZ_FighterInfo.h"
#include "Game/RedCliff/QZ_LayerWorldGuess.h"
#include "Game/RedCliff/QZ_LayerWorldWarComboRank.h"
#include "Game/RedCliff/QZ_LayerWorldWarMain.h"
#include "Game/RedCliff/QZ_LayerWorldWarRank.h"
#include "Game/RedCliff/QZ_LayerWorldWarReport.h"
#include "Game/RedCliff/QZ_NodeWorldWarComboRank.h"
#include "Game/RedCliff/QZ_NodeWorldWarFighter.h"
#include "Game/RedCliff/QZ_NodeWorldWarRank.h"
#include "Game/RedCliff/QZ_NodeWorldWarReport.h"
#include "Game/RedCliff/QZ_SelfRecord.h"
#include "Game/RedCliff/QZ_WarRecord.h"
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
    // The buffer carries no field names, so the order and width of the writes are the format: a
    // field put in between, or a UINT8 made a UINT32, would shift everything after it.
    SerBuffer b;
    b.WriteUINT32(0);
    b.WriteUINT8(0);
    b.WriteUINT32(300);
    b.WriteUINT32(100);
    // The count of the stakes goes before them and must equal the length of the list in the next
    // line.
    b.WriteUINT16(3);
    for (uint32_t stake : {10000u, 10001u, 25000u}) b.WriteUINT32(stake);
    deliverReply(QZ_WorldWarData::getInstance(), 14614, b);
    // loadScreenData gives the role 50000 coins, which would cover all three stakes. 10001 splits
    // them: 10000 is below it, 10001 equals it and 25000 is above it, so the
    // QZ_LayerWorldWarGuessBuy row expects 14615 from the left and medium buttons and a toast from
    // the right one.
    QZ_RoleData::getInstance()->setCoin(10001);
}

// 14602: the war running, two opponents (ids 2 and 3) besides the player, times left, the
// recovery over.
void warInfo() {
    SerBuffer b;
    b.WriteUINT8(1);
    b.WriteUINT32(0);
    b.WriteUINT8(1);
    b.WriteUINT8(1);
    b.WriteUINT8(5);
    // Three entries follow, one for each id of the loop, so an id added there needs this count
    // raised too.
    b.WriteUINT16(3);
    // The first id is read from the role data, so the list holds the player whatever the id is.
    // The cast makes it the same type as 2u and 3u, since a braced list in a loop needs one
    // element type.
    for (uint32_t id : {static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID()), 2u, 3u}) {
        b.WriteUINT32(id);
        b.WriteUINT64(1000);
        b.WriteUINT8(1);
        b.WriteUINT8(0);
        b.WriteUINT16(40);
        b.Write(std::string("F"));
        b.WriteUINT32(id);
        b.WriteUINT16(7);
        b.WriteUINT8(80);
        b.WriteUINT32(0);
        b.WriteUINT16(1);
    }
    b.WriteUINT32(0);
    b.WriteUINT16(50);
    b.WriteUINT8(10);
    b.WriteUINT8(20);
    b.WriteUINT16(4);
    deliverReply(QZ_WorldWarData::getInstance(), 14602, b);
}

// Makes a record by hand, apart from the entries of warInfo; what is not set here stays as
// create() leaves it. The rows pass 2, an id that warInfo also lists, so the node and the war data
// speak of the same opponent.
QZ_FighterInfo* fighter(uint32_t id) {
    QZ_FighterInfo* f = QZ_FighterInfo::create();
    f->setRoleID(id);
    f->setRank(4);
    f->name = "F";
    return f;
}

}  // namespace

// ScreenFixture::play opens a row once to check the read and once more before each press, so
// QZ_LayerWorldWarMain with its nine lines is opened ten times, and a row's function must set up
// its data on every call. Records are cleared just before a press, so requests sent while opening
// do not show. In a line, screens that came stand first, then those that went, then requests, then
// message calls; "ran" means no effect was seen.
QZ_SCREEN_ROWS(worldwar) = {
    {"QZ_LayerWorldWarMain", "", [](Ctx& c) {
         // The reply goes in before create(), so the war data is there from the screen's first
         // moment.
         warInfo();
         return c.push(QZ_LayerWorldWarMain::create()); },
        "onMainClick: ran\n"
        "onRankClick: +QZ_LayerWorldWarRank, -QZ_LayerWorldWarMain, send 14607, removeALLMessage, wait(2)\n"
        "onComboRankClick: send 14625, removeALLMessage, wait(20)\n"
        "onReportClick: send 14623, removeALLMessage, wait(20)\n"
        "onBtnResetClick: removeALLMessage, confirm(|30000272|30000273|30000274)\n"
        "onBtnGuessClick: +QZ_LayerWorldGuess, send 14613, removeALLMessage, wait(2)\n"
        "onBtnBuyClick: +QZ_LayerWorldWarBuy\n"
        "onBtnDetailClick: +QZ_LayerWorldWarHelp, -QZ_LayerWorldWarMain\n"
        "onBtnRankClick: send 14604, removeALLMessage, wait(20)\n"},
    {"QZ_NodeWorldWarFighter", "", [](Ctx& c) {
         warInfo();
         QZ_NodeWorldWarFighter* card = QZ_NodeWorldWarFighter::create(fighter(2));
         card->setIsFight(true);
         // A card goes straight on the scene; push() takes a QZ_LayerWindow and would put it in a
         // host window.
         return c.add(card); },
        "onFighterClick: send 14619\n"},
    {"QZ_LayerWorldWarRank", "", [](Ctx& c) { return c.push(QZ_LayerWorldWarRank::create()); },
        "onMainClick: +QZ_LayerWorldWarMain, -QZ_LayerWorldWarRank\n"
        "onRankClick: ran\n"
        "onComboRankClick: send 14625, removeALLMessage, wait(20)\n"
        "onReportClick: send 14623, removeALLMessage, wait(20)\n"
        "onBtnResetClick: removeALLMessage, confirm(|30000282|30000273|30000274)\n"
        "onBtnGuessClick: +QZ_LayerWorldGuess\n"
        "onBtnBuyClick: +QZ_LayerWorldWarBuy\n"
        "onBtnDetailClick: +QZ_LayerWorldWarHelp, -QZ_LayerWorldWarRank\n"
        "onBtnRankClick: +QZ_LayerWorldWarMain, -QZ_LayerWorldWarRank\n"},
    {"QZ_NodeWorldWarRank", "", [](Ctx& c) {
         warInfo();
         return c.add(QZ_NodeWorldWarRank::create(fighter(2))); },
        "onFighterClick: send 14637, removeALLMessage, wait(15)\n"},
    {"QZ_LayerWorldWarComboRank", "", [](Ctx& c) { return c.push(QZ_LayerWorldWarComboRank::create()); },
        "onMainClick: +QZ_LayerWorldWarMain, -QZ_LayerWorldWarComboRank\n"
        "onRankClick: +QZ_LayerWorldWarRank, -QZ_LayerWorldWarComboRank, send 14607, removeALLMessage, wait(2)\n"
        "onComboRankClick: ran\n"
        "onReportClick: send 14623, removeALLMessage, wait(20)\n"},
    {"QZ_NodeWorldWarComboRank", "", [](Ctx& c) {
         QZ_WarRecord* r = QZ_WarRecord::create();
         r->attackerName = "A";
         r->defenderName = "B";
         // A press notes a request by its number alone, so the expected line shows that 14632 went
         // out, not that it carried 5.
         r->setReplayUID(5);
         return c.add(QZ_NodeWorldWarComboRank::create(r)); },
        "OnClickReplay: send 14632\n"},
    {"QZ_LayerWorldWarReport", "", [](Ctx& c) { return c.push(QZ_LayerWorldWarReport::create()); },
        "onMainClick: +QZ_LayerWorldWarMain, -QZ_LayerWorldWarReport\n"
        "onRankClick: +QZ_LayerWorldWarRank, -QZ_LayerWorldWarReport, send 14607, removeALLMessage, wait(2)\n"
        "onComboRankClick: send 14625, removeALLMessage, wait(20)\n"
        "onReportClick: ran\n"},
    {"QZ_NodeWorldWarReport", "", [](Ctx& c) {
         // This row's record has one name where the combo rank row's has two, and its replay asks
         // with 14630, not 14632.
         QZ_SelfRecord* r = QZ_SelfRecord::create();
         r->name = "B";
         r->setReplayUID(6);
         return c.add(QZ_NodeWorldWarReport::create(r)); },
        "OnClickReplay: send 14630\n"},
    {"QZ_LayerWorldWarRegister", "", [](Ctx& c) { return c.push(QZ_LayerWorldWarRegister::create()); },
        "onRegisterClick: send 14621, removeALLMessage, wait(15)\n"},
    {"QZ_LayerWorldWarBuy", "", [](Ctx& c) {
         // The price is set directly, with no reply, before the popup is made. Each press gets a
         // fresh popup, so onCommitClick is tried with the amount it opens with, not one left by
         // onTenBuyClick.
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
         // The popup is opened by itself, not through onGiveLeft or onGiveRight, so the stakes and
         // coins have to be set here again.
         guessInfo();
         return c.push(QZ_LayerWorldWarGuessBuy::create(true)); },
        "onLeftClick: send 14615\n"
        "onMediumClick: send 14615\n"
        "onRightClick: toast(30000309)\n"
        "onCloseClick: -QZ_LayerWorldWarGuessBuy\n"},
};

}  // namespace screentest
