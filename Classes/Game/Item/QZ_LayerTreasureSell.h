// The treasure reset screen: a 5-star treasure's rank and experience back to 0 for reputation.
#pragma once

#include <cstdint>

#include "Game/Item/QZ_LayerItemRowList.h"

// Layouts "ccbfiles/obj_item_unit.ccbi" (only its "cellSize") and "ccbfiles/gui_main_itemsale2.ccbi"
// ("scrollsize", "onCloseClicked"). Lists, from the treasure list walked from its end, the unworn
// 5-star treasures with rank or experience whose reset price is within the role's reputation, as
// rows of mode 13 whose recast button calls clickReset. The screen builds 10639 and reads 10640.
class QZ_LayerTreasureSell : public QZ_LayerItemRowList {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_main_itemsale2.ccbi";

    static QZ_LayerTreasureSell* create();
    ~QZ_LayerTreasureSell() override;
    QZ_DECLARE_LAYOUT_BINDING();

    // Forgets the treasure being reset, rebuilds the list and reloads the table.
    void onResetWnd() override;
    void refreshArray();
    // A row's recast button: remembers the treasure and asks to confirm the price.
    void clickReset(uint64_t itemUID);
    uint64_t getResetUID() const { return m_resetUID; }
    void yesClicked(engine::Ref* sender);
    void onCloseClicked(engine::Ref* sender);

    void cs_item_reset(uint64_t itemUID);
    void sc_item_reset(engine::Node* sender, void* data);

private:
    QZ_LayerTreasureSell();
    bool initScreen();
    QZ_NodeItemUnit* makeRow(ItemData* item, unsigned idx) override;

    uint64_t m_resetUID = 0;
};
