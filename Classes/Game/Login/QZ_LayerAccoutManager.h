// The account manager: the first-login screen's popup to log in, register or change a password
// with the account server.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "engine/EditBoxDelegate.h"
#include "engine/SelectorResolver.h"

namespace engine {
class EditBox;
class LayoutAnimationManager;
}
class QZ_LayerFirstLogin;

// Layout "ccbfiles/gui_login_login.ccbi": one panel per mode (0 login, 1 registration, 2 password
// change) switched by three tabs. Each panel checks its boxes in a fixed order (every refusal a
// box with the button "10000014") before it asks the account server; a success rewrites
// "info.xml", hands the account back to the first-login screen it stands for and closes.
class QZ_LayerAccoutManager : public QZ_LayerWindow,
                              public engine::SelectorResolver,
                              public engine::EditBoxDelegate {
public:
    static QZ_LayerAccoutManager* create(int mode);
    ~QZ_LayerAccoutManager() override;
    bool initWithMode(int mode);

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) override;

    void editBoxEditingDidEnd(engine::EditBox* editBox) override;
    void editBoxTextChanged(engine::EditBox* editBox, const std::string& text) override;

    // --- tabs and buttons
    void onExistAccountLogin(engine::Ref* sender);
    void onNewAccountRegist(engine::Ref* sender);
    void onChangePassword(engine::Ref* sender);
    void onFilledAccountClick(engine::Ref* sender, unsigned int controlEvent);
    void onCommitClicked(engine::Ref* sender, unsigned int controlEvent);
    void onChangeAffirmClicked(engine::Ref* sender, unsigned int controlEvent);
    void onReturnBack(engine::Ref* sender, unsigned int controlEvent);
    void onBackClicked(engine::Ref* sender, unsigned int controlEvent);

    // --- replies
    void onHttpMsgRecv(engine::Ref* client, engine::Ref* response);
    void onHttpRegRecv(engine::Ref* client, engine::Ref* response);
    void onHttpConfirmRecv(engine::Ref* client, engine::Ref* response);

    // Reads "info.xml" into the login panel: 0, or -1 when it cannot be read.
    int getLocalAccountInfo();
    // Rewrites "info.xml" from the login panel.
    void createAccInfo();
    // Shows the panel of the current mode.
    void Reset();
    void http_cs_account_verify();

    int getMode() const { return m_mode; }
    bool isGuest() const { return m_isGuest; }
    bool isFileFilled() const { return m_fileFilled; }

    // The edit box bound under that layout member name, or none.
    engine::EditBox* getEditBox(const std::string& memberName) const;

private:
    QZ_LayerAccoutManager() = default;
    QZ_LayerFirstLogin* firstLogin() const;
    void switchMode(int mode);
    // A successful creation or change: the login panel takes the account, the file is rewritten
    // and the first-login screen logs it in.
    void loginWith(const std::string& account, const std::string& password);

    int m_mode = 0;
    std::string m_storedAccount;
    std::string m_storedPassword;
    bool m_isGuest = false;
    bool m_fileFilled = false;
    bool m_closing = false;

    engine::LayoutAnimationManager* m_pAnimationManager = nullptr;  // retained
    engine::Node* m_pPanels[3] = {};                                // retained
    engine::EditBox* m_pExistAccount = nullptr;                     // retained, like every box
    engine::EditBox* m_pExistPassword = nullptr;
    engine::EditBox* m_pNewAccount = nullptr;
    engine::EditBox* m_pNewPassword1 = nullptr;
    engine::EditBox* m_pNewPassword2 = nullptr;
    engine::EditBox* m_pMobilephoneNumber = nullptr;
    engine::EditBox* m_pChangeOfAccount = nullptr;
    engine::EditBox* m_pChangeOfPassword1 = nullptr;
    engine::EditBox* m_pChangeOfPassword2 = nullptr;
    engine::EditBox* m_pChangeOfPasswordAffirm = nullptr;
};
