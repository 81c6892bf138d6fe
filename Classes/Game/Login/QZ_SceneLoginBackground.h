// The login background: the backdrop of everything before the game; it checks for a client
// update and pushes the next login step on itself.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "engine/Scene.h"
#include "engine/SelectorResolver.h"

namespace engine {
class HttpResponse;
class LabelTTF;
class LayoutAnimationManager;
}

// Reads the platform's backdrop layout and runs "Default Timeline". Unless the platform updates
// by itself or a logout with skip access brings the player back, it asks the update-check
// server once per run ("ischeckedupdate") whether the client must (type 1) or may (type 2) be
// updated, then pushes the resource update screen (or, after such a logout, the first-login
// screen's second variant). Its scene carries it with the tag 115.
class QZ_SceneLoginBackground : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    ENGINE_CREATE_FUNC(QZ_SceneLoginBackground)
    ~QZ_SceneLoginBackground() override;
    bool init() override;

    // A new autoreleased scene holding a new login background layer with the tag 115.
    static engine::Scene* scene();

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) override;

    // Plays "dianji" (the first-login screen's login button was pressed).
    void onLoginClicked();
    // Pushes the next login step on this layer (also the optional dialog's second button).
    void enterVersionLayer(engine::Ref* sender = nullptr);
    void sendMainVersionCheck();
    void onVersionCheckRecv(engine::Ref* client, engine::Ref* response);
    void onUpdateClick(engine::Ref* sender = nullptr);

    // True when the client's version is older than the server's: the client text is walked
    // character by character, its dots passed over (and every character once the server text is
    // used up); the first unequal pair decides, compared as unsigned bytes.
    static bool isUpdateDue(const std::string& clientVersion, const std::string& serverVersion);

    const std::string& getUpdateURL() const { return m_updateURL; }
    int getUpdateType() const { return m_updateType; }

private:
    void showUpdateDialog();

    engine::LabelTTF* m_pLabelVersion = nullptr;  // retained
    engine::LayoutAnimationManager* m_pAnimationManager = nullptr;  // retained
    std::string m_updateURL;
    int m_updateType = 0;
};
