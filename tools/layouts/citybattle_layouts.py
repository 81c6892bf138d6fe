#!/usr/bin/env python3
"""Writes the sample layouts of the city battle's screens into resources/ccbfiles/.

  python3 tools/layouts/citybattle_layouts.py [OUTPUT_FOLDER]

Each layout carries the members and selectors its screen binds; positions are on the 320 x 480
design. The files are property lists in the project's layout format (docs/architecture.md, "Layout
files").
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from campaign_layouts import button, item, layout, menu, node, plain, size, sprite  # noqa: E402
from layoutkit import write_all  # noqa: E402
from pvp_layouts import label, screen  # noqa: E402


def worship_reward():
    slots = []
    for i in range(1, 5):
        x = 55 + (i - 1) * 70
        slots.append(plain("node%d" % i, x, 250, 60, 80, [
            plain("icon%d" % i, 30, 45, 50, 50),
            label("name%d" % i, 30, 5, " ", 10),
        ]))
    return screen([
        sprite("", 160, 240, 300, 260),
        label("m_pTitle", 160, 350, "膜拜奖励", 16),
        label("", 130, 320, "膜拜城池数:", 12),
        label("m_pCityNumber", 200, 320, "0", 12),
        *slots,
        button("onCommitClicked", 160, 150, "确定"),
    ])


def centred_row(w, h, children):
    """A row the lists place by its centre: its children moved so that (0, 0) is the middle."""
    for child in children:
        for p in child["properties"]:
            if p["name"] == "position":
                p["value"] = [p["value"][0] - w / 2, p["value"][1] - h / 2, 0]
    return layout(node("Node", None, [size(w, h)], children))


def small_button(selector, x, y, title, member=None):
    made = button(selector, x, y, title, member)
    for p in made["properties"]:
        if p["name"] == "preferedSize":
            p["value"] = [70.0, 28.0, 0]
    return made


def list_frame():
    """The frame of the list popups: title, the list area, and the sections of the duel schedule
    (two columns and the next duel), the records (four tabs over a list) and the defence
    preparation (attackers beside defenders)."""
    return screen([
        sprite("", 160, 240, 300, 420),
        label("m_pScrollTitle", 160, 440, " ", 16),
        plain("m_pAllContainer", 10, 80, 300, 300),
        plain("m_pNodeInfo", 0, 0, 320, 480, [
            label("m_pInfoAttackName", 80, 420, " ", 11),
            label("m_pInfoAttackFight", 80, 405, " ", 10),
            label("m_pInfoDefName", 240, 420, " ", 11),
            label("m_pInfoDefFight", 240, 405, " ", 10),
            label("m_pLabelFightTime", 160, 390, " ", 11),
            plain("information", 10, 80, 145, 290),
            plain("information1", 165, 80, 145, 290),
        ]),
        plain("m_pNodeRecord", 0, 0, 320, 480, [
            small_button("onFirstClicked", 45, 420, "1-15", "m_pControlFirst"),
            small_button("onSecondClicked", 122, 420, "16-30", "m_pControlSecond"),
            small_button("onThirdClicked", 199, 420, "31-45", "m_pControlThird"),
            small_button("onSelfClicked", 276, 420, "我的", "m_pControlSelf"),
            plain("m_pContainer", 10, 80, 300, 220),
        ]),
        plain("m_pNodePrepare", 0, 0, 320, 480, [
            label("", 80, 420, "进攻", 12),
            label("m_pLabelAttack", 80, 405, "0/20", 11),
            label("", 240, 420, "防守", 12),
            label("m_pLabelDefence", 240, 405, "0/20", 11),
            plain("attack", 10, 120, 145, 270),
            plain("defence", 165, 120, 145, 270),
            small_button("onAttackClicked", 45, 95, "进攻", "m_pControlChangeAttack"),
            small_button("onDefenceClicked", 122, 95, "防守", "m_pControlChangeDefence"),
            small_button("onAdmireBuyClicked", 199, 95, "鼓舞"),
        ]),
        menu([item("onCloseClicked", 260, 45, 60, 30)], "m_pMenuClose"),
        label("", 260, 45, "关闭", 12),
    ])


def price_row():
    return layout(node("Node", None, [size(300, 50)], [
        plain("nodeSize", 0, 0, 300, 50),
        sprite("", 150, 25, 296, 46),
        label("m_pRankPrice", 20, 25, "1", 14),
        label("m_pLevel", 60, 25, "Lv.1", 10),
        label("m_pName", 130, 35, " ", 11),
        label("m_pUnionName", 130, 15, " ", 10),
        label("m_pPrice", 250, 25, "0", 12),
    ]))


def guard_row():
    return layout(node("Node", None, [size(300, 60)], [
        plain("nodeSize", 0, 0, 300, 60),
        sprite("", 150, 30, 296, 56),
        plain("m_pHead", 35, 30, 44, 44),
        label("m_pName", 140, 38, " ", 12),
        label("", 120, 16, "战力", 10),
        label("m_pFighterPower", 180, 16, "0", 10),
    ]))


# Slot positions of the first cities on the map (map coordinates; the map is centred, so the
# window shows x 160-480 and y 240-720 of it).
SLOTS = [(230, 540), (330, 540), (430, 540), (230, 460), (330, 460), (430, 460), (280, 390)]


def world_map():
    """The city battle's map: its size node and the 47 city slots."""
    slots = []
    for i in range(1, 48):
        if i <= len(SLOTS):
            x, y = SLOTS[i - 1]
        else:
            x, y = 40 + (i % 8) * 75, 40 + (i // 8) * 150
        slots.append(plain("city%d" % i, x, y))
    return layout(node("Node", None, [size(640, 960)], [
        sprite("worldMap", 320, 480, 640, 960),
        *slots,
    ]))


def map_overlay():
    return screen([
        plain("nodeSize", 0, 0, 320, 480),
        plain("m_pNodeMap", 0, 0, 320, 480),
        label("m_pGuildName", 80, 440, " ", 12),
        label("m_pGuildFighter", 80, 425, " ", 10),
        label("", 40, 410, "粮草", 10),
        label("m_pGuildRice", 90, 410, "0", 10),
        label("", 40, 395, "城池", 10),
        label("m_pCityNum", 90, 395, "0", 10),
        label("m_pTimeType", 220, 425, " ", 11),
        label("m_pCountDown", 220, 410, " ", 11),
        button("onMyCityClicked", 55, 90, "城池"),
        button("onBigerClicked", 160, 90, "放大", "m_pButtonBigger"),
        button("onLowerClicked", 265, 90, "缩小", "m_pButtonLower"),
        button("onHelpClicked", 265, 130, "帮助"),
    ])


def city_button(title):
    return layout(node("Node", None, [size(80, 60)], [
        sprite("m_pSpriteParticle", 0, 0, 70, 50, shown=False),
        plain("m_pNodeParticle", 0, 0, 70, 50, shown=False),
        plain("m_pNodeFight", 0, 20, 20, 20, shown=False),
        small_button("onCityClicked", 0, 0, title),
        label("m_pCityName", 0, 22, " ", 11),
        label("m_pGuarderName", 0, -22, " ", 9),
        label("m_pGuarderHighestPrice", 0, -34, "0", 9),
    ]))


def city_screen():
    """The screen of one city (bidding, fight, result): the owner and guarder, food, buffs, and one
    section per phase. Every button has a place of its own, so none covers another."""
    return screen([
        sprite("", 160, 240, 320, 480),
        label("m_pChapterText", 160, 455, " ", 14, custom="LabelFX"),
        label("m_pCityName", 160, 435, " ", 14),
        label("m_pGuarderUnionName", 80, 415, " ", 11),
        label("m_pGuarderName", 80, 400, " ", 11),
        label("m_pGuarderName1", 80, 385, " ", 11),
        label("m_pGuarderFoodNumber", 240, 415, "0", 11),
        label("m_pGuarderAttackBuff", 240, 400, " ", 11),
        label("m_pGuarderLifeBuff", 240, 385, " ", 11),
        label("m_pGuarderHighestPrice", 80, 370, "0", 11),
        label("m_pGuarderCountDown", 240, 370, " ", 11),
        label("m_pGuarderRank", 80, 355, "0", 11),
        label("m_pMyGiveRice", 160, 355, "0", 11),
        label("m_pGuarderResouce", 240, 355, "0", 11),
        plain("m_pBuild", 0, 0, 320, 480),
        plain("m_pFight", 0, 0, 320, 480, [
            label("m_pAttackName", 80, 335, " ", 11),
            label("m_pAttackNum", 80, 320, "0", 11),
            sprite("m_pAttackHead", 40, 300, 30, 30),
            label("m_pDefName", 240, 335, " ", 11),
            label("m_pDefNum", 240, 320, "0", 11),
            sprite("m_pDefenceHead", 280, 300, 30, 30),
            label("m_pCountDown", 160, 335, " ", 11),
            button("onShowInfoClicked", 55, 250, "战报", "m_pBtnShowInfo"),
            button("onShowFightClicked", 160, 250, "对阵"),
        ]),
        plain("m_pResult", 0, 0, 320, 480, [
            plain("m_pAdmireHead", 160, 310, 40, 40),
            label("m_pAdmireName", 160, 285, " ", 11),
        ]),
        plain("m_pAdmire", 0, 0, 320, 480, [
            plain("m_pNodeAdmire", 0, 0, 320, 480, [
                button("onAdmireClicked", 55, 210, "膜拜", "m_pBtnAdmire"),
                label("m_pAdmireTime", 55, 235, "0/0", 10),
            ]),
            plain("m_pNodeAdmireVip", 0, 0, 320, 480, [
                button("onAdmireClicked2", 160, 210, "全部膜拜", "m_pBtnAdmire2"),
                label("m_pAdmireTime2", 160, 235, "0/0", 10),
            ]),
            button("onAdmireBuyClicked", 265, 210, "防守", "m_pBtnAdmireBuy"),
            button("onAdmireBuildClicked", 265, 250, "鼓舞", "m_pBtnAdmireBuild"),
        ]),
        plain("m_pBuyFirst", 0, 0, 320, 480, [button("onBuyClicked", 55, 170, "竞价")]),
        plain("m_pBuyOther", 0, 0, 320, 480, [
            button("onPriceLowClicked", 55, 130, "加价一"),
            button("onPriceMediumClicked", 160, 130, "加价二"),
            button("onPriceHighClicked", 265, 130, "加价三"),
        ]),
        button("onGuardClicked", 160, 170, "守将"),
        button("onPriceListClicked", 265, 170, "竞价榜", "m_pControlPriceList"),
        button("onGuardListClicked", 55, 90, "守军", "m_pControlGuardList"),
        label("m_pLabelGuardList", 55, 112, " ", 9),
        button("onWorldMapClicked", 265, 90, "地图", "m_pControlMap"),
        label("m_pLabelMap", 265, 112, " ", 9),
    ])


def report_row():
    return centred_row(300, 50, [
        plain("nodeSize", 0, 0, 300, 50),
        sprite("", 150, 25, 296, 46),
        label("m_pAttackName", 60, 35, " ", 10),
        label("m_pDefenceName", 60, 15, " ", 10),
        label("m_pName", 160, 25, " ", 10),
        sprite("m_pSuccess", 200, 25, 20, 20),
        small_button("onShowClicked", 255, 25, "回放"),
    ])


def report2_row():
    return centred_row(145, 44, [
        plain("nodeSize", 0, 0, 145, 44),
        sprite("", 72, 22, 141, 40),
        plain("m_pNodeHead", 22, 22, 36, 36),
        label("m_pName", 90, 30, " ", 10),
        label("m_pFighterPower", 90, 12, "0", 9),
        sprite("m_pNodeFailed", 120, 22, 20, 20, shown=False),
    ])


def guard_popup():
    """The guard buff donation (build section) and the guard hiring (hire section)."""
    return screen([
        sprite("", 160, 240, 300, 400),
        plain("m_pNodeBuild", 0, 0, 320, 480, [
            label("", 90, 410, "攻击", 12),
            sprite("m_pPercentLeft", 90, 330, 30, 100),
            label("m_pLabelLeft", 90, 270, "0%", 11),
            label("", 230, 410, "生命", 12),
            sprite("m_pPercentRight", 230, 330, 30, 100),
            label("m_pLabelRight", 230, 270, "0%", 11),
            label("", 110, 245, "还需次数", 11),
            label("m_pPlayerNum", 180, 245, "0", 11),
            label("", 110, 230, "银两", 11),
            label("m_pLabelSilver", 180, 230, "0", 11),
            button("onAttackClicked", 90, 190, "鼓舞"),
            button("onLifeClicked", 230, 190, "生命"),
        ]),
        plain("m_pNodeHire", 0, 0, 320, 480, [
            label("", 70, 420, "守军", 11),
            label("m_pGuardNum", 110, 420, "0", 11),
            label("", 190, 420, "粮草", 11),
            label("m_pGuildRice", 240, 420, "0", 11),
            button("onCommonHireClick", 90, 385, "雇佣", "m_pButtonCommonHire"),
            button("onFreedomHireClick", 230, 385, "自由", "m_pButtonFreedomHire"),
            plain("m_pNodeCommonHire", 0, 0, 320, 480, [
                label("m_pCostLow", 60, 300, " ", 10),
                label("m_pCostMedium", 160, 300, " ", 10),
                label("m_pCostHigh", 260, 300, " ", 10),
                menu([item("onLowGuardClicked", 60, 330, 80, 30), item("onMediumGuardClicked", 160, 330, 80, 30),
                      item("onHighGuardClicked", 260, 330, 80, 30)], "m_pMenuSelected"),
            ]),
            plain("m_pNodeFreedomHire", 0, 0, 320, 480, [
                label("m_pCostFreedom", 160, 355, "0", 10),
                plain("m_pScroll", 20, 110, 280, 230),
            ]),
        ]),
        menu([item("onCloseClicked", 260, 85, 60, 30)], "m_pMenuHireClose"),
        label("", 260, 85, "关闭", 12),
    ])


def hire_row():
    return centred_row(280, 44, [
        plain("m_pNodeSize", 0, 0, 280, 44),
        sprite("", 140, 22, 276, 40),
        label("m_pName", 70, 22, " ", 11),
        label("m_pFightPower", 150, 22, "0", 10),
        menu([item("onHireClick", 235, 22, 60, 28)], "m_pMenuHire"),
    ])


def prepare_row():
    return centred_row(145, 50, [
        plain("nodeSize", 0, 0, 145, 50),
        sprite("", 72, 25, 141, 46),
        sprite("m_pHead", 22, 25, 36, 36),
        label("m_pName", 75, 36, " ", 10),
        label("m_pLevel", 75, 22, "0", 9),
        label("m_pFighterPower", 75, 10, "0", 9),
        small_button("onChangePosClick", 118, 25, "换", "m_pButtonChangePos"),
        menu([item("onCloseClicked", 140, 45, 10, 10)]),
    ])


def prepare_add_row():
    return centred_row(145, 50, [
        sprite("", 72, 25, 141, 46),
        sprite("m_pHead", 22, 25, 36, 36),
        label("m_pName", 75, 36, " ", 10),
        label("m_pLevel", 75, 22, " ", 9),
        label("m_pFighterPower", 75, 10, " ", 9),
        small_button("onAddClicked", 90, 25, "添加守军", "m_pControlAddGuard"),
    ])


def rank_screen():
    return screen([
        sprite("", 160, 240, 320, 480),
        button("onCityListClicked", 55, 430, "全部", "m_pControlCityList"),
        button("onCityRankClicked", 160, 430, "排行", "m_pCityRankList"),
        button("onMyCityClicked", 265, 430, "我的", "m_pControlSelfCity"),
        button("onGuildClicked", 55, 390, "成员", "m_pControlGuild"),
        button("onCloseClick", 265, 390, "关闭"),
        plain("worldmap", 10, 80, 300, 280),
    ])


def city_list_row():
    return centred_row(300, 50, [
        plain("nodeSize", 0, 0, 300, 50),
        sprite("", 150, 25, 296, 46),
        sprite("m_pStar1", 15, 40, 10, 10),
        sprite("m_pStar2", 27, 40, 10, 10),
        sprite("m_pStar3", 39, 40, 10, 10),
        label("m_pCityName", 60, 20, " ", 11, custom="LabelFX"),
        label("m_pGuildName", 150, 30, " ", 10, custom="LabelFX"),
        label("m_pGuardDefenceNum", 150, 12, "0", 10, custom="LabelFX"),
        plain("m_pNodeFight", 200, 25, 20, 20, shown=False),
        small_button("onGoClicked", 255, 25, "前往"),
    ])


def city_number_row():
    return centred_row(300, 50, [
        plain("nodeSize", 0, 0, 300, 50),
        sprite("", 150, 25, 296, 46),
        plain("m_pNodeOne", 20, 25, 20, 20),
        plain("m_pNodeTwo", 20, 25, 20, 20),
        plain("m_pNodeThree", 20, 25, 20, 20),
        plain("m_pNodeFour", 20, 25, 20, 20),
        label("m_pRank", 20, 25, "0", 11),
        label("m_pGuildName", 100, 32, " ", 11),
        label("m_pGuildOwner", 100, 15, " ", 10),
        label("m_pGuildLevel", 190, 25, "0", 10),
        label("m_pGuildCity", 250, 25, "0", 10),
    ])


def people_row():
    return centred_row(300, 50, [
        plain("nodeSize", 0, 0, 300, 50),
        sprite("", 150, 25, 296, 46),
        sprite("m_pHead", 25, 25, 36, 36),
        label("m_pName", 110, 25, " ", 11),
        label("m_pState", 230, 25, " ", 10),
    ])


def layouts():
    return {
        "gui_citybattle_main02": guard_popup(),
        "obj_citybattle_hire": hire_row(),
        "obj_citybattle_prepare": prepare_row(),
        "obj_citybattle_prepare1": prepare_add_row(),
        "gui_citybattle_cityinformation": rank_screen(),
        "obj_citybattle_citylist": city_list_row(),
        "obj_citybattle_citynumber": city_number_row(),
        "obj_citybattle_people": people_row(),
        "obj_worldmap4": world_map(),
        "gui_citybattle_map": map_overlay(),
        "obj_citybattle_city": city_button("城"),
        "obj_citybattle_city1": city_button("郡"),
        "obj_citybattle_city2": city_button("州"),
        "gui_citybattle_main": city_screen(),
        "obj_citybattle_report": report_row(),
        "obj_citybattle_report2": report2_row(),
        "gui_citybattle_reward": worship_reward(),
        "gui_citybattle_main01": list_frame(),
        "obj_citybattle_pricelist": price_row(),
        "obj_citybattle_guard": guard_row(),
    }


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, "..", "..", "resources", "ccbfiles"))
    write_all(layouts(), folder)


if __name__ == "__main__":
    main()
