// The rune enhance screen's list: its target, or up to four materials.
#pragma once

#include "Game/Item/QZ_LayerListMaterialChoice.h"

// Materials: the unworn runes other than the target (rows of mode 22); targets: every rune
// (mode 21, whose choose button hands it to the rune enhance screen). A fifth material shows
// "只能选择4个符文".
class QZ_LayerListRuneEnhance : public QZ_LayerListMaterialChoice {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_enhance_itemlist.ccbi";

    // selection: the screen's material array, or none for the target form.
    static QZ_LayerListRuneEnhance* create(uint64_t targetUID, engine::Array* selection);

protected:
    ItemArray* source() const override;
    bool offersMaterial(const ItemTemplete*) const override { return true; }
    int targetMode() const override { return ItemView::kRowRuneTarget; }
    int materialMode() const override { return ItemView::kRowRuneMaterial; }
    std::string fullText() const override { return "只能选择4个符文"; }
};
