#!/usr/bin/env python3
"""Writes the sample layouts of the guild garrison and force practice screens into resources/ccbfiles/.

  python3 tools/layouts/guild_garrison_layouts.py [OUTPUT_FOLDER]

Each layout carries the members, selectors and timelines its screen binds: the resource storage, the reports and their row, the guild page and its member row,
the force practice (timeline "run", effect nodes "n1" to "n12"), the fight results of an
attack and a defence (timelines "win" and "lose"), the main screen with its folding menu, the
station map ("worldMap" with anchors "chapter1"-"4", "boss1"-"3" and "family1"-"55"), its station
and boss/chapter nodes, the station ranks and their row, the rob confirmation, the boss screen,
its damage ranking and row, and the chapter screen. Positions are on the 320 x 480
design; rows are drawn around their own origin.
"""
import os
import sys

from layoutkit import at, control, group, item, menu, node, picture, screen, shade, sized, text, write_all


def timelines(doc, *names):
    doc["sequences"] = [{"name": n, "length": 1.0, "autoPlay": False, "sequenceId": i, "chainedSequenceId": -1}
                        for i, n in enumerate(names)]
    return doc


def back(member, x, y, w, h):
    return node("Scale9Sprite", member, [at(x, y), sized(w, h)])


def storage():
    return screen([
        shade(25, 25, 20),
        text("m_pResources", 100, 445), text("m_pCurRes", 230, 445),
        back("m_pScrollBack", 10, 80, 300, 340), group("m_pScroll", 10, 80, 300, 340),
        menu([item("onResClick", 80, 40, 80, 30, member="m_pResBtn"), item("onCloseClick", 290, 455, 50, 30)]),
    ])


def practice():
    effects = [group("n%d" % i, 160, 300, 40, 40, shown=False) for i in range(1, 13)]
    return timelines(screen([
        shade(20, 25, 30),
        text("m_pLevel", 60, 440), text("m_pForce", 160, 440),
        picture("m_pBloodBar", 160, 400, 200, 16), text("m_pForceValue", 160, 400, "", 10),
        text("m_pForceCost", 160, 370), text("m_pCoinCost", 90, 345), text("m_pRepCost", 230, 345),
        text("m_pPractice1Cost", 90, 325), text("m_pPractice2Cost", 230, 325),
        group("m_pScroll", 20, 90, 280, 200),
        control("onPracticeClick", 160, 50, "演武", member="m_pBtnPractice"),
        control("onCloseClick", 285, 455, "返回", w=50),
    ] + effects), "run")


def result(title):
    slots = []
    for i in range(1, 6):
        x = 40 + 60 * (i - 1)
        slots += [group("item%d" % i, x, 200, 50, 50), text("name%d" % i, x, 165, "", 10)]
    return timelines(screen([
        shade(20, 20, 25),
        text("", 160, 430, title, 16),
        group("m_pWin", 160, 380, 120, 40, [text("", 60, 20, "胜利", 18)]),
        group("m_pFail", 160, 380, 120, 40, [text("", 60, 20, "失败", 18)]),
        text("m_pResTitle", 120, 320, "掠夺资源"), text("m_pRes", 200, 320),
        menu([item("onBackClick", 160, 60, 100, 36)]),
    ] + slots), "win", "lose")


def report():
    tabs = [item(sel, 45 + 75 * k, 420, 70, 28, member=member)
            for k, (sel, member) in enumerate((("onAttackClick", "m_pBtnAttack"), ("onDefenceClick", "m_pBtnDefence"),
                                               ("onOwnClick", "m_pBtnOwn"), ("onResourcesClick", "m_pBtnResources")))]
    return screen([
        shade(20, 25, 25),
        text("m_pResources", 160, 450),
        back("m_pScrollBack", 10, 60, 300, 340), group("m_pScroll", 10, 60, 300, 340),
        menu(tabs + [item("onCloseClick", 285, 30, 50, 30)]),
    ])


