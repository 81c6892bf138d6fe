#include "Game/Activity/ExploreManager.h"

#include "Common/SendRequest.h"

// TODO: read 15502.
ExploreManager::ExploreManager() : QZ_ManagerSingleton("ExploreManager", {15502}) {}

void ExploreManager::cs_offlineRwd_buybackinfo() { sendEmptyRequest(15501); }
