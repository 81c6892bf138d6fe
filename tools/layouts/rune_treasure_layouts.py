#!/usr/bin/env python3
"""Writes the sample layouts of the rune screen, the rune and treasure rank-up screens, the treasure
forge and reset screens into resources/ccbfiles/.

  python3 tools/layouts/rune_treasure_layouts.py [OUTPUT_FOLDER]

Each layout carries the members, selectors and timelines its screen binds; positions are on the
320 x 480 design. The node helpers are the item views' generator's.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from layoutkit import write_all  # noqa: E402
from item_views import button, item, label, layout, menu, node, plain, pos, prop, sequence, size, sprite  # noqa: E402


def screen(children, sequences=()):
    return layout(node("Node", None, [size(320, 480)], children), sequences)


def layouts():
    out = {}

    # --- the treasure reset screen: the table area and the close button
    out["gui_main_itemsale2"] = screen([
        plain("scrollsize", 10, 60, 300, 360),
        menu([item("onCloseClicked", 270, 445, 80, 30)]),
    ])

    # --- the treasure forge screen: card, name, stars, two attribute lines, four cost slots
    out["gui_enhance_itemforge2"] = screen([
        label("m_pTextName", 160, 440, font_size=16),
        plain("m_pCardPosition", 90, 320),
    ] + [sprite("m_pStar%d" % i, 170 + 18 * (i - 1), 415, 14, 14) for i in range(1, 8)] + [
        plain("m_pNodeForge", 220, 330, children=[label("", 0, 0, "->")]),
        plain("m_pNodeForgeNo", 220, 330, shown=False, children=[label("", 0, 0, "max")]),
        label("m_pTextAttr1", 220, 300),
        label("m_pTextAttr2", 220, 280),
        label("m_pTextAttrGuide", 160, 230, font_size=10),
        plain("m_pEffect1", 90, 320, shown=False),
        plain("m_pEffect2", 220, 320, shown=False),
    ] + [sprite("m_pCostIcon%d" % i, 45 + 75 * (i - 1), 170, 50, 50) for i in range(1, 5)] + [
        label("m_pTextCostName%d" % i, 45 + 75 * (i - 1), 135, font_size=10) for i in range(1, 5)] + [
        plain("m_pNodeCover%d" % i, 45 + 75 * (i - 1), 170, 50, 50, shown=False) for i in range(1, 5)] + [
        menu([item("onDetail%dClick" % i, 45 + 75 * (i - 1), 170, 50, 50) for i in range(1, 5)] +
             [item("onCloseClicked", 275, 455, 70, 30)]),
        button("onForgeClicked", 160, 70, "forge"),
    ], [sequence(0, "forge", 0.5)])

    # --- the rune screen: the strip on top, the radar with its six labels, six slots below
    axes = ["m_pPhyDef", "m_pHPMax", "m_pAttack", "m_pPhyDefBite", "m_pMagDefBite", "m_pMagDef"]
    slots = [(40 + 48 * (i - 1), 90) for i in range(1, 7)]
    out["gui_main_fuwen"] = screen([
        plain("m_pScroll", 10, 370, 300, 70),
        node("Scale9Sprite", "m_pRadarBG", [pos(160, 240), size(140, 140)]),
    ] + [label(n, 160 + 95 * [1, 0.5, -0.5, -1, -0.5, 0.5][i], 240 + 80 * [0, 1, 1, 0, -1, -1][i], "+0",
               font_size=10) for i, n in enumerate(axes)] + [
        plain("m_pPicIcon%d" % i, x - 20, y - 20, 40, 40) for i, (x, y) in enumerate(slots, 1)] + [
        plain("m_pNodeWarn%d" % i, x + 16, y + 16, 8, 8, shown=False) for i, (x, y) in enumerate(slots, 1)] + [
        menu([item("onRune%dClick" % i, x, y, 44, 44) for i, (x, y) in enumerate(slots, 1)] +
             [item("onCloseClick", 285, 455, 60, 30), item("onHelpClick", 35, 455, 60, 30)]),
    ])
    out["gui_main_fuwen_help"] = screen([
        sprite(None, 160, 240, 280, 360),
        label(None, 160, 300, "rune help"),
        menu([item("onCloseClick", 160, 90, 80, 30)]),
    ])
    return out


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "ccbfiles")
    write_all(layouts(), folder)


if __name__ == "__main__":
    main()
