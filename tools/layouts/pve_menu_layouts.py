#!/usr/bin/env python3
"""Writes the sample layouts of the PvE menu into resources/ccbfiles/: the frame over the bottom bar
("open" and "close" timelines) and the scrolled row of its twelve entries.

  python3 tools/layouts/pve_menu_layouts.py [OUTPUT_FOLDER]

The frame holds the list area and "scrollsize" (the row's size and the menu's touch area); the
row's buttons sit in the "scroller" menu, 65 apart, so a touch at a button's centre reaches the
one meant. Each entry carries its tip and highlight members.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from layoutkit import group, item, menu, row, screen, text, write_all  # noqa: E402

ROW_WIDTH = 12 * 65
ROW_HEIGHT = 100


def timeline(name, length, number):
    return {"name": name, "length": float(length), "autoPlay": False, "sequenceId": number, "chainedSequenceId": -1}


def frame():
    doc = screen([
        group("m_pCommandList", 0, 60, 320, ROW_HEIGHT),
        group("scrollsize", 0, 60, ROW_WIDTH, ROW_HEIGHT),
    ])
    doc["sequences"] = [timeline("open", 0.2, 0), timeline("close", 0.2, 1)]
    return doc


# Entry: selector, then the members laid out above its button (tips, numbers, highlight nodes).
ENTRIES = [
    ("onChaptersClick", ["m_pNodeEnerger", "#m_pEnergyNumber"]),
    ("onAdventureClick", ["m_pNodeAdventure", "#m_pDiscovyNumber", "#m_pAdventrueTip"]),
    ("onHulaoClick", ["#m_pHuLaoTip", "m_pNodeEffectHulao"]),
    ("onHuaRongClick", ["#m_pHuaRongTip", "#m_pHuaRongNumber", "m_pNodeHuaRong"]),
    ("onNanManClick", ["#m_pNanManTip", "m_pNodeEffectNanMan"]),
    ("onChangbanClick", ["m_pNodeChangban", "#m_pChangbanTip", "#m_pChangBanNumber"]),
    ("onChallengeGodClick", ["m_pNodeChallengeGod", "#m_pChallengeGodTip", "#m_pChallengeGodNumber",
                             "m_pNodeChallengeGodVip", "#m_pChallengeGodNumberVip"]),
    ("onDivineClick", ["m_pNodeDivine", "#m_pDivineTip", "m_pDivineNum"]),
    ("onUnrivalClick", ["#m_pUnrivalTip", "m_pNodeUnrivalNum"]),
    ("onTerraceClick", ["#m_pTerraceTip"]),
    ("onQZWarClick", ["m_pNodeQZWarEnable", "#m_pQZWarTip", "m_pNodeQZWar", "#m_pQZWarNumber"]),
    ("onPalaceTreasureClick", ["m_pPalaceTipNode", "#m_pPalaceTipLab"]),
]


def entry_list():
    """The row: one button per entry in "scroller", its members above it (labels start with #)."""
    items, decor = [], []
    for index, (selector, members) in enumerate(ENTRIES):
        x = 32 + index * 65
        items.append(item(selector, x, 30, 60, 40))
        for level, member in enumerate(members):
            y = 60 + level * 8
            if member.startswith("#"):
                decor.append(text(member[1:], x, y, size=8))
            else:
                decor.append(group(member, x, y, 10, 6))
    return row([menu(items, "scroller")] + decor)


def layouts():
    return {"gui_main_command_2": frame(), "obj_command_list_2": entry_list()}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, "..", "..", "resources", "ccbfiles"))
    write_all(layouts(), folder)


if __name__ == "__main__":
    main()
