// The treasure forge screen's list: the 5-star treasure to sacrifice.
#pragma once

#include <cstdint>

#include "Game/Item/QZ_LayerItemRowList.h"

// Layout "ccbfiles/gui_enhance_itemlist.ccbi" ("m_pListSize", "cellSize", "onListCloseClick").
// Offers, built once from the treasure list walked from its end, the unworn 5-star treasures at
// rank 0 whose template has ranks, other than the forged one (rows of mode 12, whose use button
// hands the choice to the forge screen).
class QZ_LayerListForgeTreasure : public QZ_LayerItemRowList {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_enhance_itemlist.ccbi";

    static QZ_LayerListForgeTreasure* create(uint64_t forgedUID, uint64_t currentSacrificeUID);
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override { reloadTable(); }

    uint64_t getForgedUID() const { return m_forgedUID; }
    uint64_t getCurrentSacrificeUID() const { return m_currentUID; }

private:
    QZ_LayerListForgeTreasure() : QZ_LayerItemRowList("m_pListSize") {}
    bool initList(uint64_t forgedUID, uint64_t currentSacrificeUID);
    QZ_NodeItemUnit* makeRow(ItemData* item, unsigned idx) override;

    uint64_t m_forgedUID = 0;
    uint64_t m_currentUID = 0;
};
