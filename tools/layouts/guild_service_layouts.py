#!/usr/bin/env python3
"""Writes the sample layouts of the guild's service screens into resources/ccbfiles/.

  python3 tools/layouts/guild_service_layouts.py [OUTPUT_FOLDER]

Each layout carries the members and selectors its screen binds: science and its upgrade, the
secret shop, the storage with its grid item, applicant list and applicant row (the role head is
guild_layouts.py's "obj_role_unit4"), the shipyard with its ship panels, and the guild's daily
reward with its row. Positions are on the 320 x 480 design; rows are drawn around their own origin.
"""
import os
import sys

from layoutkit import at, control, group, item, menu, node, picture, row, screen, shade, sized, text, write_all

SCIENCES = ["Qun", "Shu", "Wei", "Wu"]


def science():
    children = [shade(20, 30, 25)]
    items = []
    for k, camp in enumerate(SCIENCES):
        y = 400 - 80 * k
        for c, (kind, stem) in enumerate((("Attack", "Attack"), ("Hp", "Hp"))):
            x = 80 + 160 * c
            children += [text("m_p%s%sLevel" % (camp, stem), x, y + 12, "", 10),
                         text("m_p%s%sPercent" % (camp, stem), x, y - 4, "", 10)]
            items.append(item("on%s%sClick" % (camp, kind), x + 50, y, 40, 30))
    items.append(item("onCloseClick", 290, 455, 50, 30))
    return screen(children + [menu(items)])


def science_up():
    return screen([
        node("Node", "", [at(160, 240)], [
            text("m_pTitle", 0, 120, "", 14), group("node_scrollview", -120, -40, 240, 140),
            text("m_pCurrentLevel", -60, 80), text("m_pNextLevel", 60, 80), text("m_pBuffTitle", 0, 55),
            text("m_pCurrentBuffPercent", -60, 35), group("m_pCurrentPercentFlage", -40, 35, 10, 10),
            text("m_pNextBuffPercent", 60, 35), group("m_pNextPercentFlage", 80, 35, 10, 10),
            text("m_pCostTitle", -30, 10), text("m_pCost", 30, 10),
            control("onOverClick", 0, -70, "升级", member="NodeClickOk"),
            menu([item("onCloseClicked", 115, 120, 40, 30, member="close")]),
        ]),
    ])


