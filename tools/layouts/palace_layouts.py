#!/usr/bin/env python3
"""Writes the sample layouts of the palace treasure (entrance, difficulty popup, main screen and
map, general icon, chapter screen and its outcome popups, proficiency grid and win boxes) into
resources/ccbfiles/. The dungeon rows use the campaign's "obj_dungeon_unit".

  python3 tools/layouts/palace_layouts.py [OUTPUT_FOLDER]

Positions are on the 320 x 480 design; the screens shown in the campaign container keep their
buttons above the command bar (y 70). Icons, cells, rows and the map are centred on their own
origin.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from campaign_layouts import (OWNER, TOUCH_UP_INSIDE, item, layout, menu, node, plain, pos, prop,  # noqa: E402
                              size, sprite)
from layoutkit import write_all  # noqa: E402
from pvp_layouts import centred, label, screen  # noqa: E402


def control(selector, x, y, title, w=90, h=32, tag=None):
    props = [pos(x, y), prop("title|1", "String", title), prop("titleTTFSize|1", "FloatScale", 12.0),
             prop("preferedSize", "Size", [float(w), float(h), 0]),
             prop("ccControl", "BlockCCControl", [selector, OWNER, TOUCH_UP_INSIDE])]
    if tag is not None:
        props.append(prop("tag", "Integer", tag))
    return node("ControlButton", None, props, custom="ButtonWithFX")


def centred_root(w, h, children):
    return layout(node("Node", None, [size(w, h), centred()], children))


def holders(y):
    return [plain("m_gerNode%d" % i, 35 + 50 * i, y, 50, 60) for i in range(6)]


def begin():
    # The holders come before the enter button: the icons' own "onEnterClick" draws beneath it.
    return screen([
        sprite("", 160, 240, 320, 340),
        label("", 160, 380, "皇宫宝藏", 18),
        label("", 160, 330, "出战阵容", 12),
    ] + holders(260) + [
        menu([item("onCloseClick", 270, 380, 60, 30)]), label("", 270, 380, "关闭", 12),
        control("onEnterClick", 160, 150, "进入"),
    ])


def caution(children):
    return screen([sprite("", 160, 240, 260, 200)] + children)


def level_select():
    return caution([
        label("", 160, 310, "选择难度", 14),
        control("onLowerClicked", 95, 260, "-", 40, 32), label("m_levelLab", 160, 260, "1", 16),
        control("onBigerClicked", 225, 260, "+", 40, 32),
        control("onConfirmClicked", 105, 180, "确定"), control("onCalcelClicked", 215, 180, "取消"),
    ])


def battle_success():
    return caution([label("", 160, 300, "难度通关", 16), label("m_difficultLab", 160, 260, "1", 14),
                    control("onConfirmClicked", 160, 180, "确定")])


def chapter_failed():
    return caution([label("", 160, 300, "挑战失败", 16), label("m_difficultLab", 120, 260, "1", 14),
                    label("m_levelLab", 200, 260, "0/0", 14), control("onConfirmClicked", 160, 180, "确定")])


def chapter_success():
    return caution([label("m_nameLab", 160, 310, " ", 16), label("m_ leftLevelLab", 160, 280, "0", 12),
                    label("m_buffLab", 160, 250, " ", 11), control("onConfirmClicked", 160, 180, "确定")])


def main_screen():
    return screen([
        sprite("", 160, 240, 320, 480),
        label("", 40, 395, "难度", 12), label("m_difficultyLab", 80, 395, "1", 14),
        control("onEnhanceClicked", 170, 395, "精通", 70, 30),
        control("onRewardClicked", 250, 395, "宝箱", 70, 30),
        sprite("m_rewardTipNode", 282, 408, 10, 10, shown=False),
        plain("m_mapSizeNode", 10, 135, 300, 240),
    ] + holders(95))


MAP_W, MAP_H = 360, 300


def map_view():
    buttons, marks = [], []
    # Chapter 10 first: what is drawn last is on top, so a road's press finds chapter 1.
    for k in reversed(range(10)):
        x, y = 100 + 160 * (k % 2), 60 + 45 * (k // 2)
        buttons.append(control("onBattleClicked", x, y, "第%d章" % (k + 1), 80, 30, tag=k + 1))
        marks.append(sprite("m_passMark%d" % (k + 1), x + 45, y, 12, 12, shown=False))
    return centred_root(MAP_W, MAP_H, [
        plain("m_mapSizeND", 0, 0, MAP_W, MAP_H),
        plain("m_mapND", 0, 0, MAP_W, MAP_H, [sprite("", MAP_W / 2, MAP_H / 2, MAP_W, MAP_H)]),
    ] + buttons + marks)


def ger_icon():
    return centred_root(50, 60, [
        sprite("m_gerFace", 25, 35, 46, 46),
        plain("m_dieMask", 0, 10, 50, 50, [label("", 25, 25, "阵亡", 10)], shown=False),
        sprite("m_pBloodBar", 25, 6, 46, 6),
        menu([item("onIconClick", 25, 38, 46, 40)]),
        control("onEnterClick", 25, 16, "", 46, 8),
    ])


def battle():
    return screen([
        sprite("", 160, 240, 320, 400),
        label("m_nameLab", 100, 395, " ", 14),
        label("m_buffDescLab", 160, 380, " ", 10),
        menu([item("onCloseClick", 270, 395, 60, 26)]), label("", 270, 395, "关闭", 12),
        plain("m_scrollNode", 10, 75, 300, 300),
    ])


def enhance():
    return screen([
        sprite("", 160, 240, 320, 400),
        label("", 160, 400, "精通", 14),
        menu([item("onCloseClick", 270, 400, 60, 26)]), label("", 270, 400, "关闭", 12),
        plain("m_scrollNode", 10, 130, 300, 250),
        plain("m_buttonNode", 0, 75, 320, 50, [label("m_jingTongPointLab", 90, 25, "0/0", 12),
                                                control("onEnhanceClicked", 230, 25, "强化")]),
    ])


def enhance_cell():
    return centred_root(80, 100, [
        plain("cellSize", 0, 0, 80, 100),
        sprite("sprite_face", 40, 62, 50, 50),
        sprite("m_selectMark", 40, 62, 56, 56, shown=False),
        label("m_nameLab", 40, 28, " ", 10), label("m_levelLab", 68, 88, "0", 10),
        label("m_descLab", 40, 12, " ", 10),
        menu([item("onIconClick", 40, 62, 50, 50)]),
    ])


def reward():
    return screen([
        sprite("", 160, 240, 320, 400),
        label("", 50, 395, "难度", 12), label("m_difficultLab", 90, 395, "1", 12),
        label("", 150, 395, "精通点", 12), label("m_jingTongPointLab", 200, 395, "0", 12),
        menu([item("onCloseClick", 270, 395, 60, 26)]), label("", 270, 395, "关闭", 12),
        plain("m_rewardScrollNode", 10, 100, 300, 270),
    ])


def reward_row():
    get = label("m_nodeGet", 265, 45, "领取", 12)
    get["children"] = [menu([item("onGetClick", 0, 0, 60, 30)])]
    return centred_root(300, 85, [
        plain("cellSize", 0, 0, 300, 85), sprite("", 150, 42, 300, 82),
        label("m_conditionLab", 110, 72, " ", 11),
        plain("m_itemScrollNode", 5, 5, 220, 55),
        get,
        label("m_nodeGetAlready", 265, 45, "已领取", 12, shown=False),
        sprite("m_pNodeNewHistNum", 290, 70, 10, 10, shown=False),
    ])


def layouts():
    return {
        "gui_palace_begin": begin(),
        "gui_palace_caution1": level_select(),
        "gui_palace_caution2": chapter_success(),
        "gui_palace_caution3": chapter_failed(),
        "gui_palace_caution4": battle_success(),
        "gui_palace_main": main_screen(),
        "obj_palace_map": map_view(),
        "obj_palace_ger_icon": ger_icon(),
        "gui_palace_battle": battle(),
        "gui_palace_enhance": enhance(),
        "obj_palace_enhance": enhance_cell(),
        "gui_palace_reward": reward(),
        "obj_palace_rewardunit": reward_row(),
    }


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, "..", "..", "resources", "ccbfiles"))
    write_all(layouts(), folder)


if __name__ == "__main__":
    main()
