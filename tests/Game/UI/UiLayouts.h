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

// "ccbfiles/gui_common_help.ccbi": "m_pNodeDetail" (w x h) and a menu item "onCloseClick".
engine::LayoutBuilder commonHelp(float width = 200.0f, float height = 100.0f);
// The single-reward popup's layout: buttons "m_pBtnYes" (onCommitClicked), "m_pBtnNo"
// (onCloseClicked) and a share button (onShareClicked), "card" and the labels.
engine::LayoutBuilder rewardOne();
// The list popup's layout: "m_pTitle", "m_pExp", "m_pTime", slots 1 to 8 ("node%d" holding
// "icon%d" and "name%d") and a commit button.
engine::LayoutBuilder rewardMore();
// The ten-draw popup's layout: slots 0 to 9 ("node%d" holding "card%d" and "name%d"), "m_pMoney",
// "m_pCountDown" and the three buttons.
engine::LayoutBuilder rewardTen();
// The multi-box popup's layout: "m_pNode" (w x h), "m_pExp", "m_pTime", a menu item "onConfirmClick".
engine::LayoutBuilder multiBox(float width = 300.0f, float height = 200.0f);

}  // namespace uilayouts
