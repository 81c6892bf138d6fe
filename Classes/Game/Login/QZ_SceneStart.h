// The start layer: the first screen; it plays its animation, asks for the intro video and shows
// the login backdrop with the version 5 s later.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class LayoutAnimationManager;
}

// Reads "ccbfiles/gui_start_loading.ccbi"; the end of its timeline (at once when the layout has
// none running) asks the shell for the video and, 5 s later, changeScene swaps in the platform's
// backdrop layout, so the shell's end-of-video call can switch to the login background without a
// visible jump. The completed callback is cleared before the video starts, so the switch happens
// once.
class QZ_SceneStart : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr float kBackdropDelay = 5.0f;

    ENGINE_CREATE_FUNC(QZ_SceneStart)
    ~QZ_SceneStart() override;
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) override;

    void onAnimationOVer();
    void changeScene();

    bool isSwitched() const { return m_switched; }
    engine::LabelTTF* getVersionLabel() const { return m_pLabelVersion; }

private:
    engine::LabelTTF* m_pLabelVersion = nullptr;  // retained
    engine::LayoutAnimationManager* m_pAnimationManager = nullptr;  // retained
    bool m_switched = false;
    bool m_videoAsked = false;
};
