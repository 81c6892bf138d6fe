#!/usr/bin/env python3
"""Writes the sample layouts of the ranking charts screen into resources/ccbfiles/.

  python3 tools/layouts/charts_layouts.py [OUTPUT_FOLDER]

The charts screen (tabs, list area, own rank, task panel, countdown), the members-only extra
layout read with it, and the four list rows (positions 1, 2, 3 and the rest). Positions are on the
320 x 480 design; rows are drawn around their own origin. Buttons stay above y = 70 (the main
scene's command bar) and out of the top-right 20 x 20 corner.
"""
import os
import sys

from layoutkit import control, group, item, menu, picture, row, screen, shade, text, write_all


def charts_screen():
    return screen([
        shade(25, 20, 30),
        text("m_pTime", 160, 440, "", 12),
        menu([
            item("onLevelClick", 60, 410, 90, 28, member="m_pLevelBtn"),
            item("onPowerClick", 160, 410, 90, 28, member="m_pFightPowerBtn"),
            item("onCampClick", 260, 410, 90, 28, member="m_pChapterBtn"),
            item("onCloseClick", 265, 452, 50, 26),
        ]),
        group("m_pMain", 0, 0, children=[
            group("m_pSize", 10, 200, 300, 190),
            text("", 40, 185, "我的排名", 12),
            text("m_pMyRank", 100, 185, "", 12),
            group("m_pNodeReward", 0, 0, children=[
                text("m_pDes", 130, 165, "", 12),
                text("m_pProgress", 260, 185, "", 12),
                group("ItemIcon0", 40, 125, 30, 30), group("ItemIcon1", 110, 125, 30, 30),
                group("ItemIcon2", 180, 125, 30, 30),
                text("m_pReward0", 40, 100), text("m_pReward1", 110, 100), text("m_pReward2", 180, 100),
                control("onRewardClick", 265, 130, "领取", member="m_pGetReward", w=70, h=30),
                text("m_pLabelReward", 265, 100, "可领取", 12),
                text("m_pLabelRewarded", 265, 100, "已领取", 12, shown=False),
            ]),
        ]),
    ])


def charts_extra():
    return row([group("m_pNodeBtn", 0, 0, 10, 10)])


def charts_row(position):
    # The top three carry a medal in place of the plain rank.
    medal = [picture("", -140, 18, 12, 12)] if position <= 3 else []
    return row(medal + [
        group("m_pUSize", -150, -30, 300, 60),
        picture("m_pPlayerIcon", -115, 0, 40, 40),
        text("m_pRank", -140, 0, "", 12),
        text("m_pName", -70, 12), text("m_pType", -70, -10), text("m_pState", -20, -10),
        group("ItemIcon0", 30, 5, 24, 24), group("ItemIcon1", 75, 5, 24, 24),
        text("m_pLvreward0", 30, -18, "", 10, shown=False), text("m_pLvreward1", 75, -18, "", 10, shown=False),
        control("onDeatilCilck", 125, 0, "详情", w=40, h=30),
    ])


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "resources", "ccbfiles")
    docs = {"gui_main_charts": charts_screen(), "obj_charts_unit01": charts_extra()}
    for position in (1, 2, 3, 4):
        docs["obj_charts_num%d" % position] = charts_row(position)
    write_all(docs, out)


if __name__ == "__main__":
    main()
