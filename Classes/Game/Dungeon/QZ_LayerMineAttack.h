// The attack popup of one mine on the map: the mine, its guard, the attacks left and the digging
// countdown, and the attack button.
#pragma once

#include "Game/Dungeon/QZ_MineDataUnit.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class ControlButton;
class LabelTTF;
class Sprite;
}  // namespace engine
class ReplyReader;
class SerBuffer;

// Layout "ccbfiles/gui_mining_info.ccbi" over a backdrop. The mine is looked up by its owner id in
// the manager on every refresh; once disabled the attack button stays so. 13707 takes the fight
// (results 1 and 2) and always asks for the mine's details (13738), whose reply refreshes.
class QZ_LayerMineAttack : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_mining_info.ccbi";
    static constexpr int kStars = 6;

    static QZ_LayerMineAttack* create(const QZ_MineDataUnit& mine);
    ~QZ_LayerMineAttack() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);
    void RefreshMessageCallback(engine::Ref* object);
    // Scheduler ticks pass dt >= 0 and stop the countdown once it ends; a direct call passes -1.
    void digTimeTick(float dt);

    void onAttackBtnClick(engine::Ref* sender, unsigned event);
    void onCloseClick(engine::Ref* sender);

    int getOwnerID() const { return m_ownerID; }

private:
    QZ_LayerMineAttack() = default;
    using QZ_LayerWindow::init;
    bool init(const QZ_MineDataUnit& mine);
    void readAttack(ReplyReader& r);

    int m_ownerID = -1;
    engine::Sprite* m_pStar[kStars] = {};
    engine::LabelTTF* m_pLabelMineName = nullptr;
    engine::LabelTTF* m_pLabelAttackNum = nullptr;
    engine::LabelTTF* m_pLabelBenefit = nullptr;
    engine::LabelTTF* m_pLabelGuardName = nullptr;
    engine::LabelTTF* m_pLabelGuardLv = nullptr;
    engine::LabelTTF* m_pLabelGuardFight = nullptr;
    engine::LabelTTF* m_pLabelDigTime = nullptr;
    engine::ControlButton* m_pAttackBtn = nullptr;
};
