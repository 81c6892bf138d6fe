// One fighter of the arena fight scene: the card's state with a figure in place of the card
// picture, played by the arena action player.
#pragma once

#include <string>

#include "Game/Fight/QZ_NodeShow.h"

class QZ_ArenaActionManager;
class QZ_SceneArena;

// Layout "ccbfiles/anm_arena.ccbi" (the card's member names). Death only hides the details; the
// details overlay stays hidden.
class QZ_NodeShowArena : public QZ_NodeShow {
public:
    static constexpr const char* kArenaLayout = "ccbfiles/anm_arena.ccbi";

    static QZ_NodeShowArena* create(p_fighter* fighter, int side, QZ_SceneArena* scene);
    ~QZ_NodeShowArena() override;
    using QZ_NodeShow::init;
    bool init(p_fighter* fighter, int side, QZ_SceneArena* scene);

    QZ_ArenaActionManager* getArenaActionManager() const { return m_pArenaManager; }
    void startAction(p_action* action) override;
    void settleAction(p_action* action) override;
    void showRageEffect() override;
    void whenDead() override;
    void setDetailShow(bool show) override;
    void setBoss(bool boss) override;
    engine::Node* getNameNode() const { return m_pGerName; }
    // Loads an animation file into the animation cache and runs the named animation on the figure.
    void playAnimation(const std::string& plist, const std::string& name);
    QZ_SceneArena* getArenaScene() const { return m_pArenaScene; }

protected:
    const char* layoutFile() const override { return kArenaLayout; }
    void createActionPlayer() override;
    void setUpFace(const GerTemplete* templete) override;

private:
    QZ_NodeShowArena() = default;
    QZ_SceneArena* m_pArenaScene = nullptr;
    QZ_ArenaActionManager* m_pArenaManager = nullptr;  // retained
};
