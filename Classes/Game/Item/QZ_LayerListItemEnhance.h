// The rank-up screen's list: the copy of the item to consume.
#pragma once

#include <cstdint>

#include "Game/Item/QZ_LayerItemRowList.h"

// Layout "ccbfiles/gui_main_itemlist.ccbi" ("SubItemPositionSign" the table area, "cellSize",
// control "onBackClicked"). At every refresh it offers the bag's other copies of the item's
// template that are not at rank 9, worn ones included (rows of mode 10, whose choose button hands
// the copy to the rank-up screen).
class QZ_LayerListItemEnhance : public QZ_LayerItemRowList {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_main_itemlist.ccbi";

    static QZ_LayerListItemEnhance* create(uint64_t itemUID);
    QZ_DECLARE_LAYOUT_BINDING();
    // Rebuilds the candidates and reloads.
    void onResetWnd() override;
    void onBackClicked(engine::Ref* sender, unsigned int event);

    virtual uint64_t getItemUID() const { return m_itemUID; }
    virtual void setItemUID(uint64_t uid) { m_itemUID = uid; }

private:
    QZ_LayerListItemEnhance() : QZ_LayerItemRowList("SubItemPositionSign") {}
    bool initList(uint64_t itemUID);
    QZ_NodeItemUnit* makeRow(ItemData* item, unsigned idx) override;

    uint64_t m_itemUID = 0;
};
