// The pointer layer of a tutorial step: a marker at the screen node the step points at, and a
// skip button when the step allows skipping.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class Menu;
class ControlButton;
}

// Layout "ccbfiles/obj_tutorial_pos.ccbi" (member "menu", touch priority -129, with no item over
// the marked node, so a tap reaches the screen's own button), and for a step whose row shows 1
// also "ccbfiles/obj_tutorial_skip.ccbi" (members "skip", put at the window's top left, and
// "skipbutton", priority -129, selector "onSkipClicked"). The window base places the layer at
// the node's world position, tags it with the step's tag and adds it to the running scene; the
// step's completion removes it.
class QZ_LayerTutorial : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    // None when the node is missing.
    static QZ_LayerTutorial* create(engine::Node* node);
    ~QZ_LayerTutorial() override;
    QZ_DECLARE_LAYOUT_BINDING();

    engine::Node* getTargetNode() const { return m_target.get(); }
    bool hasSkip() const { return m_showSkip; }
    engine::Node* getSkipNode() const { return m_pSkip; }
    // Skips the running guide (when a tutorial is open) and removes the layer.
    void onSkipClicked(engine::Ref* sender, unsigned int event);

protected:
    QZ_LayerTutorial() = default;
    using QZ_LayerWindow::init;
    bool init(engine::Node* node);
    void onResetWnd() override;

private:
    engine::WeakRef<engine::Node> m_target;
    bool m_showSkip = false;
    engine::Menu* m_pMenu = nullptr;
    engine::Node* m_pSkip = nullptr;
    engine::ControlButton* m_pSkipButton = nullptr;
};
