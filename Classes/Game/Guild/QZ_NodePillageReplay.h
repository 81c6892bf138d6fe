// One row of the garrison reports: the two players and guilds of a robbery and who won.
#pragma once

#include "Game/UI/QZ_LayerWindow.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "engine/SelectorResolver.h"

namespace engine {
class LabelTTF;
}

// Layout "ccbfiles/obj_station_report.ccbi"; row i of the store's replay list (a row past the list
// draws nothing and is the probe a list takes its cell size from). "onReplayClick" asks for the
// fight record of the row's replay.
class QZ_NodePillageReplay : public QZ_LayerWindow, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "ccbfiles/obj_station_report.ccbi";

    // None for a negative index.
    static QZ_NodePillageReplay* create(int index);
    ~QZ_NodePillageReplay() override;
    QZ_DECLARE_LAYOUT_BINDING();

    using QZ_LayerWindow::init;
    bool init(int index);
    void onResetWnd() override {}
    void onReplayClick(engine::Ref* sender);
    engine::Size getRowSize() const;

private:
    int m_index = 0;
    engine::LabelTTF* m_pWinName = nullptr;
    engine::LabelTTF* m_pAtcName = nullptr;
    engine::LabelTTF* m_pDefName = nullptr;
    engine::LabelTTF* m_pAtcGuildName = nullptr;
    engine::LabelTTF* m_pDefGuildName = nullptr;
    engine::Node* nodeSize = nullptr;
};
