// The base of the treasure and rune enhance lists: pick the target, or up to four materials.
#pragma once

#include <cstdint>
#include <string>

#include "Game/Item/ItemViewIds.h"
#include "Game/Item/QZ_LayerItemRowList.h"

class ItemArray;
class ItemTemplete;

// Two forms. With the enhance screen's selection array (not owned; retained while the list lives)
// the list offers the materials, built once from the store's list walked from its end, and the
// rows add to and take from that array; without one it shows the store's whole list as targets.
// Layout "ccbfiles/gui_enhance_itemlist.ccbi" (named by each list): "m_pListSize", "cellSize",
// control "onListCloseClick".
class QZ_LayerListMaterialChoice : public QZ_LayerItemRowList {
public:
    ~QZ_LayerListMaterialChoice() override;
    QZ_DECLARE_LAYOUT_BINDING();
    void onResetWnd() override { reloadTable(); }

    // Takes a chosen item out of the selection (false), adds another while fewer than four are
    // chosen (true), else shows the list's toast and changes nothing (false).
    bool changeSelect(ItemData* item);
    bool isSelectionForm() const { return m_selection != nullptr; }
    engine::Array* getSelection() const { return m_selection; }
    uint64_t getTargetUID() const { return m_target; }
    engine::Array* getShownItems() const override;

protected:
    QZ_LayerListMaterialChoice();
    bool initList(const char* layout, uint64_t target, engine::Array* selection);
    // The store's list the list is made from.
    virtual ItemArray* source() const = 0;
    // Whether an unworn item other than the target is offered as a material.
    virtual bool offersMaterial(const ItemTemplete* t) const = 0;
    virtual int targetMode() const = 0;
    virtual int materialMode() const = 0;
    virtual std::string fullText() const = 0;
    QZ_NodeItemUnit* makeRow(ItemData* item, unsigned idx) override;

    uint64_t m_target = 0;
    engine::Array* m_selection = nullptr;  // retained; none in the target form
};
