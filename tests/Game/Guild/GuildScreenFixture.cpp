/*
 * Gives the guild screen tests a running scene with a known player, a fixed server time and a
 * plain host window, and takes all of it down after each test. Screens are pushed on the host,
 * injected messages are worked off by running frames, and presses go through the touch dispatcher.
 * Pushing, delivering and pressing each end with a frame, so their effects can be checked at once.
 * Nodes are then found by walking the tree by layout name or class.
 */
#include "GuildScreenFixture.h"

#include <functional>

#include "Common/SocketClient.h"
#include "Common/SocketConnection.h"
#include "Common/SocketHeartBit.h"
#include "Common/SocketManager.h"
#include "Game/Activity/QZ_TutorialManager.h"
#include "Game/Arena/QZ_UnrivaledManager.h"
#include "Game/Guild/QZ_GuildPillageData.h"
#include "Game/Guild/QZ_UnionBossData.h"
#include "Game/Guild/QZ_UnionScienceData.h"
#include "Game/Guild/QZ_UnionShopData.h"
#include "Game/Guild/QZ_UnionStorageData.h"
#include "Game/Guild/QZ_UnionWarDataManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Shop/QZ_ShopManager.h"
#include "Game/Social/QZ_ChatDataManager.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "engine/Director.h"
#include "engine/MainThreadQueue.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"
#include "support/FightRecordBuilder.h"
#include "support/ShippedResources.h"

namespace guildtest {

// The base set-up comes first because the host window below is added to its scene.
void GuildScreenFixture::SetUp() {
    GameScreenFixture::SetUp();
    testsupport::loadShippedKeysAsTexts();
    QZ_RoleData* r = role();
    r->setUID(10001);
    r->setName("ZhaoYun");
    r->setLevel(30);
    r->setCoin(50000);
    r->setGold(500);
    QZ_TutorialManager::getInstance();  // both guides finished: no step waits
    serverTime(1700000000);
    m_host = QZ_LayerWindow::create();
    scene()->addChild(m_host);
}

void GuildScreenFixture::TearDown() {
    // The scene's children, the host among them, are removed next, so the pointer is cleared
    // before it can dangle.
    m_host = nullptr;
    if (engine::Scene* s = scene()) s->removeAllChildren();
    step();
    // The screens are off the scene by now, so the managers go after their users. They are single
    // instances that would otherwise carry one test's data into the next.
    QZ_GuildPillageData::destroyInstance();
    QZ_UnionWarDataManager::destroyInstance();
    QZ_UnionStorageData::destoryInstance();
    QZ_UnionScienceData::destoryInstance();
    QZ_UnionShopData::destoryInstance();
    QZ_UnionBossData::destoryInstance();
    QZ_ShopManager::destroyInstance();
    QZ_UnrivaledManager::DestoryInstance();
    QZ_ChatDataManager::destroyInstance();
    GameScreenFixture::TearDown();
}

void GuildScreenFixture::pushOnHost(QZ_LayerWindow* window) {
    ASSERT_NE(window, nullptr);
    m_host->pushLayer(window, false);
    step();
}

void GuildScreenFixture::deliver() {
    // A message can have left one queue and be waiting in another, so all three must be empty at
    // the same time. The limit ends the wait if they never are.
    frames().runUntil(
        [] {
            return SocketConnection::get().responseCount() == 0 && SocketManager::getInstance()->queuedResponses() == 0 &&
                   engine::MainThreadQueue::getInstance()->pending() == 0;
        },
        600);
    step();
}

// The cast is there because wire() is not const; the list is only read.
std::vector<uint16_t> GuildScreenFixture::sentNumbers() const {
    std::vector<uint16_t> out;
    for (const testsupport::WireRequest& r : const_cast<GuildScreenFixture*>(this)->wire().sent())
        if (r.number != 10013) out.push_back(r.number);
    return out;
}

// Aims at the middle of the node in world coordinates: a node of 200 by 80 is touched at its local
// point (100, 40).
void GuildScreenFixture::press(engine::Node* node) {
    ASSERT_NE(node, nullptr);
    engine::Size s = node->getContentSize();
    engine::Point at = node->convertToWorldSpace(engine::Point(s.width / 2, s.height / 2));
    engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
    // Began and ended use the same touch id, 3, so that they count as one touch.
    touches->injectTouchBegan(3, at);
    step();
    touches->injectTouchEnded(3, at);
    step();
}

void GuildScreenFixture::serverTime(uint32_t seconds) { SocketClient::getInstance()->getHeartBit()->setServerTime(seconds); }

// Writes one entry per pair in the given order; an empty list still makes a complete table.
void GuildScreenFixture::experienceTable(const std::vector<std::pair<int, int>>& levels) {
    std::string xml = "<levels>";
    for (const auto& [level, exp] : levels)
        xml += "<level><value>" + std::to_string(level) + "</value><exp>" + std::to_string(exp) + "</exp></level>";
    writeTable(QZ_GuildDataManager::kExperienceTable, xml + "</levels>");
}

// Searches depth first with the root before its children, so the first match in child order wins
// when a name occurs twice.
engine::Node* GuildScreenFixture::named(engine::Node* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->getLayoutName() == name) return root;
    for (engine::Ref* r : *root->getChildren())
        if (engine::Node* hit = named(static_cast<engine::Node*>(r), name)) return hit;
    return nullptr;
}

engine::Node* GuildScreenFixture::findBy(bool (*match)(engine::Node*)) const {
    // Held in a std::function because the lambda has to call itself.
    std::function<engine::Node*(engine::Node*)> walk = [&](engine::Node* n) -> engine::Node* {
        if (match(n)) return n;
        for (engine::Ref* r : *n->getChildren())
            if (engine::Node* hit = walk(static_cast<engine::Node*>(r))) return hit;
        return nullptr;
    };
    engine::Scene* s = scene();
    return s ? walk(s) : nullptr;
}

std::vector<UnplayableRecord> unplayableRecords() {
    testsupport::FightRecordBuilder whole;
    whole.fighter(1, 101, 1, 100, 100).fighter(2, 201, -1, 100, 100).action(1, 2, {-1}, 0, -10).result(1);
    std::vector<uint8_t> cut = whole.body();
    // Keeps the first half of a complete record, so the data stops before its end.
    cut.resize(cut.size() / 2);
    testsupport::FightRecordBuilder empty;
    return {{"cut", cut, "a cut fight record"},
            {"no fighters", empty.result(1).body(), "a fight record without fighters"}};
}

}  // namespace guildtest
