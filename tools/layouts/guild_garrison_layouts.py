#!/usr/bin/env python3
"""Writes the sample layouts of the guild garrison and force practice screens into resources/ccbfiles/.

  python3 tools/layouts/guild_garrison_layouts.py [OUTPUT_FOLDER]

Each layout carries the members, selectors and timelines its screen binds: the resource storage, the reports and their row, the guild page and its member row,
the force practice (timeline "run", effect nodes "n1" to "n12") and the fight results of an
attack and a defence (timelines "win" and "lose"). Positions are on the 320 x 480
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
        menu(tabs + [item("onCloseClick", 290, 455, 50, 30)]),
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
    return screen([shade(20, 25, 20), info, chooser, menu([item("onCloseClick", 290, 455, 50, 30)])])


def family_row():
    return {"nodeGraph": node("Node", "", [], [
        group("nodeSize", -145, -25, 290, 50), group("m_pIcon", -120, 0, 40, 40),
        text("m_pName", -60, 10, "", 10), text("m_pFightPower", -60, -10, "", 10),
        text("m_pAtcTimes", 40, 0, "", 10), text("m_pGotRes", 100, 0, "", 10),
    ]), "sequences": []}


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
    }


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "resources", "ccbfiles")
    write_all(layouts(), folder)


if __name__ == "__main__":
    main()
