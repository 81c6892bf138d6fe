// One guild of the cross-server guild-fight ranking.
#pragma once

#include <string>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

class QZ_FamilyFight_Ranker;
namespace engine {
class LabelTTF;
}

// Layout "ccbfiles/obj_coalition_unit_05.ccbi", drawn around its own origin. The server's label
// keeps the layout's text for a server missing from the server list.
class QZ_NodeGuildAllZoneRankUnit : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_coalition_unit_05.ccbi";

    static QZ_NodeGuildAllZoneRankUnit* create(QZ_FamilyFight_Ranker* ranker);
    ~QZ_NodeGuildAllZoneRankUnit() override;
    QZ_DECLARE_LAYOUT_BINDING();

    // "30000148" with the name and the id of the server of that id; "" when the list lacks it.
    static std::string serverText(int serverId);

private:
    using QZ_LayerWindow::init;
    bool init(QZ_FamilyFight_Ranker* ranker);

    engine::LabelTTF* TeamName = nullptr;
    engine::LabelTTF* TeamLv = nullptr;
    engine::LabelTTF* TeamRank = nullptr;
    engine::LabelTTF* TeamBossName = nullptr;
    engine::LabelTTF* TeamServer = nullptr;
    engine::LabelTTF* m_pFightPower = nullptr;
    engine::LabelTTF* m_pLabelScore = nullptr;
};
