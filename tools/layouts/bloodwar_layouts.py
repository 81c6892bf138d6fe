#!/usr/bin/env python3
"""Writes the sample layouts of the blood war (the main screen and its sub-screens, the cards, the
rows and the information popups) into resources/ccbfiles/.

  python3 tools/layouts/bloodwar_layouts.py [OUTPUT_FOLDER]

Positions are on the 320 x 480 design; the sub-screens keep their buttons between the command bar
(y 70) and the main screen's top bar (y 410). Cards and rows are centred on their own origin.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from campaign_layouts import button, item, layout, menu, node, plain, size, sprite  # noqa: E402
from layoutkit import write_all  # noqa: E402
from pvp_layouts import centred, label, screen  # noqa: E402


def row(w, h, children):
    return layout(node("Node", None, [size(w, h), centred()], children))


def main_screen():
    bar = plain("m_topBar", 0, 410, 320, 70, [
        sprite("", 160, 35, 320, 70),
        menu([item("onJunYueTaiClick", 45, 30, 64, 30), item("onStoreClick", 115, 30, 64, 30),
              item("onFightResultClick", 185, 30, 64, 30), item("onRewardClick", 255, 30, 64, 30)]),
        label("", 45, 30, "军阅台", 10), label("", 115, 30, "商店", 10),
        label("", 185, 30, "战报", 10), label("", 255, 30, "宝箱", 10),
    ])
    return screen([bar])


def entrance():
    return screen([
        sprite("", 160, 240, 320, 340),
        label("", 160, 330, "血战到底", 18),
        sprite("m_ticketSP", 130, 200, 24, 24), sprite("m_yuanbaoSP", 130, 200, 24, 24),
        label("m_costLabel", 175, 200, "0", 14),
        menu([], "m_menu"),
        button("onEnterClick", 160, 140, "报名"),
    ])


def ger_icon():
    return row(50, 50, [
        plain("nodeSize", 0, 0, 50, 50),
        sprite("sprite_face", 25, 25, 46, 46), sprite("sprite_quality", 25, 25, 50, 50),
        plain("m_skillMark", 40, 10, 20, 20, [sprite("m_skillIcon", 10, 10, 18, 18)]),
        menu([item("onIconClick", 25, 25, 50, 50)], "m_pmenu"),
    ])


def ger_card():
    return row(90, 120, [
        plain("nodesize", 0, 0, 90, 120),
        sprite("m_pCardFace", 45, 65, 80, 100), sprite("m_pCountry", 15, 105, 20, 20),
        label("m_pGerName", 45, 10, " ", 11),
    ] + [sprite("star%d" % k, 10 + 14 * k, 25, 12, 12) for k in range(1, 6)] + [
        menu([item("onGerClick", 45, 60, 90, 120)]),
    ])


def pick():
    gers = [plain("m_gerIcon%d" % i, 35 + 62 * (i % 5), 330 - 55 * (i // 5), 50, 50) for i in range(10)]
    skills = [plain("m_skillIcon%d" % i, 35 + 62 * i, 215, 50, 50) for i in range(5)]
    choices = [plain("m_selectND%d" % j, 60 + 100 * (j - 1), 120, 90, 120) for j in (1, 2, 3)]
    return layout(node("Node", None, [size(320, 480)], [
        sprite("", 160, 240, 320, 480),
        label("m_titleGer", 160, 395, "选择武将", 14), label("m_titleSkill", 160, 395, "选择技能", 14, shown=False),
        button("onHelpClick", 270, 395, "帮助"),
    ] + gers + skills + choices), [("Default Timeline", 1.0)])


def prepare():
    marks = [sprite("m_successMark%d" % i, 60 + 50 * i, 320, 30, 30) for i in range(5)]
    fails = [plain("m_failND%d" % i, 110 + 50 * i, 270, 30, 30, [label("", 15, 15, "败", 14)]) for i in range(3)]
    return screen([
        sprite("", 160, 240, 320, 340),
        label("", 110, 370, "胜场", 12), label("m_sucCountLab", 170, 370, "0", 14),
        label("m_timeLab", 160, 220, "00:00:00", 14),
        button("onComposeClick", 80, 170, "布阵", "m_composeBtn"),
        button("onMatchClick", 240, 170, "匹配", "m_matchBtn"),
        button("onMatchCancelClick", 240, 120, "取消匹配", "m_matchCancelBtn"),
        button("onRewardClick", 160, 120, "领奖", "m_rewardBtn"),
    ] + marks + fails)


def ready():
    return screen([
        sprite("", 160, 240, 320, 340),
        plain("m_iconND0", 80, 280, 60, 60), label("m_nameLab0", 80, 230, " ", 13), label("m_serverLab0", 80, 210, " ", 11),
        label("", 160, 280, "VS", 20),
        plain("m_iconND1", 240, 280, 60, 60), label("m_nameLab1", 240, 230, " ", 13), label("m_serverLab1", 240, 210, " ", 11),
    ])


def result():
    slots = []
    for side, x in (("self", 15), ("other", 170)):
        for i in range(10):
            f, p = (0, 0) if i == 0 else ((1, i - 1) if i < 4 else (2, i - 4))
            slots.append(plain("m_%sND%d" % (side, i), x + 24 * p, 330 - 80 * f, 24, 24))
    marks = []
    for f in range(3):
        marks += [label("m_successND%d" % f, 160, 345 - 80 * f, "胜", 12), label("m_failND%d" % f, 160, 345 - 80 * f, "败", 12)]
    return screen([
        sprite("", 160, 240, 320, 400),
        plain("m_resultSuccess", 110, 380, 100, 24, [label("", 50, 12, "胜利", 16)], shown=False),
        plain("m_resultFailed", 110, 380, 100, 24, [label("", 50, 12, "失败", 16)], shown=False),
        label("m_selfNameLab", 80, 365, " ", 12), label("m_otherNameLab", 240, 365, " ", 12),
    ] + slots + marks + [button("onConfirmClick", 160, 100, "确定")])


def report():
    return screen([
        sprite("", 160, 240, 320, 340),
        label("", 160, 390, "战报", 16),
        button("onCloseClick", 250, 390, "关闭"),
        plain("m_pNodeList", 10, 80, 300, 290),
    ])


def report_row():
    slots = []
    for side, y in (("win", 60), ("fail", 25)):
        for i in range(10):
            slots.append(plain("m_%sND%d" % (side, i), 10 + 20 * i, y, 18, 18))
    return row(300, 90, [
        plain("nodeSize", 0, 0, 300, 90), sprite("", 150, 45, 300, 86),
        label("m_winnerName", 60, 80, " ", 11), label("m_LoserName", 160, 80, " ", 11),
    ] + slots + [button("onShowClicked", 255, 45, "回放")])


def reward():
    return screen([
        sprite("", 160, 240, 320, 300),
        label("", 100, 320, "积分", 12), label("m_ownScoreLab", 180, 320, "0", 12),
        label("", 100, 290, "消耗", 12), label("m_costScoreLab", 180, 290, "0", 12),
        button("onOpenClick", 110, 200, "开启"),
        button("onCloseClick", 220, 200, "关闭"),
    ])


def shop():
    return screen([
        sprite("", 160, 240, 320, 340),
        button("onGoodsClick", 70, 390, "道具", "m_goodsBtn"),
        button("onBuffClick", 170, 390, "增益", "m_buffBtn"),
        button("onCloseClick", 265, 350, "关闭"),
        label("", 40, 350, "血战币", 11), label("m_moneyLab", 100, 350, "0", 12),
        plain("m_pNodeList", 10, 80, 300, 250),
    ])


def shop_row(buff):
    children = [
        plain("nodeSize", 0, 0, 300, 70), sprite("", 150, 35, 300, 66),
        sprite("m_icon", 35, 35, 50, 50),
        label("m_goodsNameLab", 110, 55, " ", 12), label("m_priceLab", 110, 35, "0", 11),
        label("m_buyCountLab", 170, 35, "0", 11), label("m_VipLimitLab", 170, 15, "0", 11),
        plain("m_saleOut", 35, 35, 40, 20, [label("", 20, 10, "售罄", 11)], shown=False),
        button("onBuyClick", 255, 35, "购买"),
    ]
    if buff:
        children.insert(5, label("m_descLab", 110, 15, " ", 10))
    return row(300, 70, children)


def compose():
    slots = []
    for i in range(13):
        if i == 0:
            x, y = 160, 355
        elif i < 7:
            x, y = 30 + 52 * (i - 1), 290
        else:
            x, y = 30 + 52 * (i - 7), 235
        slots.append(plain("m_gerND%d" % i, x - 25, y - 25, 50, 50))
    skills = [plain("m_skillND%d" % i, 35 + 62 * i, 345, 50, 50) for i in range(5)]
    return screen([
        sprite("", 160, 240, 320, 480),
        button("onSkillClick", 70, 395, "技能", "m_skillBtn"),
        button("onTeamClick", 170, 395, "阵容", "m_gerBtn"),
        button("onEnterClick", 265, 395, "进入"),
        plain("m_teamPanel", 0, 0, 320, 410, slots),
        plain("m_skillPanel", 0, 0, 320, 410, skills + [plain("m_pScrollNode", 10, 80, 300, 230)]),
    ])


def compose_row():
    return row(300, 80, [
        plain("nodeSize", 0, 0, 300, 80), sprite("", 150, 40, 300, 76),
        sprite("m_gerICard", 35, 40, 50, 70), sprite("m_pQuallity", 35, 40, 54, 74), sprite("m_pCountry", 15, 68, 16, 16),
    ] + [sprite("star%d" % i, 15 + 10 * i, 10, 9, 9) for i in range(5)] + [
        plain("m_NdNone", 160, 20, 120, 40, [label("", 60, 20, "拖入技能", 11)]),
        plain("m_NDSkill", 70, 0, 230, 80, [
            sprite("m_skillIcon", 30, 40, 40, 40), sprite("skill_quality", 30, 40, 44, 44),
            label("m_skillNmae", 100, 62, " ", 12), label("m_skillLevel", 170, 62, " ", 10),
            label("m_skillDesc", 120, 25, " ", 10),
        ] + [sprite("m_country%d" % i, 200 + 6 * i, 10, 5, 5) for i in range(4)], shown=False),
        menu([item("onGerClick", 35, 40, 50, 70), item("onSkillClick", 100, 40, 40, 40)], "m_touchMenu"),
    ])


def skill_icon():
    return row(40, 40, [
        plain("nodeSize", 0, 0, 40, 40),
        sprite("sprite_face", 20, 20, 36, 36), sprite("sprite_quality", 20, 20, 40, 40),
        menu([item("onIconClick", 20, 20, 40, 40)], "m_pmenu"),
    ])


def skill_select():
    return row(90, 120, [
        sprite("", 45, 60, 90, 120),
        sprite("m_skillIcon", 45, 80, 50, 50),
        label("m_skillNmae", 45, 40, " ", 12), label("m_skillDesc", 45, 20, " ", 10),
        menu([item("onSkillClick", 45, 60, 90, 120)]),
    ])


def info(labels):
    children = [sprite("", 160, 240, 260, 260), plain("m_icon", 90, 290, 60, 60)]
    for i, name in enumerate(labels):
        children.append(label(name, 200, 330 - 25 * i, " ", 12))
    children.append(menu([item("onCloseClicked", 250, 150, 60, 30)]))
    children.append(label("", 250, 150, "关闭", 12))
    return screen(children)


def layouts():
    return {
        "gui_bloodwar_main": main_screen(),
        "gui_bloodwar_entrance": entrance(),
        "obj_bloodwar_ger_icon": ger_icon(),
        "gui_bloodwar_pick": pick(),
        "obj_bloodwar_ger_card": ger_card(),
        "gui_bloodwar_prepare": prepare(),
        "gui_bloodwar_ready": ready(),
        "gui_bloodwar_result": result(),
        "gui_bloodwar_report": report(),
        "obj_bloodwar_report": report_row(),
        "gui_bloodwar_reward": reward(),
        "gui_bloodwar_shop": shop(),
        "obj_bloodwar_shop_goods": shop_row(False),
        "obj_bloodwar_shop_buff": shop_row(True),
        "gui_bloodwar_compose": compose(),
        "obj_bloodwar_compose": compose_row(),
        "obj_bloodwar_skill_icon2": skill_icon(),
        "obj_bloodwar_skill_icon1": skill_select(),
        "gui_bloodwar_skill_information": info(["m_nameLab", "m_levelLab", "m_countryLab", "m_descLab"]),
        "gui_bloodwar_ger_information": info(["m_nameLab", "m_qualityLab", "m_levelLab", "m_attackLab", "m_lifeLab",
                                              "m_talentLab"]),
    }


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, "..", "..", "resources", "ccbfiles"))
    write_all(layouts(), folder)


if __name__ == "__main__":
    main()
