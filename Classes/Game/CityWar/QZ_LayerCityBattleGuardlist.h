// The guards of a city (the guard-list reply's CB_FighterInfo list): head, name and fight power.
#pragma once

#include "Game/CityWar/QZ_LayerCityBattleListFrame.h"
#include "engine/Array.h"

// Rows QZ_NodeCityBattleGuard; the list is retained and released with the screen; closing pops it.
class QZ_LayerCityBattleGuardlist : public QZ_LayerCityBattleListFrame {
public:
    static constexpr const char* kRowLayout = "ccbfiles/obj_citybattle_guard.ccbi";

    static QZ_LayerCityBattleGuardlist* create(engine::Array* guards);
    ~QZ_LayerCityBattleGuardlist() override;
    void onCloseClick(engine::Ref* sender) override;

protected:
    engine::Node* makeRow(unsigned idx) override;

private:
    QZ_LayerCityBattleGuardlist() = default;
    bool init(engine::Array* guards);
    engine::Array* m_guards = nullptr;  // retained
};
