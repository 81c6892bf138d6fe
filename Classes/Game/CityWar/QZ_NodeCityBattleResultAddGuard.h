// The last row of a held city's defender list: adds guards through the guard hiring popup.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class CB_CityDetail;
class QZ_LayerCityBattleResultCompare;
namespace engine {
class Array;
class LabelTTF;
}

// Layout "obj_citybattle_prepare1". The add button asks for the guard prices (15230) and pushes the
// hiring popup with them on the compare screen, which stays shown.
class QZ_NodeCityBattleResultAddGuard : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_citybattle_prepare1.ccbi";

    static QZ_NodeCityBattleResultAddGuard* create(CB_CityDetail* detail, QZ_LayerCityBattleResultCompare* compare);
    ~QZ_NodeCityBattleResultAddGuard() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onAddClicked(engine::Ref* sender, unsigned int event);
    void onServerMsgRecv(engine::Node* node, void* data);

private:
    QZ_NodeCityBattleResultAddGuard() = default;
    bool init(CB_CityDetail* detail, QZ_LayerCityBattleResultCompare* compare);
    CB_CityDetail* m_detail = nullptr;  // retained
    engine::WeakRef<QZ_LayerCityBattleResultCompare> m_compare;
    engine::Array* m_prices = nullptr;  // retained until pushed
    engine::LabelTTF* m_pFighterPower = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pLevel = nullptr;
    engine::Node* m_pHead = nullptr;
    engine::Node* m_pControlAddGuard = nullptr;
};
