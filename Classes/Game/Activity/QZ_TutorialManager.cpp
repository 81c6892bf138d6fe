#include "Game/Activity/QZ_TutorialManager.h"

#include "engine/Log.h"

QZ_TutorialManager* QZ_TutorialManager::s_instance = nullptr;

QZ_TutorialManager* QZ_TutorialManager::getInstance() {
    if (!s_instance) s_instance = new QZ_TutorialManager();
    return s_instance;
}

void QZ_TutorialManager::destroyInstance() { engine::safeRelease(s_instance); }

void QZ_TutorialManager::triggerComplete(bool silent) {
    ++m_completes;
    engine::log("QZ_TutorialManager::triggerComplete %d", silent ? 1 : 0);
}
