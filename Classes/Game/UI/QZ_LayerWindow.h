// The window base of every screen, popup, sub-view and list cell: the window stack, the deferred
// refresh and the newcomer-tutorial hook.
#pragma once

#include <string>

#include "engine/Array.h"
#include "engine/Layer.h"
#include "engine/MemberAssigner.h"

// A layer with two links on the window stack:
// - the logic parent: the window this one stands for (it was pushed in its place, or inherited the
//   place through replaceLayer); held by one counted reference (the held parent) while this window
//   lives, because the logic parent is off the scene meanwhile;
// - the sub layer: the window last pushed on this one; no reference.
// Both links are weak handles: a window that has gone reads as none.
//
// Closing (popLayer, replaceLayer) unlinks the window from the tree at once and destroys it at the
// end of the frame, so a window may close itself from inside a handler (a touch, a message, a
// timer) and still finish that handler.
//
// dirty() asks for one onResetWnd() on the next frame tick, however often it is called; a mark made
// while a scene change is pending waits until the window's scene runs again. On entering
// the scene the window checks the tutorial (role level 10 or below) and schedules its per-frame dirty
// tick. Layout nodes named "tutorial" are collected by the member hook while the role's level is 10
// or below. Its touch-began answer claims every touch (the base changes neither touch mode nor
// priority).
class QZ_LayerWindow : public engine::Layer, public engine::MemberAssigner {
public:
    // Z-order of the tutorial nodes and of the overlay on the running scene.
    static constexpr int kTutorialNodeZOrder = 100;
    static constexpr int kTutorialOverlayZOrder = 10086;
    // Highest role level that still gets the tutorial.
    static constexpr int kTutorialMaxLevel = 10;
    // Tags from this one on open the story dialog, below it the positional overlay.
    static constexpr int kStoryTagStart = 2000;

    ENGINE_CREATE_FUNC(QZ_LayerWindow)
    QZ_LayerWindow();
    ~QZ_LayerWindow() override;

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // --- the window's own hooks, in their slot order
    virtual void dirty();
    virtual void onDirtyOver(float dt);
    virtual void replaceLayer(QZ_LayerWindow* layer, bool dropChain);
    virtual void popLayer(bool refreshParent);
    virtual void popLayer1();
    virtual void pushLayer(QZ_LayerWindow* layer, bool hideParent);
    virtual void pushLayerWithParentHiden(QZ_LayerWindow* layer);
    virtual void onResetWnd();
    virtual bool canResetWnd();
    virtual void onCheckTutorial();
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    virtual void tickTutorial(float dt);
    virtual void tickDirty(float dt);
    // Called with false on the logic parent a popped window brings back; screens that switch their
    // touches off while covered take them again here. The base does nothing.
    virtual void TouchSwitchOff(bool off);

    // --- links
    QZ_LayerWindow* getSubLayer() const { return m_subLayer.get(); }
    void setSubLayer(QZ_LayerWindow* layer) { m_subLayer = layer; }
    QZ_LayerWindow* getLogicParent() const;
    void setLogicParent(QZ_LayerWindow* parent);
    // The window held by this one's counted reference (the logic parent it stood for), or none.
    QZ_LayerWindow* getHeldParent() const { return m_heldParent; }
    void releaseSubLayerPtr(QZ_LayerWindow* window);
    void releaseLogicParentAndSubLayer(QZ_LayerWindow* window);

    engine::Node* getCurTutorialNode() const;
    const engine::Array* getTutorialNodes() const { return m_tutorialNodes; }
    bool isDirty() const { return m_dirty; }
    bool getReplaceFlag() const { return m_replaceFlag; }

protected:
    // Runs onResetWnd when the dirty flag is set, then clears it.
    void serveDirty();
    // Unlinks this window from its parent with cleanup; it is destroyed after the frame.
    void closeDeferred();
    void clearTutorialNodes();
    // Takes a counted reference on the window as held parent, releasing the one held before.
    void holdParent(QZ_LayerWindow* parent);

    bool m_dirty = false;
    bool m_replaceFlag = false;

private:
    void releaseLogicChain(QZ_LayerWindow* window, int depth);

    engine::WeakRef<QZ_LayerWindow> m_logicParent;
    QZ_LayerWindow* m_heldParent = nullptr;  // retained
    engine::WeakRef<QZ_LayerWindow> m_subLayer;
    engine::Array* m_tutorialNodes;  // retained, binding order
};
