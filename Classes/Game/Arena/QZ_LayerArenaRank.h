// The arena ranking: one row per ranking entry of 20109, the player's own row pinned apart.
#pragma once

#include "Game/Arena/QZ_LayerArenaList.h"

// Layout "gui_arena_rank" ("m_pScroll", "m_pNodeSelf"), rows "obj_arena_rank" (probe
// "m_pAreanRankSize"). Sends 20108 when opened.
class QZ_LayerArenaRank : public QZ_LayerArenaList {
public:
    static QZ_LayerArenaRank* create();
    ~QZ_LayerArenaRank() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override;

protected:
    unsigned rowCount() const override;
    engine::Node* makeRow(unsigned idx) override;
    void sendRequest() override;

private:
    QZ_LayerArenaRank();
    engine::Node* m_pNodeSelf = nullptr;
};
