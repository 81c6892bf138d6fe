// The kingdom war fight result screen.
#pragma once

#include <cstdint>
#include "Game/Fight/FightRecord.h"
class QZ_SceneGame;
#include "Game/UI/QZ_LayerWindow.h"

// TODO: stand-in; its layout and the generals' hit points left (QZ_SceneGame::getGerEndHP) come with
// its own subsystem. It records what it was opened with.
class QZ_LayerQZWarFightResult : public QZ_LayerWindow {
public:
    static QZ_LayerQZWarFightResult* create(sc_fight* fight, QZ_SceneGame* scene);

    sc_fight* getFight() const { return m_fight; }
    QZ_SceneGame* getScene() const { return m_scene; }

private:
    QZ_LayerQZWarFightResult() = default;
    sc_fight* m_fight{};
    QZ_SceneGame* m_scene{};
};
