// Random bodies for every reply and push of the event data managers: the auction, red packets,
// king treasure house, firecracker, rebate, prayer, the two rankings, seven-day consumption,
// dragon treasure and server missions, with the server-missions page redrawn after each message
// and a red-packet listener reading the open reply's body. The first byte of each message picks
// the number, the rest is its body; several messages an input, so what one leaves reaches the
// next. Every manager goes with the teardown.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Common/ReplyReader.h"
#include "Common/SocketResponse.h"
#include "FuzzSupport.h"
#include "Game/Activity/QZ_DragonTreasureData.h"
#include "Game/Activity/QZ_EventGiftData.h"
#include "Game/Activity/QZ_FireCrackerManager.h"
#include "Game/Activity/QZ_GiftMoneyManager.h"
#include "Game/Activity/QZ_KingTreasuresEventManager.h"
#include "Game/Activity/QZ_LayerServerMission.h"
#include "Game/Activity/QZ_LevelMatchManager.h"
#include "Game/Activity/QZ_LimitTimeGodData.h"
#include "Game/Activity/QZ_PowerMatchManager.h"
#include "Game/Activity/QZ_ServerMissionManager.h"
#include "Game/Activity/QZ_SevenConsumeManager.h"
#include "Game/Activity/p_gift_rewardInfo.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Shop/QZ_AuctionData.h"
#include "Game/Shop/QZ_LayerAuctionMain.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

class OpenedReader : public engine::Ref {
public:
    void heard(int, SerBuffer* buffer) {
        if (!buffer) return;
        ReplyReader r(buffer);
        p_gift_rewardInfo info;
        info.read(r);
    }
};

std::vector<fuzzsupport::ReplyTarget> targets() {
    std::vector<fuzzsupport::ReplyTarget> out;
    fuzzsupport::addReplyTargets<QZ_AuctionData>(out);
    fuzzsupport::addReplyTargets<QZ_EventGiftData>(out);
    fuzzsupport::addReplyTargets<QZ_KingTreasuresEventManager>(out);
    fuzzsupport::addReplyTargets<QZ_FireCrackerManager>(out);
    fuzzsupport::addReplyTargets<QZ_GiftMoneyManager>(out);
    fuzzsupport::addReplyTargets<QZ_LimitTimeGodData>(out);
    fuzzsupport::addReplyTargets<QZ_LevelMatchManager>(out);
    fuzzsupport::addReplyTargets<QZ_PowerMatchManager>(out);
    fuzzsupport::addReplyTargets<QZ_SevenConsumeManager>(out);
    fuzzsupport::addReplyTargets<QZ_DragonTreasureData>(out);
    fuzzsupport::addReplyTargets<QZ_ServerMissionManager>(out);
    return out;
}

void teardown() {
    engine::Director::getInstance()->reset();
    QZ_AuctionData::destroyInstance();
    QZ_EventGiftData::destoryInstance();
    QZ_KingTreasuresEventManager::destroyInstance();
    QZ_FireCrackerManager::destroyInstance();
    QZ_GiftMoneyManager::destroyInstance();
    QZ_LimitTimeGodData::destroyInstance();
    QZ_LevelMatchManager::destroy();
    QZ_PowerMatchManager::destroy();
    QZ_SevenConsumeManager::destroyInstance();
    QZ_DragonTreasureData::destroyInstance();
    QZ_ServerMissionManager::DestroyInstance();
    QZ_RoleData::destroyInstance();
    fuzzsupport::endInput();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<fuzzsupport::ReplyTarget> kTargets =
        fuzzsupport::tableSetUp("qz_fuzz_event_data_replies_", "xml", targets, teardown);
    if (size < 1 || size > 60000) return 0;
    engine::Scene* scene = fuzzsupport::runScene(false);
    QZ_RoleData::getInstance()->setLevel(1);
    OpenedReader listener;
    QZ_EventGiftData::getInstance()->delegateRegister.registDelegate(&listener, dispach_selector(OpenedReader::heard),
                                                                     {kGiftOpened});
    QZ_LayerServerMission* page = QZ_LayerServerMission::create();
    if (page) scene->addChild(page);
    QZ_LayerAuctionMain* auction = QZ_LayerAuctionMain::create();
    if (auction) scene->addChild(auction);
    fuzzsupport::forEachResponse(data, size, kTargets, [&](const fuzzsupport::ReplyTarget& t, SocketResponse* r) {
        t.hear(r);
        if (page) page->onResetWnd();
        if (auction) {
            auction->onResetWnd();
            auction->updateTime(1.0f);
        }
    });
    // What the screens ask of the managers afterwards.
    QZ_AuctionData::getInstance()->getValidBiddingItem();
    QZ_FireCrackerManager::getInstance()->getNextDiscount();
    while (QZ_LimitTimeGodData::getInstance()->showRewardFromArray()) {
    }
    std::vector<p_treaHouse_card> reached;
    while (QZ_KingTreasuresEventManager::getInstance()->getFrontOneTimeExplore(reached)) {
    }
    QZ_SevenConsumeManager::getInstance()->getTaskDataByID(0, 0);
    teardown();
    return 0;
}
