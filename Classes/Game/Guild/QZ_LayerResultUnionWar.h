// The guild war fight result screen, on top of the fight scene.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class LayoutAnimationManager;
class Menu;
}

// Layout "ccbfiles/gui_result_pvp3.ccbi": its "win" or "lose" timeline, the stars won as the
// score. Opened by the fight scene for fight type 11 with the fight's win flag and the attack
// reply's stars. Its leaving buttons act once.
class QZ_LayerResultUnionWar : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_result_pvp3.ccbi";

    static QZ_LayerResultUnionWar* create(bool won, int table);
    ~QZ_LayerResultUnionWar() override;
    QZ_DECLARE_LAYOUT_BINDING();

    bool getWon() const { return m_won; }
    int getTable() const { return m_table; }

    void onFightClicked(engine::Ref* sender, unsigned int event);
    void onCompareClicked(engine::Ref* sender, unsigned int event);
    void onBackClicked(engine::Ref* sender, unsigned int event);
    void onGerEntranceClick(engine::Ref* sender);
    void onEquiEntranceClick(engine::Ref* sender);

private:
    QZ_LayerResultUnionWar() = default;
    using QZ_LayerWindow::init;
    bool init(bool won, int table);
    // Once: the screen to show after the fight (0 for none), the lobby music, leaving the fight.
    void leave(int screenToShow);

    bool m_won{};
    int m_table{};
    bool m_left = false;
    engine::LayoutAnimationManager* m_animation = nullptr;
    engine::Menu* fail = nullptr;
    engine::Node* fail1 = nullptr;
    engine::LabelTTF* m_pScore = nullptr;
};
