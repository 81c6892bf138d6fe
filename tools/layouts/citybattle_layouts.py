#!/usr/bin/env python3
"""Writes the sample layouts of the city battle's screens into resources/ccbfiles/.

  python3 tools/layouts/citybattle_layouts.py [OUTPUT_FOLDER]

Each layout carries the members and selectors its screen binds; positions are on the 320 x 480
design. The files are property lists in the project's layout format (docs/architecture.md, "Layout
files").
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from campaign_layouts import button, item, layout, menu, node, plain, size, sprite  # noqa: E402
from layoutkit import write_all  # noqa: E402
from pvp_layouts import label, screen  # noqa: E402


def worship_reward():
    slots = []
    for i in range(1, 5):
        x = 55 + (i - 1) * 70
        slots.append(plain("node%d" % i, x, 250, 60, 80, [
            plain("icon%d" % i, 30, 45, 50, 50),
            label("name%d" % i, 30, 5, " ", 10),
        ]))
    return screen([
        sprite("", 160, 240, 300, 260),
        label("m_pTitle", 160, 350, "膜拜奖励", 16),
        label("", 130, 320, "膜拜城池数:", 12),
        label("m_pCityNumber", 200, 320, "0", 12),
        *slots,
        button("onCommitClicked", 160, 150, "确定"),
    ])


def list_frame():
    """The frame of the list popups: title, the record and detail sections, the list area."""
    return screen([
        sprite("", 160, 240, 300, 420),
        label("m_pScrollTitle", 160, 430, " ", 16),
        plain("m_pNodePrepare", 20, 370, 280, 40, [label("", 140, 20, "备战", 12)]),
        plain("m_pNodeRecord", 20, 370, 280, 40, [label("", 140, 20, "战报", 12)]),
        plain("m_pNodeInfo", 20, 370, 280, 40, [label("", 140, 20, "详情", 12)]),
        plain("m_pAllContainer", 10, 60, 300, 300),
        menu([item("onCloseClicked", 260, 30, 60, 30)]),
        label("", 260, 30, "关闭", 12),
    ])


def price_row():
    return layout(node("Node", None, [size(300, 50)], [
        plain("nodeSize", 0, 0, 300, 50),
        sprite("", 150, 25, 296, 46),
        label("m_pRankPrice", 20, 25, "1", 14),
        label("m_pLevel", 60, 25, "Lv.1", 10),
        label("m_pName", 130, 35, " ", 11),
        label("m_pUnionName", 130, 15, " ", 10),
        label("m_pPrice", 250, 25, "0", 12),
    ]))


def guard_row():
    return layout(node("Node", None, [size(300, 60)], [
        plain("nodeSize", 0, 0, 300, 60),
        sprite("", 150, 30, 296, 56),
        plain("m_pHead", 35, 30, 44, 44),
        label("m_pName", 140, 38, " ", 12),
        label("", 120, 16, "战力", 10),
        label("m_pFighterPower", 180, 16, "0", 10),
    ]))


def layouts():
    return {
        "gui_citybattle_reward": worship_reward(),
        "gui_citybattle_main01": list_frame(),
        "obj_citybattle_pricelist": price_row(),
        "obj_citybattle_guard": guard_row(),
    }


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, "..", "..", "resources", "ccbfiles"))
    write_all(layouts(), folder)


if __name__ == "__main__":
    main()
