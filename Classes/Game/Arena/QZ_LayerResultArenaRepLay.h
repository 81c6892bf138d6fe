// The arena replay result screen.
#pragma once

#include <cstdint>
class QZ_SceneArena;
#include "Game/UI/QZ_LayerWindow.h"

// TODO: stand-in; its layout, the two fighters and the replay button come with its own subsystem. It
// records what it was opened with.
class QZ_LayerResultArenaRepLay : public QZ_LayerWindow {
public:
    static QZ_LayerResultArenaRepLay* create(QZ_SceneArena* scene);

    QZ_SceneArena* getScene() const { return m_scene; }

private:
    QZ_LayerResultArenaRepLay() = default;
    QZ_SceneArena* m_scene{};
};
