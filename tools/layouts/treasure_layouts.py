#!/usr/bin/env python3
"""Writes the sample layouts of the treasure scramble (the rob screen, the treasure page and its
unit, the rob target list and its row, the rob result, the one-key raid list and its row) into resources/ccbfiles/.

  python3 tools/layouts/treasure_layouts.py [OUTPUT_FOLDER]

Positions are on the 320 x 480 design; the unit is centred on its own origin. The page fills the
rob screen's "m_pContainer" (320 x 285), as the plunder report list does.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from campaign_layouts import button, item, layout, menu, node, plain, scroll_view, size, sprite  # noqa: E402
from layoutkit import write_all  # noqa: E402
from pvp_layouts import centred, label, screen  # noqa: E402


def rob_screen():
    return screen([
        menu([item("OnClickRob", 80, 378, 100, 34, "TreasureRob"), item("OnClickMail", 190, 378, 100, 34, "RobMail"),
              item("OnchangeClick", 270, 350, 80, 24, "m_pItemChange")]),
        label("", 80, 378, "夺宝", 14), label("", 190, 378, "战报", 14),
        label("m_pShowOneKey", 270, 350, "一键夺宝", 11), label("m_pShowRob", 270, 350, "单次夺宝", 11, shown=False),
        plain("m_pNodeMailNum", 230, 388, 18, 18, [label("MailNum", 9, 9, "0", 10)], shown=False),
        label("", 30, 350, "次数", 11), label("treasurerobovertimes", 75, 350, " ", 11),
        label("m_pRecovery", 170, 350, " ", 11), label("rest_count", 290, 410, " ", 10),
        plain("m_pContainer", 0, 55, 320, 285),
    ])


def page():
    children = [plain("nodeSize", 0, 0, 320, 285)]
    for i in range(8):
        x, y = 40 + 80 * (i % 4), 225 - 115 * (i // 4)
        children += [plain("TreasureCompose%d" % i, x, y),
                     plain("m_pRob%d" % i, x - 10, y + 53, 20, 6, [sprite("", 10, 3, 20, 6)], shown=False),
                     plain("m_pCompose%d" % i, x - 10, y + 53, 20, 6, [sprite("", 10, 3, 20, 6)], shown=False)]
    children += [
        plain("m_pNodeRob", 0, 0, 200, 50, [menu([item("OnClickRob", 100, 25, 90, 32)]), label("", 100, 25, "抢夺", 13)]),
        plain("m_pNodeOneKeyRob", 0, 0, 200, 50, [menu([item("OnOneKeyRob", 100, 25, 90, 32)]),
                                                  label("", 100, 25, "一键抢夺", 13)], shown=False),
        plain("m_pNodeCompose", 0, 0, 200, 50, [menu([item("OnComposeClick", 100, 25, 90, 32)]),
                                                label("", 100, 25, "合成", 13)], shown=False),
        menu([item("onChangeClick", 255, 25, 90, 32)]),
        label("m_pChangeIntro", 255, 25, " ", 11),
        plain("m_pNodeEffect", 255, 25, 90, 32),
    ]
    return layout(node("Node", None, [size(320, 285)], children), [("change", 0.3)])


def unit():
    return layout(node("Node", None, [size(72, 104), centred()], [
        label("StatusText", 36, 97, " ", 9),
        sprite("TreasureFrame", 36, 66, 50, 50),
        menu([item("onUnitClick", 36, 66, 50, 50)]),
        label("TreasureName", 36, 32, " ", 10), label("ComplateProgress", 36, 18, " ", 10),
        label("TreasureAtt", 36, 5, " ", 7),
    ]))


# Pushed over the rob screen; the place holds four rows of 300 x 60.
def target_list():
    return screen([
        sprite("", 160, 240, 320, 480),
        label("", 160, 410, "选择抢夺对象", 15),
        label("robSuccessDes", 160, 385, " ", 10),
        label("", 40, 360, "次数", 11), label("treasureRobTimes", 85, 360, " ", 11),
        plain("SubItemPositionSign", 10, 100, 300, 240),
        plain("NoBody", 60, 200, 200, 40, [label("", 100, 20, "暂无可抢夺的对象", 12)], shown=False),
        menu([item("onclickrefresh", 90, 70, 90, 32), item("onclickback", 230, 70, 90, 32)]),
        label("", 90, 70, "刷新", 13), label("", 230, 70, "返回", 13),
    ])


def target_row():
    return layout(node("Node", None, [size(300, 60), centred()], [
        plain("cellSize", 0, 0, 300, 60),
        sprite("", 150, 30, 300, 58),
        sprite("roleIcon", 30, 30, 44, 44), sprite("m_pSpriteRebornTag", 12, 48, 16, 16, shown=False),
        label("roleName", 100, 46, " ", 12), label("roleLevel", 160, 46, " ", 10),
        label("fightPower", 100, 28, " ", 10), label("m_pUnion", 100, 12, " ", 9),
        label("itemName", 190, 28, " ", 10),
        plain("nodeFriend", 170, 6, 30, 14, [label("", 15, 7, "好友", 9)], shown=False),
        plain("nodeEnemy", 170, 6, 30, 14, [label("", 15, 7, "仇人", 9)], shown=False),
        plain("m_pIsEmper", 205, 6, 30, 14, [label("", 15, 7, "皇帝", 9)], shown=False),
        plain("CannotFight", 255, 30, 70, 30, [label("", 35, 15, "不可抢", 10)], shown=False),
        plain("nodeFight", 255, 30, 70, 30, [menu([item("onClickItem", 35, 15, 64, 28)], "scrollmenu"),
                                             label("", 35, 15, "抢夺", 11)]),
    ]))


def rob_result():
    return screen([
        sprite("", 160, 240, 300, 320),
        label("resultdes", 160, 360, " ", 13),
        label("", 110, 320, "宝物碎片", 11), label("goods", 200, 320, " ", 11),
        label("des", 160, 290, " ", 11),
        label("", 110, 260, "声望", 11), label("repute", 200, 260, " ", 11),
        button("clickfight", 70, 130, "再战", "fight"),
        button("compare", 160, 130, "对比"),
        button("gameBack", 250, 130, "返回"),
    ], [("win", 1.0), ("lose", 1.0)])


# The raid list over the running scene: rows of 300 x 100 in a 300 x 250 view.
def raids():
    return screen([
        sprite("", 160, 240, 310, 400),
        label("", 160, 420, "一键夺宝", 15),
        menu([item("onCloseClick", 280, 415, 40, 30)]),
        scroll_view("m_pScoller", 10, 140, 300, 250),
        plain("m_pNodeCanCompose", 60, 95, 200, 20, [label("", 100, 10, "宝物可以合成了", 11)]),
        plain("m_pNodeNoTimes", 60, 95, 200, 20, [label("", 100, 10, "抢夺次数已用完", 11)]),
        plain("m_pNodeEnd", 0, 40, 320, 50, [button("onConfirm", 160, 25, "确定")]),
    ])


def raid_row():
    slots = []
    for k in range(1, 4):
        x = 70 + 80 * (k - 1)
        slots += [sprite("m_pIconFrame%d" % k, x, 45, 40, 40), sprite("m_pIcon%d" % k, x, 45, 36, 36),
                  label("m_pName%d" % k, x, 15, " ", 9)]
    return layout(node("Node", None, [size(300, 100)], [
        plain("size", 0, 0, 300, 100),
        sprite("", 150, 50, 300, 98),
        label("m_pTTFTitle", 60, 85, " ", 11),
        plain("m_pNodeWin", 250, 85, 40, 16, [label("", 20, 8, "胜利", 10)]),
        plain("m_pNodeLose", 250, 85, 40, 16, [label("", 20, 8, "失败", 10)]),
    ] + slots))


def layouts():
    return {"gui_main_pvprp_2": rob_screen(), "gui_treasure_unit": page(), "obj_treasure_unit": unit(),
            "gui_main_pvp_list": target_list(), "obj_role_unit2": target_row(), "gui_result_pvp2": rob_result(),
            "gui_main_onceduobao": raids(), "obj_onceduobao_unit": raid_row()}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, "..", "..", "resources", "ccbfiles"))
    write_all(layouts(), folder)


if __name__ == "__main__":
    main()
