// The arena replay's end: both names, both first generals, and a button to watch it again.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
}
class QZ_SceneArena;

// Layout "gui_result_arena_compareteam". The comparison stops at the first side whose slot-0
// fighter has no template. The back button acts once (the lobby music, the scene pops, unused
// frames and textures purged); the replay button asks the scene to replay and removes the screen.
class QZ_LayerResultArenaRepLay : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_LayerResultArenaRepLay* create(QZ_SceneArena* scene);
    ~QZ_LayerResultArenaRepLay() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onReplayClicked(engine::Ref* sender, unsigned int event);
    void onBackClicked(engine::Ref* sender, unsigned int event);

    QZ_SceneArena* getScene() const { return m_scene; }

private:
    static constexpr int kSides = 2;
    QZ_LayerResultArenaRepLay() = default;
    using QZ_LayerWindow::init;
    bool init(QZ_SceneArena* scene);

    QZ_SceneArena* m_scene = nullptr;  // the scene's layer, which holds this screen
    bool m_leaving = false;
    engine::Node* m_pNodeGer[kSides] = {};
    engine::LabelTTF* m_pGerName[kSides] = {};
    engine::LabelTTF* m_pEnemyName = nullptr;
    engine::LabelTTF* m_pMyName = nullptr;
    engine::Node* m_pEnemyPos = nullptr;
    engine::Node* m_pMyPos = nullptr;
    engine::Node* m_pNodeSuccess = nullptr;
    engine::Node* m_pNodeFailed = nullptr;
};
