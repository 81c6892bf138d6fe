// Random bodies for every reply and push handler of the shop, achievement, task, tutorial,
// money-event, returning-player, sign-in and online-reward managers, of the money-event page's rows, of the shop view
// on its points page and of the box shop with its chosen card (its popups shown at once): the first byte of each message picks the number, the rest is its body.
// Several messages an input, so what one leaves (events, units, records, the reward queue) reaches
// the next; each input starts with new managers over a running scene holding a page with its
// rows, and everything they made goes with the teardown.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Common/SocketResponse.h"
#include "FuzzSupport.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Activity/QZ_LayerEventDetail.h"
#include "Game/Activity/QZ_LayerEventDiscription.h"
#include "Game/Activity/QZ_LayerEventUnit.h"
#include "Game/Activity/QZ_LayerSpecialActivity.h"
#include "Game/Activity/QZ_MoneyEevntManager.h"
#include "Game/Activity/QZ_NodeSaUnit.h"
#include "Game/Activity/QZ_NodeOnlineReward.h"
#include "Game/Activity/QZ_OldUserReturnData.h"
#include "Game/Activity/QZ_OnlineRewardData.h"
#include "Game/Activity/QZ_SignData.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/Activity/QZ_TutorialManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Shop/QZ_LayerShopBox.h"
#include "Game/Shop/QZ_NodeShopBoxUnit.h"
#include "Game/Shop/QZ_ShopMainView.h"
#include "Game/Shop/QZ_ShopManager.h"
#include "Game/Shop/QZ_ShopPoints.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

std::vector<fuzzsupport::ReplyTarget> targets() {
    std::vector<fuzzsupport::ReplyTarget> out;
    fuzzsupport::addReplyTargets<QZ_ShopManager>(out);
    fuzzsupport::addReplyTargets<QZ_AchievementManager>(out);
    fuzzsupport::addReplyTargets<QZ_TaskManager>(out);
    fuzzsupport::addReplyTargets<QZ_TutorialManager>(out);
    fuzzsupport::addReplyTargets<QZ_MoneyEevntManager>(out);
    fuzzsupport::addReplyTargets<QZ_OldUserReturnData>(out);
    fuzzsupport::addReplyTargets<QZ_SignData>(out);
    fuzzsupport::addReplyTargets<QZ_OnlineRewardData>(out);
    return out;
}

void teardown() {
    engine::Director::getInstance()->reset();
    QZ_MoneyEevntManager::destroyInstance();
    QZ_OldUserReturnData::destroyInstance();
    QZ_SignData::destroyInstance();
    QZ_OnlineRewardData::destroyInstance();
    QZ_TutorialManager::destroyInstance();
    QZ_TaskManager::destroyInstance();
    QZ_AchievementManager::destroyInstance();
    QZ_ShopManager::destroyInstance();
    ItemManager::destroyInstance();
    QZ_RoleData::destroyInstance();
    fuzzsupport::endInput();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::vector<fuzzsupport::ReplyTarget> kTargets =
        fuzzsupport::tableSetUp("qz_fuzz_activity_replies_", "xml", targets, teardown);
    if (size < 1 || size > 60000) return 0;
    engine::Scene* scene = fuzzsupport::runScene(false);
    QZ_RoleData::getInstance()->setLevel(1);
    // The rows of event 1 listen to the same replies as the manager.
    QZ_MoneyEevntManager::getInstance();
    QZ_LayerEventUnit* unit = QZ_LayerEventUnit::create(1 + data[0] % 6);
    QZ_LayerEventDiscription* row = QZ_LayerEventDiscription::create();
    if (unit) {
        unit->setActivityAndUnit(1, 1);
        scene->addChild(unit);
    }
    QZ_NodeSaUnit* special = QZ_NodeSaUnit::create(1 + data[0] / 6 % 6);
    if (special) {
        special->setActivityAndUnit(1, 1);
        scene->addChild(special);
    }
    if (row) {
        row->setActivyID(1);
        scene->addChild(row);
    }
    // The online-reward icon redraws on every offer.
    QZ_NodeOnlineReward* online = QZ_NodeOnlineReward::create();
    if (online) scene->addChild(online);
    // The shop view on its points page, which rebuilds on a purchase reply.
    QZ_ShopMainView* view = QZ_ShopMainView::create(61);
    if (view) scene->addChild(view);
    auto* points = view ? dynamic_cast<QZ_ShopPoints*>(view->getPageWindow()) : nullptr;
    // The box shop, whose cards a box list (12008) rebuilds; its draw and take replies.
    QZ_LayerShopBox* box = QZ_LayerShopBox::create();
    if (box) scene->addChild(box);
    // The first card shown stays held while the page rebuilds: a card that outlives its box list.
    QZ_NodeShopBoxUnit* held = nullptr;
    fuzzsupport::forEachResponse(data, size, kTargets, [&](const fuzzsupport::ReplyTarget& t, SocketResponse* r) {
        t.hear(r);
        // The rows read what the manager stored, each from the start of the same message.
        if (unit) unit->onServerMsgRecv(nullptr, r);
        if (special) special->onServerMsgRecv(nullptr, r);
        if (row) row->onServerMsgRecv(nullptr, r);
        if (online) online->onServerMsgRecv(nullptr, r);
        if (view) view->onServerMsgRecv(nullptr, r);
        if (points) points->onServerMsgRecv(nullptr, r);
        if (box) {
            box->onServerMsgRecv(nullptr, r);
            if (QZ_NodeShopBoxUnit* card = box->getChosenCard()) card->onServerMsgRecv(nullptr, r);
            box->onResetWnd();
            box->delayToShow();
        }
        if (!held && box && box->getChosenCard()) {
            held = box->getChosenCard();
            held->retain();
        }
        if (held) {
            held->onServerMsgRecv(nullptr, r);
            held->onResetWnd();
            held->tickTime(1.0f);
        }
    });
    if (QZ_LayerEventDetail* page = QZ_LayerEventDetail::create(1)) scene->addChild(page);
    // The special-activity screen lists what the special list holds, on each tab.
    if (QZ_LayerSpecialActivity* screen = QZ_LayerSpecialActivity::create()) {
        scene->addChild(screen);
        screen->onChangeActClick();
        screen->onResetWnd();
        screen->onCanRewardClick();
        screen->onResetWnd();
        screen->tick(0);
    }
    QZ_SignData* sign = QZ_SignData::getInstance();
    for (int day = -1; day <= 32; ++day) {
        sign->getRewardInfoByDate(day);
        sign->getIsSignedByDate(day);
    }
    sign->checkHaveLuxuryAddSign();
    QZ_AchievementManager::getInstance()->SortAchievementArray();
    QZ_ShopManager* shop = QZ_ShopManager::getInstance();
    while (shop->showRewardFromArray()) {
    }
    engine::safeRelease(held);
    teardown();
    return 0;
}
