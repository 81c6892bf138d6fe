// The window base for windows described by one layout file: timeline playback, one switchable
// child layer, clipping to its own rectangle and the data managers' message hook.
#pragma once

#include <cstdint>
#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LayoutAnimationManager;
}
class QZ_TransitionLayer;

// A subclass names its layout in its constructor (setWndccb); init() reads it with the window as
// owner, keeps the layout's animation manager and adds the root as a child, then onInitDidFinish()
// (the base marks the window dirty).
//
// Unlike QZ_LayerWindow the window refreshes when it is drawn: every visit first serves the dirty
// flag (onResetWnd), then the pending child layer, and only then tests its own visibility. Its enter
// schedules no dirty tick and runs no tutorial check, and its member hook collects no "tutorial"
// nodes (it binds nothing). Entering also routes the end of every timeline to
// onAnimationComplette(); leaving drops that route (onRelease()).
//
// Child-layer switching: replaceChildLayer(L) keeps L (one reference) until the next draw, which
// removes the current child layer with cleanup and adds L; the first request since the last draw
// wins. With the view clip on, the drawing is clipped to the window's rectangle: its origin in
// world space, its content size times the product of its own and all its ancestors' scales.
class QZ_LayerWindowEx : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    ENGINE_CREATE_FUNC(QZ_LayerWindowEx)
    QZ_LayerWindowEx();
    ~QZ_LayerWindowEx() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void visit() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // --- the layout window's own hooks, in their slot order
    virtual void onInitDidFinish();
    virtual void replaceChildLayer(engine::Layer* layer);
    // The same for a layer that is handed the current one before the switch.
    virtual void replaceTransitionLayer(QZ_TransitionLayer* layer);
    // Notifications of a data manager's window registry; the base does nothing.
    virtual void onMessage(uint32_t msgId, engine::Ref* pObject);
    virtual void onRelease();
    virtual engine::Size getUiDesignSize();
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) override;
    virtual void onAnimationComplette();

    void setWndccb(const std::string& layoutFile) { m_ccbFile = layoutFile; }
    const std::string& getWndccb() const { return m_ccbFile; }
    // Runs the layout's timeline of that name; nothing without a manager or with an empty name.
    void playCcbAnimation(const std::string& sequenceName);
    void setViewClip(bool clip) { m_viewClip = clip; }
    bool getViewClip() const { return m_viewClip; }

    engine::Node* getRootNode() const { return m_rootNode.get(); }
    engine::LayoutAnimationManager* getAnimationManager() const { return m_pAnimationManager; }
    engine::Layer* getCurrentChildLayer() const { return m_currentLayer.get(); }
    engine::Layer* getPendingChildLayer() const { return m_pendingLayer; }
    // The clip rectangle this window would set now (world points).
    engine::Rect getClipRect() const { return worldRect(this); }
    // A node's rectangle in world points: its origin in world space, its content size times the
    // product of its own and all its ancestors' scales.
    static engine::Rect worldRect(const engine::Node* node);

protected:
    // Puts the pending child layer in the slot (the current one removed with cleanup).
    void servePendingChildLayer();
    void requestChildLayer(engine::Layer* layer, bool transition);

    std::string m_ccbFile;
    engine::WeakRef<engine::Node> m_rootNode;  // a child
    engine::LayoutAnimationManager* m_pAnimationManager = nullptr;  // retained
    engine::Size m_uiDesignSize;

private:
    engine::Layer* m_pendingLayer = nullptr;  // retained
    bool m_pendingIsTransition = false;
    engine::WeakRef<engine::Layer> m_currentLayer;
    bool m_viewClip = false;
};
