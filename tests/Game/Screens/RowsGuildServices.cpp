// Rows of the guild's service screens (Classes/Game/Guild): science and its upgrade, the secret
// shop, the storage with its item, applicant list and row, the shipyard and the daily reward with
// its row, on the player's guild of testsupport::seedPlayersGuild.
#include "Common/SocketClient.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Guild/QZ_LayerCoalitionScience.h"
#include "Game/Guild/QZ_LayerCoalitionScienceUp.h"
#include "Game/Guild/QZ_LayerDailyGuildItem.h"
#include "Game/Guild/QZ_LayerGuildDailyReward.h"
#include "Game/Guild/QZ_LayerShipyard.h"
#include "Game/Guild/QZ_LayerUnionSecretShop.h"
#include "Game/Guild/QZ_LayerUnionStorage.h"
#include "Game/Guild/QZ_LayerUnionStorageReqestList.h"
#include "Game/Guild/QZ_NodeUnionStorage.h"
#include "Game/Guild/QZ_NodeUnionStorageRequest.h"
#include "Game/Guild/QZ_UnionStorageData.h"
#include "Game/Item/ItemManager.h"
#include "Game/Shop/QZ_ShopManager.h"
#include "ScreenTable.h"
#include "support/GuildSample.h"

namespace screentest {
namespace {

// Server time, not the clock of the machine. Times seeded relative to it keep their distance from
// the present whenever the rows are run.
uint32_t now() { return SocketClient::getInstance()->getServerTime(); }

// Centres a row and pushes it as a window of its own. A null row skips the placing and is still
// handed to push(), so the failure is left to the caller's context to deal with.
engine::Node* centred(Ctx& c, QZ_LayerWindow* row) {
    if (row) row->setPosition(engine::Point(160, 240));
    return c.push(row);
}

// Two stored entries: item 30001 with one applicant (GuanYu), general 1001 with none.
void storage() {
    testsupport::seedPlayersGuild();
    // The first entry, 5001, is the one the rows below work on through firstEntry(), and its
    // applicant 20002 is the UID that the QZ_NodeUnionStorageRequest row passes on. Changing the
    // order or that UID means changing those rows too.
    testsupport::seedStorage({{5001, 30001, 1, 2, {20002}}, {5002, 1001, 2, 1, {}}});
}

// Reads index 0 of the storage, so storage() has to be called before it.
QZ_UnionStorageTemplete* firstEntry() { return QZ_UnionStorageData::getInstance()->getUnionStorageTemplete(0); }

// The shipped catalogue's goods 1 (item 30001, 50 gold, five times at most) on offer.
void shop() {
    testsupport::seedPlayersGuild();
    // The result is dropped on purpose: the call makes sure the shop manager exists before an
    // offer is seeded.
    QZ_ShopManager::getInstance();
    // The offer runs for another hour, 3600 seconds from the server's present. It holds one
    // article, so in the shop row the first buy and detail buttons act, while those of places 2 to
    // 6 run without a visible effect.
    testsupport::seedShopOffer(now() + 3600, {1});
}

}  // namespace

QZ_SCREEN_ROWS(guildservices) = {
    {"QZ_LayerCoalitionScience", "", [](Ctx& c) {
         testsupport::seedPlayersGuild();
         // Two sciences are seeded. In the transcript one Qun button opens the upgrade window and
         // the other answers with a toast, while the Shu, Wei and Wu buttons run without a visible
         // effect.
         testsupport::seedSciences({{1001, 1, 150}, {1002, 3, 600}});
         return c.push(QZ_LayerCoalitionScience::create()); },
        "onQunAttackClick: +QZ_LayerCoalitionScienceUp\n"
        "onQunHpClick: toast(70000017)\n"
        "onShuAttackClick: ran\n"
        "onShuHpClick: ran\n"
        "onWeiAttackClick: ran\n"
        "onWeiHpClick: ran\n"
        "onWuAttackClick: ran\n"
        "onWuHpClick: ran\n"
        "onCloseClick: -QZ_LayerCoalitionScience\n"},
    {"QZ_LayerCoalitionScienceUp", "", [](Ctx& c) {
         testsupport::seedPlayersGuild();
         testsupport::seedSciences({{1001, 1, 150}});
         // Set after the guild is seeded, so that the seeding cannot replace the amount. The
         // upgrade button of this row then sends its request.
         QZ_GuildDataManager::getInstance()->setRice(5000);
         return c.push(QZ_LayerCoalitionScienceUp::create(1001)); },
        "onOverClick: send 14204, removeALLMessage, wait(45)\n"
        "onCloseClicked: -QZ_LayerCoalitionScienceUp\n"},
    {"QZ_LayerUnionSecretShop", "", [](Ctx& c) {
         shop();
         return c.push(QZ_LayerUnionSecretShop::create()); },
        "onNode1BuyClick: send 10708, removeALLMessage, wait(999)\n"
        "onNode2BuyClick: ran\n"
        "onNode3BuyClick: ran\n"
        "onNode4BuyClick: ran\n"
        "onNode5BuyClick: ran\n"
        "onNode6BuyClick: ran\n"
        "onFreshTimeClick: send 10714, removeALLMessage, wait(999)\n"
        "onNode1DetailClick: +QZ_LayerItemDetail\n"
        "onNode2DetailClick: ran\n"
        "onNode3DetailClick: ran\n"
        "onNode4DetailClick: ran\n"
        "onNode5DetailClick: ran\n"
        "onNode6DetailClick: ran\n"
        "onCloseClick: -QZ_LayerUnionSecretShop\n"},
    {"QZ_LayerUnionStorage", "", [](Ctx& c) {
         storage();
         return c.push(QZ_LayerUnionStorage::create()); },
        "onUnionFightClicked: send 14301, removeALLMessage, wait(30)\n"
        "onCloseClicked: -QZ_LayerUnionStorage\n"},
    {"QZ_NodeUnionStorage", "", [](Ctx& c) {
         storage();
         // firstEntry() is evaluated after storage() has filled the list; the row is built for
         // that entry rather than for an index.
         return centred(c, QZ_NodeUnionStorage::create(firstEntry())); },
        "onDetailedClicked: ran\n"
        "onCommitClicked: send 13259, removeALLMessage, wait(30)\n"},
    {"QZ_LayerUnionStorageReqestList", "", [](Ctx& c) {
         storage();
         return c.push(QZ_LayerUnionStorageReqestList::create(firstEntry())); },
        "onCloseClicked: -QZ_LayerUnionStorageReqestList, removeALLMessage\n"},
    {"QZ_NodeUnionStorageRequest", "", [](Ctx& c) {
         storage();
         // The second argument has to be an applicant of the entry given first; 20002 is the
         // single one listed for entry 5001. The give button asks for confirmation before anything
         // is sent.
         return centred(c, QZ_NodeUnionStorageRequest::create(firstEntry(), 20002)); },
        "onGiveClicked: removeALLMessage, confirm(|30000336|30000273|30000274)\n"},
    {"QZ_LayerShipyard", "", [](Ctx& c) {
         testsupport::seedPlayersGuild();
         // The three ships differ in their second value and flag so that one window shows several
         // button states: builds 1, 3 and 4 send a request, build 2 is hidden, and 5 and 6 answer
         // with a toast.
         testsupport::seedShips({{1, 10, true}, {2, 0, true}, {3, 0, false}}, {{"GuanYu", 2}});
         return c.push(QZ_LayerShipyard::create()); },
        "onBuildClick1: send 16404, removeALLMessage, wait(5)\n"
        "onBuildClick2: hidden\n"
        "onBuildClick3: send 16404, removeALLMessage, wait(5)\n"
        "onBuildClick4: send 16404, removeALLMessage, wait(5)\n"
        "onBuildClick5: toast(60000176)\n"
        "onBuildClick6: toast(60000176)\n"
        "onCloseClick: -QZ_LayerShipyard\n"},
    {"QZ_LayerGuildDailyReward", "", [](Ctx& c) { return c.push(QZ_LayerGuildDailyReward::create()); }, "onCommitClicked: send 11005\n"
        "onCloseClicked: -QZ_LayerGuildDailyReward\n"
        "onDetailClicked: +QZ_LayerDailyReward, -QZ_LayerGuildDailyReward\n"},
    {"QZ_LayerDailyGuildItem", "", [](Ctx& c) {
         // The reward list comes from the item manager, not from a seed. Calling front() on an
         // empty vector is undefined, so an empty list passes null to create() instead.
         const std::vector<RewardTemplete*>& rows = ItemManager::getInstance()->getGuildRewardArray();
         return centred(c, QZ_LayerDailyGuildItem::create(rows.empty() ? nullptr : rows.front())); },
        "(no selectors)\n"},
};

}  // namespace screentest
