#!/usr/bin/env python3
"""Writes the sample layouts of the kingdom war's screens into resources/ccbfiles/.

  python3 tools/layouts/qzwar_layouts.py [OUTPUT_FOLDER]

Each layout carries the members and selectors its screen binds; positions are on the 320 x 480
design.
"""
import os
import plistlib
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from layoutkit import control, edit, group, item, menu, node, picture, prop, row, screen, text  # noqa: E402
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


# The sample map: id, position on the 2000 x 1500 world map. Kept in step with xml/qzwar_city.xml.
CITIES = [(1, 880, 700), (2, 1000, 750), (3, 1120, 800), (4, 1000, 880), (5, 900, 820), (6, 1240, 900)]


def tagged(n, tag):
    n["properties"].append(prop("tag", "Integer", tag))
    return n


def sequences(doc, names):
    doc["sequences"] = [{"name": n, "length": 1.0, "autoPlay": False, "sequenceId": i, "chainedSequenceId": -1}
                        for i, n in enumerate(names)]
    return doc


def world_map():
    """The map content: the world map picture and one position node per city, tagged with its id."""
    return row([group("worldMap", 0, 0, 2000, 1500, [picture("", 1000, 750, 2000, 1500)])]
               + [tagged(group("m_pCityPos", x, y), cid) for cid, x, y in CITIES])


def war_hud():
    """The head-up display of the map: kingdom, points, city, group, count-downs, the mode's buttons."""
    panel = [item("onRankClick", 40, 330, 60, 30), item("onKingdomInfoClick", 40, 295, 60, 30),
             item("onReportClick", 40, 260, 60, 30, "m_pMenuItemReport"),
             item("onTeamRankClick", 40, 225, 60, 30, "m_pMenuItemTeamRank"),
             item("onTeleportClick", 40, 190, 60, 30, "m_pMenuItemTeleport"),
             item("onFuncHideClick", 40, 150, 60, 30)]
    return screen([
        group("m_pNodeDisPlay", 0, 0, 320, 480),
        text("m_pKingdom", 40, 455, " ", 12), text("m_pPlayerScore", 100, 455, " ", 12),
        text("m_pGroupID", 150, 455, " ", 12), text("m_pCity", 220, 455, " ", 12),
        text("m_pTextEndTime", 60, 430, " ", 11), text("m_pEndTime", 130, 430, " ", 11),
        text("", 200, 430, "战场", 11), text("m_pBattleEndTime", 250, 430, " ", 11),
        group("m_pNodeAlive", 0, 400, 320, 20, [text("", 160, 10, "存活", 11)]),
        group("m_pNodeDead", 0, 370, 320, 50, [
            text("", 60, 35, "阵亡", 11), text("m_pRebornTime", 130, 35, " ", 11),
            text("m_pRebornCost", 200, 35, " ", 11),
            menu([item("onBuyRebornClick", 270, 35, 60, 26)])], shown=False),
        menu([item("onMessageClick", 280, 110, 60, 30), item("onUserGuideClick", 280, 380, 60, 30),
              item("onCenterMyCityClick", 280, 330, 60, 30),
              item("onGatherClick", 280, 290, 60, 30, "m_pMenuItemGather")]),
        text("m_pMessage", 280, 110, " ", 11), node("Sprite", "m_pMsgNotify", [prop("position", "Position", [300.0, 125.0, 0]), prop("contentSize", "Size", [10.0, 10.0, 0])]),
        text("m_pGatherTime", 280, 270, " ", 10),
        group("m_pNodeFuncHide", 0, 0, 320, 480, [menu([item("onFuncShowClick", 40, 150, 60, 30)])]),
        group("m_pNodeFuncShow", 0, 0, 320, 480, [menu(panel)], shown=False),
        control("onBigerClicked", 280, 200, "+", "m_pButtonBigger", w=40, h=30),
        control("onLowerClicked", 280, 160, "-", "m_pButtonLower", w=40, h=30),
    ])


def marks(fight_member="m_pNodeFight"):
    return [picture("m_pSpriteParticle", 0, 0, 64, 44), group("m_pNodeParticle", -30, -20, 60, 40, shown=False),
            group("m_pEffectNearby", -30, -20, 60, 40, shown=False),
            group(fight_member, -10, 10, 20, 20, [text("", 10, 10, "战", 10)], shown=False)]


def city_node():
    return row(marks() + [
        control("onCityClicked", 0, 0, " ", "m_pCityButton", w=60, h=40),
        text("m_pCityName", 0, -28, " ", 11),
        picture("m_pFlagExplored", -26, 18, 10, 10, shown=False),
        picture("m_pFlagWei", 24, 18, 10, 10, shown=False), picture("m_pFlagShu", 24, 18, 10, 10, shown=False),
        picture("m_pFlagWu", 24, 18, 10, 10, shown=False)])


