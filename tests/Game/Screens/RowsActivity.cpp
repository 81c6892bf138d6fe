// Rows of the activities (Classes/Game/Activity): the tutorial's pointer layer and story dialog,
// and a money event's page, description row and units of every type, on the shipped tables.
#include <cstdint>
#include <string>

#include "Common/SocketClient.h"
#include "Game/Activity/QZ_LayerEventDetail.h"
#include "Game/Activity/QZ_LayerEventDiscription.h"
#include "Game/Activity/QZ_LayerEventUnit.h"
#include "Game/Activity/QZ_LayerServerMission.h"
#include "Game/Activity/QZ_LayerTutorial.h"
#include "Game/Activity/QZ_LayerTutorialDialog.h"
#include "Game/Activity/QZ_MoneyEevntManager.h"
#include "Game/Activity/QZ_NodeServerMissionUnit.h"
#include "Game/Activity/QZ_ServerMissionManager.h"
#include "Game/Activity/QZ_TutorialManager.h"
#include "ScreenTable.h"
#include "engine/Node.h"
#include "support/ActivityData.h"

namespace screentest {
namespace {

using testsupport::WireFrame;

constexpr uint16_t kEvent = 501;

// An event of that type with one unit: three draws, 100 coins to pay (exchange types), 50 gold
// and two of item 30001 to get; it ends an hour after the server's time.
void moneyEvent(uint8_t type) {
    QZ_MoneyEevntManager* events = QZ_MoneyEevntManager::getInstance();
    testsupport::deliver(events, WireFrame(11902).u16(1).u16(kEvent).str("").str("event"));
    uint32_t now = SocketClient::getInstance()->getServerTime();
    testsupport::deliver(events, WireFrame(11911)
                                     .u16(kEvent).u8(type).str("desc").u16(1)
                                     .u16(1).str("unit").u16(3).u16(0).u16(3).u32(0).u32(0).u32(0).u32(50).u32(0)
                                     .u16(1).u16(30001).u8(0).u8(0).u16(2)
                                     .u16(0)
                                     .u16(1).u8(1).u32(100)
                                     .u32(now).u32(now + 3600).u32(40).u8(0).u8(0));
}

engine::Node* unitRow(Ctx& c, uint8_t type) {
    moneyEvent(type);
    QZ_LayerEventUnit* u = QZ_LayerEventUnit::create(type);
    u->setActivityAndUnit(kEvent, 1);
    return c.add(u);
}

// The new-player guide's running step, as the window base leaves it when it opened the layer.
QZ_TutorialManager* atStep(int status, bool open) {
    QZ_TutorialManager* tutorial = QZ_TutorialManager::getInstance();
    tutorial->change_tutorial_cannel(0, status);
    tutorial->setIsOpen(open);
    return tutorial;
}

}  // namespace

QZ_SCREEN_ROWS(activity) = {
    {"QZ_LayerTutorial", "pointer", [](Ctx& c) {
         atStep(1, true);  // step 1's row shows no skip button
         return c.add(QZ_LayerTutorial::create(c.add(engine::Node::create()))); },
        "(no selectors)\n"},
    {"QZ_LayerTutorial", "skip", [](Ctx& c) {
         atStep(2, true);  // step 2 shows it
         return c.add(QZ_LayerTutorial::create(c.add(engine::Node::create()))); },
        "onSkipClicked: -QZ_LayerTutorial, send 10155\n"},
    {"QZ_LayerTutorialDialog", "story", [](Ctx& c) {
         QZ_LayerTutorialDialog* d = QZ_LayerTutorialDialog::create("乱世将至", false);
         d->setCallBack(c.probe(), callfunc_selector(CallbackProbe::called));
         return c.add(d); },
        "onCloseClicked: -QZ_LayerTutorialDialog, callback\n"},
    {"QZ_LayerTutorialDialog", "step", [](Ctx& c) {
         atStep(1, true);
         QZ_LayerTutorialDialog* d = QZ_LayerTutorialDialog::create();
         d->setTag(2001);
         return c.add(d); },
        "onCloseClicked: -QZ_LayerTutorialDialog, send 10155\n"},
    {"QZ_LayerEventDetail", "", [](Ctx& c) {
         moneyEvent(2);
         return c.push(QZ_LayerEventDetail::create(kEvent)); },
        "(no selectors)\n"},
    {"QZ_LayerEventDiscription", "", [](Ctx& c) {
         moneyEvent(4);
         QZ_LayerEventDiscription* d = QZ_LayerEventDiscription::create();
         d->setActivyID(kEvent);
         d->setNomCount(4, 40);
         d->setClostTime(static_cast<int32_t>(SocketClient::getInstance()->getServerTime() + 3600));
         return c.add(d); },
        "(no selectors)\n"},
    {"QZ_LayerEventUnit", "1", [](Ctx& c) { return unitRow(c, 1); },
        "onClickCollect: send 11920, removeALLMessage, wait(600)\n"},
    {"QZ_LayerEventUnit", "2", [](Ctx& c) { return unitRow(c, 2); },
        "onClickCollect: send 11920, removeALLMessage, wait(600)\n"},
    {"QZ_LayerEventUnit", "3", [](Ctx& c) { return unitRow(c, 3); },
        "onClickCollect: send 11920, removeALLMessage, wait(600)\n"},
    {"QZ_LayerEventUnit", "4", [](Ctx& c) { return unitRow(c, 4); },
        "onClickCollect: send 11920, removeALLMessage, wait(600)\n"},
    {"QZ_LayerEventUnit", "5", [](Ctx& c) { return unitRow(c, 5); },
        "onClickCollect: send 11920, removeALLMessage, wait(600)\n"},
    {"QZ_LayerEventUnit", "6", [](Ctx& c) { return unitRow(c, 6); },
        "onClickCollect: send 11920, removeALLMessage, wait(600)\n"},
    {"QZ_LayerServerMission", "", [](Ctx& c) {
         // Power at stage 3 halfway to the next, level at its last stage; an hour left.
         uint32_t now = SocketClient::getInstance()->getServerTime();
         testsupport::deliver(QZ_ServerMissionManager::getInstance(),
                              WireFrame(12502).u16(2).u16(1).u64(150).u64(100).u64(200).u8(3)
                                  .u16(2).u64(900).u64(800).u64(UINT64_MAX).u8(7).u32(now).u32(now + 3600));
         return c.add(QZ_LayerServerMission::create()); },
        "(no selectors)\n"},
    {"QZ_NodeServerMissionUnit", "", [](Ctx& c) { return c.add(QZ_NodeServerMissionUnit::create()); },
        "onDetailClick: ran\n"},
};

QZ_SCREEN_OMISSIONS(activity) = {
    {"MoneyEventIds", "constants of the money-event pages' layout names; not a class"},
    {"TutorialIds", "constants of the tutorial layers' layout names; not a class"},
    {"ServerMissionIds", "constants of the server-missions page's layout names and texts; not a class"},
};

}  // namespace screentest
