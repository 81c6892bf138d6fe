// Rows of the firecracker event: its page, the rank and rules popups, the ten blessings and a row.
#include <cstdint>

#include "Common/SerBuffer.h"
#include "Common/SocketClient.h"
#include "Game/Activity/QZ_FireCrackerManager.h"
#include "Game/Activity/QZ_LayerBlessTenTimes.h"
#include "Game/Activity/QZ_LayerFireCrackerRank.h"
#include "Game/Activity/QZ_LayerFireCrackerRuleDetail.h"
#include "Game/Activity/QZ_MainLayerFireCracker.h"
#include "Game/Activity/QZ_NodeBlessOnce.h"
#include "Game/UI/QZ_RewardData.h"
#include "ScreenTable.h"
#include "engine/Array.h"
#include "support/ActivityData.h"

namespace screentest {
namespace {

using testsupport::WireFrame;

// The event in its set-off period (or its reward period), a reward to claim, tiers 0, 1000, 5000;
// two rank rows.
void firecracker(bool rewards = false) {
    // The event is set up by delivering two message frames to the manager singleton, 13102 for the
    // event and 13109 for the ranking, so the fields must be written in the order and width the
    // manager reads them.
    QZ_FireCrackerManager* f = QZ_FireCrackerManager::getInstance();
    uint32_t now = SocketClient::getInstance()->getServerTime();
    WireFrame open(13102);
    // The three times around now choose the period. By default they are 60 s ago, 3600 s ahead and
    // 7200 s ahead, so now lies between the first two. With rewards the second is 30 s ago, so now
    // lies between the last two.
    open.u8(1).str("Fire").str("desc").str("").u32(now - 60).u32(rewards ? now - 30 : now + 3600).u32(now + 7200).u32(3000).u8(20).u8(16)
        .u32(3).u8(0).u8(1).u32(5).u16(3);
    // Three pairs are written, matching the u16(3) that ends the chain above. Adding a tier means
    // changing both.
    for (uint32_t t : {0u, 1000u, 5000u}) open.u32(t).u8(9);
    testsupport::deliver(f, open);
    // The leading u16(2) matches the two records that follow: 1, A, 90 and 2, B, 80, each closed
    // by a zero u16.
    testsupport::deliver(f, WireFrame(13109).u16(2).u8(1).str("A").u32(90).u16(0).u8(2).str("B").u32(80).u16(0));
}

// 10 gold and two of item 30001.
QZ_RewardData* reward() {
    SerBuffer b;
    // Writes 0, 0, 0, 10, 0: the gold is the fourth of the five amounts.
    for (int i = 0; i < 5; ++i) b.WriteUINT32(i == 3 ? 10 : 0);
    // One item entry follows, so a second item would need a 2 here and five more fields below.
    b.WriteUINT16(1);
    b.WriteUINT16(30001);
    b.WriteUINT8(0);
    b.WriteUINT8(0);
    b.WriteUINT16(2);
    b.WriteUINT16(0);
    // The buffer dies on return, so the reward must have read what it needs by the time create is
    // done.
    return QZ_RewardData::create(&b);
}

}  // namespace

QZ_SCREEN_ROWS(firecracker) = {
    // Without a hub above the page the rules are logged and not shown.
    {"QZ_MainLayerFireCracker", "set-off", [](Ctx& c) {
         // The page's create takes no data, so the event has to be in the manager first.
         firecracker();
         return c.push(QZ_MainLayerFireCracker::create()); },
        "onSetOffClicked: send 13106, removeALLMessage, wait(15)\n"
        "onSetOffTenTimesClicked: send 13106, removeALLMessage, wait(15)\n"
        "onSetOffHundredTimesClicked: send 13106, removeALLMessage, wait(15)\n"
        "onRankbarClick: send 13108, removeALLMessage, wait(15)\n"
        "onRuleViewClick: ran\n"
        "onGetRewardClicked: hidden\n"},
    {"QZ_MainLayerFireCracker", "rewards", [](Ctx& c) {
         // Only onGetRewardClicked changes against the set-off row, from hidden to sending 13111;
         // the set-off buttons still send 13106.
         firecracker(true);
         return c.push(QZ_MainLayerFireCracker::create()); },
        "onSetOffClicked: send 13106, removeALLMessage, wait(15)\n"
        "onSetOffTenTimesClicked: send 13106, removeALLMessage, wait(15)\n"
        "onSetOffHundredTimesClicked: send 13106, removeALLMessage, wait(15)\n"
        "onRankbarClick: send 13108, removeALLMessage, wait(15)\n"
        "onRuleViewClick: ran\n"
        "onGetRewardClicked: send 13111, removeALLMessage, wait(15)\n"},
    {"QZ_LayerFireCrackerRank", "", [](Ctx& c) {
         firecracker();
         return c.add(QZ_LayerFireCrackerRank::create()); },
        "onCloseClick: -QZ_LayerFireCrackerRank\n"},
    {"QZ_LayerFireCrackerRuleDetail", "", [](Ctx& c) { return c.add(QZ_LayerFireCrackerRuleDetail::create()); },
        "onCloseClick: -QZ_LayerFireCrackerRuleDetail\n"},
    {"QZ_LayerBlessTenTimes", "", [](Ctx& c) {
         engine::Array* rewards = engine::Array::create();
         // Ten separate objects with equal content, not one reward added ten times.
         for (int i = 0; i < 10; ++i) rewards->addObject(reward());
         QZ_LayerBlessTenTimes* ten = QZ_LayerBlessTenTimes::create();
         // Given before the push, so the layer has its rewards when it comes up.
         ten->setRewardContainer(rewards);
         return c.push(ten); },
        "onOverClick: -QZ_LayerBlessTenTimes\n", 6.0f},
    {"QZ_NodeBlessOnce", "", [](Ctx& c) {
         QZ_NodeBlessOnce* row = QZ_NodeBlessOnce::create();
         row->setRewardData(reward(), 3);
         row->setPosition(engine::Point(160, 240));
         return c.add(row); },
        "(no selectors)\n"},
};

// Listed so that the name is accounted for without a row.
QZ_SCREEN_OMISSIONS(firecracker) = {
    {"FireCrackerIds", "constants of the firecracker's messages, texts and page layout; not a class"},
};

}  // namespace screentest