def boss_node():
    return row(marks() + [
        control("onClicked", 0, 0, " ", "m_pButton", w=60, h=40),
        text("m_pName", 0, -28, " ", 11),
        group("m_pNodeAlive", -30, 22, 60, 16, [text("m_pBossLevel", 10, 8, " ", 9),
                                                picture("m_pBloodBar", 40, 8, 36, 5)]),
        group("m_pNodeDead", -30, 22, 60, 16, [text("m_pBossRebornTime", 30, 8, " ", 9)], shown=False)])


def horse():
    kingdoms = [group(m, 0, 0, 0, 0, [tagged(picture("", 0, 0, 30, 20), 1038)], shown=False)
                for m in ("m_pNodeWei", "m_pNodeShu", "m_pNodeWu")]
    return sequences(row(kingdoms), ("blue", "red", "green"))


def arrow():
    return row([group("m_pNodeSize", -20, -20, 40, 40),
                picture("m_pNodeUnSelect", 0, 0, 20, 36), picture("m_pNodeSelected", 0, 0, 20, 36, shown=False),
                picture("m_pNodeDisable", 0, 0, 20, 36, shown=False),
                control("onDirectionClick", 0, 0, " ", w=30, h=40)])


def city_info():
    return screen([
        picture("", 160, 250, 300, 400),
        text("m_pTitle", 140, 420, " ", 15), text("m_pTimeTip", 110, 378, " ", 10),
        text("m_pEndTime", 200, 378, " ", 10),
        group("m_pScroll", 20, 80, 280, 290),
        menu([item("onAttackCallClick", 60, 395, 70, 26, "m_pMenuItemAttackCall"),
              item("onTeleportClick", 215, 395, 70, 26, "m_pMenuItemTeleport")]),
        text("m_pTextAttackCall", 60, 395, " ", 10), text("m_pTextTeleport", 215, 395, " ", 10),
        control("onCloseClick", 285, 395, "X", w=30, h=30),
        group("m_pNodeGerInfo", 40, 200, 240, 120, [
            control("onGerInfoClick", 120, 60, " ", w=240, h=120),
            group("m_pPlayerIcon", 10, 30, 60, 60), text("m_pPlayerName", 160, 80, " ", 12),
            text("m_pFightNum", 160, 50, " ", 12)], shown=False),
    ])


def queue_row():
    slots = []
    for k in range(1, 6):
        x = -112 + 52 * (k - 1)
        slots.append(group("", x - 18, -27, 36, 36, [
            picture("m_pMaskNull%d" % k, 18, 18, 34, 34, shown=False),
            picture("m_pMaskAdd%d" % k, 18, 18, 16, 16, shown=False),
            picture("m_pMaskHide%d" % k, 18, 18, 34, 34, shown=False),
            group("m_pHead%d" % k, 1, 1, 34, 34, shown=False),
            picture("m_pMyFlag%d" % k, 30, 30, 6, 6, shown=False),
            group("m_pNodeParticle%d" % k, 0, 0, 36, 36, shown=False),
            control("onGerClick%d" % k, 18, 18, " ", "m_pButton%d" % k, w=36, h=36)]))
    doc = row([group("m_pNodeSize", -140, -29, 280, 58),
               text("m_pCityName", -80, 19, " ", 11), text("m_pCityInfo", 20, 19, " ", 10, shown=False),
               text("m_pDefenceName", 80, 19, " ", 10, shown=False), text("m_pFightPower", 90, 19, " ", 10)]
              + slots)
    return sequences(doc, ("Default Timeline",))


def boss_info():
    return screen([
        picture("", 160, 240, 280, 360),
        group("m_pNodeInfo", 20, 200, 280, 180, [
            group("m_pBossImage", 10, 40, 90, 120), text("m_pName", 190, 150, " ", 14),
            text("m_pLevel", 190, 120, " ", 12), text("m_pScore", 190, 95, " ", 12),
            text("m_pCurHp", 190, 70, " ", 12)]),
        text("m_pDetail", 160, 160, " ", 11),
        menu([item("onCloseClick", 160, 395, 30, 30)]),
    ])


