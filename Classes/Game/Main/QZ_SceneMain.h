// The main scene with its screen router.
#pragma once

#include "engine/Layer.h"

namespace engine {
class Scene;
}
class QZ_LayerMain;
class QZ_LayerRoleInfoHeader;

// TODO: stand-in of the main scene; the router only records the last group and screen (it logs
// "QZ_SceneMain::enterLayer %d %d %d") and makes a main layer for group 1. The screens, menus,
// the role header and its messages are missing.
class QZ_SceneMain : public engine::Layer {
public:
    // Its tag as the running scene's child.
    static constexpr int kTag = 101;

    ENGINE_CREATE_FUNC(QZ_SceneMain)
    // A new scene holding a main scene with tag 101.
    static engine::Scene* scene();
    // The main scene of the running scene, or null.
    static QZ_SceneMain* getRunning();
    // Adds the window over the current screen of the running main scene; nothing without one.
    static void showCommonView(engine::Node* window);

    void enterLayer(int group, int screen, bool flag);
    // The current screen (the main layer after group 1), or null.
    QZ_LayerMain* getSubLayer() const { return m_subLayer; }
    // TODO: the header is made with the scene's layout; until then on first use, as a child.
    QZ_LayerRoleInfoHeader* getLayerRoleInfoHeader();
    int getMainLayerStatus() const { return m_group; }
    int getSubLayerStatus() const { return m_screen; }

private:
    QZ_LayerMain* m_subLayer = nullptr;  // a child
    QZ_LayerRoleInfoHeader* m_header = nullptr;  // a child
    int m_group = 0;
    int m_screen = 0;
};
