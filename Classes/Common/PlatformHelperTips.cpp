// PlatformHelper's local notifications: the night mute and the reminders set on leaving the game.
#include <ctime>

#include "Common/PlatformHelper.h"
#include "Common/SettingKeys.h"
#include "Common/ShellCallHelper.h"
#include "Common/SocketClient.h"
#include "Game/Activity/QZ_MoneyEevntManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Social/QZ_NotificationManager.h"
#include "engine/Clock.h"
#include "engine/SettingsStore.h"

namespace {

const char* const kEnergyTip = "主公，您的体力已经恢复，请速速前来点兵待战。";
const char* const kDiscoveryTip = "主公，您的探险次数已经恢复，可以继续发兵探险了。";
const char* const kHulaoTip = "启禀主公，各路诸侯已在虎牢关外整装待战，请速速归来指挥联军攻打虎牢关！";
const char* const kEnergyGiftTip = "主公，神医华佗刚刚云游到我中军大帐，带来体力神丹，赶快回来领取吧！";

std::tm localTime(time_t t) {
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}

// The moment dayOffset days after now's date at hour:minute:second of local time.
time_t atLocal(time_t now, int dayOffset, int hour, int minute, int second) {
    std::tm tm = localTime(now);
    tm.tm_mday += dayOffset;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;
    return mktime(&tm);
}

time_t wallNow() { return static_cast<time_t>(engine::Clock::get()->wallTime()); }

}  // namespace

bool PlatformHelper::isNightMuted(double now, float seconds) {
    float fire = static_cast<float>(static_cast<long long>(now)) + seconds;
    int hour = localTime(static_cast<time_t>(fire)).tm_hour;
    return hour < 8 || hour > 22;
}

int PlatformHelper::setLocalTips(const std::string& text, float seconds, const std::string& name) {
    if (QZ_RoleData::getInstance()->getisPushNightMute() && isNightMuted(engine::Clock::get()->wallTime(), seconds))
        return 0;
    ShellCallHelper::getInstance()->callInstance("PushMessageManager", "instance", "pushMessage",
                                                 "(Ljava/lang/String;ILjava/lang/String;)V",
                                                 {text, static_cast<int>(seconds), name});
    return 1;
}

// The reminders scheduled when the game goes to the background, once a login has loaded:
// energy full, exploration counts full (kept by the notification manager), the allied assault
// at noon, the two energy gifts, then the stored tips still due.
void PlatformHelper::EnterBackGroud() {
    if (!engine::SettingsStore::getInstance()->getBoolForKey(SettingKeys::kGameInitOver)) return;
    QZ_RoleData* role = QZ_RoleData::getInstance();
    long long serverTime = SocketClient::getInstance()->getServerTime();

    if (role->getEnergy() < role->getEnergyMax()) {
        long long delay = static_cast<long long>(role->getNextEnergyTime()) +
                          (static_cast<long long>(role->getEnergyMax()) - role->getEnergy() - 1) * 1800 - serverTime;
        if (delay > 9) setLocalTips(kEnergyTip, static_cast<float>(delay), "role_energy_full");
    } else {
        cancelLocalTips("role_energy_full");
    }

    QZ_NotificationManager* notices = QZ_NotificationManager::getInstence();
    if (role->getDiscoveryTimes() < role->getDiscoveryTimesMax()) {
        long long delay = static_cast<long long>(role->getNextDscvTime()) +
                          (static_cast<long long>(role->getDiscoveryTimesMax()) - role->getDiscoveryTimes() - 1) * 360 -
                          serverTime;
        if (delay > 9) notices->setLocalTips(kDiscoveryTip, static_cast<float>(delay), "role_discovry_full", 0);
    } else {
        notices->removeTipsByName("role_discovry_full");
    }

    time_t now = wallNow();
    std::tm tm = localTime(now);
    if (role->getLevel() >= role->getRoleHulaoLimit()) {
        time_t target = tm.tm_hour > 11 ? now + 86400 : atLocal(now, 0, 12, tm.tm_min, tm.tm_sec);
        setLocalTips(kHulaoTip, static_cast<float>(target - now), "role_hulao");
    }

    QZ_MoneyEevntManager* events = QZ_MoneyEevntManager::getInstance();
    if (QZ_MoneyEventEnergy* noon = events->getEventEnergyByIndex(0)) {
        int giftHour = localTime(noon->getStartTime()).tm_hour;
        time_t target = tm.tm_hour < giftHour ? atLocal(now, 0, 12, tm.tm_min, tm.tm_sec)
                                              : atLocal(now, 1, giftHour, tm.tm_min, tm.tm_sec);
        setLocalTips(kEnergyGiftTip, static_cast<float>(target - now), "role_get_energy_noon");
    }
    if (QZ_MoneyEventEnergy* evening = events->getEventEnergyByIndex(1)) {
        int giftHour = localTime(evening->getStartTime()).tm_hour;
        time_t target = atLocal(now, tm.tm_hour < giftHour ? 0 : 1, giftHour, tm.tm_min, tm.tm_sec);
        setLocalTips(kEnergyGiftTip, static_cast<float>(target - now), "role_get_energy_evening");
    }

    notices->loadTips();
}

void PlatformHelper::EnterFront() {
    if (engine::SettingsStore::getInstance()->getBoolForKey(SettingKeys::kGameInitOver)) removeAllMessage();
}