def kingdom_info():
    rows = []
    for k in range(1, 4):
        y = 400 - 30 * (k - 1)
        rows += [text("m_pKingdom%d" % k, 50, y, " ", 12), text("m_pPlayerNum%d" % k, 120, y, " ", 12),
                 text("m_pExploredNum%d" % k, 190, y, " ", 12), text("m_pScore%d" % k, 260, y, " ", 12)]
    gers = []
    for k in range(1, 7):
        x = 30 + 52 * (k - 1)
        gers.append(group("m_pNodeGer%d" % k, x - 22, 200, 44, 70, [
            group("m_pHead%d" % k, 2, 22, 40, 40), picture("m_pMaskDead%d" % k, 22, 42, 40, 40, shown=False),
            text("m_pLabelDead%d" % k, 22, 42, "阵亡", 10, shown=False),
            picture("m_pBloodBar%d" % k, 22, 10, 40, 6)], shown=False))
    return screen([picture("", 160, 260, 300, 360)] + rows + gers
                  + [control("onCloseClick", 290, 395, "X", w=30, h=30)])


def user_guide():
    return screen([picture("", 160, 260, 300, 380), text("", 160, 400, "三国鼎立玩法说明", 14),
                   text("", 160, 300, "报名、出征、占领城市、击败首领", 11),
                   menu([item("onCloseClick", 290, 395, 30, 30)])])


def teleport_list():
    return screen([node("Scale9Sprite", "m_pScroBg", [prop("position", "Position", [160.0, 250.0, 0]),
                                                      prop("contentSize", "Size", [290.0, 330.0, 0])]),
                   group("m_pScroll", 20, 100, 280, 260), text("", 160, 395, "传送", 14),
                   control("onCloseClick", 290, 395, "X", w=30, h=30)])


def teleport_row():
    return row([group("m_pNodeSize", -135, -27, 270, 54),
                text("m_pName", -90, 8, " ", 12), text("m_pNumber", -20, 8, " ", 12),
                group("m_pNodeCost", -10, -20, 40, 40, [text("m_pCost", 20, 28, " ", 11)]),
                group("m_pNodeInCD", -10, -20, 40, 40, [text("m_pCDTime", 20, 28, " ", 11)], shown=False),
                menu([item("onTeleportClick", 60, 0, 50, 30, "m_pMenuItemTeleport")])])


def rank_screen(team):
    """The personal (or member) rank: the list area, the own row's holder, the close button."""
    back = [node("Scale9Sprite", "m_pScroBg", [prop("position", "Position", [160.0, 230.0, 0]),
                                                prop("contentSize", "Size", [290.0, 300.0, 0])])] if team else []
    return screen([picture("", 160, 250, 300, 400)] + back + [
        text("", 160, 395, "成员排名" if team else "个人排名", 14),
        group("m_pNodeSelf", 20, 345, 280, 40),
        group("m_pScroll", 20, 90, 280, 165),
        menu([item("onCloseClick", 290, 395, 30, 30)])])


def rank_row():
    return row([group("m_pNodeSize", -140, -20, 280, 40),
                group("m_pNodeRank", 0, 0, 0, 0, [text("m_pRank", -120, 0, " ", 12), text("m_pName", -60, 0, " ", 12),
                                                  text("m_pLevel", 20, 0, " ", 12), text("m_pReward", 90, 0, " ", 10)]),
                group("m_pNodeNoRank", 0, 0, 0, 0, [text("", 0, 0, "未上榜", 12)], shown=False)])


def team_rank_row():
    return row([group("m_pNodeSize", -140, -20, 280, 40),
                text("m_pRank", -120, 0, " ", 12), text("m_pName", -70, 0, " ", 12), text("m_pScore", -10, 0, " ", 12),
                control("onLocationClick", 90, 0, " ", "m_pButtonLocation", w=80, h=30)])


def report_screen():
    """Four battle tabs and the result tab; the battle group with both kingdoms and the fight list,
    the result group with the round's outcome."""
    tabs = [item("onTabClick%d" % k, 45 + 62 * (k - 1), 360, 58, 28, "m_pTab%d" % k,
                 frames=(SHEET, "tab_member_n.png", "tab_member_s.png")) for k in range(1, 5)]
    tabs.append(item("onResultClick", 290, 360, 50, 28))
    return screen([
        picture("", 160, 240, 310, 440),
        text("m_pChapterText", 150, 395, " ", 14),
        menu(tabs),
        ] + [text("m_pTabText%d" % k, 45 + 62 * (k - 1), 360, "第%d场" % k, 11) for k in range(1, 5)] + [
        text("", 290, 360, "结果", 11),
        group("m_pNodeReport", 0, 290, 320, 50, [
            text("m_pKingdom", 70, 25, " ", 13), text("", 160, 25, "VS", 13), text("m_pKingdomOther", 250, 25, " ", 13),
            picture("m_pNodeWin", 20, 25, 20, 20), picture("m_pNodeLose", 20, 25, 20, 20, shown=False)],
              shown=False),
        group("m_pScroll", 20, 100, 280, 160),
        group("m_pNodeResult", 0, 60, 320, 300, [
            text("m_pWinnerKingdom", 160, 260, " ", 14), text("m_pBattleCount", 100, 220, " ", 12),
            text("m_pWinCount", 220, 220, " ", 12), text("m_pTeamInfo", 160, 180, " ", 12),
            text("m_pDeadInfo", 160, 150, " ", 12), text("m_pScore", 100, 110, " ", 12),
            text("m_pTeamScore", 220, 110, " ", 12)], shown=False),
        control("onCloseClick", 290, 395, "X", w=30, h=30),
    ])


