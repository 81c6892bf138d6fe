// The managers the activity registry, the hub and its buttons read, destroyed after a test so no
// state passes to the next one.
#pragma once

#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/Activity/QZ_ActivityData.h"
#include "Game/Activity/QZ_DragonTreasureData.h"
#include "Game/Activity/QZ_EventGiftData.h"
#include "Game/Activity/QZ_FireCrackerManager.h"
#include "Game/Activity/QZ_GiftMoneyManager.h"
#include "Game/Activity/QZ_KingTreasuresEventManager.h"
#include "Game/Activity/QZ_LevelMatchManager.h"
#include "Game/Activity/QZ_LimitTimeGodData.h"
#include "Game/Activity/QZ_MoneyEevntManager.h"
#include "Game/Activity/QZ_OldUserReturnData.h"
#include "Game/Activity/QZ_PowerMatchManager.h"
#include "Game/Activity/QZ_ServerMissionManager.h"
#include "Game/Activity/QZ_SevenConsumeManager.h"
#include "Game/Shop/QZ_AuctionData.h"

namespace activitytest {
// Destroys the managers one after the other through their own static functions, whose names differ
// from class to class. A test that builds the registry, the hub or its buttons can call this once
// in its teardown. A manager that these come to read later belongs in the list too, or its state
// would reach the next test. It is inline because a header may be included by several test
// sources.
inline void destroyHubManagers() {
    QZ_LevelMatchManager::destroy();
    QZ_PowerMatchManager::destroy();
    QZ_ServerMissionManager::DestroyInstance();
    // The function is spelled this way in the class, so the call has to follow it.
    QZ_EventGiftData::destoryInstance();
    QZ_LimitTimeGodData::destroyInstance();
    QZ_DragonTreasureData::destroyInstance();
    QZ_AuctionData::destroyInstance();
    QZ_SevenConsumeManager::destroyInstance();
    QZ_KingTreasuresEventManager::destroyInstance();
    QZ_FireCrackerManager::destroyInstance();
    QZ_OldUserReturnData::destroyInstance();
    QZ_GiftMoneyManager::destroyInstance();
    QZ_MoneyEevntManager::destroyInstance();
    QZ_ActivityData::destroyInstance();
    QZ_AchievementManager::destroyInstance();
}
}  // namespace activitytest
