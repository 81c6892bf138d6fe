// Random bodies for every reply the mining and terrace data hear, and the attack and buff replies
// the mining popups read (an attack popup, the buff popup and the invitation tip are open),
// dispatched through the socket manager with a frame after each, so pushed fight scenes and toasts
// take effect; then the look-ups by index and owner. Every manager goes with the teardown.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Common/SocketManager.h"
#include "Common/SocketResponse.h"
#include "FuzzSupport.h"
#include "Game/Dungeon/MiningIds.h"
#include "Game/Dungeon/QZ_LayerMineAttack.h"
#include "Game/Dungeon/QZ_LayerMineBuff.h"
#include "Game/Dungeon/QZ_MiningDataManager.h"
#include "Game/Dungeon/QZ_NodeMineInviteTip.h"
#include "Game/Dungeon/QZ_TerraceData.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/AutoreleasePool.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

void teardown() {
    engine::Director::getInstance()->reset();
    engine::AutoreleasePool::getInstance()->clear();
    QZ_MiningDataManager::destroyInstance();
    QZ_TerraceData::destroyInstance();
    QZ_RoleData::destroyInstance();
    fuzzsupport::endScreenInput();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<uint16_t> kNumbers = [] {
        fuzzsupport::shippedScreens("qz_fuzz_mining_replies_");
        std::vector<uint16_t> n = QZ_MiningDataManager::getInstance()->getReplyNumbers();
        for (uint16_t t : QZ_TerraceData::getInstance()->getReplyNumbers()) n.push_back(t);
        n.push_back(MiningIds::kAttackReply);
        n.push_back(MiningIds::kBuffReply);
        teardown();
        return n;
    }();
    if (size < 1 || size > 60000) return 0;
    engine::Scene* scene = fuzzsupport::runScene(true);
    QZ_RoleData::getInstance()->setUID(data[0]);
    QZ_MiningDataManager* mining = QZ_MiningDataManager::getInstance();
    QZ_TerraceData::getInstance();
    QZ_MineDataUnit mine;
    mine.setOwnerID(data[0] >> 1);
    mine.setMineTypeID(1);
    QZ_MineBuffInfo offer;
    offer.buyLimit = 1;
    for (engine::Node* popup : {static_cast<engine::Node*>(QZ_LayerMineAttack::create(mine)),
                                static_cast<engine::Node*>(QZ_LayerMineBuff::create(offer)),
                                static_cast<engine::Node*>(QZ_NodeMineInviteTip::create())})
        if (popup) scene->addChild(popup);
    if (data[0] & 1) mining->cs_mine_replay(data[0]);
    fuzzsupport::forEachThroughRegistry(data + 1, size - 1, kNumbers);
    for (int i = -1; i < 3; ++i) {
        mining->GetMineFriendByIndex(i);
        mining->GetMinePartnerInviteByIndex(i);
        mining->GetMineReportByIndex(i);
    }
    for (const QZ_MineDataUnit& m : mining->GetVecMineData()) mining->GetMineTemplete(m.getMineTypeID());
    mining->cs_mine_unread_hist_num();
    teardown();
    return 0;
}
