#!/usr/bin/env python3
"""Writes the sample layouts of the kingdom war's screens into resources/ccbfiles/.

  python3 tools/layouts/qzwar_layouts.py [OUTPUT_FOLDER]

Each layout carries the members and selectors its screen binds; positions are on the 320 x 480
design.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from layoutkit import control, group, item, menu, picture, screen, text  # noqa: E402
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


def side(suffix, x):
    """One side of the fight: kingdom, card holder, dead mask and text, name, power."""
    return [text("m_pKingdom" + suffix, x, 400, " ", 13),
            group("m_pNodeGer" + suffix, x - 50, 280, 100, 100, [
                group("m_pHead" + suffix, 20, 30, 60, 60),
                picture("m_pMaskDead" + suffix, 50, 60, 60, 60, shown=False),
                text("m_pTextDead" + suffix, 50, 60, "阵亡", 12, shown=False),
                text("m_pName" + suffix, 50, 15, " ", 12), text("m_pFightNum" + suffix, 50, 0, " ", 11)])]


def fight_result():
    slots = []
    for k in range(1, 7):
        x = 35 + 50 * (k - 1)
        slots.append(group("m_pGer%d" % k, x - 22, 120, 44, 70, [
            group("m_pGerHead%d" % k, 2, 20, 40, 40),
            picture("m_pGerMaskDead%d" % k, 22, 40, 40, 40, shown=False),
            text("m_pGerTextDead%d" % k, 22, 40, "阵亡", 10, shown=False),
            picture("m_pBloodBar%d" % k, 22, 8, 40, 6)]))
    doc = screen([
        picture("", 160, 240, 320, 480),
        group("m_pNodeSuccess", 0, 420, 320, 40, [text("", 160, 20, "胜利", 18)]),
        group("m_pNodeFailed", 0, 420, 320, 40, [text("", 160, 20, "失败", 18)], shown=False),
        ] + side("", 80) + side("Other", 240) + [
        group("m_pNodeUserInfo", 0, 100, 320, 110, slots),
        control("onBackClick", 160, 50, "返回", w=90),
    ])
    doc["sequences"] = [{"name": n, "length": 1.0, "autoPlay": False, "sequenceId": i, "chainedSequenceId": -1}
                        for i, n in enumerate(("win", "lose"))]
    return doc


def layouts():
    return {"gui_tripartite_main": sign_up_screen(), "gui_tripartite_reslut": fight_result()}


def main():
    write_here(layouts())


if __name__ == "__main__":
    main()
