#!/usr/bin/env python3
"""Writes the sample layouts of the guild war and the guild boss into resources/ccbfiles/.

  python3 tools/layouts/guild_war_layouts.py [OUTPUT_FOLDER]

Each layout carries the members, selectors and timelines its screen binds: the war's sign-up,
reports, map and its slots, the fighter detail and the fight result; the boss hub, battle, ranks,
drops, hatching and time popups and the four boss animations ("beattack"). Positions are on the
320 x 480 design; rows and slots are drawn around their own origin.
"""
import os
import sys

from layoutkit import at, control, group, item, menu, node, picture, row, screen, shade, sized, text, write_all


def timelines(doc, *names):
    doc["sequences"] = [{"name": n, "length": 1.0, "autoPlay": False, "sequenceId": i, "chainedSequenceId": -1}
                        for i, n in enumerate(names)]
    return doc


def sign_up():
    return screen([
        shade(30, 20, 20),
        picture("m_pSpriteBattle", 160, 430, 120, 30), picture("m_pSpriteResult", 160, 430, 120, 30),
        picture("m_pSpritePre", 160, 430, 120, 30),
        text("m_pPreStart", 60, 400), text("m_pPreEnd", 130, 400), text("m_pWarTime", 200, 400),
        text("m_pResultTime", 270, 400),
        group("m_pNodePre", 0, 0, children=[
            group("m_pNodePreSign", 0, 0, children=[menu([item("onSignClick", 160, 200, 100, 36)],
                                                         member="m_pNodeSign")]),
            group("m_pNodePreSigned", 160, 250, 80, 20, shown=False),
        ]),
        text("m_pUnionName1", 90, 330), text("m_pGetStar1", 90, 305),
        text("m_pUnionName2", 230, 330), text("m_pGetStar2", 230, 305),
        text("m_pLabelScore", 160, 280), text("m_pLabelNowScore", 160, 260), text("m_pLabelRank", 160, 240),
        group("m_pNodeWin", 160, 360, 60, 20, shown=False), group("m_pNodeFail", 160, 360, 60, 20, shown=False),
        group("m_pNodeEqual", 160, 360, 60, 20, shown=False),
        menu([item("onReportClick", 60, 120, 80, 30)], member="m_pReport"),
        menu([item("onCloseClick", 290, 455, 50, 30)]),
    ])


def report_list():
    return screen([
        shade(25, 20, 20),
        group("m_pListSize", 10, 60, 300, 360),
        menu([item("onCloseClick", 290, 455, 50, 30)]),
    ])


def report_row():
    return row([
        group("cellsize", -150, -30, 300, 60),
        text("m_pBattleDetail", -40, 12), text("m_pBattleResult", -40, -12),
        picture("m_pStar1", 60, 0, 12, 12), picture("m_pStar2", 76, 0, 12, 12), picture("m_pStar3", 92, 0, 12, 12),
        menu([item("onCheckClick", 125, 0, 40, 30)]),
    ])


def war_map_screen():
    return screen([
        shade(20, 25, 30),
        text("m_pServerName1", 60, 460, "", 10), text("m_pUnionName1", 60, 445), text("m_pStar1", 130, 445),
        text("m_pServerName2", 260, 460, "", 10), text("m_pUnionName2", 260, 445), text("m_pStar2", 190, 445),
        text("m_pLabelScore", 160, 425),
        group("m_pNode", 0, 50, 320, 360),
        menu([item("onReportClick", 50, 25, 70, 30, member="m_pItemReport"),
              item("onBattleClick", 130, 25, 70, 30, member="m_pItemBattle"),
              item("onDetailClick", 210, 25, 70, 30, member="m_pItemDetail"),
              item("onCloseClick", 290, 25, 50, 30)]),
    ])


def war_map():
    slots = []
    for k in range(15):
        y = 740 - 48 * k
        slots.append(group("m_pSelf%d" % (k + 1), 80, y, 0, 0))
        slots.append(group("m_pOther%d" % (k + 1), 240, y, 0, 0))
    return {"nodeGraph": node("Node", "", [sized(320, 780)], [group("worldMap", 0, 0, 320, 780)] + slots),
            "sequences": []}


