// The account login layer: an account name and password checked with the account server, then
// the server list. The registration screen's login mode comes back to it.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "engine/EditBoxDelegate.h"
#include "engine/SelectorResolver.h"

namespace engine {
class EditBox;
class LayoutAnimationManager;
}

// Layout "ccbfiles/gui_login_login.ccbi" (shared with the account manager): the "Account" and
// "Password" boxes, filled from "info.xml"; "onLoginClicked" and "onRegistClicked".
class QZ_SceneLogin : public QZ_LayerWindow, public engine::SelectorResolver, public engine::EditBoxDelegate {
public:
    ENGINE_CREATE_FUNC(QZ_SceneLogin)
    ~QZ_SceneLogin() override;
    bool init() override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) override;

    void editBoxEditingDidEnd(engine::EditBox* editBox) override;
    void editBoxTextChanged(engine::EditBox* editBox, const std::string& text) override;

    void onLoginClicked(engine::Ref* sender, unsigned int controlEvent);
    void onRegistClicked(engine::Ref* sender, unsigned int controlEvent);
    void onHttpMsgRecv(engine::Ref* client, engine::Ref* response);

    bool isFileRead() const { return m_fileRead; }
    bool isGuest() const { return m_isGuest; }

    // The edit box bound under that layout member name, or none.
    engine::EditBox* getEditBox(const std::string& memberName) const;

private:
    std::string m_storedAccount;
    std::string m_storedPassword;
    bool m_isGuest = false;
    bool m_fileRead = false;
    bool m_done = false;
    engine::LayoutAnimationManager* m_pAnimationManager = nullptr;  // retained
    engine::EditBox* m_pAccount = nullptr;                          // retained
    engine::EditBox* m_pPassword = nullptr;                         // retained
};
