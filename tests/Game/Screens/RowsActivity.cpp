// Rows of the activities (Classes/Game/Activity): the tutorial's pointer layer and story dialog,
// and a money event's page, description row and units of every type, on the shipped tables.
#include <cstdint>
#include <string>

#include "Common/SocketClient.h"
#include "Game/Activity/QZ_LayerDailyGuildUnit.h"
#include "Game/Activity/QZ_LayerDailyPVPUnit.h"
#include "Game/Activity/QZ_LayerDailyReward.h"
#include "Game/Activity/QZ_LayerDailyRewardUnit.h"
#include "Game/Activity/QZ_LayerDailyRewardUnitWill.h"
#include "Game/Activity/QZ_LayerDailyRewardWill.h"
#include "Game/Activity/QZ_LayerEventDetail.h"
#include "Game/Activity/QZ_LayerEventDiscription.h"
#include "Game/Activity/QZ_LayerEventUnit.h"
#include "Game/Activity/QZ_LayerLevelReward.h"
#include "Game/Activity/QZ_LayerNewFuncTip.h"
#include "Game/Activity/QZ_LayerNewFuncTipDivine.h"
#include "Game/Activity/QZ_LayerLevelRewardUnit.h"
#include "Game/Activity/QZ_LayerTitleReward.h"
#include "Game/Activity/QZ_LayerTitleRewardUnit.h"
#include "Game/Activity/QZ_LayerOnlineReward.h"
#include "Game/Activity/QZ_LayerRemedySign.h"
#include "Game/Activity/QZ_LayerServerMission.h"
#include "Game/Activity/QZ_LayerSign.h"
#include "Game/Activity/QZ_LayerVipSign.h"
#include "Game/Activity/QZ_LayerOnlineRewardConfirm.h"
#include "Game/Activity/QZ_LayerTutorial.h"
#include "Game/Activity/QZ_LayerTutorialDialog.h"
#include "Game/Activity/QZ_MoneyEevntManager.h"
#include "Game/Activity/QZ_NodeOnlineReward.h"
#include "Game/Activity/QZ_NodeServerMissionUnit.h"
#include "Game/Activity/QZ_NodeSignUnit.h"
#include "Game/Activity/QZ_NodeVipSignUnit.h"
#include "Game/Activity/QZ_OnlineRewardData.h"
#include "Game/Activity/QZ_ServerMissionManager.h"
#include "Game/Activity/QZ_SignData.h"
#include "Game/Activity/QZ_TutorialManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "ScreenTable.h"
#include "engine/Node.h"
#include "support/ActivityData.h"
#include "support/NodeLookup.h"

