// One row of the kingdom war's member rank: rank, name, points and the city the member stands
// in, whose button jumps the war map there.
#pragma once

#include <cstdint>

#include "Game/CityWar/QZWarRecords.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class ControlButton;
class LabelTTF;
}

// Layout "ccbfiles/obj_tripartite_teamrank.ccbi"; made with a record (copied) or none.
class QZ_NodeQZWarTeamRank : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_tripartite_teamrank.ccbi";
    static QZ_NodeQZWarTeamRank* create(const p_member_local* record);
    ~QZ_NodeQZWarTeamRank() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onLocationClick(engine::Ref* sender, unsigned int event);
    int32_t getLocationCityId() const { return m_location; }

private:
    QZ_NodeQZWarTeamRank() = default;
    bool init(const p_member_local* record);

    int32_t m_location = 0;
    engine::Node* m_pNodeSize = nullptr;
    engine::LabelTTF* m_pRank = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pScore = nullptr;
    engine::ControlButton* m_pButtonLocation = nullptr;
};
