// The game's view of the platform operator's SDK in the shell: login, payment and feature flags.
#pragma once

#include <string>

#include "engine/Ref.h"

namespace engine {
class String;
}

// Which platform an adapter is; 1 is the game's own account system, 9 the Xiaomi adapter.
enum TYPE_PLATFRORM : int { PLATFORM_OWN = 1, PLATFORM_XIAOMI = 9 };

// The abstract platform object; QZ_SDKFactory makes the one concrete adapter. Requests go to the
// shell class named by getShellClassName() (under "PACKEAGE"), reached through its "instance".
// The delegate (the screen that takes login results) is held weakly, never retained.
class QZ_SDKPlatform : public engine::Ref {
public:
    QZ_SDKPlatform() = default;
    ~QZ_SDKPlatform() override = default;

    virtual void goLogin();
    virtual void goLogout();
    virtual void goRegist();
    virtual void logout();
    virtual bool isLogined();
    virtual bool isAutoLogin() { return false; }
    virtual void onGuestToNormal();
    virtual void showFloatWindow();
    virtual void hideFloatWindow();
    virtual void registDelegate(engine::Ref* delegate);
    virtual void unregistDelegate(engine::Ref* delegate);
    virtual void setPay(const std::string& productId);
    virtual bool getCurrentLoginState();
    virtual void login(engine::String* loginText) { (void)loginText; }
    virtual std::string getPayInfo(int price) {
        (void)price;
        return std::string();
    }
    virtual std::string getLoginInfo(const std::string& loginText, std::string& request) {
        (void)loginText;
        (void)request;
        return std::string();
    }
    virtual std::string getProductID();
    virtual void sendsid() {}
    virtual void setCanTouch() { goLogout(); }
    virtual std::string getBackGround() { return std::string(); }
    virtual std::string getRMBName() { return "推币"; }
    virtual void setShowStr(char* buffer, int value) {
        (void)buffer;
        (void)value;
    }
    virtual void onBuyFail() {}
    virtual void onBuyCancle() {}
    virtual void EnterBackGroud() {}
    virtual void EnterFront() {}
    virtual void onLoginSuccess(engine::String* text) { (void)text; }
    virtual void sendRoleInfo() {}
    virtual std::string getNodeSetting() { return std::string(); }
    virtual void openCenter() {}
    virtual void openBBS();
    virtual void openFAQ();
    virtual void openGameShop();
    virtual void createRole() {}
    virtual void onCreateRoleWithInfo() {}
    virtual bool hasShare() { return false; }
    virtual bool hasGuestAccount() { return false; }
    virtual bool hasLogoutAccess() { return true; }
    virtual bool hasNodeSetting() { return false; }
    virtual bool hasFAQAccess() { return false; }
    virtual bool hasAutoUpdate() { return false; }
    virtual bool hasSkipAccess() { return false; }
    virtual void setNotifyURL(const std::string& url) { m_notifyURL = url; }
    virtual void onLoginInfoReceivd(const std::string& a, const std::string& b, const std::string& c,
                                    const std::string& d);
    virtual void onLoginInfoReceivd(std::string& a, std::string& b) {
        (void)a;
        (void)b;
    }
    virtual void setPlatformType(TYPE_PLATFRORM type) { m_platformType = type; }
    virtual TYPE_PLATFRORM getPlatForm() { return m_platformType; }

    // Calls the shell class's one-text method with the text (nothing without a class).
    void sendStyledString(const std::string& text, const std::string& method);

    const std::string& getShellClassName() const { return m_shellClassName; }
    const std::string& getLoginInfoText() const { return m_loginInfo; }
    const std::string& getNotifyURL() const { return m_notifyURL; }
    engine::Ref* getDelegate() const { return m_delegate.get(); }
    bool isLoggedOut() const { return m_loggedOut != 0; }

    // The price of a product of the role's pay rows; false when no row has that id.
    static bool priceOfProduct(int productId, int& price);
    // Drops the role, the server list and the connection, marks the game not loaded and shows a
    // new login background (after popping to the root scene when asked).
    static void resetToLoginBackground(bool popToRoot);
    // The running scene's exit and enter again (a guest account became a normal one).
    static void reenterRunningScene();
    // The lobby music ("background_music.xml" entry 0, looping).
    static void playLobbyMusic();

protected:
    void markedCall(const char* name, const char* method, bool onlyWithClass);

    TYPE_PLATFRORM m_platformType = PLATFORM_OWN;
    std::string m_shellClassName;
    std::string m_loginInfo;
    std::string m_reserved;
    std::string m_notifyURL;
    std::string m_productID;
    std::string m_moneyName;
    engine::WeakRef<engine::Ref> m_delegate;
    unsigned char m_loggedOut = 0;
};
