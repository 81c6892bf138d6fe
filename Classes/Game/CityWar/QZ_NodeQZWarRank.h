// One row of the kingdom war's personal rank: rank, name, points and the rank's reward, or the
// no-rank form.
#pragma once

#include "Game/CityWar/QZWarRecords.h"
#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
}

// Layout "ccbfiles/obj_tripartite_rank.ccbi"; made with a record (copied) or none.
class QZ_NodeQZWarRank : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_tripartite_rank.ccbi";
    static QZ_NodeQZWarRank* create(const p_alliance_rank* record);
    ~QZ_NodeQZWarRank() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;

private:
    QZ_NodeQZWarRank() = default;
    bool init(const p_alliance_rank* record);

    bool m_hasRecord = false;
    p_alliance_rank m_record;
    engine::Node* m_pNodeSize = nullptr;
    engine::Node* m_pNodeRank = nullptr;
    engine::Node* m_pNodeNoRank = nullptr;
    engine::LabelTTF* m_pRank = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pLevel = nullptr;
    engine::LabelTTF* m_pReward = nullptr;
};
