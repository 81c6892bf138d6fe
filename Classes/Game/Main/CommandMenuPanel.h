// The window both drop-down menus of the main scene (PvE and PvP) are: "open" and "close"
// timelines, leaving at the end of "close", and the touch rule around their list area.
#pragma once

#include "Game/Main/CommandMenuKit.h"
#include "Game/UI/QZ_LayerWindow.h"

namespace engine {
class LayoutAnimationManager;
class ScrollView;
}  // namespace engine

// Touches: single, at -128, swallowing. A touch that begins left of, right of or above the list
// area closes the menu through the main scene and is claimed; one inside or below is not.
class CommandMenuPanel : public QZ_LayerWindow {
public:
    static constexpr int kTouchPriority = CommandMenuKit::kTouchPriority;

    ~CommandMenuPanel() override;
    void onOpen();
    // Without a "close" timeline the menu goes at once. A closing menu takes no more touches: the
    // blocker may be gone before its timeline ends (a reply removes every prompt), and a touch then
    // meant for the screen it opened must not close it again.
    void onClose();
    // The menu leaves its parent at once and is destroyed after the frame.
    void onCloseComplete();
    void onExit() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    engine::ScrollView* getScrollView() const { return m_scrollView; }
    // The list area ("scrollsize").
    virtual engine::Node* getScrollSize() const = 0;

protected:
    CommandMenuPanel() = default;

    engine::ScrollView* m_scrollView = nullptr;
    engine::LayoutAnimationManager* m_pAnimationManager = nullptr;  // retained
};
