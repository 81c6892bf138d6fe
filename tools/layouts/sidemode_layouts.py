#!/usr/bin/env python3
"""Writes the sample layouts of the side modes into resources/ccbfiles/: the divining screen (its
"start" timeline is the divination's animation) and the horse run's entry.

  python3 tools/layouts/sidemode_layouts.py [OUTPUT_FOLDER]

Each layout carries the members and selectors its screen binds, on the 320 x 480 design; buttons
of one layout never overlap, so a touch at a button's centre reaches the one meant.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from layoutkit import control, group, item, menu, picture, screen, text, write_all  # noqa: E402


def timeline(name, length):
    return {"name": name, "length": float(length), "autoPlay": False, "sequenceId": 0, "chainedSequenceId": -1}


def divine():
    """The divine, alter and collect groups share the lower half; the waiting result shows one face."""
    doc = screen([
        text("m_pStarGerNum", 160, 440), text("m_pDiveTime", 160, 420),
        group("m_pNodeSuccess", 160, 300, 80, 80, [text("", 40, 40, "吉")]),
        group("m_pNodeFail", 160, 300, 80, 80, [text("", 40, 40, "凶")]),
        text("m_pGetStarGerNum", 160, 250),
        picture("m_pSpriteAnimStar", 160, 300, 24, 24), group("m_pNodeStarEndPos", 160, 440),
        group("m_pNodeDivine", 0, 0, 320, 480, [control("onDivineClick", 160, 180, "占卜")]),
        group("m_pNodeChange", 0, 0, 320, 480, [control("onChaneLifeClick", 90, 180, "改运"),
                                                text("m_pChangeCost", 90, 155)]),
        group("m_pNodeCollect", 0, 0, 320, 480, [control("onCollectClick", 230, 180, "收取")]),
        control("onDivineAutoClick", 160, 110, "一键占卜"), text("m_pAllChangeCost", 160, 85),
        group("m_pVipLimit", 160, 60, 100, 16, [text("", 50, 8, "VIP")]),
        menu([item("onDetailClicked", 280, 400, 50, 30)]),
    ])
    doc["sequences"] = [timeline("start", 0.5)]
    return doc


def horse_entry():
    """The horse run's entry: plays left, best score, start and close."""
    return screen([
        text("m_pMatchCount", 160, 300), text("m_pMatchRecord", 160, 270),
        control("onMatchClick", 160, 200, "开始", "m_pButtonBeginMatch"),
        menu([item("onCloseClick", 280, 420, 50, 30)]),
    ])


def layouts():
    return {"gui_main_divine": divine(), "gui_main_killger": horse_entry()}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, "..", "..", "resources", "ccbfiles"))
    write_all(layouts(), folder)


if __name__ == "__main__":
    main()
