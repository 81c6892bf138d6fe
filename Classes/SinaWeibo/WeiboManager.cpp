#include "SinaWeibo/WeiboManager.h"

#include "engine/Log.h"
#include "engine/SettingsStore.h"

WeiboManager* WeiboManager::s_instance = nullptr;

WeiboManager* WeiboManager::getInstance() {
    if (!s_instance) s_instance = new WeiboManager();
    return s_instance;
}

void WeiboManager::destroy() { engine::safeRelease(s_instance); }

void WeiboManager::onLoginSuccess() { engine::log("WeiboManager::onLoginSuccess"); }
void WeiboManager::onLoginFail() { engine::log("WeiboManager::onLoginFail"); }
void WeiboManager::onLogOutSuccess() { engine::log("WeiboManager::onLogOutSuccess"); }
void WeiboManager::onShareSuccess() { engine::log("WeiboManager::onShareSuccess"); }
void WeiboManager::onShareFail() { engine::log("WeiboManager::onShareFail"); }
void WeiboManager::onShareFail2() { engine::log("WeiboManager::onShareFail2"); }

const std::string& WeiboManager::getRandmessage(int, int) {
    m_shareText = " ";
    return m_shareText;
}

int WeiboManager::getWeiboType() const { return engine::SettingsStore::getInstance()->getIntegerForKey("LastWeiboType"); }
