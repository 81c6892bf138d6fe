// A held city's attackers beside its defenders (up to 20 each): join either list, the guild owner
// moves players between them, and the defender list ends with a row that adds guards.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class CB_CityDetail;
namespace engine {
class Array;
class LabelTTF;
class ScrollView;
}

// Frame "gui_citybattle_main01" (its preparation section), rows "obj_citybattle_prepare".
// Registered for 15228 and 15220 for its whole life, so any fighters reply of the city (also one
// the guard screen above asks for) refills both lists in place and redraws.
class QZ_LayerCityBattleResultCompare : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kFrameLayout = "ccbfiles/gui_citybattle_main01.ccbi";
    static constexpr const char* kRowLayout = "ccbfiles/obj_citybattle_prepare.ccbi";
    static constexpr float kWait = 20;

    static QZ_LayerCityBattleResultCompare* create(engine::Array* attackers, engine::Array* defenders,
                                                   CB_CityDetail* detail);
    QZ_LayerCityBattleResultCompare();
    ~QZ_LayerCityBattleResultCompare() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void onServerMsgRecv(engine::Node* node, void* data);
    // Kind 1 moves the role into the attackers, 2 into the defenders (0: the player).
    void onChangeFighterPos(uint8_t kind, uint32_t roleID);

    void onDefenceClicked(engine::Ref* sender, unsigned int event);
    void onAttackClicked(engine::Ref* sender, unsigned int event);
    void onAdmireBuyClicked(engine::Ref*, unsigned int) {}
    void onCloseClicked(engine::Ref* sender);

    engine::Array* getAttackers() const { return m_attackers; }
    engine::Array* getDefenders() const { return m_defenders; }
    engine::ScrollView* getAttackColumn() const { return m_attackView; }
    engine::ScrollView* getDefenceColumn() const { return m_defenceView; }
    engine::LabelTTF* getAttackLabel() const { return m_pLabelAttack; }
    engine::LabelTTF* getDefenceLabel() const { return m_pLabelDefence; }

private:
    bool init(engine::Array* attackers, engine::Array* defenders, CB_CityDetail* detail);

    CB_CityDetail* m_detail = nullptr;   // retained
    engine::Array* m_attackers = nullptr;  // retained, refilled in place
    engine::Array* m_defenders = nullptr;  // retained, refilled in place
    engine::ScrollView* m_attackView = nullptr;
    engine::ScrollView* m_defenceView = nullptr;
    engine::Size m_rowSize;

    engine::Node* m_pNodeSize = nullptr;
    engine::LabelTTF* m_pScrollTitle = nullptr;
    engine::Node* m_pNodePrepare = nullptr;
    engine::Node* m_pNodeRecord = nullptr;
    engine::Node* m_pNodeInfo = nullptr;
    engine::LabelTTF* m_pLabelDefence = nullptr;
    engine::LabelTTF* m_pLabelAttack = nullptr;
    engine::Node* m_pAttack = nullptr;
    engine::Node* m_pDefence = nullptr;
    engine::Node* m_pContainer = nullptr;
    engine::Node* m_pControlChangeAttack = nullptr;
    engine::Node* m_pControlChangeDefence = nullptr;
    engine::Node* m_pMenuClose = nullptr;
};
