// One fighter of a held city's attacker or defender list: head, name, level, power, and for the
// guild owner the button that moves a player to the other list.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class CB_FighterInfo;
namespace engine {
class LabelTTF;
}

// Layout "obj_citybattle_prepare"; the fighter is retained. The change button shows only for the
// guild owner and only on players (define type 0), not on hired guards.
class QZ_NodeCityBattleResultCompare : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_NodeCityBattleResultCompare* create(CB_FighterInfo* fighter);
    ~QZ_NodeCityBattleResultCompare() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;
    void onChangePosClick(engine::Ref* sender, unsigned int event);
    void onCloseClicked(engine::Ref* sender);

    bool getIsInDefenceList() const { return m_inDefence; }
    void setIsInDefenceList(bool v) { m_inDefence = v; }
    engine::Node* getChangeButton() const { return m_pButtonChangePos; }
    engine::LabelTTF* getNameLabel() const { return m_pName; }

private:
    QZ_NodeCityBattleResultCompare() = default;
    bool init(CB_FighterInfo* fighter);
    CB_FighterInfo* m_fighter = nullptr;  // retained
    bool m_inDefence = false;
    engine::LabelTTF* m_pFighterPower = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pLevel = nullptr;
    engine::Node* m_pHead = nullptr;
    engine::Node* m_pButtonChangePos = nullptr;
};
