// One guild war fighter's slot on the war map.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class QZ_UnionFighter;
namespace engine {
class LabelTTF;
class Sprite;
}

// Layout "ccbfiles/obj_warfare_unit.ccbi" for an own member, "ccbfiles/obj_warfare_unit02.ccbi"
// for an enemy. Retains the fighter it shows, so a new fighter list never leaves it dangling; a
// tap looks the fighter up again by role id in its side's list.
class QZ_NodeUnionFightUnite : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kOwnLayout = "ccbfiles/obj_warfare_unit.ccbi";
    static constexpr const char* kEnemyLayout = "ccbfiles/obj_warfare_unit02.ccbi";

    static QZ_NodeUnionFightUnite* create(bool isOur, QZ_UnionFighter* fighter);
    ~QZ_NodeUnionFightUnite() override;
    QZ_DECLARE_LAYOUT_BINDING();

    bool getIsOur() const { return m_isOur; }
    void setIsOur(bool v) { m_isOur = v; }
    uint32_t getRoleId() const { return m_roleId; }
    void setFighter(QZ_UnionFighter* fighter);
    // Name, attacks left ("m_pFight"k shown when k - 1 < attackTimes), defence, stars ("50000008")
    // and the title tag.
    void onResetWnd() override;
    engine::Size getNodeSize() const;
    void onFighterClick(engine::Ref* sender);

private:
    using QZ_LayerWindow::init;
    bool init(bool isOur, QZ_UnionFighter* fighter);

    bool m_isOur = false;
    uint32_t m_roleId = 0;
    QZ_UnionFighter* m_fighter = nullptr;  // retained
    engine::Node* cellSize = nullptr;
    engine::Node* roleIcon = nullptr;
    engine::LabelTTF* m_pScore = nullptr;
    engine::LabelTTF* m_pBeAttaked = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::Sprite* m_pTagUnion = nullptr;
    engine::Sprite* m_pTagNormal = nullptr;
    engine::Sprite* m_pFight[3] = {};
};
