// The registration screen: a named account made on the account server, from a guest account in
// the game (bind mode, tag 105) or from the account login layer (login mode).
#pragma once

#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "engine/EditBoxDelegate.h"
#include "engine/SelectorResolver.h"

namespace engine {
class EditBox;
class LayoutAnimationManager;
}

// The mode is the node's tag: 105 binds the current guest login to the new account
// ("ccbfiles/gui_main_regist.ccbi"), anything else creates an account
// ("ccbfiles/gui_login_regist.ccbi"). The boxes "Account", "Password", "Password2" and
// "MobilephoneNumber" are checked in a fixed order before the request goes out; a success
// rewrites "info.xml" and goes back (bind mode: closes, the window below rebuilds; login mode:
// a new account login layer takes its place).
class QZ_SceneRegist : public QZ_LayerWindow, public engine::SelectorResolver, public engine::EditBoxDelegate {
public:
    ENGINE_CREATE_FUNC(QZ_SceneRegist)
    static QZ_SceneRegist* create(int mode);
    ~QZ_SceneRegist() override;
    bool init() override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) override;

    void editBoxEditingDidEnd(engine::EditBox* editBox) override;

    void onCommitClicked(engine::Ref* sender, unsigned int controlEvent);
    void onBackClicked(engine::Ref* sender, unsigned int controlEvent = 0);
    void onHttpMsgRecv(engine::Ref* client, engine::Ref* response);
    // Writes "info.xml" from the boxes (a named account).
    void createAccInfo();

    bool isBindMode() const;

    // The edit box bound under that layout member name, or none.
    engine::EditBox* getEditBox(const std::string& memberName) const;

private:
    bool m_done = false;
    engine::LayoutAnimationManager* m_pAnimationManager = nullptr;  // retained
    engine::EditBox* m_pAccount = nullptr;                          // retained, like every box
    engine::EditBox* m_pPassword = nullptr;
    engine::EditBox* m_pPassword2 = nullptr;
    engine::EditBox* m_pMobilephoneNumber = nullptr;
};
