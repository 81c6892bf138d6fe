#include "Game/Activity/ExploreManager.h"

#include "Common/SendRequest.h"

void ExploreManager::cs_offlineRwd_buybackinfo() { sendEmptyRequest(15501); }
