#include "Game/Social/QZ_NotificationManager.h"

#include "Common/PlatformHelper.h"
#include "engine/Clock.h"
#include "engine/SettingsStore.h"

QZ_NotificationManager* QZ_NotificationManager::s_instance = nullptr;

QZ_NotificationManager* QZ_NotificationManager::getInstence() {
    if (!s_instance) s_instance = new QZ_NotificationManager();
    return s_instance;
}

void QZ_NotificationManager::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

int QZ_NotificationManager::setLocalTips(const std::string& text, float delay, const std::string& name, int type) {
    for (const Tip& t : m_tips)
        if (t.name == name) return 0;
    Tip tip;
    tip.text = text;
    tip.name = name;
    tip.recordTime = static_cast<long long>(engine::Clock::get()->wallTime());
    tip.delay = delay;
    tip.type = type;
    m_tips.push_back(tip);
    return 1;
}

void QZ_NotificationManager::removeTipsByName(const std::string& name) {
    for (auto it = m_tips.begin(); it != m_tips.end(); ++it) {
        if (it->name == name) {
            m_tips.erase(it);
            return;
        }
    }
}

void QZ_NotificationManager::loadTips() {
    long long now = static_cast<long long>(engine::Clock::get()->wallTime());
    bool adventure = engine::SettingsStore::getInstance()->getBoolForKey("adventure");
    for (auto it = m_tips.begin(); it != m_tips.end();) {
        float remaining = it->delay + static_cast<float>(it->recordTime - now);
        if (remaining <= 0) {
            it = m_tips.erase(it);
            continue;
        }
        if (it->type == 0 && adventure) PlatformHelper::setLocalTips(it->text, remaining, it->name);
        ++it;
    }
}

void QZ_NotificationManager::removeTips() {
    PlatformHelper::removeAllMessage();
    m_tips.clear();
}
