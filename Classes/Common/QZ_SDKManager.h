// The Xiaomi SDK adapter: the one concrete platform, behind the shell class "MISDKManager".
#pragma once

#include <string>

#include "Common/QZ_SDKPlatform.h"

class QZ_SDKManager : public QZ_SDKPlatform {
public:
    QZ_SDKManager();

    void login(engine::String* loginText) override;
    std::string getPayInfo(int price) override;
    std::string getLoginInfo(const std::string& loginText, std::string& request) override;
    std::string getBackGround() override;
    std::string getRMBName() override { return m_moneyName; }
    void setShowStr(char* buffer, int value) override;
    void EnterBackGroud() override;
    void EnterFront() override;
    void sendRoleInfo() override {}
    std::string getNodeSetting() override { return "ccbfiles/obj_setting_unit04_2.ccbi"; }
    void createRole() override {}
    void onCreateRoleWithInfo() override {}
    bool hasShare() override { return true; }
    bool hasGuestAccount() override { return false; }
    bool hasLogoutAccess() override { return true; }
    bool hasNodeSetting() override { return false; }
    bool hasFAQAccess() override { return false; }
    bool hasAutoUpdate() override { return false; }
    bool hasSkipAccess() override { return false; }

    virtual bool getNeedIdentifyName() const { return m_needIdentifyName; }
    virtual void setNeedIdentifyName(bool v) { m_needIdentifyName = v; }
    virtual int getIsCreateRoleLogin() const { return m_createRoleLogin; }
    virtual void setIsCreateRoleLogin(int v) { m_createRoleLogin = v; }

    bool hasCreateRoleAccess() const { return false; }
    // The first-login screen handles the account login itself on the game's own platform.
    bool hasDealLoginAccess() { return getPlatForm() == PLATFORM_OWN; }
    // Parses the account server's answer after a platform login; nothing is kept. The base's
    // text-object form stays visible beside it.
    using QZ_SDKPlatform::onLoginSuccess;
    void onLoginSuccess(const std::string& text);
    void onLogout() {}
    void onAddFriend(const std::string& id) { (void)id; }
    void onDelFriend(const std::string& id) { (void)id; }
    void onLevelUp() {}
    void checkSuccess(const std::string& text) { (void)text; }

    std::string getRoleName();
    std::string getRoleLevel();
    std::string getRoleServerName();
    std::string getRoleServerId();

    // A query value: letters, digits and "-._~" stay, a space becomes "+", other bytes "%XX".
    static std::string UrlEncode(const std::string& text);

private:
    bool m_needIdentifyName = false;
    int m_createRoleLogin = 0;
};
