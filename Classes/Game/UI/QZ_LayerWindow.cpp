#include "Game/UI/QZ_LayerWindow.h"

void QZ_LayerWindow::dirty() {
    if (m_dirty) return;
    m_dirty = true;
    scheduleOnce(schedule_selector(QZ_LayerWindow::refreshLater), 0.0f);
}

void QZ_LayerWindow::refreshLater(float) {
    m_dirty = false;
    onResetWnd();
}

void QZ_LayerWindow::pushLayer(QZ_LayerWindow* layer, bool) {
    if (!layer) return;
    addChild(layer);
    m_subLayer = layer;
}

void QZ_LayerWindow::popLayer(bool) {
    engine::RetainScope hold(this);
    if (auto* parent = dynamic_cast<QZ_LayerWindow*>(getParent())) {
        if (parent->m_subLayer == this) parent->m_subLayer = nullptr;
    }
    removeFromParentAndCleanup(true);
}
