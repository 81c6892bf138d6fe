// One laid-out row of a rich text: its runs, its alignment and its height.
#pragma once

#include <vector>

#include "Game/UI/sRbText.h"

struct srbRowElement {
    std::vector<sRbText> texts;  // runs in order, owned
    int hAlign = 0;              // 0 left, 1 centred, 2 right
    int height = 0;              // the tallest character placed in the row
};
