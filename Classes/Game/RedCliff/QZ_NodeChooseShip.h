// The red cliff ship chooser: up to seven ship types of the guild's shipyard and the wind blow.
#pragma once

#include <cstdint>

#include "Game/RedCliff/RedCliffIds.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class ScrollViewEX;
namespace engine {
class ControlButton;
class LabelTTF;
class MenuItem;
}  // namespace engine

// Row i shows ship template i; a row's button asks for that ship (16422); the reply, whatever its
// result, records the pending ship as the guild's current one and closes the chooser.
class QZ_NodeChooseShip : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kFrameLayout = "ccbfiles/obj_battleship_chosen0.ccbi";
    static constexpr const char* kRowLayout = "ccbfiles/obj_battleship_chosen.ccbi";
    static constexpr int kRows = RedCliff::kShipKinds;

    static QZ_NodeChooseShip* create();
    ~QZ_NodeChooseShip() override;
    bool init() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void updateBlowState();
    void onWindClick(engine::Ref*);
    void onGoBattleClick(int row);
    void onGoBattleClick1(engine::Ref*, unsigned int) { onGoBattleClick(0); }
    void onGoBattleClick2(engine::Ref*, unsigned int) { onGoBattleClick(1); }
    void onGoBattleClick3(engine::Ref*, unsigned int) { onGoBattleClick(2); }
    void onGoBattleClick4(engine::Ref*, unsigned int) { onGoBattleClick(3); }
    void onGoBattleClick5(engine::Ref*, unsigned int) { onGoBattleClick(4); }
    void onGoBattleClick6(engine::Ref*, unsigned int) { onGoBattleClick(5); }
    void onGoBattleClick7(engine::Ref*, unsigned int) { onGoBattleClick(6); }
    void onServerMsgRecv(engine::Node* node, void* data);
    uint16_t getPendingShip() const { return m_pendingShip; }

private:
    QZ_NodeChooseShip() = default;

    uint16_t m_pendingShip = 0;
    ScrollViewEX* m_scroll = nullptr;  // a child of the holder
    engine::Node* m_pScrolledCommand = nullptr;
    engine::Node* m_cellSize = nullptr;
    engine::Node* m_windOpen = nullptr;
    engine::Node* m_windClose = nullptr;
    engine::MenuItem* m_windBtn = nullptr;
    engine::LabelTTF* m_pShipSpeed[kRows] = {};
    engine::LabelTTF* m_pShipHealth[kRows] = {};
    engine::LabelTTF* m_pShipAttack[kRows] = {};
    engine::ControlButton* m_pButton[kRows] = {};
    engine::LabelTTF* m_pUnlocked[kRows] = {};
    engine::LabelTTF* m_pLocked[kRows] = {};
    engine::Node* m_pActive[kRows] = {};
};
