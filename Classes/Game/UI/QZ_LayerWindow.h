// The base of every screen and popup, with the window stack.
#pragma once

#include "engine/Layer.h"

// TODO: stand-in of the window base; the window stack, transitions, logic parents and sub-screens
// come with the UI toolkit. Here a window is a layer with the refresh hook and a deferred refresh.
class QZ_LayerWindow : public engine::Layer {
public:
    // The refresh hook; nothing in the base.
    virtual void onResetWnd() {}
    // Marks the window: onResetWnd runs once on a later frame.
    void dirty();
    bool isDirty() const { return m_dirty; }
    // TODO: with replace true the layer takes this window's place; here both forms add it as a
    // child sub-screen.
    void pushLayer(QZ_LayerWindow* layer, bool replace);
    // TODO: closes this window; the logic parent is not shown again (there is none yet).
    void popLayer(bool markParentDirty);
    QZ_LayerWindow* getLogicParent() const { return nullptr; }
    QZ_LayerWindow* getSubLayer() const { return m_subLayer; }

private:
    void refreshLater(float dt);

    bool m_dirty = false;
    QZ_LayerWindow* m_subLayer = nullptr;  // a child while set
};
