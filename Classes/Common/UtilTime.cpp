// Util's count-downs and calendar texts, against the server clock.
#include <ctime>

#include "Common/QZ_Format.h"
#include "Common/QZ_GameInfo.h"
#include "Common/SocketClient.h"
#include "Common/Util.h"
#include "engine/Log.h"

namespace {

int64_t serverNow() { return static_cast<int64_t>(SocketClient::getInstance()->getServerTime()); }

std::tm localTime(int64_t t) {
    std::time_t tt = static_cast<std::time_t>(t);
    std::tm out{};
    localtime_r(&tt, &out);
    return out;
}

// The seconds from now to the end, at least 0, split by the short-form rules: "h m s" without the
// short flag or from an hour on, "m s" from a minute, "s" below.
std::string countDown(uint32_t endTime, bool shortForm, const char* hms, const char* ms, const char* s) {
    int64_t left = static_cast<int64_t>(endTime) - serverNow();
    if (left < 0) left = 0;
    int h = static_cast<int>(left / 3600);
    int m = static_cast<int>(left % 3600 / 60);
    int sec = static_cast<int>(left % 60);
    if (!shortForm || left >= 3600) return engine::formatString(hms, h, m, sec);
    if (left < 60) return engine::formatString(s, sec);
    return engine::formatString(ms, m, sec);
}

}  // namespace

// "Today" or "N days ago": whole days of the time since t, one more when t lies before the last
// local midnight of the server time.
std::string Util::getTimeDesc(uint32_t time) {
    int64_t now = serverNow();
    int64_t elapsed = now - static_cast<int64_t>(time);
    if (elapsed < 0) elapsed = 0;
    int64_t hours = elapsed / 3600;
    int64_t days = hours / 24;
    if (localTime(now).tm_hour - hours % 24 < 0) ++days;
    if (days == 0) return QZ_GameInfo::GetDescription("gameinfo.xml", 26);
    return QZ_Format::fill(QZ_GameInfo::GetDescription("gameinfo.xml", 27), days);
}

std::string Util::getTimeDesc2(uint64_t time) {
    std::tm t = localTime(static_cast<int64_t>(time));
    return engine::formatString("%d年%d月%d日%d时%d分%d秒", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour,
                                t.tm_min, t.tm_sec);
}

std::string Util::getTimeString(uint32_t endTime, bool shortForm) {
    return countDown(endTime, shortForm, "%02d:%02d:%02d", "%02d:%02d", "%02d");
}

std::string Util::getTimeString2(uint32_t endTime, bool shortForm) {
    return countDown(endTime, shortForm, "%02d小时%02d分%02d秒", "%02d分%02d秒", "%02d秒");
}
