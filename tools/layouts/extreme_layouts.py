#!/usr/bin/env python3
"""Writes the sample layouts of the extreme challenge's screens into resources/ccbfiles/.

  python3 tools/layouts/extreme_layouts.py [OUTPUT_FOLDER]

Each layout carries the members and selectors its screen binds; positions are on the 320 x 480
design. The files are property lists in the project's layout format (docs/architecture.md, "Layout
files").
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from campaign_layouts import button, item, layout, menu, node, plain, size, sprite  # noqa: E402
from layoutkit import write_all  # noqa: E402
from pvp_layouts import centred, label, screen  # noqa: E402


def help_screen():
    return screen([
        sprite("", 160, 240, 300, 400),
        label("", 160, 410, "极限挑战规则", 16),
        label("", 160, 330, "匹配对手进行战斗，胜利获得积分与胜利宝箱。", 12),
        label("", 160, 300, "积分决定段位，赛季结束按段位发放奖励。", 12),
        label("", 160, 270, "胜利宝箱需先解锁，解锁完成后可开启。", 12),
        menu([item("onCloseClick", 280, 410, 40, 26)]),
        label("", 280, 410, "关闭", 12),
    ])


def rank_list():
    return screen([
        sprite("", 160, 240, 300, 420),
        label("", 160, 430, "极限挑战排行", 16),
        plain("m_pNodeScroll", 10, 60, 300, 350),
        button("onRankCloseClick", 270, 430, "关闭"),
    ])


def rank_row():
    return layout(node("Node", None, [size(300, 70), centred()], [
        plain("m_pNodeSize", 0, 0, 300, 70),
        sprite("", 150, 35, 300, 66),
        label("m_pRank", 25, 35, " ", 16),
        label("m_pName", 90, 50, " ", 13), label("m_pServer", 160, 50, " ", 10),
        label("m_pLevel", 230, 50, " ", 10),
        label("m_pTitle", 90, 22, " ", 10), label("m_pScore", 170, 22, " ", 10),
        label("m_pFamily", 250, 22, " ", 10),
    ]))


def replay_list():
    return screen([
        sprite("", 160, 240, 300, 420),
        label("", 160, 430, "极限挑战战报", 16),
        plain("m_pScroll", 10, 60, 300, 350),
        menu([item("onCloseClick", 280, 430, 40, 26)]),
        label("", 280, 430, "关闭", 12),
    ])


def replay_row():
    return layout(node("Node", None, [size(300, 80), centred()], [
        plain("viewNodeSize", 0, 0, 300, 80),
        sprite("", 150, 40, 300, 76),
        label("", 40, 62, "胜者", 10), label("m_pName", 90, 62, " ", 12),
        label("m_pAttackName", 50, 38, " ", 12), label("m_pAttackServer", 50, 18, " ", 10),
        label("m_pAttackRank", 110, 38, " ", 10),
        label("", 140, 38, "VS", 12),
        label("m_pDefenceName", 180, 38, " ", 12), label("m_pDefenceServer", 180, 18, " ", 10),
        label("m_pDefenceRank", 230, 38, " ", 10),
        button("onShowClicked", 265, 40, "回放"),
    ]))


def division_table():
    return screen([
        sprite("", 160, 240, 300, 420),
        label("", 160, 430, "极限挑战段位", 16),
        plain("m_pNodeScroll", 10, 40, 300, 370),
        label("", 160, 25, "上下滑动查看其他段位", 10),
        menu([item("onCloseClick", 280, 430, 40, 26)]),
        label("", 280, 430, "关闭", 12),
    ])


def division_page():
    rewards = []
    for n in range(1, 9):
        x = 40 + ((n - 1) % 4) * 73
        y = 110 if n <= 4 else 40
        rewards.append(plain("m_pNodeReward%d" % n, x - 25, y - 20, 50, 50))
        rewards.append(label("m_pLabelReward%d" % n, x, y - 30, " ", 9))
    return layout(node("Node", None, [size(300, 370), centred()], [
        plain("nodesize", 0, 0, 300, 370),
        sprite("m_pSpriteHuiZhang", 150, 280, 100, 100),
        sprite("m_pSpriteTitle", 150, 215, 160, 30),
        label("", 120, 180, "所需积分", 12), label("m_pLabelNeedScore", 190, 180, " ", 12),
        label("", 150, 155, "赛季奖励", 12),
    ] + rewards))


def layouts():
    return {
        "gui_legionbattle_help": help_screen(),
        "gui_main_legionbattle_rank": rank_list(),
        "obj_legionbattle_rank": rank_row(),
        "gui_main_legionbattle_report": replay_list(),
        "obj_legionbattle_report": replay_row(),
        "gui_main_legionbattle01": division_table(),
        "obj_legionbattle01": division_page(),
    }


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, "..", "..", "resources", "ccbfiles"))
    write_all(layouts(), folder)


if __name__ == "__main__":
    main()
