// The activity screen, its group cells, the activity buttons, the all-events hub and the coin,
// energy and emperor pages.
#include "Game/Activity/QZ_ActivityData.h"
#include "Game/Activity/QZ_LayerActivityEntry.h"
#include "Game/Activity/QZ_LayerAllEvent.h"
#include "Game/Activity/QZ_LayerEventBtn.h"
#include "Game/Activity/QZ_LayerEventChangeCoin.h"
#include "Game/Activity/QZ_LayerEventEmperor.h"
#include "Game/Activity/QZ_LayerEventRecoveryEnergy.h"
#include "Game/Activity/QZ_MoneyEevntManager.h"
#include "Game/Activity/QZ_NodeActivityEntry.h"
#include "Game/Role/QZ_RoleData.h"
#include "Common/SocketClient.h"
#include "ScreenTable.h"

namespace screentest {
namespace {

// Refreshes the list on each call before handing out the shared data, so a position or a count
// read through it belongs to the current activities and not to those of an earlier row.
QZ_ActivityData* activities() {
    QZ_ActivityData::getInstance()->refreshAllActivity();
    return QZ_ActivityData::getInstance();
}

// The button of a listed activity on a plain window.
engine::Node* button(Ctx& c, const char* key) {
    // Both arguments go through activities(), so the list is refreshed twice. C++ leaves open
    // which argument is evaluated first, so a refresh has to give the same list both times for the
    // position and the count to agree.
    return c.add(QZ_LayerEventBtn::create(activities()->getActivityPos(key), activities()->getActivityCount(), 1));
}

// The energy windows of the money events: the first open now.
void openEnergyWindow() {
    // The clock is read once, so both ends of the window hang on the same moment. With now at
    // 10000 the window runs from 9940 to 13600, which is 3660 seconds.
    const int32_t now = static_cast<int32_t>(SocketClient::getInstance()->getServerTime());
    QZ_MoneyEventEnergy* first = QZ_MoneyEevntManager::getInstance()->getEventEnergyByIndex(0);
    // Starting a minute in the past puts the present well inside the window, not on its edge, so
    // the page finds it open however the limits are compared.
    first->setStartTime(now - 60);
    first->setEnTime(now + 3600);
    first->setEnergy(30);
    first->setMultiple(1);
    // Marks the window as not yet collected, which the energy page's row relies on when it expects
    // onGetClick to send 10126. Only the window at index 0 is changed; the others keep their
    // values.
    first->setIsGet(0);
    first->setID(1);
}

}  // namespace

QZ_SCREEN_ROWS(eventhub) = {
    {"QZ_LayerActivityEntry", "", [](Ctx& c) { return c.add(QZ_LayerActivityEntry::create(0)); },
        "(no selectors)\n"},
    {"QZ_NodeActivityEntry", "", [](Ctx& c) {
         // Refreshes the shared list before the cell is created; the returned pointer is not
         // needed.
         activities();
         return c.add(QZ_NodeActivityEntry::create(2)); },
        "(no selectors)\n"},
    {"QZ_LayerAllEvent", "group 2", [](Ctx& c) {
         // The hub has to exist before the refresh can be given it as the target, and onResetWnd()
         // comes last, once the activities of type 2 have been passed to it. Only then is the hub
         // pushed.
         auto* hub = QZ_LayerAllEvent::create(0, false);
         activities()->refreshLayerWindowByType(2, hub);
         hub->onResetWnd();
         return c.push(hub); },
        "onTeamClick: -QZ_LayerAllEvent\n"},
    {"QZ_LayerEventBtn", "coin, on the activity screen", [](Ctx& c) -> engine::Node* {
         // The button is placed on a real activity screen because its click is expected to replace
         // that screen: the entry layer goes and the hub appears. The buttons added straight to
         // the window in the next rows only expect "ran".
         auto* entry = QZ_LayerActivityEntry::create(0);
         c.add(entry);
         QZ_LayerEventBtn* b = QZ_LayerEventBtn::create(activities()->getActivityPos("changecoin"),
                                                        activities()->getActivityCount(), 1);
         b->setPosition(engine::Point(100, 100));
         entry->addChild(b, 5);
         // Returns the button and not the screen around it, so the row's selectors are those of
         // the button. The written return type turns it into the plain node pointer that c.add()
         // gives the other rows.
         return b; },
        "onEventClick: +QZ_LayerAllEvent, -QZ_LayerActivityEntry, send 13301, send 11943, send 11901, send 14701, "
        "send 14801, removeALLMessage\n"},
    {"QZ_LayerEventBtn", "energy", [](Ctx& c) {
         // The window is opened before the button is built, so that the button is made for an
         // energy activity that is running.
         openEnergyWindow();
         return button(c, "recoveryenergy"); },
        "onEventClick: ran\n"},
    {"QZ_LayerEventBtn", "month card", [](Ctx& c) { return button(c, "monthcard"); }, "onEventClick: ran\n"},
    {"QZ_LayerEventBtn", "money event", [](Ctx& c) { return c.add(QZ_LayerEventBtn::create(0, 0, 1)); },
        "onEventClick: ran\n"},
    {"QZ_LayerEventChangeCoin", "", [](Ctx& c) {
         QZ_RoleData::getInstance()->setGold(1000);
         return c.add(QZ_LayerEventChangeCoin::create()); },
        "onChangeCenterClick: send 10105, removeALLMessage, wait(600)\n"
        "onChangeLeftClick: hidden\n"
        "onChangeTenClick: hidden\n"
        "onChargeClick: +QZ_SceneMain, +QZ_LayerChatMain, -QZ_LayerEventChangeCoin, scene QZ_SceneMain, send 11901, "
        "send 15901, send 15604, shell MISDKManager.showFlow\n"},
    {"QZ_LayerEventChangeCoin", "vip 6", [](Ctx& c) {
         QZ_RoleData::getInstance()->setGold(1000);
         // The level is set before the page is created and decides which buttons show. At 6 the
         // left and the ten-times buttons replace the centre one; in the row before, the centre
         // button is the only one of the three in view. Both single changes send the same 10105,
         // while the ten-times button asks for confirmation first.
         QZ_RoleData::getInstance()->setVipLevel(6);
         return c.add(QZ_LayerEventChangeCoin::create()); },
        "onChangeCenterClick: hidden\n"
        "onChangeLeftClick: send 10105, removeALLMessage, wait(600)\n"
        "onChangeTenClick: removeALLMessage, wait(600), removeALLMessage, confirm(30000775|30000776|30000139|30000584)\n"
        "onChargeClick: +QZ_SceneMain, +QZ_LayerChatMain, -QZ_LayerEventChangeCoin, scene QZ_SceneMain, send 11901, "
        "send 15901, send 15604, shell MISDKManager.showFlow\n"},
    {"QZ_LayerEventRecoveryEnergy", "", [](Ctx& c) {
         openEnergyWindow();
         return c.add(QZ_LayerEventRecoveryEnergy::create()); },
        "onGetClick: send 10126, removeALLMessage, wait(20)\n"},
    {"QZ_LayerEventEmperor", "", [](Ctx& c) { return c.add(QZ_LayerEventEmperor::create()); },
        "clickActive: send 11947\n"
        "onBegClick: send 11949, removeALLMessage, wait(15)\n"
        "onGetRewardClick: hidden\n"},
    {"QZ_LayerEventEmperor", "emperor", [](Ctx& c) {
         // The flag swaps the two buttons: begging is hidden and the reward appears. Both send
         // 11949, so the row tells the states apart by which button is hidden and not by the
         // message.
         QZ_MoneyEevntManager::getInstance()->getSignEmperor()->setIsEmperor(1);
         return c.add(QZ_LayerEventEmperor::create()); },
        "clickActive: send 11947\n"
        "onBegClick: hidden\n"
        "onGetRewardClick: send 11949, removeALLMessage, wait(15)\n"},
};

// The entry is a header of constants, so there is nothing to create or click and no row can be
// written for it.
QZ_SCREEN_OMISSIONS(eventhub) = {
    {"ActivityHubIds", "constants of the hub's, the entry's, the buttons' and three pages' layouts; not a class"},
};

}  // namespace screentest
