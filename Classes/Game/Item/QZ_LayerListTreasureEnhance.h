// The treasure enhance screen's list: its target, or up to four materials.
#pragma once

#include "Game/Item/QZ_LayerListMaterialChoice.h"

// Materials: the unworn treasures of star 4 or less other than the target (rows of mode 11);
// targets: every treasure (mode 1, whose enhance button calls changeItem). A fifth material shows
// the text "10000588".
class QZ_LayerListTreasureEnhance : public QZ_LayerListMaterialChoice {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_enhance_itemlist.ccbi";

    // selection: the screen's material array, or none for the target form.
    static QZ_LayerListTreasureEnhance* create(uint64_t targetUID, engine::Array* selection);
    // The enhance screen below takes the treasure; the list closes on the next frame.
    void changeItem(uint64_t uid);

protected:
    ItemArray* source() const override;
    bool offersMaterial(const ItemTemplete* t) const override;
    int targetMode() const override { return ItemView::kRowTreasureBag; }
    int materialMode() const override { return ItemView::kRowTreasureMaterial; }
    std::string fullText() const override;
};
