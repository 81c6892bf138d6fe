#!/usr/bin/env python3
"""Writes the sample layouts of the line-up page into resources/ccbfiles/.

"gui_main_general_0" is the page's frame (tabs, fight power, the talents and assistants buttons),
"gui_main_embattle" the six positions (anchors, touch areas, names, levels, add markers, lock
texts), the six lieutenant holders and the buttons acting on the current position, with its
"open" timeline. Both are drawn from their lower left corner in the design area between the
role header and the command bar. Run it after changing a layout here:

    python3 tools/layouts/lineup_layouts.py
"""
from layoutkit import write_all
from main_screen import ROOT, item, label, layout, menu, node, plain, pos, sequence, size

LAYOUTS = {}


def marker(member, x, y):
    """An add marker: a menu item image outside any menu (it only shows)."""
    return node("MenuItemImage", member, [pos(x, y), size(30, 30)])


# --- the frame: tabs, power, bonus, talents and assistants
LAYOUTS["gui_main_general_0"] = layout(node("Node", "", [size(320, 480)], [
    menu("", [item("m_pMainTeamMenu", "onMainTeamClick", 40, 385, 70, 28),
              item("m_pSpareTeam1Menu", "onSpareTeam1Click", 110, 385, 70, 28),
              item("m_pSpareTeam2Menu", "onSpareTeam2Click", 180, 385, 70, 28),
              item("", "onCoverSpareTeamClick", 270, 385, 60, 28),
              item("", "onClickMajesty", 205, 355, 45, 25),
              item("", "onClickGerAssistant", 255, 355, 45, 25),
              item("", "onCloseClicked", 300, 355, 35, 25)]),
    plain("m_pTeamInfoNode", 0, 345, 100, 20, children=[label("text_attackCount", "0", 50, 10)]),
    plain("m_pSpareTeamInfoNode", 0, 345, 100, 20, shown=False, children=[label("text_spareAttackCount", "0", 50, 10)]),
    plain("m_pLiTeamBuffInfo", 100, 345, 80, 20, children=[label("m_pAddAttck", "0.0%", 20, 10, 10),
                                                           label("m_pAddHp", "0.0%", 60, 10, 10)]),
    plain("m_pNodeMajestyEffect", 205, 370, 10, 10),
    plain("m_pNodeGerAssisEffect", 255, 370, 10, 10),
]))

# --- the positions: cards of 60 x 85 (half size) from the anchors' lower left corners
COLUMNS = (25, 130, 235)
ROWS = (255, 160)
ANCHORS = [(COLUMNS[i % 3], ROWS[i // 3]) for i in range(6)]
children = [menu("menu_SelectGer", [item("", "ger%dChange" % (i + 1), x + 30, y + 42, 60, 85)
                                    for i, (x, y) in enumerate(ANCHORS)])]
for i, (x, y) in enumerate(ANCHORS):
    children += [plain("ger%d" % (i + 1), x, y),
                 label("txt_ger%d" % (i + 1), "", x + 30, y - 6, 10),
                 label("txt_gerlv%d" % (i + 1), "", x + 52, y + 78, 9),
                 marker("m_pItem%d" % (i + 1), x + 30, y + 42),
                 label("m_pLock%d" % i, "", x + 30, y + 42, 10)]
children += [plain("m_pNodeAid%d" % i, 30 + 52 * i, 118) for i in range(6)]
children += [plain("m_pLibox", 160, 118),
             menu("", [item("", sel, 35 + 60 * i, 75, 55, 25) for i, sel in enumerate(
                 ["onGerClicked", "onDetailClicked", "onQualityClicked", "onLevelClicked", "onEquipClicked2"])])]
LAYOUTS["gui_main_embattle"] = layout(node("Node", "", [size(320, 480)], children), [sequence(0, "open", 0.3)])


if __name__ == "__main__":
    write_all(LAYOUTS, ROOT)
