// The gem screen's equipment list: the equipment with gem holes.
#pragma once

#include <cstdint>

#include "Game/Item/QZ_LayerPreciousRowList.h"

// Built once from the equipment list in its order: every piece with holes but the gem screen's
// current one, as rows of mode 17 whose choose button hands the piece to the gem screen.
class QZ_LayerPreciousEquipList : public QZ_LayerPreciousRowList {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_enhance_preciouslist.ccbi";

    static QZ_LayerPreciousEquipList* create(uint64_t equipUID, QZ_LayerPrecious* gemScreen);

    // The row's choice: the gem screen's afterChooseEquip.
    void chooseCallback(uint64_t itemUID);
    void onCloseClick(engine::Ref* sender) override;
    uint64_t getChosen() const { return m_chosen; }

private:
    QZ_LayerPreciousEquipList(uint64_t equipUID, QZ_LayerPrecious* gemScreen);
    bool initList();
    QZ_NodeItemUnit* makeRow(ItemData* item, unsigned idx) override;

    uint64_t m_equipUid = 0;
    uint64_t m_chosen = 0;
};
