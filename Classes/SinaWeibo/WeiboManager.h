// The microblog binding and sharing manager that talks to the shell's "WeiboManager" class.
#pragma once

#include <string>

#include "engine/Ref.h"

class QZ_LayerWindow;
class SerBuffer;
namespace engine {
class Node;
}

// Process-wide from its first use (the shell asking for a key, a login, a share). Keeps the two
// services' application texts of "xml/weiboconfig.xml" (block of platform 0), which reach the
// shell only through the key entry points and are never logged, and the share texts of
// "xml/role_weibo.xml". Login, logout and expiry go to the shell's "WeiboManager" instance; the
// shell's results come back on the main thread. Registered for 11811 while it lives. The delegate
// (the window told about binding changes) is held weakly. Main thread only.
class WeiboManager : public engine::Ref {
public:
    static WeiboManager* getInstance();
    // Deletes the manager (the next use makes a new one).
    static void destroy();
    static bool exists();

    // Reads the configuration block of the platform index; a missing file leaves the texts empty.
    void loadConfig();
    // The share text of entry index (0-based) of the platform block, "sina" for kind 0 and "tc"
    // for kind 1, kept as the share text; a single space when anything is missing.
    const std::string& getRandmessage(int index, int kind);
    const std::string& getShareText() const { return m_shareText; }
    // The setting "LastWeiboType": 0 none, 1 Sina, 2 Tencent.
    int getWeiboType() const;
    // After an account login: a different account than the last one forgets the bound service.
    void lastUserCheck(const std::string& account);

    void initSina() {}
    void initTC() {}
    int getWeiboOc() const { return weibo_oc; }
    int getTCWeiBoOc() const { return bo_oc; }
    void setDelegate(QZ_LayerWindow* window);
    QZ_LayerWindow* getDelegate() const { return m_delegate.get(); }
    int getPendingKind() const { return m_pendingKind; }
    int getPlatformIndex() const { return m_platformIndex; }

    // --- the shell's services
    void sinaLogin();
    void tcLogin();
    void sinaLogout();
    void tcLogout();
    bool isSinaAuthorizeExpired();
    bool isTCAuthorizeExpired();
    bool isSinaLogin() { return !isSinaAuthorizeExpired(); }
    bool isTCLogin() { return !isTCAuthorizeExpired(); }
    // The image is not passed to the shell.
    void postWithStringAndImage(const std::string& text, const std::string& image);
    void postWithStringAndImageTC(const std::string& text, const std::string& image);
    void postSMS(const std::string& text);

    // --- the shell's results
    void onLoginSuccess();
    void onLoginFail();
    void onLogOutSuccess();
    void onLogOutFail();
    void onShareSuccess();
    void onShareFail();
    void onShareFail2();
    void onShareFail(const std::string& text);

    // --- the binding reward
    void cs_invite_bind_weibo();
    void sc_invite_bind_weibo(SerBuffer* b);
    void onServerMsgRecv(engine::Node* node, void* response);

    // The two services' application texts (the shell's key entry points hand them over).
    const std::string& getSinaAppKey() const { return m_sinaAppKey; }
    const std::string& getSinaAppSecret() const { return m_sinaAppSecret; }
    const std::string& getSinaURL() const { return m_sinaURL; }
    const std::string& getSinaName() const { return m_sinaName; }
    const std::string& getTCAppKey() const { return m_tcAppKey; }
    const std::string& getTCAppSecret() const { return m_tcAppSecret; }
    const std::string& getTCURL() const { return m_tcURL; }
    const std::string& getTCName() const { return m_tcName; }

private:
    WeiboManager();
    ~WeiboManager() override;
    // One call of the shell instance's method, with the log lines "<name> 1" and "<name> 2".
    bool markedCall(const char* name, const char* method, const char* signature);
    void shareResult(bool success, const char* toast);

    static WeiboManager* m_pSharedManager;
    std::string m_shareText;
    std::string m_sinaAppKey, m_sinaAppSecret, m_sinaURL, m_sinaName;
    std::string m_tcAppKey, m_tcAppSecret, m_tcURL, m_tcName;
    int weibo_oc = 0;
    int bo_oc = 0;
    engine::WeakRef<QZ_LayerWindow> m_delegate;
    int m_pendingKind = 0;
    int m_platformIndex = 0;
};
