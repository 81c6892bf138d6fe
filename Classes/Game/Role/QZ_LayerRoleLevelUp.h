// The popup that congratulates the player on a new role level and offers to share it.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class ControlButton;
class LabelTTF;
}

// Made with the level, the discovery count and the energy from before the rise and added to the
// running scene at z-order 4. Shows those against the role's values now, the line-up size when it
// changed and the title's needs while the title asks for a level not yet passed. The first close
// goes through goCheck, which gives the new-feature tip its chance and otherwise refreshes the main
// screen's view. A guest above level 9 is first offered the registration.
class QZ_LayerRoleLevelUp : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    // Below level 10, or on a platform without sharing, the lighter layout without a share button.
    static constexpr const char* kLightLayout = "ccbfiles_2/gui_result_rolelvup.ccbi";
    static constexpr const char* kShareLayout = "ccbfiles/gui_result_rolelvup.ccbi";

    // The popup for the values before the rise, autoreleased; none when init fails.
    static QZ_LayerRoleLevelUp* create(int prevLevel, int prevDiscovery, int prevEnergy);
    ~QZ_LayerRoleLevelUp() override;
    using QZ_LayerWindow::init;
    virtual bool init(int prevLevel, int prevDiscovery, int prevEnergy);
    QZ_DECLARE_LAYOUT_BINDING();

    void onEnter() override;
    // After the registration screen closed, the popup closes too.
    void onResetWnd() override;

    // The first close: the new-feature tip, or the main view's refresh; then the popup goes.
    void goCheck();
    // Closing: the first time through goCheck.
    void goClose(engine::Ref* sender = nullptr);
    void goCancel(engine::Ref* sender = nullptr);
    // Registration of a guest account: the platform's, or the registration screen on this popup.
    void goReguest(engine::Ref* sender = nullptr);

    void onConfirmClicked(engine::Ref* sender, unsigned int controlEvent);
    // Opens the share popup in this popup's place with the level-up text.
    void onShareClick(engine::Ref* sender, unsigned int controlEvent);

    // The share text: the share entry filled with the role's name and level, each line-up
    // general's name after a comma, then the closing text "10000478".
    static std::string shareText();

    // The share button ("m_pGoShare"), none in the lighter layout.
    engine::ControlButton* getShareButton() const { return m_pGoShare; }
    bool isChecked() const { return m_checked; }
    bool isRegistering() const { return m_registering; }
    const std::string& getLayoutFile() const { return m_layoutFile; }
    // Marks dirty the main view (tag 108) of the main scene's current screen, when present.
    static void markMainViewDirty();

protected:
    QZ_LayerRoleLevelUp() = default;
    void setNumber(engine::LabelTTF* label, long long value);

    engine::LabelTTF* m_pPreLevel = nullptr;
    engine::LabelTTF* m_pNowLevel = nullptr;
    engine::LabelTTF* m_pPreEngery = nullptr;
    engine::LabelTTF* m_pNextEngery = nullptr;
    engine::LabelTTF* m_pPreDistime = nullptr;
    engine::LabelTTF* m_pNowDistime = nullptr;
    engine::LabelTTF* m_pPreLimitGer = nullptr;
    engine::LabelTTF* m_pLimitGer = nullptr;
    engine::LabelTTF* m_pTitleDetail = nullptr;
    engine::LabelTTF* m_pTitleNeed = nullptr;
    engine::Node* m_pNodeLimit = nullptr;
    engine::Node* m_pNodeTitle = nullptr;
    engine::ControlButton* m_onOk = nullptr;
    engine::ControlButton* m_pGoShare = nullptr;

    bool m_checked = false;
    bool m_registering = false;
    engine::WeakRef<engine::Node> m_root;  // the layout's root, a child
    std::string m_layoutFile;
};
