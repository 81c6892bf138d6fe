#include "Game/UI/WarningManager.h"

#include "engine/Log.h"

namespace {
WarningManager* g_warnings = nullptr;
}

WarningManager* WarningManager::getInstance() {
    if (!g_warnings) g_warnings = new WarningManager();
    return g_warnings;
}

void WarningManager::destroyInstance() { engine::safeRelease(g_warnings); }

void WarningManager::GoNoticeWarning(engine::Node*, int subtype, int type) {
    engine::log("WarningManager::GoNoticeWarning subtype=%d type=%d", subtype, type);
}
