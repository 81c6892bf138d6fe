// The duel schedule of a city fight: attackers and defenders in two columns (each marked once he
// has lost a duel), the next duel's two fighters with their power and the count-down to it.
#pragma once

#include <cstdint>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class CB_FightInfomation;
namespace engine {
class LabelTTF;
class ScrollView;
}

// Frame "gui_citybattle_main01" (its info section), rows "obj_citybattle_report2". The schedule is
// retained; the push 15239 changes its start and interval in place. The current duel: 1000 before
// the start (every duel fought), else the duels fought + 1; an interval of 0 counts every duel as
// fought ("30000864").
class QZ_LayerCityBattleFightInfomation : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kFrameLayout = "ccbfiles/gui_citybattle_main01.ccbi";
    static constexpr const char* kRowLayout = "ccbfiles/obj_citybattle_report2.ccbi";

    static QZ_LayerCityBattleFightInfomation* create(CB_FightInfomation* info);
    QZ_LayerCityBattleFightInfomation();
    ~QZ_LayerCityBattleFightInfomation() override;
    QZ_DECLARE_LAYOUT_BINDING();

    void onResetWnd() override;
    void refreshTime();
    void TimeTick(float dt);
    void onServerMsgRecv(engine::Node* node, void* data);
    void onCloseClicked(engine::Ref* sender);

    uint32_t getCurrentFighter() const { return m_current; }
    void setCurrentFighter(uint32_t v) { m_current = v; }
    CB_FightInfomation* getInfo() const { return m_info; }
    engine::ScrollView* getAttackColumn() const { return m_attackView; }
    engine::ScrollView* getDefenceColumn() const { return m_defenceView; }
    engine::LabelTTF* getFightTimeLabel() const { return m_pLabelFightTime; }
    engine::LabelTTF* getAttackFightLabel() const { return m_pInfoAttackFight; }
    engine::LabelTTF* getAttackNameLabel() const { return m_pInfoAttackName; }
    engine::LabelTTF* getDefFightLabel() const { return m_pInfoDefFight; }
    engine::LabelTTF* getDefNameLabel() const { return m_pInfoDefName; }

private:
    bool init(CB_FightInfomation* info);
    void refreshScrollView();

    CB_FightInfomation* m_info = nullptr;  // retained
    uint32_t m_current = 0;
    engine::Size m_rowSize;
    engine::ScrollView* m_attackView = nullptr;
    engine::ScrollView* m_defenceView = nullptr;

    engine::Node* m_pNodeSize = nullptr;
    engine::LabelTTF* m_pScrollTitle = nullptr;
    engine::LabelTTF* m_pInfoAttackFight = nullptr;
    engine::LabelTTF* m_pInfoAttackName = nullptr;
    engine::LabelTTF* m_pInfoDefFight = nullptr;
    engine::LabelTTF* m_pInfoDefName = nullptr;
    engine::Node* m_pInformation = nullptr;
    engine::Node* m_pInformation1 = nullptr;
    engine::Node* m_pNodePrepare = nullptr;
    engine::Node* m_pNodeRecord = nullptr;
    engine::Node* m_pNodeInfo = nullptr;
    engine::LabelTTF* m_pLabelFightTime = nullptr;
};
