#include "SinaWeibo/WeiboManager.h"

#include "engine/Log.h"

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
