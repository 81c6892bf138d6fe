#!/usr/bin/env python3
"""Writes the sample layouts of the red cliff battle (the sea map, its head-up display, the ship
node, the ship chooser, the three popups, the island detail with its ship and report rows, the mini map and its dot,
the kill list and its hero row, the end screen with its three timelines, the chat list and the phrase picker with
their rows) into resources/ccbfiles/.

  python3 tools/layouts/redcliff_layouts.py [OUTPUT_FOLDER]

The sea map is 320 x 1600 (the Wei camp at the top, the Shu camp at the bottom, the islands in the
middle); every other layout is on the 320 x 480 design.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from layoutkit import at, control, group, item, menu, node, picture, row, screen, sized, text  # noqa: E402
from mail_layouts import write_here  # noqa: E402

MAP_W, MAP_H = 320, 1600
HOME_X = [80, 120, 160, 200, 240]
ISLAND_X = {"Left": 60, "Middle": 160, "Right": 260}


def sea_map():
    kids = [control("onClickUpBase", 160, 1565, "魏营", "m_pButtonBaseWei", 80, 30),
            control("onClickDownBase", 160, 35, "蜀营", "m_pButtonBaseShu", 80, 30)]
    for name, x in ISLAND_X.items():
        kids.append(control("onClick%sIsland" % name, x, 800, "岛", "m_pButton%sIsland" % name, 50, 40))
    for k, x in enumerate(HOME_X):
        kids.append(group("m_pNodeWeiBorn%d" % (k + 1), x, 1520))
        kids.append(group("m_pNodeShuBorn%d" % (k + 1), x, 80))
    lines = {"WeiLeft": [(120, 1300), (80, 1100), (60, 950)], "WeiRight": [(200, 1300), (240, 1100), (260, 950)],
             "ShuLeft": [(120, 300), (80, 500), (60, 650)], "ShuRight": [(200, 300), (240, 500), (260, 650)]}
    for name, points in lines.items():
        for k, (x, y) in enumerate(points):
            kids.append(group("m_pNodeLine%s%d" % (name, k + 1), x, y))
    for k, x in enumerate([60, 160, 260]):
        kids.append(group("m_pDestination%d" % (k + 1), x, 880))
        kids.append(group("m_pDestination%d" % (k + 4), x, 720))
    sea = node("Node", "worldMap", [at(0, 0), sized(MAP_W, MAP_H)], [picture("", 160, 800, MAP_W, MAP_H)] + kids)
    return {"nodeGraph": node("Node", "", [at(0, 0), sized(MAP_W, MAP_H)], [sea]), "sequences": []}


def hud():
    kids = [text("m_pResourcesWei", 60, 468, "0/0", 10), picture("m_pBloodBarWei", 60, 455, 100, 8),
            text("m_pResourcesShu", 250, 468, "0/0", 10), picture("m_pBloodBarShu", 250, 455, 100, 8),
            text("m_pTime", 160, 462, "00:00:00", 12)]
    for name, x in ISLAND_X.items():
        for owner in ("Wei", "Shu", "Neutral"):
            kids.append(picture("m_pSprite%sIsland%s" % (name, owner), x, 432, 14, 14))
        kids.append(text("m_pLabel%sProduct" % name, x, 416, " ", 10))
    kids += [text("m_pLabelFixIntro", 160, 398, "修理中", 11), text("m_pLabelFixTime", 160, 384, " ", 11),
             control("onKilllistClick", 40, 350, "击杀", "", 56, 26), control("onMiniMapClick", 105, 350, "地图", "", 56, 26),
             control("onMiniChatClick", 170, 350, "聊天", "", 56, 26), control("onWindClick", 235, 350, "风", "m_windBtn", 56, 26),
             group("m_pNodeGoUp", 0, 0, 0, 0, [control("onGoUpClick", 280, 270, "上", "", 36, 30)]),
             group("m_pNodeGoDown", 0, 0, 0, 0, [control("onGoDownClick", 280, 190, "下", "", 36, 30)]),
             group("m_pNodeGoLeft", 0, 0, 0, 0, [control("onGoLeftClick", 240, 230, "左", "", 36, 30)]),
             group("m_pNodeGoRight", 0, 0, 0, 0, [control("onGoRightClick", 296, 230, "右", "", 36, 30)]),
             group("m_pNodeGoBack", 0, 0, 0, 0, [menu([item("onGoBackClick", 250, 140, 44, 30)]), text("", 250, 140, "回", 11)])]
    for k in range(4):
        y = 300 - 50 * k
        kids += [picture("m_pSpritePlayer%d" % (k + 1), 25, y, 30, 30), text("m_pLabelPlayerName%d" % (k + 1), 25, y - 20, " ", 9),
                 group("m_pNodeTouchPlayer%d" % (k + 1), 10, y - 15, 30, 30),
                 group("m_pNodeDeadPlayer%d" % (k + 1), 25, y, 0, 0, [text("", 0, 0, "沉", 10)], shown=False)]
    return screen(kids)


def ship_node():
    kids = [picture("m_pSpriteShip%d" % (k + 1), 0, 0, 20, 30) for k in range(7)]
    kids += [group("m_pNodeWater", 0, -18, 0, 0, [picture("", 0, 0, 10, 8)]), picture("m_pSpriteQipao", 14, 18, 12, 10),
             group("m_pNodeFight", -14, 18, 0, 0, [picture("", 0, 0, 10, 10)])]
    return row(kids)


def chooser_frame():
    return screen([picture("", 160, 240, 300, 260), text("", 160, 355, "选择战船", 14),
                   group("m_pScrolledCommand", 20, 170, 280, 160), group("cellSize", 0, 0, 280, 160),
                   group("m_windOpen", 0, 0, 0, 0, [text("", 110, 135, "顺风中", 11)], shown=False),
                   group("m_windClose", 0, 0, 0, 0, [text("", 110, 135, "逆风", 11)], shown=False),
                   menu([item("onWindClick", 210, 135, 60, 26, "m_windBtn")])])


def chooser_rows():
    kids = []
    for k in range(7):
        x = 20 + 40 * k
        kids += [text("m_pShipSpeed%d" % k, x, 140, " ", 9), text("m_pShipHealth%d" % k, x, 125, " ", 9),
                 text("m_pShipAttack%d" % k, x, 110, " ", 9),
                 control("onGoBattleClick%d" % (k + 1), x, 70, "选", "m_pButton%d" % k, 36, 30),
                 text("m_pUnlocked%d" % k, x, 40, "可用", 9), text("m_pLocked%d" % k, x, 40, "未解锁", 9, shown=False),
                 group("m_pActive%d" % k, x, 20, 0, 0, [text("", 0, 0, "当前", 9)], shown=False)]
    return {"nodeGraph": node("Node", "", [sized(280, 160)], kids), "sequences": []}


def fight_warn():
    return screen([picture("", 160, 240, 260, 180), text("m_pLabelTitle", 160, 310, "战报", 14),
                   text("m_pLabelMessage", 160, 270, " ", 12), text("m_pLabelIntro1", 160, 245, "岛屿发生战斗", 10),
                   text("m_pLabelIntro2", 160, 230, "请注意", 10), control("onCloseClick", 160, 180, "确定", "m_pButton", 90, 30)])


def back_camp():
    return screen([picture("", 160, 240, 260, 180), text("m_pLabelMessage", 160, 270, " ", 12),
                   control("onSureClick", 110, 190, "确定", "", 80, 30), control("onCloseClick", 210, 190, "取消", "", 80, 30)])


def wind_help():
    return screen([picture("", 160, 240, 280, 300), text("", 160, 360, "风", 14),
                   text("", 160, 280, "大风时可以顺风航行，航行时间缩短。", 10), menu([item("onCloseClick", 270, 370, 30, 30)])])


def island_panel():
    info = [text("", 40, 300, "北", 10), text("", 40, 200, "南", 10)]
    for k in range(5):
        info.append(group("m_pNorthTeam%d" % (k + 1), 70 + 45 * k, 300))
        info.append(group("m_pSouthTeam%d" % (k + 1), 70 + 45 * k, 200))
    return screen([picture("", 160, 240, 300, 400),
                   text("m_pLabelIslandName", 160, 420, " ", 14), text("m_pLabelRoberName", 80, 395, " ", 11),
                   text("m_pLabelProduce", 240, 395, " ", 11), text("m_pLabelAttackName", 80, 375, " ", 10),
                   text("m_pLabelAttackFight", 80, 360, " ", 10), text("m_pLabelDefName", 240, 375, " ", 10),
                   text("m_pLabelDefFight", 240, 360, " ", 10), text("m_pLabelFightTime", 160, 342, " ", 10),
                   text("m_backTime", 160, 100, " ", 10),
                   group("m_pNodeScrollAtk", 20, 280, 280, 40), group("m_pNodeScrollDef", 20, 180, 280, 40),
                   group("m_pNodeInfo", 0, 0, 0, 0, info),
                   group("m_pNodeViewList", 0, 0, 0, 0, [group("m_pNodeScroll", 20, 150, 280, 170)], shown=False),
                   control("onJoinClick", 100, 125, "加入", "m_pButtonJoin", 70, 30),
                   control("onBackCampClick", 100, 125, "回营", "m_pButtonBackCamp", 70, 30),
                   control("onInfoClick", 180, 125, "信息", "", 60, 30), control("onReportClick", 250, 125, "战报", "", 60, 30),
                   menu([item("onCloseClick", 290, 425, 30, 30)])])


def member_row():
    return row([group("nodeSize", -22, -22, 44, 44), picture("m_pHead", 0, 8, 24, 24), text("m_pName", 0, -10, " ", 7),
                text("m_pLevel", -14, 18, " ", 7), text("m_pFighterPower", 0, -18, " ", 7)])


def report_row():
    return row([group("nodeSize", -140, -20, 280, 40), group("viewNodeSize", -140, -20, 280, 40),
                text("m_pName", -90, 0, " ", 10), text("m_pAttackName", -20, 8, " ", 10), text("m_pDefenceName", -20, -8, " ", 10),
                control("onShowClicked", 100, 0, "回放", "", 60, 26)])


def island_ship():
    kids = [picture("m_pSpriteShip%d" % (k + 1), 0, 0, 20, 30) for k in range(7)]
    kids += [group("m_pNodeKill%d" % (k + 1), 0, 22, 0, 0, [text("", 0, 0, "杀%d" % (k + 1), 8)], shown=False) for k in range(5)]
    kids += [text("m_pPlayerName", 0, -22, " ", 8), picture("m_pBloodBar", 0, -14, 30, 4), group("m_pNodeFight", 12, 12),
             menu([item("onDetailClick", 0, 0, 30, 34)])]
    return row(kids)


def mini_map():
    kids = [picture("", 160, 240, 200, 440), group("m_pNodeMiniMap", 80, 40, 160, 400)]
    for name, x in ISLAND_X.items():
        for owner in ("Wei", "Shu", "Neutral"):
            kids.append(picture("m_pSprite%sIsland%s" % (name, owner), 80 + x // 2, 240, 12, 12))
    kids.append(control("onCloseClick", 255, 440, "关", "", 30, 30))
    return screen(kids)


def mini_ship():
    return row([picture("m_pSpriteTeam", 0, 0, 6, 6), picture("m_pSpriteEnemy", 0, 0, 6, 6), text("m_pLabelName", 0, -8, " ", 7)])


def hero_row():
    """Shu column on the left, Wei on the right: name above kills, times sunk and islands taken."""
    def column(camp, x):
        return group("m_pNode" + camp, x, -25, 75, 50, [
            text("m_pLabelName" + camp, 37, 36, " ", 8), text("m_pLabelKillNum" + camp, 12, 14, "0", 8),
            text("m_pLabelDeadNum" + camp, 37, 14, "0", 8), text("m_pLabelOccupyNum" + camp, 62, 14, "0", 8)])
    return row([group("nodeSize", -75, -25, 150, 50), column("Shu", -75), column("Wei", 0)])


def kill_list():
    return screen([picture("", 160, 240, 310, 400), text("", 160, 425, "击杀榜", 14),
                   text("", 85, 405, "蜀", 11), text("", 235, 405, "魏", 11),
                   group("m_pScroll", 10, 80, 300, 320), menu([item("onCloseClick", 285, 440, 40, 26)])])


END_TIMELINES = ("Default Timeline  DRAW", "Default Timeline  WIN", "Default Timeline  LOSE")


def end_screen():
    kids = [picture("", 160, 240, 320, 480),
            group("m_pNodeNormal", 0, 0, 0, 0, [text("", 160, 440, "战斗结束", 16)]),
            group("m_pNodeDraw", 0, 0, 0, 0, [text("", 160, 440, "平局", 16)], shown=False),
            text("", 80, 418, "胜方", 11), text("", 240, 418, "败方", 11),
            group("m_pNodeWinner", 5, 110, 150, 300), group("m_pNodeLoser", 165, 110, 150, 300),
            text("m_pLabelScore", 160, 96, " ", 11), text("m_pLabelReward", 160, 80, " ", 11),
            group("m_pNodeEffectWin", 160, 260, 0, 0, [text("", 0, 0, "胜", 40)]),
            group("m_pNodeEffectLose", 160, 260, 0, 0, [text("", 0, 0, "败", 40)]),
            group("m_pNodeEffectDraw", 160, 260, 0, 0, [text("", 0, 0, "平", 40)]),
            menu([item("onCloseClick", 285, 440, 40, 26)])]
    doc = screen(kids)
    doc["sequences"] = [{"name": name, "length": 1.0, "autoPlay": False, "sequenceId": k, "chainedSequenceId": -1}
                        for k, name in enumerate(END_TIMELINES)]
    return doc


def chat_list():
    return screen([picture("", 160, 240, 300, 400), text("", 160, 425, "战场聊天", 14),
                   group("m_pNodeList", 20, 90, 280, 320),
                   menu([item("onCloseClick", 285, 440, 40, 26), item("onSendClick", 160, 65, 80, 30)]),
                   text("", 160, 65, "发言", 12)])


def chat_row():
    return row([group("nodeSize", -140, -20, 280, 40), text("m_labName", -100, 0, " ", 10), text("m_labChat", 30, 0, " ", 10)])


def phrase_picker():
    return screen([picture("", 160, 240, 280, 360), text("", 160, 405, "选择短语", 14),
                   group("m_pNodeList", 30, 100, 260, 280), menu([item("onCloseClick", 275, 405, 40, 26)])])


def phrase_row():
    return row([group("nodeSize", -130, -18, 260, 36), menu([item("onContentClick", 0, 0, 250, 32)]),
                text("m_labChat", 0, 0, " ", 10)])


def layouts():
    return {"obj_worldmap7": sea_map(), "gui_battleship_main": hud(), "obj_battleship_ship": ship_node(),
            "obj_battleship_chosen0": chooser_frame(), "obj_battleship_chosen": chooser_rows(),
            "obj_battleship_messagebox": fight_warn(), "obj_battleship_messagebox2": back_camp(),
            "obj_battleship_wind": wind_help(), "obj_battleship_island": island_panel(),
            "obj_battleship_member": member_row(), "obj_battleship_report": report_row(),
            "obj_battleship_ship2": island_ship(), "obj_battleship_minimap": mini_map(),
            "obj_battleship_circle": mini_ship(),
            "obj_battleship_hero": hero_row(), "gui_battleship_killlist": kill_list(), "gui_battleship_end": end_screen(),
            "gui_battleship_chat": chat_list(), "obj_battleship_chat": chat_row(),
            "gui_battleship_send": phrase_picker(), "obj_battleship_send": phrase_row()}


def begin_screen():
    return screen([picture("", 160, 240, 320, 480), text("", 160, 440, "赤壁之战", 16),
                   text("", 80, 400, "积分", 11), text("m_pLabelScore", 130, 400, "0", 11),
                   text("", 200, 400, "排名", 11), text("m_pLabelScoreRank", 250, 400, "0", 11),
                   text("m_pLabelEndTime", 160, 375, " ", 11), text("", 100, 350, "首胜", 11),
                   text("m_pLabelFirstWin", 180, 350, " ", 11),
                   text("m_pLabelNowIntro", 100, 300, "已等待", 11), text("m_pLabelNowTime", 200, 300, "00:00:00", 11),
                   text("m_pLabelAverageIntro", 100, 280, "平均等待", 11),
                   text("m_pLabelAverageTimen", 200, 280, "00:00:00", 11),
                   control("onMatchClick", 160, 200, "报名", "m_pButtonBeginMatch", 100, 34),
                   control("onCancelClick", 160, 160, "取消报名", "m_pButtonCancelMatch", 100, 34),
                   control("onScoreListClick", 90, 110, "积分榜", "", 90, 30),
                   control("onFirstWinClick", 230, 110, "首胜奖励", "", 90, 30),
                   menu([item("onCloseClick", 290, 440, 30, 30)])])


def first_win():
    kids = [picture("", 160, 240, 280, 220), text("", 160, 330, "首胜奖励", 14), text("m_pLabelTime", 160, 305, " ", 11)]
    for k in range(4):
        x = 70 + 60 * k
        kids += [group("node%d" % (k + 1), x, 255), text("text%d" % (k + 1), x, 220, " ", 9)]
    kids.append(control("onCloseClick", 160, 160, "关闭", "", 80, 30))
    return screen(kids)


def score_list():
    return screen([picture("", 160, 240, 300, 420), text("", 160, 430, "积分榜", 14),
                   text("", 70, 405, "我的排名", 10), text("m_pLabelMyRank", 130, 405, " ", 10),
                   text("m_pLabelReward", 160, 385, " ", 10), text("m_pLabelTime", 250, 405, " ", 10),
                   group("m_pScoller", 20, 80, 280, 290), menu([item("onCloseClick", 290, 430, 30, 30)])])


def score_row():
    kids = [group("m_pNodeSize", -140, -28, 280, 56), text("m_pLabelRank", -120, 10, " ", 10),
            text("m_pLabelRoleName", -70, 10, " ", 10), text("m_pLabelScore", 10, 10, " ", 10),
            text("m_pLabelWinNum", 90, 10, " ", 10)]
    for k in range(3):
        x = -80 + 80 * k
        kids += [group("m_pLabelRewardNode%d" % (k + 1), x - 25, -12), text("m_pLabelRewardName%d" % (k + 1), x, -12, " ", 8)]
    return row(kids)


def prepare_screen():
    kids = [picture("", 160, 240, 320, 480), text("", 160, 455, "备战", 14), text("m_pLabelTime", 160, 435, " ", 14),
            group("m_pNodeLetfSide", 10, 360, 145, 50), group("m_pNodeRightSide", 165, 360, 145, 50),
            group("nodeSize", 0, 0, 44, 44)]
    for name, x in (("Left", 60), ("Mid", 160), ("Right", 260)):
        for k in range(5):
            kids.append(group("m_pLocation%s%d" % (name, k + 1), x, 320 - 30 * k))
    kids.append(menu([item("onLeftClick", 60, 150, 70, 30), item("onMidClick", 160, 150, 70, 30),
                      item("onRightClick", 260, 150, 70, 30), item("onCloseClicked", 290, 455, 30, 30)]))
    kids += [text("", 60, 150, "左岛", 11), text("", 160, 150, "中岛", 11), text("", 260, 150, "右岛", 11)]
    return screen(kids)


def signup_layouts():
    return {"gui_battleship_begin": begin_screen(), "obj_battleship_reward": first_win(),
            "gui_battleship_scorelist": score_list(), "obj_battleship_scorelist": score_row(),
            "gui_battleship_prepare": prepare_screen()}


def main():
    write_here({**layouts(), **signup_layouts()})


if __name__ == "__main__":
    main()
