// The reports of the player's past arena fights (20112), each with its replay button.
#pragma once

#include "Game/Arena/QZ_LayerArenaList.h"

// Layout "gui_arena_report" ("m_pScroll"), rows "obj_arena_report" (probe "m_pArenaReportSize").
// Sends 20111 when opened.
class QZ_LayerArenaReport : public QZ_LayerArenaList {
public:
    static QZ_LayerArenaReport* create();

protected:
    unsigned rowCount() const override;
    engine::Node* makeRow(unsigned idx) override;
    void sendRequest() override;

private:
    QZ_LayerArenaReport();
};
