// One row of the garrison boss's damage ranking: the name, attacks left and the damage with its
// share of the boss's hit points.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/Geometry.h"
#include "engine/SelectorResolver.h"

class BossDamageRecount;
namespace engine {
class LabelTTF;
}

// Layout "ccbfiles/obj_station_bossdamage.ccbi"; "m_pAreanRankSize" sizes the row.
class QZ_NodePillageBossDamage : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_station_bossdamage.ccbi";

    static QZ_NodePillageBossDamage* create();
    ~QZ_NodePillageBossDamage() override;
    QZ_DECLARE_LAYOUT_BINDING();

    bool init() override;
    void onResetWnd() override {}
    // Nothing is filled without a boss.
    void setInfo(BossDamageRecount* row);
    engine::Size getNodeSize() const;

private:
    engine::Node* m_pAreanRankSize = nullptr;
    engine::LabelTTF* m_pDamage = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pFightCount = nullptr;
};