def fighter_slot():
    return row([
        group("cellSize", -70, -22, 140, 44),
        group("roleIcon", -55, 0, 30, 30), text("m_pName", 0, 12, "", 10), text("m_pScore", 0, -2, "", 9),
        text("m_pBeAttaked", 50, -2, "", 9),
        picture("m_pTagUnion", -60, 16, 10, 10), picture("m_pTagNormal", -60, 16, 10, 10),
        picture("m_pFight1", -10, -16, 8, 8), picture("m_pFight2", 2, -16, 8, 8), picture("m_pFight3", 14, -16, 8, 8),
        menu([item("onFighterClick", 40, 12, 40, 18)]),
    ])


def fighter_detail():
    return screen([
        shade(20, 20, 30),
        text("m_pRoleName", 160, 440, "", 14),
        group("m_pScroller", 10, 110, 300, 300),
        group("m_pNode", 0, 0, children=[menu([item("onBattleClick", 160, 70, 100, 36)])]),
        # Below the role header: back from a fight the header's buttons take touches first.
        menu([item("onCloseClick", 275, 70, 50, 30)]),
    ])


def fighter_detail_row():
    return row([
        group("nodeSize", -150, -25, 300, 50),
        text("m_pLabelName", -100, 0), text("m_pName1", 20, 0),
        group("m_pNotStart1", 100, 0, 40, 20), group("m_pWin1", 100, 0, 40, 20, shown=False),
        group("m_pFail1", 100, 0, 40, 20, shown=False),
        picture("m_pStar0", 60, -15, 10, 10), picture("m_pStar1", 72, -15, 10, 10), picture("m_pStar2", 84, -15, 10, 10),
    ])


def fight_result():
    return timelines(screen([
        shade(10, 10, 10),
        text("m_pScore", 160, 300, "", 18),
        menu([item("onGerEntranceClick", 80, 200, 80, 30), item("onEquiEntranceClick", 240, 200, 80, 30)],
             member="fail"),
        group("fail1", 160, 250, 100, 30),
        control("onFightClicked", 60, 80, "战斗", w=80), control("onCompareClicked", 160, 80, "对比", w=80),
        control("onBackClicked", 260, 80, "返回", w=80),
    ]), "win", "lose")


def boss_hub():
    faces = []
    for i in range(4):
        x = 45 + 77 * i
        faces += [
            group("m_pFace%d" % i, x, 380, 60, 60),
            group("m_pNodeBoss%d" % i, x, 420, 20, 10, shown=False),
            picture("m_pSpriteBoss%d" % i, x, 380, 50, 50),
            group("m_pHL%d" % i, x, 380, 64, 64, shown=False),
            group("m_pNodActive%d" % i, x, 350, 20, 10, shown=False),
            group("m_pNodeKill%d" % i, x, 350, 20, 10, shown=False),
            group("m_pNodeLock%d" % i, x, 350, 20, 10, shown=False),
        ]
    icons = menu([item("onIconClick", 45 + 77 * i, 380, 60, 60, member="m_pBtnIcon%d" % i) for i in range(4)])
    return screen([shade(30, 20, 30)] + faces + [
        icons,
        text("m_pLabelBossLv", 160, 320, "", 14),
        group("m_pNodeTimeCnt", 0, 0, shown=False, children=[text("m_pLabelTime", 160, 280),
                                                              text("m_pLabelTimeDes", 160, 260)]),
        group("m_pNodeUnTimeCnt", 0, 0, shown=False, children=[text("m_pLabelUnTime", 160, 270)]),
        group("m_pNodeBtnBattle", 0, 0, shown=False, children=[control("onBtnGoBattle", 160, 180, "挑战")]),
        group("m_pNodeBtnActive", 0, 0, shown=False, children=[control("onBtnActive", 160, 180, "激活")]),
        group("m_pNodeBtnLvUp", 0, 0, shown=False, children=[control("onBtnLvUp", 80, 130, "喂养")]),
        group("m_pNodeBtnSetTime", 0, 0, shown=False, children=[control("onBtnSetTime", 240, 130, "设定")]),
        group("m_pNodeBtnCheck", 0, 0, shown=False, children=[control("onBtnCheck", 160, 130, "查看")]),
        control("onBtnDrop", 60, 40, "掉落", w=80),
        control("onCloseClick", 270, 40, "返回", w=80),
    ])


