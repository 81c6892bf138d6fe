// The sale list of the equipment bag.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until its subsystem builds the screen (layout, quick selection, the sale); it
// logs its class and arguments. Here: the marked count the rows make it refresh.
class QZ_LayerListItemSale : public QZ_PlaceholderWindow {
public:
    static QZ_LayerListItemSale* create(int mode) { return make<QZ_LayerListItemSale>("QZ_LayerListItemSale", mode); }

    // Counts the bag items marked for sale.
    void refreshCount();
    int getMarkedCount() const { return m_marked; }

private:
    int m_marked = 0;
};
