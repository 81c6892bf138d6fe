// One ship on the red cliff sea map: the picture of its type, its wake and two bubbles.
#pragma once

#include "Game/RedCliff/RedCliffIds.h"
#include "engine/MemberAssigner.h"
#include "engine/Node.h"
#include "engine/SelectorResolver.h"

namespace engine {
class Sprite;
}

// Layout "obj_battleship_ship": m_pSpriteShip1..7 (one picture per ship template, in the
// templates' order), the wake m_pNodeWater, the speech bubble m_pSpriteQipao and the blow bubble
// m_pNodeFight.
class Qz_NodeShipUnit : public engine::Node, public engine::MemberAssigner, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_battleship_ship.ccbi";

    static Qz_NodeShipUnit* create();
    ~Qz_NodeShipUnit() override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override { return nullptr; }
    engine::SEL_ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override { return nullptr; }

    // Hides the wake and the seven pictures.
    virtual void onResetWnd();
    // Only the picture of the type's template shows.
    void showShipById(int shipType);
    // Shows the type's picture (the others as they are); camp 2 turns the ship around; then the wake.
    void showShip(int shipType, int camp, bool water);
    void setShipRotate(float degrees);
    void setWater(bool shown);
    void showBubble(bool shown);
    void showBlowBubble(bool shown);

    engine::Sprite* getShipSprite(int index) const { return index >= 0 && index < RedCliff::kShipKinds ? m_pSpriteShip[index] : nullptr; }
    engine::Node* getWater() const { return m_pNodeWater; }

private:
    Qz_NodeShipUnit() = default;
    bool init() override;

    engine::Sprite* m_pSpriteShip[RedCliff::kShipKinds] = {};
    engine::Node* m_pNodeWater = nullptr;
    engine::Sprite* m_pSpriteQipao = nullptr;
    engine::Node* m_pNodeFight = nullptr;
};
