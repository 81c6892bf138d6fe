#!/usr/bin/env python3
"""Writes the sample layouts of the three-versus-three event (the main screen, both squad units,
the first-three head, both report rows, the rules popup and both result screens) into
resources/ccbfiles/.

  python3 tools/layouts/tvt_layouts.py [OUTPUT_FOLDER]

Positions are on the 320 x 480 design; rows and units are centred on their own origin. The
screen's size nodes ride on the row layouts: "m_pConsionSize" (a squad slot's touch box) on the
enemy unit, "m_pMyReportViewSize" and "m_pNBViewSize" on the report rows ("m_pRankViewSize" is
on the ranking row, arena_layouts.py).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from campaign_layouts import button, item, layout, menu, node, plain, size, sprite  # noqa: E402
from layoutkit import write_all  # noqa: E402
from pvp_layouts import centred, label, screen  # noqa: E402


# The list area grows by the screen's extra height both ways (PlatformHelper): it stays clear of
# the tabs on a 320 x 568 design.
def main_screen():
    tabs = menu([item("OnArenaClick", 45, 395, 64, 28, "m_pArenaMenuItem"),
                 item("OnRankClick", 115, 395, 64, 28, "m_pRankMenuItem"),
                 item("OnMyReportClick", 185, 395, 64, 28, "m_pMyReportMenuItem"),
                 item("OnNBReportClick", 255, 395, 64, 28, "m_pNBReportMenuItem"),
                 item("OnInstructionClick", 295, 365, 40, 24, "m_pInstructionMenuItem")])
    names = [label("", 45, 395, "三对三", 11), label("", 115, 395, "排行", 11), label("", 185, 395, "我的战报", 11),
             label("", 255, 395, "精彩战报", 11), label("", 295, 365, "说明", 10)]
    info = plain("m_pNodeInfo", 0, 340, 320, 40, [
        label("", 25, 28, "排名", 10), label("m_pRankFX", 65, 28),
        label("", 25, 10, "积分", 10), label("m_pIntegralFX", 65, 10),
        label("m_pTimeTip", 170, 28, " ", 10), label("m_pOverTime", 170, 10, "00:00:00", 11),
    ])
    slots = [plain("m_pTeam%d" % i) for i in (1, 2, 3)] + [plain("m_pEnemy%d" % i) for i in (1, 2, 3)]
    squads = plain("m_pTeamContainer", 10, 105, 300, 235, slots)
    power = plain("m_pNodePower", 0, 90, 320, 15, [
        label("", 40, 7, "我方战力", 10), label("m_pOurPower", 100, 7),
        label("", 200, 7, "敌方战力", 10), label("m_pEnemyPower", 260, 7),
    ])
    refresh = plain("m_pNodeRefresh", 0, 40, 320, 50, [
        button("OnRefreshOurClick", 55, 32, "刷新我方"),
        label("m_pRefreshOurNeed", 55, 8, " ", 10), label("m_pRefreshOurfree", 55, 8, "免费", 10),
        button("OnFightClick", 160, 32, "挑战"),
        button("OnRefreshEnemyClick", 265, 32, "刷新敌方"),
        label("m_pRefreshEnemyNeed", 265, 8, " ", 10), label("m_pRefreshEnemyfree", 265, 8, "免费", 10),
    ])
    end = plain("m_pNodeEnd", 0, 60, 320, 60, [label("", 160, 30, "活动未开启，前三名", 12)])
    heads = [plain("m_pFirstRole", 160, 285), plain("m_pSecondRole", 75, 180), plain("m_pThirdRole", 245, 180)]
    return screen([sprite("", 160, 240, 320, 480), tabs] + names +
                  [info, squads, power, refresh, end] + heads + [plain("m_pContainer", 10, 90, 300, 200)])


def unit(enemy):
    children = [
        sprite("m_pIconFrame", 25, 35, 50, 50), sprite("m_pItemIcon", 25, 35, 46, 46),
        label("m_pRoleName", 85, 56, " ", 11), label("m_pRoleLevel", 85, 36, " ", 10),
        label("m_pRolePower", 85, 16, " ", 10),
        plain("m_pNodeIsDead", 0, 10, 50, 50, [label("", 25, 25, "败", 16)], shown=False),
        menu([item("onCompareClick", 25, 35, 46, 46)], "m_pMenu"),
    ]
    if enemy:
        children.insert(0, plain("m_pConsionSize", 0, 0, 120, 70))
    return layout(node("Node", None, [size(120, 70), centred()], children))


def rank_head():
    return layout(node("Node", None, [size(110, 90), centred()], [
        sprite("m_pRoleIcon", 55, 60, 44, 44),
        menu([item("onCompareClick", 55, 60, 44, 44)]),
        label("m_pRank", 12, 82, " ", 11), label("m_pScore", 95, 82, " ", 10),
        label("m_pRoleName", 55, 28, " ", 11), label("m_pFightPower", 55, 12, " ", 9),
    ]))


def my_report_row():
    return layout(node("Node", None, [size(300, 90), centred()], [
        plain("m_pMyReportViewSize", 0, 0, 300, 90),
        sprite("", 150, 45, 300, 86),
        label("m_pResult", 60, 76, " ", 12), label("m_pTime", 190, 76, " ", 10),
        label("", 30, 56, "我方", 10), label("m_pOurTeam", 120, 56, " ", 10),
        label("", 30, 40, "敌方", 10), label("m_pEnemyTeam", 120, 40, " ", 10),
        label("m_pReward", 110, 24, " ", 10), label("m_pRankchange", 110, 9, " ", 10),
        menu([item("onWatchReplay", 260, 40, 60, 30)]),
        label("", 260, 40, "观看", 12),
    ]))


def famous_report_row():
    return layout(node("Node", None, [size(300, 90), centred()], [
        plain("m_pNBViewSize", 0, 0, 300, 90),
        sprite("", 150, 45, 300, 86),
        label("m_pRoleName", 70, 78, " ", 12), label("m_pTime", 190, 78, " ", 10),
        plain("m_pRichBoxPosition", 10, 6, 215, 60),
        menu([item("onWatchReplay", 260, 40, 60, 30)]),
        label("", 260, 40, "观看", 12),
    ]))


def instruction():
    return screen([
        sprite("", 160, 228, 320, 345),
        label("", 160, 385, "三对三规则", 16),
        label("", 160, 330, "活动期间，三人小队与敌方小队轮流对战。", 11),
        label("", 160, 305, "拖动我方成员可以调整出战顺序。", 11),
        label("", 160, 280, "胜利获得积分与奖励，按积分排名。", 11),
        menu([item("onBackClick", 280, 385, 40, 26)]),
        label("", 280, 385, "返回", 12),
    ])


def result():
    return screen([
        sprite("", 160, 240, 300, 320),
        label("", 160, 370, "三对三结算", 16),
        label("", 110, 310, "银两", 12), label("m_pCoinAdd", 190, 310),
        label("", 110, 285, "经验", 12), label("m_pExpAdd", 190, 285),
        label("", 110, 260, "积分", 12), label("m_pScoreAdd", 190, 260),
        label("", 160, 225, "奖励", 12), label("m_pRewardNode", 160, 200, " ", 11),
        button("onBackClick", 160, 120, "返回"),
    ], [("win", 1.0), ("lose", 1.0)])


def replay_result():
    slots = []
    for i in (1, 2, 3):
        y = 330 - 80 * (i - 1)
        slots += [plain("m_pLeftTeam%d" % i, 20, y - 35, 120, 70), plain("m_pRigthTeam%d" % i, 180, y - 35, 120, 70)]
    return screen([
        sprite("", 160, 240, 320, 480),
        plain("m_pNodeSuccess", 100, 400, 120, 40, [label("", 60, 20, "胜利", 18)]),
        plain("m_pNodeFailed", 100, 400, 120, 40, [label("", 60, 20, "失败", 18)], shown=False),
    ] + slots + [
        button("onReplayClicked", 90, 90, "重播"),
        button("onBackClicked", 230, 90, "返回"),
    ])


def layouts():
    return {
        "gui_main_3v3": main_screen(),
        "obj_3v3_myteamunit": unit(False),
        "obj_3v3_enemyunit": unit(True),
        "obj_3v3_unit": rank_head(),
        "obj_3v3_report": my_report_row(),
        "obj_1v3_report": famous_report_row(),
        "obj_3v3_des": instruction(),
        "gui_result_3v3": result(),
        "gui_result_compareteam3v3": replay_result(),
    }


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, "..", "..", "resources", "ccbfiles"))
    write_all(layouts(), folder)


if __name__ == "__main__":
    main()
