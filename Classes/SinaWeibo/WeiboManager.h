// The microblog binding and sharing manager that talks to the shell's "WeiboManager" class.
#pragma once

#include <string>

#include "engine/Ref.h"

// TODO: stand-in of the microblog manager: the results of the shell's entry points only log
// their names, and the eight service texts stay empty until the configuration reader lands.
class WeiboManager : public engine::Ref {
public:
    static WeiboManager* getInstance();
    static void destroy();

    void onLoginSuccess();
    void onLoginFail();
    void onLogOutSuccess();
    void onShareSuccess();
    void onShareFail();
    void onShareFail2();

    // The share text of entry index of "xml/role_weibo.xml" for kind 0 (Sina) or 1 (Tencent), kept
    // as the last share text. TODO: the file is not read yet; a single blank, as for a missing
    // entry.
    const std::string& getRandmessage(int index, int kind);
    const std::string& getShareText() const { return m_shareText; }
    // The bound service under the setting "LastWeiboType": 0 none, 1 Sina, 2 Tencent.
    int getWeiboType() const;

    // The two services' application texts, fixed once the manager is built.
    const std::string& getSinaAppKey() const { return m_sinaAppKey; }
    const std::string& getSinaAppSecret() const { return m_sinaAppSecret; }
    const std::string& getSinaURL() const { return m_sinaURL; }
    const std::string& getSinaName() const { return m_sinaName; }
    const std::string& getTCAppKey() const { return m_tcAppKey; }
    const std::string& getTCAppSecret() const { return m_tcAppSecret; }
    const std::string& getTCURL() const { return m_tcURL; }
    const std::string& getTCName() const { return m_tcName; }

private:
    WeiboManager() = default;
    static WeiboManager* s_instance;
    std::string m_shareText;
    std::string m_sinaAppKey, m_sinaAppSecret, m_sinaURL, m_sinaName;
    std::string m_tcAppKey, m_tcAppSecret, m_tcURL, m_tcName;
};
