// Layout loader of ScrollViewEX: a ScrollView node of a layout whose custom class is "ScrollViewEX"
// (the scroll view's properties; register it on the loader library under that name).
#pragma once

#include "Common/ScrollViewEX.h"
#include "engine/ScrollViewLoader.h"

class ScrollViewEXLoader : public engine::ScrollViewLoader {
public:
    ENGINE_CREATE_FUNC(ScrollViewEXLoader)
    ENGINE_LOADER_NODE(ScrollViewEX)
};
