// Layout files of the toolkit's windows, built in code for the tests.
#pragma once

#include <string>

#include "engine/LayoutBuilder.h"

namespace uilayouts {

// "ccbfiles/gui_warning_header.ccbi": "headerInfo" (font "Hei" size 20, colour 200/200/200) and
// "m_pNode" (the scroll area, width x height).
engine::LayoutBuilder warningHeader(float width = 480.0f, float height = 30.0f);

// "ccbfiles/obj_item_icon.ccbi": the reward cell (cell 60 x 70, frame 50 x 50).
engine::LayoutBuilder itemIcon();

}  // namespace uilayouts
