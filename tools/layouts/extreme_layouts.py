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


def main_screen():
    divisions = []
    for n in range(1, 7):
        divisions.append(sprite("m_pSpriteDivisionIcon%d" % n, 160, 390, 80, 80, shown=False))
        divisions.append(sprite("m_pSpriteDivisionName%d" % n, 160, 340, 120, 24, shown=False))
    slots = [plain("m_pNodeBox%d" % n, 20 + (n - 1) * 75, 90, 60, 60) for n in range(1, 5)]
    return screen([
        sprite("", 160, 240, 320, 480),
        label("", 160, 455, "极限挑战", 16),
        label("", 60, 300, "积分", 12), label("m_pLabelScore", 110, 300, " ", 12),
        label("", 200, 300, "结束", 12), label("m_pLabelEndTime", 260, 300, " ", 12),
    ] + divisions + [
        plain("m_pNodeFreeBoxGet", 0, 0, 0, 0, [label("", 60, 250, "免费宝箱可领取", 10)]),
        plain("m_pNodeFreeBoxWait", 0, 0, 0, 0, [label("m_pLabelFreeBoxTime", 60, 250, " ", 10)]),
        button("onFreeBoxClick", 60, 220, "免费宝箱"),
        plain("m_pNodeStarBoxChallenge", 0, 0, 0, 0, [label("m_pLabelStarBoxOpenNeed", 250, 250, " ", 10)]),
        plain("m_pNodeStarBoxGet", 0, 0, 0, 0, [label("", 250, 250, "星级宝箱可领取", 10)]),
        plain("m_pNodeStarBoxWait", 0, 0, 0, 0, [label("m_pLabelStarBoxTime", 250, 250, " ", 10)]),
        button("onStarBoxClick", 250, 220, "星级宝箱"),
        button("onMatchClick", 160, 180, "匹配"),
        button("onRankTemInfoClick", 160, 300, "段位"),
    ] + slots + [
        menu([item("onCloseClick", 280, 420, 40, 26), item("onHelpClick", 40, 420, 40, 26),
              item("onReplayClick", 60, 40, 70, 30), item("onStrongClick", 160, 40, 70, 30),
              item("onRankClick", 260, 40, 70, 30)]),
        label("", 280, 420, "关闭", 12), label("", 40, 420, "帮助", 12),
        label("", 60, 40, "战报", 12), label("", 160, 40, "强化", 12), label("", 260, 40, "排行", 12),
    ])


def matching():
    return screen([
        sprite("", 160, 240, 240, 160),
        label("", 160, 260, "正在匹配对手……", 14),
        button("onCloseClicke", 160, 200, "取消"),
    ])


def box_cell():
    return layout(node("Node", None, [size(60, 60)], [
        sprite("m_pSpriteLow", 30, 32, 50, 50, shown=False),
        sprite("m_pSpriteMiddle", 30, 32, 50, 50, shown=False),
        sprite("m_pSpriteHigh", 30, 32, 50, 50, shown=False),
        menu([item("onBoxClick", 30, 30, 56, 56)]),
        plain("m_pNodeLock", 0, 0, 0, 0, [label("m_pLabelUnlockTime", 30, 8, " ", 9),
                                          label("m_pLabelBoxName", 30, 52, " ", 9)]),
        plain("m_pNodeTime", 0, 0, 0, 0, [label("m_pLabelTickTime", 30, 8, " ", 9),
                                          label("m_pLabelNeedGold", 30, 52, " ", 9)]),
        plain("m_pNodeGet", 0, 0, 0, 0, [label("", 30, 8, "可开启", 9)]),
    ]))


def box_reward():
    rewards = []
    for n in range(1, 4):
        x = 80 + (n - 1) * 80
        rewards.append(plain("node%d" % n, 0, 0, 0, 0, [
            sprite("m_pSpriteLow%d" % n, x, 270, 50, 50, shown=False),
            sprite("m_pSpriteMid%d" % n, x, 270, 50, 50, shown=False),
            sprite("m_pSpriteHigh%d" % n, x, 270, 50, 50, shown=False),
            label("m_pLabelName%d" % n, x, 235, " ", 10),
        ]))
    return screen([
        sprite("", 160, 240, 280, 260),
        label("m_pLabelName", 160, 340, " ", 14),
    ] + rewards + [
        label("m_pLabelOtherBoxIsOpen", 160, 190, "已有宝箱正在解锁", 11),
        button("onOpenClick", 160, 160, "开启", member="m_pButtonOpen"),
        plain("m_pNodeQuickOpen", 0, 0, 0, 0, [
            label("m_pLabelTime", 100, 190, " ", 11),
            label("", 200, 190, "元宝", 11), label("m_pLabelNeed", 240, 190, " ", 11),
            button("onQuickOpenClick", 160, 130, "立即开启"),
        ]),
        menu([item("onCloseClick", 270, 340, 40, 26)]),
        label("", 270, 340, "关闭", 12),
    ])


def layouts():
    return {
        "gui_main_legionbattle": main_screen(),
        "gui_main_legionbattle_loading": matching(),
        "obj_legionbattle_box": box_cell(),
        "gui_main_legionbattle_boxreward": box_reward(),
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
