#include "Game/Activity/QZ_TutorialManager.h"

#include "Common/SendRequest.h"
#include "engine/Log.h"

QZ_TutorialManager* QZ_TutorialManager::s_instance = nullptr;

QZ_TutorialManager* QZ_TutorialManager::getInstance() {
    if (!s_instance) s_instance = new QZ_TutorialManager();
    return s_instance;
}

void QZ_TutorialManager::destroyInstance() { engine::safeRelease(s_instance); }

void QZ_TutorialManager::triggerComplete(bool quiet) {
    ++m_completes;
    engine::log("QZ_TutorialManager::triggerComplete %d", quiet ? 1 : 0);
}

// TODO: read 10154 (the guide states of both tutorial types).
QZ_TutorialManager::QZ_TutorialManager() : QZ_ReplyManager("QZ_TutorialManager", {10154}) {}

void QZ_TutorialManager::cs_role_get_all_guide_state() {
    sendByteRequest(10153, 1);
    sendByteRequest(10153, 0);
}
