/*
 * Computes the scroll view and cell centres of a grid whose rows run downwards while y grows
 * upwards.
 */
#include "Game/Social/PictureGrid.h"

#include "engine/ScrollView.h"

engine::ScrollView* PictureGrid::create(const engine::Size& area, float height) {
    engine::ScrollView* view = engine::ScrollView::create(area);
    view->setDirection(engine::ScrollViewDirection::Vertical);
    view->setContentSize(engine::Size(area.width, height));
    view->setContentOffset(engine::Point(0, area.height - height));
    return view;
}

engine::Point PictureGrid::position(unsigned index, unsigned columns, const engine::Size& cell, float height) {
    // Needs at least one column. Index 5 in 4 columns of 100 x 100 cells, height 200, gives (150,
    // 50).
    return engine::Point((index % columns + 0.5f) * cell.width, height - (index / columns + 0.5f) * cell.height);
}
