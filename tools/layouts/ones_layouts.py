#!/usr/bin/env python3
"""Writes the sample layouts of the cross-server contest into resources/ccbfiles/ and its tables
(support_cross.xml and the rule text) into resources/xml/.

  python3 tools/layouts/ones_layouts.py [RESOURCES_FOLDER]

Each layout carries the members, selectors and timelines its screen binds; positions are on the
320 x 480 design, buttons above the main scene's command bar. The match rows "obj_king_rp_unit"
and "obj_king_rp_unit2" are the king contest's (king_layouts.py).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from layoutkit import control, group, item, menu, picture, row as plain_row, screen, text, write_all  # noqa: E402
from king_layouts import close_item, help_screen, row  # noqa: E402

SUFFIXES = ["1_1", "1_2", "1_3", "1_4", "2_1", "2_2", "3_1"]


def signup():
    return screen([
        picture("", 160, 240, 310, 460),
        text("m_pOnesTitle", 160, 450, " ", 15), text("m_pLabelDes", 160, 428, " ", 12),
        text("m_pTimeTick", 160, 410, " ", 13),
        group("m_pNodeSign", 0, 0, 320, 480, [
            text("m_pLabelSignLimit", 160, 385, " ", 11),
            control("onJoinClick", 160, 355, "报名", "m_pButton", w=80, h=28),
        ]),
        group("m_pNodeNow", 0, 0, 320, 480, [text("", 160, 330, "本届", 11)], shown=False),
        group("m_pNodeLast", 0, 80, 320, 40, [
            control("onSkyClick", 45, 20, "天组", w=56, h=26), control("onEarthClick", 110, 20, "地组", w=56, h=26),
            control("onLastSkyClick", 175, 20, "上届天", w=56, h=26),
            control("onLastEarthClick", 240, 20, "上届地", w=56, h=26),
            control("onDetailClick", 295, 20, "规则", w=40, h=26),
        ]),
        group("m_pNodeLive", 0, 0, 320, 480, [text("", 160, 335, "海选进行中", 11)], shown=False),
        group("m_pNodeGoing", 20, 125, 280, 200, shown=False),
        group("m_pNodeOver", 20, 125, 280, 200, shown=False),
    ])


def bracket():
    slots, lines = [], []
    for i in range(8):
        x = 22 + 39 * i
        slots.append(group("m_pNode%d" % (i + 1), x, 120))
        lines.append(picture("m_pLine%d" % (i + 1), x, 150, 4, 26))
    for j in range(4):
        lines.append(picture("m_pLine2_%d" % (j + 1), 41 + 78 * j, 200, 4, 36))
    for k in range(2):
        lines.append(picture("m_pLine3_%d" % (k + 1), 80 + 156 * k, 262, 4, 40))
    buttons = []
    for index, suffix in enumerate(SUFFIXES):
        if index < 4:
            x, y = 41 + 78 * index, 178
        elif index < 6:
            x, y = 80 + 156 * (index - 4), 236
        else:
            x, y = 160, 300
        buttons.append(control("onReplay%sClick" % suffix, x, y, "回放", "m_pReplay%sBt" % suffix, w=40, h=20))
    return screen([
        picture("", 160, 240, 310, 460),
        text("m_pTitle", 160, 452, " ", 14), text("m_pRound", 160, 434, " ", 12),
        text("m_pTimeCount", 160, 418, " ", 12), text("m_pDes", 160, 402, " ", 10),
        menu([item("onSkyClick", 60, 380, 70, 24, "m_pSkyButton"), item("onEarthClick", 140, 380, 70, 24, "m_pEarthButton")]),
        text("", 60, 380, "天组", 11), text("", 140, 380, "地组", 11),
        text("", 215, 385, "支持", 10), text("m_pBetRole", 260, 385, "--", 10), text("m_pBetCoin", 260, 370, "--", 10),
        group("m_pNodeEmperor", 160, 345), text("m_pEmperorName", 160, 322, " ", 12, shown=False),
        control("onPreClick", 45, 95, "海选", w=56, h=24), control("onEightClick", 105, 95, "八强", w=56, h=24),
        control("onPriceClick", 165, 95, "支持", w=56, h=24), control("onBetResultClick", 225, 95, "竞猜", w=56, h=24),
        control("onDetailClick", 285, 95, "规则", w=46, h=24),
    ] + lines + slots + buttons)


def bet_node():
    return plain_row([
        menu([item("onCompareClick", 0, 0, 36, 36)]),
        picture("roleIcon", 0, 0, 32, 32), text("roleName", 0, -24, " ", 9), text("roleserver", 0, -34, " ", 8),
    ])


def support():
    return screen([
        picture("", 160, 240, 300, 420),
        text("", 160, 430, "支持", 14), text("", 120, 405, "每次花费", 11), text("m_pSupportMoney", 200, 405, " ", 11),
        group("m_pContainer", 20, 90, 280, 300),
    ] + close_item("onCloseClick", 270, 430))


def support_row():
    return row(280, 60, [
        
        picture("", 0, 0, 276, 56), picture("roleIcon", -115, 0, 40, 40),
        text("m_pRoleName", -50, 15, " ", 11), text("m_pServerName", 10, 15, " ", 10),
        text("m_pRoleLevel", 60, 15, " ", 10), text("fightPower", -40, -5, " ", 10), text("m_pMoney", -40, -20, " ", 10),
        group("m_pNodeBet", 0, 0, 0, 0, [menu([item("onBetClicked", 100, 0, 60, 26)]), text("", 100, 0, "支持", 11)]),
        group("m_pNodeChampion", 0, 0, 0, 0, [text("", 100, 18, "冠军", 10)], shown=False),
    ])


def history(kind):
    return screen([
        picture("", 160, 240, 300, 440),
        text("", 160, 440, "海选战报" if kind == 0 else "八强战报", 14),
        group("m_pNode", 20, 90, 280, 330),
    ] + close_item("onCloseClick", 270, 440))


def eight_row():
    return row(280, 40, [
        
        picture("", 0, 0, 276, 36),
        text("m_pRoleOne", -90, 8, " ", 10), text("m_pOnePower", -90, -8, " ", 9), text("m_pOneScore", -20, 0, " ", 11),
        text("m_pRoleTwo", 90, 8, " ", 10), text("m_pTwoPower", 90, -8, " ", 9), text("m_pTwoScore", 20, 0, " ", 11),
    ])


def fight_row():
    return row(280, 40, [
        
        picture("", 0, 0, 276, 36),
        text("m_pRoleAtkName", -100, 8, " ", 10), text("m_pAtkServer", -100, -8, " ", 9),
        text("m_pAtkNum", -40, 0, " ", 11), text("m_pDefNum", 10, 0, " ", 11),
        text("m_pRoleDefName", 60, 8, " ", 10), text("m_pDefServer", 60, -8, " ", 9),
        control("onRelayClick", 115, 0, "回放", w=44, h=24),
    ])


def match():
    return screen([
        picture("", 160, 240, 300, 420),
        text("m_pRoleOneName", 90, 410, " ", 12), text("m_pRoleOneScore", 140, 410, " ", 13),
        text("m_pRoleTwoName", 230, 410, " ", 12), text("m_pRoleTwoScore", 180, 410, " ", 13),
        group("m_pNodeSize", 20, 90, 280, 300),
    ] + close_item("onCloseClick", 270, 440))


def list_header():
    return row(280, 34, [picture("", 0, 0, 276, 30), text("m_pLabelDes", 0, 0, " ", 12)])


def list_names():
    return row(280, 34, [text("m_pLabelDes", -70, 0, " ", 11),
                text("m_pLabelDes2", 70, 0, " ", 11)])


def player_list():
    return screen([
        picture("", 160, 240, 300, 420),
        text("m_pListName", 160, 430, " ", 14),
        group("m_pNode", 20, 90, 280, 320),
    ] + close_item("onCloseClick", 270, 430))


def layouts():
    return {
        "gui_main_kingsever1": signup(),
        "gui_main_kingsever": bracket(),
        "obj_role_unit5": bet_node(),
        "gui_king_sever_guess": support(),
        "obj_role_unit6": support_row(),
        "gui_kingsever_rp": history(0),
        "gui_kingsever_rp1": history(1),
        "obj_king_rp_unit5": list_header(),
        "obj_king_rp_unit6": list_names(),
        "obj_king_rp_unit7": eight_row(),
        "obj_king_rp_unit8": fight_row(),
        "gui_kingsever_rp2": match(),
        "gui_kingsever_in": player_list(),
        "gui_kingsever_help": help_screen("onCloseClick"),
    }


TABLES = {
    "support_cross.xml": "<root>\n"
                         '    <item rolelevel="1" moneysky="100000" moneyearth="50000"/>\n'
                         '    <item rolelevel="30" moneysky="300000" moneyearth="150000"/>\n'
                         '    <item rolelevel="60" moneysky="600000" moneyearth="300000"/>\n'
                         "</root>\n",
    "kingsever_help_content.xml": '<root des="{prop ffffffff-12}跨服争霸：报名后由服务器进行海选，'
                                  '各组前十六名进入淘汰赛。{br}淘汰赛开始前可支持本组一名玩家。"/>\n',
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    resources = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, "..", "..", "resources"))
    write_all(layouts(), os.path.join(resources, "ccbfiles"))
    os.makedirs(os.path.join(resources, "xml"), exist_ok=True)
    for name, content in sorted(TABLES.items()):
        path = os.path.join(resources, "xml", name)
        with open(path, "w", encoding="utf-8") as f:
            f.write(content)
        print(path)


if __name__ == "__main__":
    main()
