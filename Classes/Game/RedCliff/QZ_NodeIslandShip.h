// One ship at a red cliff island: its picture, name, hit points, blow and kill bubbles.
#pragma once

#include <cstdint>
#include <string>

#include "Game/RedCliff/RedCliffIds.h"
#include "engine/MemberAssigner.h"
#include "engine/Node.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
class ProgressTimer;
class Sprite;
}  // namespace engine

// Layout "obj_battleship_ship2". A tap asks for another player's line-up while clickable.
class QZ_NodeIslandShip : public engine::Node, public engine::MemberAssigner, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_battleship_ship2.ccbi";
    static constexpr int kKillBubbles = 5;

    static QZ_NodeIslandShip* create();
    ~QZ_NodeIslandShip() override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override { return nullptr; }

    // Hides the seven pictures and the five kill bubbles.
    void onResetWnd();
    void showShip(int shipType, int camp, uint32_t roleId, const std::string& name);
    void showBlowBubble(bool shown);
    // Kill bubble min(max(n, 1), 5) for five ticks of 1 s.
    void sayByKillNum(int count);
    void setCanClick(bool on) { m_canClick = on; }
    bool getCanClick() const { return m_canClick; }
    uint32_t getRoleId() const { return m_roleId; }
    engine::ProgressTimer* getBar() const { return m_bar; }
    void onDetailClick(engine::Ref*);

private:
    QZ_NodeIslandShip() = default;
    bool init() override;
    void tickKill(float dt);

    uint32_t m_roleId = 0;
    bool m_canClick = true;
    int m_ticks = 0;
    engine::ProgressTimer* m_bar = nullptr;  // retained
    engine::Sprite* m_pSpriteShip[RedCliff::kShipKinds] = {};
    engine::Node* m_pNodeKill[kKillBubbles] = {};
    engine::LabelTTF* m_pPlayerName = nullptr;
    engine::Sprite* m_pBloodBar = nullptr;
    engine::Node* m_pNodeFight = nullptr;
};
