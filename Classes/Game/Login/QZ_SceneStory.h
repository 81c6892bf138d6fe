// The story scene: the short opening story before role creation (part 1) or the first-general
// choice (part 2).
#pragma once

#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "engine/Scene.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LayoutAnimationManager;
}

// The story part: 1 leads to role creation, 2 to the first-general choice.
using kStoryPart = int;

// Reads "ccbfiles/dlg_start_1.ccbi" or "ccbfiles/dlg_start_2.ccbi"; when its timeline ends (at once
// without one) the part's text of "xml/tutorial/tutorial_init.xml" is shown in the tutorial
// dialog, whose end replaces the running scene with the next step. A part without a text ends
// the story at once.
class QZ_SceneStory : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    ~QZ_SceneStory() override;
    static QZ_SceneStory* create(kStoryPart part);
    // A new scene holding a new story layer of the part.
    static engine::Scene* scene(kStoryPart part);
    bool initWithPart(kStoryPart part);
    void onEnterTransitionDidFinish() override;

    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) override;

    void actionOver();
    void onStoryOver();

    // The part's text and side from the table: the first root child "tutorial" whose "id" is
    // the part ("isleft" 1: the speaker on the left). Attributes are read in their order; an
    // element whose "id" differs is left at once. False when there is no such text.
    static bool findStoryText(kStoryPart part, std::string& text, bool& left);

    kStoryPart getPart() const { return m_part; }

private:
    kStoryPart m_part = 0;
    engine::LayoutAnimationManager* m_pAnimationManager = nullptr;  // retained
    bool m_actionDone = false;
};