def report_row():
    return {"nodeGraph": node("Node", "", [], [
        group("nodeSize", -145, -30, 290, 60),
        text("m_pAtcName", -100, 12, "", 10), text("m_pAtcGuildName", -100, -8, "", 10),
        text("m_pDefName", 20, 12, "", 10), text("m_pDefGuildName", 20, -8, "", 10),
        text("m_pWinName", 90, 12, "", 10),
        menu([item("onReplayClick", 115, -12, 50, 22)]),
    ]), "sequences": []}


def family():
    pictures = []
    items = []
    for i in range(5):
        x = 40 + 60 * i
        pictures += [text("m_pLevel%d" % i, x, 300, "", 9), group("m_pActive%d" % i, x, 330, 50, 6)]
        items.append(item("onClick%d" % (i + 1), x, 350, 50, 40, member="m_pBtn%d" % i))
    chooser = group("m_pChangeHead", 0, 0, 320, 480, pictures + [
        menu(items + [item("onClickComfirm", 160, 250, 80, 30)])])
    info = group("m_pGuildInfo", 0, 0, 320, 480, [
        text("m_pGuildName", 80, 440), text("m_pResources", 220, 440),
        text("m_pAtcTimes", 60, 415), text("m_pGotRes", 130, 415), text("m_pDefTimes", 200, 415),
        text("m_pSucDef", 270, 415),
        back("m_pScrollBack", 10, 70, 300, 320), group("m_pScroll", 10, 70, 300, 320),
        control("onChangeHeaderClick", 160, 40, "换图", w=80),
    ])
    return screen([shade(20, 25, 20), info, chooser, menu([item("onCloseClick", 285, 30, 50, 30)])])


def family_row():
    return {"nodeGraph": node("Node", "", [], [
        group("nodeSize", -145, -25, 290, 50), group("m_pIcon", -120, 0, 40, 40),
        text("m_pName", -60, 10, "", 10), text("m_pFightPower", -60, -10, "", 10),
        text("m_pAtcTimes", 40, 0, "", 10), text("m_pGotRes", 100, 0, "", 10),
    ]), "sequences": []}


def station_main():
    funcs = group("m_pNodeFuncBtn", 0, 0, 0, 0, [
        control("onGuildInfoClick", 285, 110, "帮派", member="m_pGuildInfoBtn", w=56),
        control("onReplayClick", 285, 150, "战报", member="m_pReplayBtn", w=56),
        control("onRankClick", 285, 190, "排名", member="m_pRankBtn", w=56),
    ])
    return screen([
        group("m_pMap", 0, 0),
        group("m_pTouchRect", 0, 0, 320, 400),
        text("m_pStage", 60, 455), text("m_pTime", 160, 455), text("m_pRank", 60, 430), text("m_pResources", 160, 430),
        control("onCloseClick", 280, 430, "返回", w=50),
        control("onDetailClick", 230, 430, "说明", w=44),
        control("onBaseClick", 40, 30, "驻地", member="m_pBase", w=60),
        control("onBossClick", 110, 30, "首领", member="m_pBoss", w=60),
        control("onChapterClick", 180, 30, "副本", member="m_pChapter", w=60),
        funcs,
        menu([item("onFuncClick", 285, 60, 56, 40, member="m_pFuncMenu")]),
    ])