def report_row():
    def side(suffix, x):
        return group("m_pNodeGer" + suffix, x - 50, -35, 100, 70, [
            group("m_pHead" + suffix, 5, 15, 40, 40), picture("m_pMaskDead" + suffix, 25, 35, 40, 40, shown=False),
            text("m_pTextDead" + suffix, 25, 35, "阵亡", 10, shown=False),
            text("m_pName" + suffix, 75, 45, " ", 11), text("m_pFightNum" + suffix, 75, 25, " ", 10)])
    return row([group("m_pNodeSize", -140, -40, 280, 80), side("", -85), side("Other", 45),
                menu([item("onReplayClick", 115, 0, 44, 30)], "m_pReplayMenu"),
                text("m_pReplayText", 115, 0, "回放", 10)])


def message_board():
    """Two tabs (the kingdom's chat, the notices), the message area, the line to send."""
    return screen([
        picture("", 160, 240, 300, 320),
        menu([item("onChatClicked", 80, 370, 90, 28, "m_pMenuItemChat", frames=(SHEET, "tab_member_n.png", "tab_member_s.png")),
              item("onNotifyClicked", 190, 370, 90, 28, "m_pMenuItemNotify",
                   frames=(SHEET, "tab_member_n.png", "tab_member_s.png"))]),
        text("", 80, 370, "国家", 11), text("", 190, 370, "公告", 11),
        control("onCloseClick", 290, 370, "X", w=30, h=28),
        group("m_pNodeChat", 20, 130, 280, 220),
        edit("m_pEditChat", 125, 95, 190, 30),
        menu([item("onSendTouch", 125, 95, 190, 30, "m_pMenuItem")], "m_pMenuEditor"),
        control("onCommitClicked", 265, 95, "发送", "m_pSend", w=60, h=30),
    ])


def layouts():
    return {"gui_tripartite_main": sign_up_screen(), "gui_tripartite_reslut": fight_result(),
            "obj_worldmap6": world_map(), "gui_tripartite_war": war_hud(), "obj_tripartite_city": city_node(),
            "obj_tripartite_boss": boss_node(), "efc_tripartite": horse(), "obj_tripartite_sg": arrow(),
            "gui_tripartite_team": city_info(), "obj_tripartite_team": queue_row(),
            "gui_tripartite_bossinfo": boss_info(), "gui_tripartite_cityinfo": kingdom_info(),
            "obj_tripartite_des": user_guide(), "gui_tripartite_send": teleport_list(),
            "obj_tripartite_send": teleport_row(), "gui_tripartite_rank": rank_screen(False),
            "obj_tripartite_rank": rank_row(), "gui_tripartite_teamrank": rank_screen(True),
            "obj_tripartite_teamrank": team_rank_row(), "gui_tripartite_report": report_screen(),
            "obj_tripartite_report": report_row(), "gui_tripartite_chat": message_board()}


def city_sheet():
    """The city buttons' frames of pic_citymap3.plist."""
    names = ("city_normal.png", "city_light.png", "boss_camp.png")
    frames = {n: {"frame": "{{%d,0},{60,40}}" % (60 * i), "offset": "{0,0}", "rotated": False,
                  "sourceSize": "{60,40}"} for i, n in enumerate(names)}
    return {"frames": frames, "metadata": {"format": 2, "textureFileName": "pic_citymap3.png", "size": "{180,40}"}}


def main():
    write_here(layouts())
    here = os.path.dirname(os.path.abspath(__file__))
    path = os.path.normpath(os.path.join(here, "..", "..", "resources", "pic_citymap3.plist"))
    with open(path + ".tmp", "wb") as f:
        plistlib.dump(city_sheet(), f, sort_keys=False)
    os.replace(path + ".tmp", path)


if __name__ == "__main__":
    main()
