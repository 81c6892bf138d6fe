// The grid of the picture screens: cells in a vertical scroll view, row by row from the top.
#pragma once

#include "engine/Geometry.h"

namespace engine {
class Node;
class ScrollView;
}  // namespace engine

class PictureGrid {
public:
    // A vertical scroll view of the area's size whose content is (area width, height), its top
    // shown. Not added anywhere.
    static engine::ScrollView* create(const engine::Size& area, float height);
    // Places cell `index` of a grid of `columns` columns in a content of that height:
    // ((index mod columns + 0.5) x cell width, height - (index div columns + 0.5) x cell height).
    static engine::Point position(unsigned index, unsigned columns, const engine::Size& cell, float height);
};