def world_map():
    anchors = [group("worldMap", 0, 0, 960, 1100)]
    for i in range(1, 56):
        anchors.append(group("family%d" % i, 60 + (i - 1) % 11 * 80, 80 + (i - 1) // 11 * 120))
    for i in range(1, 5):
        anchors.append(group("chapter%d" % i, 100 + 220 * (i - 1), 700))
    for i in range(1, 4):
        anchors.append(group("boss%d" % i, 140 + 240 * (i - 1), 660))
    return {"nodeGraph": node("Node", "", [sized(960, 1100)], anchors), "sequences": []}


def building(selector, extra):
    return {"nodeGraph": node("Node", "", [], [
        picture("m_pIcon", 0, 0, 40, 40), text("m_pName", 0, 28, "", 10),
    ] + extra + [menu([item(selector, 0, 0, 50, 50)], member="m_pBtn")]), "sequences": []}


def station_list():
    return screen([
        shade(20, 20, 30), group("scrollsize", 10, 60, 300, 360),
        menu([item("downinfoClose", 280, 440, 50, 30)]),
    ])


def station_row():
    return {"nodeGraph": node("Node", "", [], [
        group("nodeSize", -145, -25, 290, 50),
        text("m_pRank", -125, 0, "", 10), text("m_pGuildName", -70, 8, "", 10), text("m_pOwerName", -70, -10, "", 10),
        text("m_pLevel", 10, 0, "", 10), text("m_pRes", 60, 0, "", 10),
        control("Fight", 115, 0, "掠夺", w=50, h=26),
    ]), "sequences": []}


def warning():
    return screen([
        text("", 160, 330, "确认掠夺", 14),
        text("m_pTimeConfirm", 160, 300), text("m_pWinGetRes", 160, 275, "掠夺资源"), text("m_pWinReward", 160, 250),
        control("onConfirmClick", 110, 200, "确定", w=70), control("onCancleClick", 210, 200, "取消", w=70),
    ])


def boss_screen():
    return screen([
        shade(30, 15, 15),
        text("m_pLabelTitle", 160, 440, "", 14), text("m_pLabelBossLevel", 250, 440),
        group("m_pNodeBoss", 160, 300, 120, 160), group("damagezone", 100, 240, 120, 120),
        picture("m_pBloodBar", 160, 200, 200, 12), text("m_pLabelBossBlood", 160, 200, "", 10),
        text("m_pLabelTimeDes", 110, 175, "剩余时间"), text("m_pLabelTime", 200, 175),
        text("m_pLabelBattleNum", 160, 150),
        control("onBtnBattle", 160, 110, "挑战", member="m_pBtnBattle"),
        control("onBtnLeaderBoard", 70, 60, "排行", w=70), control("onReportClick", 160, 60, "伤害", w=70),
        control("onCloseClick", 250, 60, "返回", w=70),
    ])


def boss_damage():
    return screen([shade(20, 15, 15), group("m_pScroll", 10, 70, 300, 340), control("onCloseClick", 160, 40, "返回", w=70)])


def boss_damage_row():
    return {"nodeGraph": node("Node", "", [], [
        group("m_pAreanRankSize", -145, -20, 290, 40),
        text("m_pName", -90, 0, "", 10), text("m_pFightCount", 0, 0, "", 10), text("m_pDamage", 90, 0, "", 10),
    ]), "sequences": []}


def chapter_screen():
    return screen([
        shade(20, 25, 20), text("text_title", 160, 455, "驻地副本", 14), text("chapterText", 160, 430),
        group("scrollsize", 10, 40, 300, 370),
        menu([item("downinfoClose", 280, 440, 50, 30)]),
    ])


def layouts():
    return {
        "gui_coalitionlist_storage": storage(),
        "gui_station_practice": practice(),
        "gui_result_station1": result("掠夺"),
        "gui_station_report": report(),
        "gui_station_family": family(),
        "obj_station_member": family_row(),
        "obj_station_report": report_row(),
        "gui_result_station2": result("防守"),
        "gui_station_main1": station_main(),
        "obj_worldmap5": world_map(),
        "obj_station_building1": building("onBaseClick", [text("m_pGuildNum", 0, -28, "", 9),
                                                         text("m_pRes", 0, -40, "", 9)]),
        "obj_station_building2": building("onChapterClick", [text("m_pTime", 0, -28, "", 9)]),
        "gui_station_list": station_list(),
        "obj_station_list": station_row(),
        "gui_station_warning": warning(),
        "gui_station_chapter2": boss_screen(),
        "gui_station_chapter3": boss_damage(),
        "obj_station_bossdamage": boss_damage_row(),
        "gui_station_chapter1": chapter_screen(),
    }


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "resources", "ccbfiles")
    write_all(layouts(), folder)


if __name__ == "__main__":
    main()
