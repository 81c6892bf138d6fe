#!/usr/bin/env python3
"""Writes the sample layouts of the arena's screens (the main screen, the ranking and its row, the
reports and their row, the rules, both result screens and the shop) into resources/ccbfiles/.

  python3 tools/layouts/arena_layouts.py [OUTPUT_FOLDER]

Each layout carries the members, selectors and timelines its screen binds; positions are on the
320 x 480 design. Rows are centred on their own origin. The files are property lists in the
project's layout format (docs/architecture.md, "Layout files").
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from campaign_layouts import button, item, layout, menu, node, plain, prop, size, sprite  # noqa: E402
from layoutkit import write_all  # noqa: E402
from pvp_layouts import centred, label, screen  # noqa: E402


# The main scene's command bar takes the bottom 55 points; the role header, which the sub-screens
# show, the top 80. The arena screen hides the header.
def main_arena():
    title = plain("m_pNodeTitle", 0, 440, 320, 40, [
        menu([item("onRuleClick", 35, 20, 60, 30), item("onRankClick", 100, 20, 60, 30),
              item("onReportClick", 165, 20, 60, 30), item("onShopClick", 230, 20, 60, 30),
              item("onCloseClick", 295, 20, 40, 30)]),
        label("", 35, 20, "规则", 12), label("", 100, 20, "排行", 12), label("", 165, 20, "战报", 12),
        label("", 230, 20, "商店", 12), label("", 295, 20, "关闭", 12),
    ])
    heads = plain("m_pNodeHeadBar", 0, 378, 320, 60, [
        plain("m_pHeadScroller", 20, 0, 280, 60),
        sprite("m_pSpLeft", 10, 30, 16, 30), sprite("m_pSpRight", 310, 30, 16, 30),
    ])
    card = plain("m_pNodeGerInfo", 0, 170, 320, 205, [
        label("m_pGerName", 160, 200, " ", 14, custom="LabelFX"),
        plain("m_pGerScoller", 60, 10, 200, 190),
    ])
    values = plain("m_pNodeMainInfo", 0, 135, 320, 35, [
        label("", 20, 18, "等级", 10), label("m_pLevel", 50, 18),
        label("", 100, 18, "攻击", 10), label("m_pAttack", 140, 18),
        label("", 200, 18, "生命", 10), label("m_pLife", 250, 18),
    ])
    control = plain("m_pNodeControl", 0, 85, 320, 50, [
        label("", 30, 35, "次数", 10), label("m_pValidCount", 70, 35),
        label("", 30, 15, "积分", 10), label("m_pScore", 70, 15),
        label("", 130, 35, "排名", 10), label("m_pRank", 170, 35),
        menu([item("onBattleClick", 270, 25, 80, 36, "m_pBattleMenu")]),
        label("m_pBattleLabel", 270, 25, "挑战", 14),
    ])
    down = plain("m_pNodeDownInfo", 0, 55, 320, 30, [
        label("m_pTimePreLabel", 50, 15, " ", 10), label("m_pEndTime", 120, 15),
        label("", 190, 15, "恢复", 10), label("m_pRecoverTime", 250, 15),
    ])
    # The card's button lies over the card strip; the screen makes its menu let touches through.
    cards = menu([item("onCardClick", 160, 275, 200, 190)], "menu")
    return screen([sprite("", 160, 240, 320, 480), title, heads, card, values, control, down, cards])


def list_screen(title, extra=()):
    low = 150 if extra else 60
    return screen([
        sprite("", 160, 228, 320, 345),
        label("", 160, 385, title, 16),
        plain("m_pScroll", 10, low, 300, 370 - low),
        menu([item("onCloseClick", 290, 385, 40, 26)]),
        label("", 290, 385, "关闭", 12),
    ] + list(extra))


def rank_row():
    return layout(node("Node", None, [size(300, 80), centred()], [
        plain("m_pAreanRankSize", 0, 0, 300, 80),
        sprite("", 150, 40, 300, 76),
        plain("m_pNodeRank", 30, 40, 40, 40, [label("m_pRank", 20, 20, " ", 16)]),
        plain("m_pNodeNoRank", 30, 40, 40, 40, [label("", 20, 20, "未上榜", 10)], shown=False),
        label("m_pName", 110, 58, " ", 13), label("m_pLevel", 190, 58),
        label("", 90, 36, "胜场", 10), label("m_pWinCount", 130, 36),
        label("m_pReward", 170, 14, " ", 10),
    ]))


def tvt_rank_row():
    return layout(node("Node", None, [size(300, 80), centred()], [
        plain("m_pRankViewSize", 0, 0, 300, 80),
        sprite("", 150, 40, 300, 76),
        sprite("m_pIconFrame", 40, 40, 60, 60), sprite("m_pItemIcon", 40, 40, 56, 56),
        label("m_pRoleName", 130, 60, " ", 13), label("m_pRolePower", 130, 38, " ", 10),
        label("m_pRoleScore", 130, 16, " ", 10), label("m_pRoleRank", 215, 60, " ", 14),
        plain("m_pNodeCheck", 230, 20, 70, 40, [
            menu([item("onCompareClick", 35, 20, 60, 30)], "m_pMenu"),
            label("", 35, 20, "对比", 12),
        ]),
    ]))


def report_row():
    return layout(node("Node", None, [size(300, 90), centred()], [
        plain("m_pArenaReportSize", 0, 0, 300, 90),
        sprite("", 150, 45, 300, 86),
        label("m_pTitle", 60, 78, " ", 12), label("m_pTime", 200, 78, " ", 10),
        plain("m_pRichBoxPosition", 10, 8, 210, 60),
        menu([item("onWatchReplay", 260, 35, 60, 30)]),
        label("", 260, 35, "观看", 12),
    ]))


def result_arena():
    return screen([
        sprite("", 160, 240, 300, 340),
        sprite("", 160, 380, 160, 40),
        plain("m_pNodeGer", 80, 260, 100, 140),
        label("m_pGerName", 200, 320, " ", 14, custom="LabelFX"), label("m_pLevel", 200, 296),
        label("", 170, 260, "排名", 12), label("m_pRank", 230, 260),
        label("", 170, 236, "积分", 12), label("m_pScoreAdd", 230, 236),
        label("m_pRewardNode", 160, 180, " ", 12),
        button("onBackClicked", 160, 110, "返回"),
    ], [("win", 1.0), ("lose", 1.0)])


def result_compare():
    return screen([
        sprite("", 160, 240, 320, 480),
        plain("m_pNodeSuccess", 160, 420, 120, 40, [label("", 60, 20, "胜利", 18)]),
        plain("m_pNodeFailed", 160, 420, 120, 40, [label("", 60, 20, "失败", 18)]),
        plain("my_pos", 80, 300, 10, 10), plain("enemy_pos", 240, 300, 10, 10),
        label("my_role_name", 80, 370, " ", 14), label("enemy_role_name", 240, 370, " ", 14),
        plain("m_pNodeGer1", 80, 260, 100, 140), plain("m_pNodeGer2", 240, 260, 100, 140),
        label("m_pGerName1", 80, 170, " ", 12, custom="LabelFX"),
        label("m_pGerName2", 240, 170, " ", 12, custom="LabelFX"),
        button("onReplayClicked", 90, 90, "重播"),
        button("onBackClicked", 230, 90, "返回"),
    ])


def rules():
    return screen([
        sprite("", 160, 228, 320, 345),
        label("", 160, 385, "竞技场规则", 16),
        label("", 160, 260, "每次挑战消耗一次次数，胜利获得积分。", 12),
        menu([item("onBackClick", 290, 385, 40, 26)]),
        label("", 290, 385, "返回", 12),
    ])


def shop():
    slots = []
    for i in range(1, 9):
        x = 10 + 155 * ((i - 1) % 2)
        y = 320 - 62 * ((i - 1) // 2)
        slots.append(plain("m_pNode%d" % i, x, y, 140, 60, [
            sprite("", 70, 30, 140, 58),
            plain("gerNode%d" % i, 28, 30, 44, 44),
            menu([item("onGer%dDetailClick" % i, 28, 30, 44, 44)]),
            label("gerName%d" % i, 95, 48, " ", 11, custom="LabelFX"),
            sprite("moneyicon%d" % i, 75, 30, 14, 14),
            label("cost%d" % i, 105, 30, " ", 11),
            button("onGer%dClicked" % i, 100, 11, "兑换", "m_pCollect%d" % i),
        ]))
    return screen([
        sprite("", 160, 228, 320, 345),
        label("", 160, 385, "竞技场商店", 16),
        menu([item("onCloseClick", 290, 385, 40, 26)]), label("", 290, 385, "关闭", 12),
        label("", 40, 362, "积分", 10), label("m_pScore", 90, 362),
        label("", 150, 362, "刷新", 10), label("m_pRefreshTime", 200, 362),
        label("", 40, 72, "刷新令", 10), label("m_pFreshCount", 80, 72),
        button("onQuickFreeClick", 240, 72, "立即刷新"),
    ] + slots)


def effect(frame, length):
    """An effect of the fight sheet: one picture, its timeline playing at once."""
    root = node("Sprite", None, [prop("position", "Position", [0.0, 0.0, 0]),
                                 prop("displayFrame", "SpriteFrame", ["fight_pic.plist", frame])])
    doc = layout(node("Node", None, [], [root]), [("play", length)])
    doc["sequences"][0]["autoPlay"] = True
    return doc


def dice():
    """Action 228's dice throw: the four dice and their texts."""
    children = []
    for i in range(1, 5):
        children += [sprite("m_pDice%d" % i, 50 * i, 240, 30, 30), label("m_pDiceDes%d" % i, 50 * i, 200, " ", 10)]
    doc = layout(node("Node", None, [], children), [("play", 1.0)])
    doc["sequences"][0]["autoPlay"] = True
    return doc


def layouts():
    return {
        "efc_red_ridingwin": effect("efc_hit.png", 0.5),
        "efc_blue_ridingwin": effect("efc_hit.png", 0.5),
        "efc_red_ridingdie": effect("efc_death.png", 0.5),
        "efc_blue_ridingdie": effect("efc_death.png", 0.5),
        "efc_dice": dice(),
        "gui_main_arena": main_arena(),
        "gui_arena_rank": list_screen("竞技场排行", [plain("m_pNodeSelf", 10, 62, 300, 80)]),
        "obj_arena_rank": rank_row(),
        "gui_arena_report": list_screen("竞技场战报"),
        "obj_arena_report": report_row(),
        "obj_3v3_rank": tvt_rank_row(),
        "gui_result_arena": result_arena(),
        "gui_result_arena_compareteam": result_compare(),
        "obj_arena_des": rules(),
        "gui_arena_shop": shop(),
    }


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, "..", "..", "resources", "ccbfiles"))
    write_all(layouts(), folder)


if __name__ == "__main__":
    main()
