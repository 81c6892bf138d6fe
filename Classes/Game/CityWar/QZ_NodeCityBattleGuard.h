// One guard of a city's guard list: the face of its title, its name and fight power.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class CB_FighterInfo;
namespace engine {
class LabelTTF;
}

// Layout "obj_citybattle_guard"; the guard is retained. A title without a title row shows no head.
class QZ_NodeCityBattleGuard : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_NodeCityBattleGuard* create(CB_FighterInfo* guard);
    ~QZ_NodeCityBattleGuard() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;

    engine::LabelTTF* getNameLabel() const { return m_pName; }
    engine::LabelTTF* getPowerLabel() const { return m_pFighterPower; }
    engine::Node* getHead() const { return m_pHead; }

private:
    QZ_NodeCityBattleGuard() = default;
    bool init(CB_FighterInfo* guard);
    CB_FighterInfo* m_guard = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pFighterPower = nullptr;
    engine::Node* m_pHead = nullptr;
};
