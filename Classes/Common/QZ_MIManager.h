// A stand-alone bridge to the shell's Xiaomi SDK class, beside the platform factory.
#pragma once

#include <string>

#include "engine/Ref.h"

namespace engine {
class Array;
}

// Offers the Xiaomi operations directly on "MISDKManager" (reached through "instance"); the
// factory does not make it and nothing in the game creates it.
class QZ_MIManager {
public:
    static QZ_MIManager* getInstance();
    static void distroy();

    // Takes the user id and session id (an array of two texts) and hands the login text
    // {"arg1": id, "arg2": session} to the registered first-login screen, or, without one,
    // resets to the login background first.
    void login(engine::Array* ids);
    bool hasLogin() const { return !m_userId.empty(); }
    void logout();

    void goLogin();
    void goLogout();
    void openBBS();
    void openFAQ();
    void setUserId(const std::string& text);
    void setNotifyuri(const std::string& text);
    void setTocken(const std::string& text);
    // Pays for a product of the role's pay rows; a product without a row is refused.
    void setPay(const std::string& productId);

    int getCurrentLoginState() const { return 0; }
    int isAutoLogin() const { return 0; }
    void goBuylist() {}
    void goRegist() {}
    void onBuySuccess() {}
    void onBuyFail() {}
    void onBuyCancle() {}
    void openUC() {}
    void checkSuccess(const std::string& text) { (void)text; }
    void onGuestToNormal();
    void registDelegate(engine::Ref* delegate) { m_delegate = engine::WeakRef<engine::Ref>(delegate); }
    void unregistDelegate(engine::Ref* delegate) {
        if (m_delegate.raw() == delegate) m_delegate.reset();
    }
    void EnterBackGroud();
    void EnterFront();

    const std::string& getUserId() const { return m_userId; }

private:
    QZ_MIManager() = default;
    void shell(const char* method, const char* signature, const std::string* text = nullptr);

    static QZ_MIManager* s_instance;
    std::string m_userId;
    engine::WeakRef<engine::Ref> m_delegate;
};
