// Random bodies for the replies the achievement, task and experience-pool screens read (14902,
// 14904, 13602, 13604, 13606, 17302, 17304, 17305) and the achievement row's city reply (15206),
// each read by its manager first and then by the screens open on the running scene over the
// shipped tables and layouts (their popups pushed as they come). The first byte picks the
// message, a 16-bit length the body's size; several messages per input, and each input ends with
// drawn frames, so the deferred redraws and the toast run on what the replies left.
#include <cstddef>
#include <cstdint>

#include "Common/SocketResponse.h"
#include "FuzzSupport.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Activity/QZ_LayerAchievement.h"
#include "Game/Activity/QZ_LayerExpPool.h"
#include "Game/Activity/QZ_LayerTask.h"
#include "Game/Activity/QZ_NodeAchievementUnit.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/Scene.h"

namespace {

const uint16_t kNumbers[] = {14902, 14904, 13602, 13604, 13606, 17302, 17304, 17305, 15206};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = (fuzzsupport::shippedScreens("qz_fuzz_counters_"), true);
    (void)ready;
    if (size < 1 || size > 60000) return 0;
    engine::Scene* scene = fuzzsupport::runScene(false);
    QZ_AchievementManager* achievements = QZ_AchievementManager::getInstance();
    QZ_TaskManager* tasks = QZ_TaskManager::getInstance();
    QZ_LayerWindow* base = QZ_LayerWindow::create();
    scene->addChild(base);
    QZ_LayerAchievement* achievement = QZ_LayerAchievement::create();
    QZ_LayerTask* task = QZ_LayerTask::create();
    QZ_LayerExpPool* pool = QZ_LayerExpPool::create();
    QZ_NodeAchievementUnit* row = QZ_NodeAchievementUnit::create();
    for (QZ_LayerWindow* w : {static_cast<QZ_LayerWindow*>(achievement), static_cast<QZ_LayerWindow*>(task),
                              static_cast<QZ_LayerWindow*>(pool), static_cast<QZ_LayerWindow*>(row)}) {
        if (!w) continue;
        w->retain();
        base->pushLayer(w, false);
    }
    if (pool) pool->onGetClick(nullptr);  // registers the take's reply
    fuzzsupport::forEachResponse(data, size, kNumbers, [&](uint16_t number, SocketResponse* response) {
        if (number >= 14900 && number < 15000) {
            achievements->onServerMsgRecv(nullptr, response);
            if (achievement) achievement->onServerMsgRecv(nullptr, response);
        } else if (number == 15206) {
            if (row) row->onServerMsgRecv(nullptr, response);
        } else {
            tasks->onServerMsgRecv(nullptr, response);
            if (task) task->onServerMsgRecv(nullptr, response);
            if (pool) pool->onServerMsgRecv(nullptr, response);
        }
    });
    fuzzsupport::frames(12);
    engine::safeRelease(achievement);
    engine::safeRelease(task);
    engine::safeRelease(pool);
    engine::safeRelease(row);
    engine::Director::getInstance()->reset();
    QZ_AchievementManager::destroyInstance();
    QZ_TaskManager::destroyInstance();
    ItemManager::destroyInstance();
    QZ_RoleData::destroyInstance();
    fuzzsupport::endInput();
    return 0;
}
