#!/usr/bin/env python3
"""Writes the sample layouts of the special-activity screen (its list, count-down, charge amount
and three tabs) and of its three unit rows into resources/ccbfiles/.

  python3 tools/layouts/special_activity_layouts.py [OUTPUT_FOLDER]

Each layout carries the members and selectors its screen binds; positions are on the 320 x 480
design, buttons kept out of the chat button's corner. The files are property lists in the
project's layout format (docs/architecture.md, "Layout files").
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from layoutkit import at, group, item, menu, node, screen, text, write_all  # noqa: E402


def special():
    # The head keeps to the top (tall screens grow the list upwards under it).
    head = node("Node", "", [at(0, 80, 1)], [
        text("m_pTime", 140, 45, " "),
        text("m_pCharge", 260, 25, "0"),
        menu([
            item("onChargeActClick", 60, 0, 90, 30, "m_pMenuCharge"),
            item("onChangeActClick", 160, 0, 90, 30, "m_pMenuChange"),
            item("onCanRewardClick", 260, 0, 90, 30, "m_pCanReward"),
            item("onCloseClick", 270, 45, 40, 24),
        ]),
    ])
    return screen([head, group("m_pNodeScroll", 10, 80, 300, 300)])


def unit(slots):
    """A unit row: its name, draws left, the collect item, the size, icons and their labels."""
    children = [
        group("size", 0, 0, 300, 100),
        text("m_pName", 100, 85, " "),
        text("m_pTimeLeft", 250, 85, " "),
        menu([item("onClickCollect", 260, 40, 70, 36, "m_pCollectBt")]),
    ]
    for i in range(slots):
        x = 30 + 55 * i
        children += [group("m_pIcon%d" % i, x, 45, 44, 44), text("m_pMoney%d" % i, x, 15, " ", 10)]
    return {"nodeGraph": group("", 0, 0, 300, 100, children), "sequences": []}


def layouts():
    return {"gui_main_special": special(), "obj_event_unit_8": unit(4), "obj_event_unit_9": unit(4),
            "obj_event_unit_10": unit(4)}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, "..", "..", "resources", "ccbfiles"))
    write_all(layouts(), folder)


if __name__ == "__main__":
    main()
