#include "Common/QZ_WeChatManager.h"

#include "engine/Log.h"

QZ_WeChatManager* QZ_WeChatManager::m_pSharedManager = nullptr;

QZ_WeChatManager* QZ_WeChatManager::getInstance() {
    if (!m_pSharedManager) m_pSharedManager = new QZ_WeChatManager();
    return m_pSharedManager;
}

void QZ_WeChatManager::destroyInstance() { engine::safeRelease(m_pSharedManager); }

void QZ_WeChatManager::onSendSuccess() { engine::log("QZ_WeChatManager::onSendSuccess"); }
void QZ_WeChatManager::onFail() { engine::log("QZ_WeChatManager::onFail"); }
