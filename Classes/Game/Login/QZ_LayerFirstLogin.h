// The first-login screen: the hub of the login road, from the account server to the game server.
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "engine/SelectorResolver.h"

namespace engine {
class ControlButton;
class LabelTTF;
class LayoutAnimationManager;
}
class SerBuffer;

// Two modes, fixed by the platform adapter: own accounts (platform type 1: guests and accounts of
// the account server, remembered in "info.xml") and platform login (any other type: the
// platform's login hands over a login text, exchanged with the account server).
//
// The road: a server list (or a login) from the account server fills QZ_ServerList; the login
// button then connects to the selected game server (12301 → 12302, whose four u16 seed the
// socket client's check values), logs the account in (10001 → 10002) and sends the player to the
// story (no role, or no first general) or adds the loading layer.
//
// The busy flag ignores login presses while a step runs. It is cleared after a server-list
// failure, a refused guest registration, a refused guest or platform check, a successful account
// login, the connect step, a 12302 refusing the version and a failed 10002; the account and
// register entries clear it too. The version-stopped flag (12302 result 2) makes the screen
// ignore 10002 for the rest of its life.
class QZ_LayerFirstLogin : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    // Platform types that open their login only from the login button.
    static bool opensLoginOnPress(int platformType) {
        return platformType == 2 || platformType == 18 || platformType == 19;
    }

    QZ_LayerFirstLogin();
    ~QZ_LayerFirstLogin() override;
    // The first variant (made by the resource update screen) and the second (made by the login
    // background after a logout with skip access).
    static QZ_LayerFirstLogin* create();
    static QZ_LayerFirstLogin* create2();
    bool init() override;

    // --- the screen's own hooks, in their slot order
    virtual bool init2();
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) override;
    virtual void onLoginSuccess();
    virtual void onLoginFail();
    virtual void onLoginFailWithMsg();
    virtual void onLoginFailRelogin(engine::Ref* sender = nullptr);
    virtual void onGetList();

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // The platform's login result: a JSON text {"arg1": user id, "arg2": session id}.
    virtual void onLoginStart(const std::string& loginText);

    // --- for the account manager and the server list
    void onAppAccountLogin(const std::string& account, const std::string& password, bool isGuest);
    // Rereads "info.xml" into the own-mode account: 0, or -1 (the account name is then empty).
    int getLocalAccountInfo();
    void cs_http_getServerList();
    // Shows and selects a server of the store; blanks the labels for an id it does not have.
    void setServerID(int id);
    // Writes a guest account into "info.xml".
    void createAccInfo(const std::string& account, const std::string& password);

    // --- buttons
    void onLoginClicked(engine::Ref* sender, unsigned int controlEvent);
    void onClickServerList(engine::Ref* sender);
    void onClickServerListControl(engine::Ref* sender, unsigned int controlEvent);
    void onClickInputAccount(engine::Ref* sender);
    void onClickInputAccountGuest(engine::Ref* sender);

    // --- account server
    void onGusetLoginStart();
    void onHttpServerListRecv(engine::Ref* client, engine::Ref* response);
    void onHttpGuestRecv(engine::Ref* client, engine::Ref* response);
    void onHttpAccountRecv(engine::Ref* client, engine::Ref* response);
    void onHttpCheckRecv(engine::Ref* client, engine::Ref* response);
    void onPlatformRelogin(engine::Ref* sender);

    // --- game server
    void cs_version();
    void cs_account_login();
    void onServerMsgRecv(engine::Node* node, void* data);
    void sc_version(SerBuffer* buffer);
    void sc_account_login(SerBuffer* buffer);
    void onConnectTimeout();
    void goUpdate(engine::Ref* sender);

    // The colour and text of a server status (1 grey, 2 green, other red) on a label.
    static void showServerStatus(engine::LabelTTF* label, int status);

    bool isOwnMode() const;
    bool isBusy() const { return m_busy; }
    bool hasServerList() const { return m_listReceived; }
    bool isVersionStopped() const { return m_versionStopped; }
    int getSelectedServerID() const { return m_selectedServerID; }
    // The login identity: the guest account after a guest registration, or the platform's login
    // text after a platform login.
    const std::string& getLoginText() const { return m_loginIdentity; }
    const std::string& getAccountName() const { return m_account; }
    engine::Node* getRoot() const { return m_root.get(); }
    engine::LabelTTF* getServerIDLabel() const { return m_pServerID; }
    engine::LabelTTF* getServerNameLabel() const { return m_pServerName; }
    engine::LabelTTF* getServerStatusLabel() const { return m_pServerStatus; }
    engine::LabelTTF* getAccountLabel() const { return m_pLabelAccount; }

private:
    enum class Variant { First, Second };
    bool initVariant(Variant variant);
    void readLayout();
    void showNode(engine::Node* node, bool visible);
    void setLabel(engine::LabelTTF* label, const std::string& text);
    void showServerAtIndex(int index);
    void blankServer();
    void sendAccountCheck();
    void platformCheckFailed(bool removeBoxes);

    bool m_listReceived = false;
    bool m_busy = false;
    bool m_versionStopped = false;
    std::string m_loginIdentity;
    std::string m_account;
    std::string m_password;
    bool m_isGuest = false;
    int m_selectedServerID = 0;

    engine::WeakRef<engine::Node> m_root;
    engine::LayoutAnimationManager* m_pAnimationManager = nullptr;  // retained
    engine::ControlButton* m_pGuest = nullptr;   // retained, like every bound member
    engine::Node* m_pNodeGuest = nullptr;
    engine::LabelTTF* m_pLabelAccount = nullptr;
    engine::LabelTTF* m_pServerID = nullptr;
    engine::LabelTTF* m_pServerName = nullptr;
    engine::LabelTTF* m_pServerStatus = nullptr;
    engine::Node* m_pNodeID = nullptr;
    engine::Node* m_pNodeServer = nullptr;
};
