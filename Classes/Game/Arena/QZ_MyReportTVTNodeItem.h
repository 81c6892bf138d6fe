// A row of the player's own three-versus-three reports.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
}
struct p_personal_replay;

// Layout "obj_3v3_report": both squads' first three names, gains, rank change, result and age.
// "onWatchReplay" asks for the replay; with no report only the layout is built.
class QZ_MyReportTVTNodeItem : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static QZ_MyReportTVTNodeItem* create(const p_personal_replay* report);
    ~QZ_MyReportTVTNodeItem() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override {}
    void onWatchReplay(engine::Ref* sender);
    uint64_t getReplayID() const { return m_replayID; }

    // The first three names joined by ","; a name over 5 bytes is cut to 4 characters and "...".
    static std::string squadLine(const std::vector<std::string>& names);
    // Description 26 of "gameinfo.xml" for the same calendar day by whole hours, else description 27 with
    // the days; a time in the future counts as now.
    static std::string ageText(uint32_t now, uint32_t time);

private:
    QZ_MyReportTVTNodeItem() = default;
    using QZ_LayerWindow::init;
    bool init(const p_personal_replay* report);

    uint64_t m_replayID = 0;
    engine::LabelTTF* m_pOurTeam = nullptr;
    engine::LabelTTF* m_pEnemyTeam = nullptr;
    engine::LabelTTF* m_pReward = nullptr;
    engine::LabelTTF* m_pRankchange = nullptr;
    engine::LabelTTF* m_pResult = nullptr;
    engine::LabelTTF* m_pTime = nullptr;
};
