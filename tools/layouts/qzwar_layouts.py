#!/usr/bin/env python3
"""Writes the sample layouts of the kingdom war's screens into resources/ccbfiles/.

  python3 tools/layouts/qzwar_layouts.py [OUTPUT_FOLDER]

Each layout carries the members and selectors its screen binds; positions are on the 320 x 480
design.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from layoutkit import group, item, menu, picture, screen, text  # noqa: E402
from mail_layouts import write_here  # noqa: E402

SHEET = "pic_2.plist"


def sign_up_screen():
    """Sign-up (stages 1, 2), the battle wait (3) and the balance with three rank tabs (4)."""
    tabs = [item("onTopClick%d" % k, 60 + 100 * (k - 1), 380, 90, 30, "m_pTab%d" % k,
                 frames=(SHEET, "tab_member_n.png", "tab_member_s.png")) for k in (1, 2, 3)]
    return screen([
        picture("", 160, 240, 320, 480),
        text("", 160, 440, "三国鼎立", 16),
        menu([item("onCloseClick", 290, 440, 30, 30)]),
        group("m_pNodeSignUp", 0, 0, 320, 400, [
            text("m_pSignEndTime", 160, 330, " ", 13),
            text("m_pSignedNum", 160, 300, " ", 12, shown=False),
            group("m_pNodePreSign", 0, 0, 320, 60, [text("", 160, 250, "未报名", 12)]),
            group("m_pNodePreSigned", 0, 0, 320, 60, [text("", 160, 250, "已报名", 12)], shown=False),
            menu([item("onSignClick", 160, 150, 120, 40, "m_pMenuItemSign")]),
            text("", 160, 150, "报名", 14),
        ]),
        group("m_pNodeBattle", 0, 0, 320, 400, [text("", 160, 300, "战斗进行中", 14),
                                                 text("m_pBattleEndTime", 160, 270, " ", 13)], shown=False),
        group("m_pNodeResult", 0, 0, 320, 400, [
            menu(tabs),
            text("", 60, 380, "第一", 12), text("", 160, 380, "第二", 12), text("", 260, 380, "第三", 12),
            text("m_pKingdom", 160, 330, " ", 14),
            text("", 90, 300, "探索", 12), text("m_pExploreNum", 200, 300, " ", 12),
            text("", 90, 275, "人数", 12), text("m_pPlayerNum", 200, 275, " ", 12),
            text("", 90, 250, "积分", 12), text("m_pScore", 200, 250, " ", 12),
            text("m_pReward", 160, 210, " ", 12),
            text("m_pResultEndTime", 160, 160, " ", 12),
        ], shown=False),
    ])


def layouts():
    return {"gui_tripartite_main": sign_up_screen()}


def main():
    write_here(layouts())


if __name__ == "__main__":
    main()
