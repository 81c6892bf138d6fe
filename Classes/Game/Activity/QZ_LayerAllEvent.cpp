#include "Game/Activity/QZ_LayerAllEvent.h"

void QZ_LayerAllEvent::addStaticWindow(QZ_LayerWindow* window, const std::string& key) {
    if (!window) return;
    window->setVisible(false);
    addChild(window);
    m_staticKeys.push_back(key);
}