namespace screentest {
namespace {

using testsupport::WireFrame;

// Puts server state into the shared managers by handing them hand-written replies, then builds
// each activity screen on that state and lists what its buttons are expected to do. The helpers
// write the fields of a reply in order into a WireFrame and deliver it. The row lambdas call a
// helper first, create the screen next and return the node they put up through Ctx. Screens get no
// data object from the helpers: the two sides meet in singletons such as ItemManager and
// QZ_SignData, so a helper has to run before the create call that reads its state. This id ties
// the money event's replies to the screens that show it.
constexpr uint16_t kEvent = 501;

// An event of that type with one unit: three draws, 100 coins to pay (exchange types), 50 gold
// and two of item 30001 to get; it ends an hour after the server's time.
void moneyEvent(uint8_t type) {
    // Two replies make one event: 11902 lists it by id with a count of one, and 11911 then brings
    // the details under the same id. Both must carry kEvent, or the details belong to an event
    // that the list does not have.
    QZ_MoneyEevntManager* events = QZ_MoneyEevntManager::getInstance();
    testsupport::deliver(events, WireFrame(11902).u16(1).u16(kEvent).str("").str("event"));
    // The start and end are written relative to this time, so the event is running whatever the
    // clock says: it starts at now and ends at now + 3600.
    uint32_t now = SocketClient::getInstance()->getServerTime();
    // The fields have no names on the wire, so their order and the counts before the lists must
    // stay as they are. The gold is the fourth of five amounts; the item list is a count of 1,
    // then 30001 with a number of 2, and the empty list after it still needs its zero count. The
    // price of 100 is written for each type, also for those that take no payment.
    testsupport::deliver(events, WireFrame(11911)
                                     .u16(kEvent).u8(type).str("desc").u16(1)
                                     .u16(1).str("unit").u16(3).u16(0).u16(3).u32(0).u32(0).u32(0).u32(50).u32(0)
                                     .u16(1).u16(30001).u8(0).u8(0).u16(2)
                                     .u16(0)
                                     .u16(1).u8(1).u32(100)
                                     .u32(now).u32(now + 3600).u32(40).u8(0).u8(0));
}

// Loads the event with the wanted type before creating the unit of that type, so the data and the
// cell agree. The 1 given to setActivityAndUnit is the number the 11911 frame writes just before
// the unit's name; a change there must be made here too.
engine::Node* unitRow(Ctx& c, uint8_t type) {
    moneyEvent(type);
    QZ_LayerEventUnit* u = QZ_LayerEventUnit::create(type);
    u->setActivityAndUnit(kEvent, 1);
    return c.add(u);
}

// The new-player guide's running step, as the window base leaves it when it opened the layer.
QZ_TutorialManager* atStep(int status, bool open) {
    QZ_TutorialManager* tutorial = QZ_TutorialManager::getInstance();
    // The rows pass 1 or 2 here, and the layers read the step from this singleton when they are
    // built, so atStep has to come before their create.
    tutorial->change_tutorial_cannel(0, status);
    tutorial->setIsOpen(open);
    return tutorial;
}

// An online-time offer due in that many seconds: two of item 30001.
void onlineOffer(uint32_t seconds) {
    // The seconds decide which way the online reward screen goes: with 0 its back button claims
    // with 14103, with 600 it just closes. The five zeros are the amounts, followed by a list of
    // one item and an empty list.
    testsupport::deliver(QZ_OnlineRewardData::getInstance(),
                         WireFrame(14102).u8(1).u32(seconds).u16(5).u32(0).u32(0).u32(0).u32(0).u32(0)
                             .u16(1).u16(30001).u8(0).u8(0).u16(2).u16(0));
}

// A 30-day month paying two of item 30001 a day, luxury days paying 50 gold, tiers of 3 and 7; today
// the 5th with days 1 and 3 signed, recharged, `luxury` luxury sign-ins, the tiers up to `claimed`
// claimed.
QZ_SignData* signMonth(uint32_t luxury = 0, uint32_t claimed = 0) {
    // Both arguments go into the second reply alone, so the month's table is the same for each row
    // and just the player's progress differs.
    QZ_SignData* sign = QZ_SignData::getInstance();
    WireFrame table(15602);
    // The 30 is the number of day entries that follow and must equal the passes of the loop below;
    // otherwise the fields after the days are read from the wrong place.
    table.u32(6).u32(20).u16(30);
    // Each day has five zero amounts and one item entry, two of 30001. Day 5, which the second
    // reply makes today, differs from the others in its second byte, 3 instead of 0.
    for (uint8_t d = 1; d <= 30; ++d)
        table.u8(d).u8(d == 5 ? 3 : 0).u32(0).u32(0).u32(0).u32(0).u32(0).u16(1).u16(30001).u8(0).u8(0).u16(2).u16(0);
    // Two luxury days, 5 and 6, so today is one of them. They pay 50 in the fourth amount, the
    // same place that holds the gold in moneyEvent, and have two empty lists.
    table.u16(2);
    for (uint32_t d : {5u, 6u}) table.u32(d).u8(0).u32(0).u32(0).u32(0).u32(50).u32(0).u16(0).u16(0);
    // The tiers carry an amount that grows with the tier, 3 giving 3000 and 7 giving 7000, so the
    // two can be told apart on screen.
    table.u16(2);
    for (uint32_t t : {3u, 7u}) table.u32(t).u32(1000 * t).u32(0).u32(0).u32(0).u32(0).u16(0).u16(0);
    // The month's table goes in before the player's state, which refers to its days by number.
    testsupport::deliver(sign, table);
    // Today is 5 and the list of two signed days holds 1 and 3, which leaves days 2 and 4 missed
    // for the make-up screen. The luxury count and the claimed tier are the values a caller can
    // change.
    testsupport::deliver(sign, WireFrame(15605).u8(0).u8(5).u16(2).u8(1).u8(3).u32(luxury).u8(1).u8(0).u32(claimed));
    return sign;
}

// The daily list: title 1 and login 3 claimable, the guild's reward of level 1 claimable.
ItemManager* dailyList() {
    ItemManager* items = ItemManager::getInstance();
    // Two entries of three bytes: kind 1 with number 1 is the title reward, kind 2 with number 3
    // the login reward, and the closing 0 leaves both unclaimed. Together with the guild's reward
    // from the next reply that makes three rewards to claim.
    testsupport::deliver(items, WireFrame(11002).u16(2).u8(1).u8(1).u8(0).u8(2).u8(3).u8(0));
    testsupport::deliver(items, WireFrame(11004).u8(1).u8(1));
    return items;
}

// Gives nullptr for an index past the end instead of reading outside the vector, so an empty table
// yields nullptr for index 0.
RewardTemplete* row(const std::vector<RewardTemplete*>& table, size_t i) { return i < table.size() ? table[i] : nullptr; }

// A row of the daily screen, opened in the screen as the player sees it.
template <class Row>
engine::Node* dailyRow(Ctx& c) {
    // The claimable state has to be there before the screen is created, because the screen builds
    // its rows from it.
    dailyList();
    // The row is looked up by its type inside the pushed screen and not created alone. That is why
    // the expected texts of these rows also show the whole QZ_LayerDailyReward leaving when a
    // row's button leads elsewhere.
    return testsupport::findNode<Row>(c.push(QZ_LayerDailyReward::create()));
}

// Eight luxury sign-ins reach both tiers, 3 and 7, so either can be shown as claimable. The month
// has two tiers, so index must be 0 or 1; the cast is unchecked and relies on the array holding
// this type.
LuxuryAddSignRewardInfo* tier(unsigned index) {
    return static_cast<LuxuryAddSignRewardInfo*>(signMonth(8)->getLuxuryAddRewardListArray()->objectAtIndex(index));
}

}  // namespace

// A row has the class, a variant name that may be empty, a lambda that builds the node, and the
// expected effects with one line per selector. In those lines +X is a node that appears, -X one
// that goes, send N a message to the server, and "ran" stands alone where no effect is listed. The
// effects are compared as text, so a handler that gains, loses or reorders one needs its line
// changed.
QZ_SCREEN_ROWS(activity) = {
    {"QZ_LayerTutorial", "pointer", [](Ctx& c) {
         atStep(1, true);  // step 1's row shows no skip button
         // The layer takes the node it points at. The inner c.add runs before create, so that node
         // is already in place when the layer receives it.
         return c.add(QZ_LayerTutorial::create(c.add(engine::Node::create()))); },
        "(no selectors)\n"},
    {"QZ_LayerTutorial", "skip", [](Ctx& c) {
         atStep(2, true);  // step 2 shows it
         return c.add(QZ_LayerTutorial::create(c.add(engine::Node::create()))); },
        "onSkipClicked: -QZ_LayerTutorial, send 10155\n"},
    {"QZ_LayerTutorialDialog", "story", [](Ctx& c) {
         // With a text and a callback of its own the dialog reports to the probe on closing, and
         // no message to the server is expected.
         QZ_LayerTutorialDialog* d = QZ_LayerTutorialDialog::create("乱世将至", false);
         d->setCallBack(c.probe(), callfunc_selector(CallbackProbe::called));
         return c.add(d); },
        "onCloseClicked: -QZ_LayerTutorialDialog, callback\n"},
    {"QZ_LayerTutorialDialog", "step", [](Ctx& c) {
         // Without a text the dialog depends on the guide's state, here open at step 1, and
         // closing is expected to send 10155 where the story variant calls back.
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
         // The 4 repeats the type given to moneyEvent and the 40 the number that follows the end
         // time in its reply, so the setters and the delivered event tell the same story.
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
         // The first entry stands at 150 between 100 and 200, so (150 - 100) / (200 - 100) gives
         // the half. The second has 900, past its stage's 800, and UINT64_MAX as the next bound,
         // which marks that no stage follows. Both share the closing times now and now + 3600.
         testsupport::deliver(QZ_ServerMissionManager::getInstance(),
                              WireFrame(12502).u16(2).u16(1).u64(150).u64(100).u64(200).u8(3)
                                  .u16(2).u64(900).u64(800).u64(UINT64_MAX).u8(7).u32(now).u32(now + 3600));
         return c.add(QZ_LayerServerMission::create()); },
        "(no selectors)\n"},
    {"QZ_NodeServerMissionUnit", "", [](Ctx& c) { return c.add(QZ_NodeServerMissionUnit::create()); },
        "onDetailClick: ran\n"},
    {"QZ_NodeOnlineReward", "", [](Ctx& c) {
         onlineOffer(600);
         QZ_NodeOnlineReward* icon = QZ_NodeOnlineReward::create();
         icon->SetCallBack(c.probe(), callfunc_selector(CallbackProbe::called));
         icon->setPosition(engine::Point(160, 240));
         return c.add(icon); },
        "onTitleRewardClicked: callback\n"},
    {"QZ_LayerOnlineReward", "due", [](Ctx& c) {
         // Zero seconds left makes the offer due, so leaving the screen claims it with 14103.
         onlineOffer(0);
         return c.push(QZ_LayerOnlineReward::create()); },
        "onBackClick: send 14103\n"},
    {"QZ_LayerOnlineReward", "waiting", [](Ctx& c) {
         // The same button with 600 seconds to go closes the screen without a message.
         onlineOffer(600);
         return c.push(QZ_LayerOnlineReward::create()); },
        "onBackClick: -QZ_LayerOnlineReward\n"},
    {"QZ_LayerOnlineRewardConfirm", "", [](Ctx& c) {
         onlineOffer(0);
         return c.add(QZ_LayerOnlineRewardConfirm::create()); },
        "onCommitClicked: -QZ_LayerOnlineRewardConfirm\n"},
    {"QZ_LayerDailyReward", "", [](Ctx& c) {
         // Commit is expected to send 11005 three times, matching the title, login and guild
         // rewards that dailyList makes claimable, and then 11001. A further claimable reward in
         // the helper would change this text.
         dailyList();
         return c.push(QZ_LayerDailyReward::create()); },
        "onCommitClicked: -QZ_LayerDailyReward, send 11005, send 11005, send 11005, send 11001\n"
        "onCloseClicked: -QZ_LayerDailyReward\n"},
    {"QZ_LayerDailyRewardUnit", "", [](Ctx& c) { return dailyRow<QZ_LayerDailyRewardUnit>(c); },
        "onCommitClicked: send 11005\n"
        "onLoginClicked: +QZ_LayerDailyRewardWill, -QZ_LayerDailyReward\n"},
    {"QZ_LayerDailyPVPUnit", "", [](Ctx& c) { return dailyRow<QZ_LayerDailyPVPUnit>(c); },
        "onCommitClicked: send 11005\n"
        "onBattleClicked: +QZ_LayerTitleReward, -QZ_LayerDailyReward\n"},
    {"QZ_LayerDailyGuildUnit", "", [](Ctx& c) { return dailyRow<QZ_LayerDailyGuildUnit>(c); },
        "onCommitClicked: send 11005\n"
        "onGuildClicked: +QZ_LayerGuildDailyReward, -QZ_LayerDailyReward\n"},
    {"QZ_LayerDailyRewardWill", "", [](Ctx& c) {
         dailyList();
         return c.push(QZ_LayerDailyRewardWill::create()); },
        "onCommitClicked: send 11005\n"
        "onDetailClicked: +QZ_LayerDailyReward, -QZ_LayerDailyRewardWill\n"
        "onCloseClicked: -QZ_LayerDailyRewardWill\n"},
    {"QZ_LayerDailyRewardUnitWill", "", [](Ctx& c) {
         // No reply is delivered here: the unit is built straight from the first entry of the
         // manager's table.
         auto* r = QZ_LayerDailyRewardUnitWill::create(row(ItemManager::getInstance()->getDailyRewardArray(), 0), 0);
         r->setPosition(engine::Point(160, 240));
         return c.add(r); },
        "(no selectors)\n"},
    {"QZ_LayerTitleReward", "", [](Ctx& c) {
         dailyList();
         return c.push(QZ_LayerTitleReward::create()); },
        "onCommitClicked: send 11005\n"
        "onCloseClicked: -QZ_LayerTitleReward\n"
        "onDetailClicked: +QZ_LayerDailyReward, -QZ_LayerTitleReward\n"},
    {"QZ_LayerTitleRewardUnit", "", [](Ctx& c) {
         auto* r = QZ_LayerTitleRewardUnit::create(row(ItemManager::getInstance()->getTitleRewardArray(), 0));
         r->setPosition(engine::Point(160, 240));
         return c.add(r); },
        "(no selectors)\n"},
    {"QZ_LayerLevelReward", "", [](Ctx& c) {
         dailyList();
         return c.push(QZ_LayerLevelReward::create()); },
        "onCommitClicked: send 11005\n"
        "onCloseClicked: -QZ_LayerLevelReward\n"},
    {"QZ_LayerLevelRewardUnit", "", [](Ctx& c) {
         auto* r = QZ_LayerLevelRewardUnit::create(row(ItemManager::getInstance()->getLevelRewardArray(), 0));
         r->setPosition(engine::Point(160, 240));
         return c.add(r); },
        "(no selectors)\n"},
    {"QZ_LayerSign", "", [](Ctx& c) {
         signMonth();
         return c.push(QZ_LayerSign::create()); },
        "OnClickUnfinished: send 15608, removeALLMessage, wait(5)\n"
        "OnClickFinished: +QZ_LayerRemedySign\n"
        "OnClickVip: +QZ_LayerVipSign, -QZ_LayerSign\n"
        "onCloseClick: -QZ_LayerSign\n"},
    {"QZ_NodeSignUnit", "", [](Ctx& c) {
         signMonth();
         QZ_NodeSignUnit* cell = QZ_NodeSignUnit::create(30001, 1, 2, 3, false, 5);
         cell->setPosition(engine::Point(160, 240));
         return c.add(cell); },
        "onIconClick: +QZ_LayerItemDetail\n"},
    {"QZ_LayerRemedySign", "", [](Ctx& c) {
         // Days 2 and 4 are missed in this month, so there is something to make up for both the
         // single and the all button; both use message 15606.
         signMonth();
         return c.push(QZ_LayerRemedySign::create()); },
        "onOneClicked: send 15606, removeALLMessage, wait(5)\n"
        "onAllClicked: send 15606, removeALLMessage, wait(5)\n"
        "onCloseClick: -QZ_LayerRemedySign\n"},
    {"QZ_LayerVipSign", "", [](Ctx& c) {
         // Eight luxury sign-ins cover tiers 3 and 7 with nothing claimed, so the first two boxes
         // open their popup. The month has no third tier, and the third box accordingly has no
         // effect listed.
         signMonth(8, 0);
         return c.push(QZ_LayerVipSign::create()); },
        "onCommitClicked: send 15610, removeALLMessage, wait(5)\n"
        "onCloseClick: -QZ_LayerVipSign\n"
        "onTreasureBox1Clicked: +QZ_NodeVipSignUnit\n"
        "onTreasureBox2Clicked: +QZ_NodeVipSignUnit\n"
        "onTreasureBox3Clicked: ran\n"},
    {"QZ_NodeVipSignUnit", "claimable", [](Ctx& c) { return c.push(QZ_NodeVipSignUnit::create(tier(0), true, false)); },
        "onCommitClicked: send 15614, removeALLMessage, wait(5)\n"
        "onCloseClick: -QZ_NodeVipSignUnit\n"},
    {"QZ_NodeVipSignUnit", "claimed", [](Ctx& c) { return c.push(QZ_NodeVipSignUnit::create(tier(0), false, true)); },
        "onCommitClicked: -QZ_NodeVipSignUnit\n"
        "onCloseClick: -QZ_NodeVipSignUnit\n"},
    // Level 10 opens the adventure map; without a main scene the go only closes the tip.
    {"QZ_LayerNewFuncTip", "", [](Ctx& c) {
         // Level and limit are both 10, so the level has just reached the limit when the tip is
         // created.
         QZ_RoleData::getInstance()->setLevel(10);
         QZ_RoleData::getInstance()->setRoleAdventureLimit(10);
         return c.add(QZ_LayerNewFuncTip::create()); },
        "onGoIndexClick: -QZ_LayerNewFuncTip\n"
        "onCloseClick: -QZ_LayerNewFuncTip\n"},
    {"QZ_LayerNewFuncTipDivine", "", [](Ctx& c) { return c.add(QZ_LayerNewFuncTipDivine::create()); },
        "onGoIndexClick: -QZ_LayerNewFuncTipDivine\n"
        "onCloseClick: -QZ_LayerNewFuncTipDivine\n"},
};

// A base class appears here when its subclasses have rows of their own, and a name that holds
// constants because there is nothing to build. The reason is part of the entry.
QZ_SCREEN_OMISSIONS(activity) = {
    {"QZ_ActivityData", "the activity registry names the buttons' layout files; it reads none"},
    {"MoneyEventIds", "constants of the money-event pages' layout names; not a class"},
    {"QZ_LayerDailyRowBase", "the base of the login and title rows, which have their rows"},
    {"TutorialIds", "constants of the tutorial layers' layout names; not a class"},
    {"NewFuncTipIds", "constants of the new-feature tips' layouts, replies and texts; not a class"},
    {"ServerMissionIds", "constants of the server-missions page's layout names and texts; not a class"},
};

}  // namespace screentest