def secret_shop():
    children = [shade(30, 25, 20)]
    details = []
    for n in range(1, 7):
        x = 60 + 100 * ((n - 1) % 3)
        y = 370 - 150 * ((n - 1) // 3)
        children += [picture("m_pNode%dFrame" % n, x, y, 50, 50), picture("m_pItemIcon%d" % n, x, y, 44, 44),
                     text("m_pNode%dName" % n, x, y - 38, "", 10), text("m_pNode%dCost" % n, x, y - 54, "", 10),
                     control("onNode%dBuyClick" % n, x, y - 80, "购买", member="m_pNode%dBtn" % n, w=70, h=26)]
        details.append(item("onNode%dDetailClick" % n, x, y + 38, 50, 20))
    details.append(item("onCloseClick", 290, 455, 50, 30))
    return screen(children + [
        text("m_pFreshTime", 80, 440), text("m_pFreshCount", 160, 440), text("m_pMility", 240, 440),
        text("m_pChapterText", 160, 420, "军需"),
        control("onFreshTimeClick", 160, 25, "刷新", w=80),
        menu(details),
    ])


def warehouse():
    return screen([
        shade(25, 25, 20),
        text("m_pUnionLevel", 80, 445), text("m_pUnionFood", 220, 445),
        group("m_pScrollView", 10, 90, 300, 330),
        group("m_pTip", 160, 250, 100, 20, shown=False),
        control("onUnionFightClicked", 80, 40, "军团BOSS", w=100),
        control("onCloseClicked", 250, 40, "返回", w=80),
    ])


def warehouse_item():
    return row([
        group("cellsize", -50, -55, 100, 110),
        group("ItemIcon", -25, -5, 50, 50), text("m_pItemName", 0, 40, "", 10), text("m_pItemNum", 20, -5, "", 9),
        group("m_pHasRequired", 0, -30, 60, 14, shown=False), group("m_pHasnotRequired", 0, -30, 60, 14),
        group("m_pWarningContribution", 30, 30, 16, 16, shown=False,
              children=[text("m_pWarningContributionText", 8, 8, "", 9)]),
        menu([item("onDetailedClicked", -30, 45, 30, 14)]),
        control("onCommitClicked", 0, -45, "申请", w=60, h=18),
    ])


def apply_list():
    stars = [picture("m_pStar%d" % k, 150 + 14 * k, 400, 12, 12) for k in range(1, 6)]
    return screen([
        shade(25, 25, 20),
        group("m_pItemIcon", 20, 380, 60, 60), text("m_pItemName", 150, 430, "", 14),
        text("m_pItemDesc", 200, 380, "", 10),
        group("m_pRequestList", 10, 70, 300, 290),
    ] + stars + [control("onCloseClicked", 270, 30, "返回", w=80)])


def apply_row():
    return row([
        group("nodeSize", -150, -35, 300, 70),
        group("m_pGuildOfficalHead", -115, 0, 50, 50),
        text("m_pGuildName", -40, 18, "", 12), text("m_pGuildOwnerLevel", 20, 18, "", 10),
        text("m_pGuildOfficalPosition", -40, 0, "", 10), text("m_pGuildMemberPower", 30, 0, "", 10),
        text("m_pGuildContributionAll", -40, -18, "", 10),
        menu([item("onGiveClicked", 115, 0, 50, 30, member="m_pGiveActivity")]),
    ])


def shipyard():
    return screen([
        shade(20, 25, 35),
        group("m_pScrolledCommand", 10, 230, 300, 210),
        group("m_pScrolledMessage", 10, 60, 300, 150),
        menu([item("onCloseClick", 290, 25, 50, 30)]),
    ])


def ship_panels():
    children = [group("cellSize", 0, 0, 300, 210)]
    for n in range(1, 7):
        x = 25 + 50 * (n - 1)
        children += [text("m_pShipBuild%d" % n, x, 180, "", 10), text("m_pShipExp%d" % n, x, 160, "", 10),
                     text("m_pShipSpeed%d" % n, x, 140, "", 10), text("m_pShipHealth%d" % n, x, 120, "", 10),
                     text("m_pShipAttack%d" % n, x, 100, "", 10),
                     control("onBuildClick%d" % n, x, 40, "建造", member="m_pButton%d" % n, w=44, h=28)]
    return {"nodeGraph": node("Node", "", [sized(300, 210)], children), "sequences": []}


def daily():
    return screen([
        node("Node", "", [at(160, 240)], [
            group("m_pContainer", -140, -130, 280, 250),
            menu([item("onCommitClicked", -60, -160, 80, 30), item("onCloseClicked", 125, 150, 40, 30)]),
            control("onDetailClicked", 60, -160, "详情", w=80),
        ]),
    ])


def daily_row():
    children = [group("cellSize", -140, -40, 280, 80), text("unit2day", -110, 0, "", 12)]
    for i in range(1, 4):
        x = -50 + 70 * (i - 1)
        children += [group("unit2icon%d" % i, x, 8, 40, 40), text("unit2desc%d" % i, x, -28, "", 9)]
    return row(children)


def layouts():
    return {
        "gui_coalitionlist_tec": science(),
        "gui_coalitionlist_tecup": science_up(),
        "gui_coalitionlist_secretshop": secret_shop(),
        "gui_coalitionlist_warehouse": warehouse(),
        "obj_item_ware": warehouse_item(),
        "gui_coalitionlist_wareapply": apply_list(),
        "obj_coalition_wareapply": apply_row(),
        "gui_battleship_shipyard": shipyard(),
        "obj_battleship_build": ship_panels(),
        "gui_reward_daily04": daily(),
        "obj_reward_familyunit_2": daily_row(),
    }


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, "..", "..", "resources", "ccbfiles"))
    write_all(layouts(), folder)


if __name__ == "__main__":
    main()