def boss_battle():
    return screen([
        shade(25, 15, 15),
        text("m_pLabelTitle", 160, 455, "", 14),
        picture("m_pBloodBar", 160, 420, 200, 12),
        text("m_pLabelBossBlood", 160, 400), text("m_pLabelBossLevel", 40, 420),
        text("m_pLabelTime", 160, 380), text("m_pLabelTimeDes", 160, 365),
        group("m_pNodeBoss", 160, 250, 0, 0),
        group("damagezone", 60, 180, 200, 150),
        text("m_pLabelBattleNum", 160, 120),
        control("onBtnBattle", 160, 80, "攻击", member="m_pBtnBattle"),
        control("onBtnLeaderBoard", 60, 30, "排行", w=80),
        control("onCloseClick", 270, 30, "返回", w=80),
    ])


def boss_animation():
    return timelines(row([picture("", 0, 0, 80, 80)]), "beattack")


def boss_ranks():
    lines = []
    for i in range(10):
        y = 110 - 24 * i
        lines.append(group("m_pNodeUser%d" % i, 0, y, shown=False, children=[
            text("m_pUserName%d" % i, -60, 0), text("m_pAttack%d" % i, 60, 0)]))
    return screen([
        node("Node", "", [at(160, 240)], [text("m_pLabelBossLv", 0, 150, "", 14)] + lines +
             [control("onCloseClick", 110, 150, "关", w=40)]),
    ])


def boss_drops():
    return screen([
        node("Node", "", [at(160, 240)], [
            text("m_pLabelTitle", 0, 150, "", 14),
            group("m_pNodeScroller", -140, -110, 280, 250),
            control("onCloseClick", 115, 150, "关", member="m_pButton", w=40),
        ]),
    ])


def boss_drop_row():
    icons = []
    for k in range(8):
        x = -120 + 34 * k
        icons += [group("itemIcon%d" % k, x, 2, 30, 30), text("itemDesc%d" % k, x, -20, "", 8)]
    return row([group("cellSize", -140, -25, 280, 50), text("m_pLabelTitle", -100, 20, "", 10)] + icons)


def boss_level_up():
    return screen([
        node("Node", "", [at(160, 240)], [
            text("m_pLabelTitle", 0, 90, "", 14), text("m_pLabelDes", 0, 40),
            text("m_pLabelActive", 0, 10, "激活"), text("m_pLabelLvUp", 0, 10, "喂养"), text("m_pLabelGet", 0, -10),
            control("onBtnConfirm", -60, -60, "确定", w=80), control("onBtnCancel", 60, -60, "取消", w=80),
            control("onCloseClick", 115, 90, "关", w=40),
        ]),
    ])


def boss_times():
    return screen([
        node("Node", "", [at(160, 240)], [
            text("m_pLabelTime", 0, 30, "", 16),
            control("onBtnMinus", -90, 30, "-", w=40), control("onBtnPlus", 90, 30, "+", w=40),
            control("onBtnConfirm", -60, -60, "确定", w=80), control("onBtnCancel", 60, -60, "取消", w=80),
            control("onCloseClick", 115, 90, "关", w=40),
        ]),
    ])


def layouts():
    return {
        "gui_coalitionlist_warfare": sign_up(),
        "gui_coalitionlist_warfare03": report_list(),
        "obj_coalitionlist_unit": report_row(),
        "gui_coalitionlist_warfare02": war_map_screen(),
        "obj_warfare_map": war_map(),
        "obj_warfare_unit": fighter_slot(),
        "obj_warfare_unit02": fighter_slot(),
        "gui_role_warfare": fighter_detail(),
        "obj_warfare_unit_01": fighter_detail_row(),
        "gui_result_pvp3": fight_result(),
        "gui_coalitionlist_04": boss_hub(),
        "gui_coalitionlist_04a": boss_battle(),
        "obj_lm_qinglong": boss_animation(),
        "obj_lm_baihu": boss_animation(),
        "obj_lm_zhuque": boss_animation(),
        "obj_lm_xuanwu": boss_animation(),
        "gui_coalitionlist_bosstip": boss_ranks(),
        "gui_coalitionlist_bossdrop": boss_drops(),
        "obj_coalitionlist_bossdrop": boss_drop_row(),
        "gui_coalotionlist_bosslvup": boss_level_up(),
        "gui_coalotionlist_times": boss_times(),
    }


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, "..", "..", "resources", "ccbfiles"))
    write_all(layouts(), folder)


if __name__ == "__main__":
    main()
