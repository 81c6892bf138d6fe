#!/usr/bin/env python3
"""Writes the sample layouts of the event dungeons into resources/ccbfiles/: the two world-boss
panels with their boss, buff and popup layouts, the ranking popup, the last-fight report with its
ranking and lucky cells, the floating damage number, the world-boss result, and the Changban screen
with its reward popups.

  python3 tools/layouts/dungeon_layouts.py [OUTPUT_FOLDER]

Each layout carries the members, selectors and timelines its screen binds, on the 320 x 480
design; buttons of one screen never overlap, so a touch at a button's centre reaches it. The two
bosses' layouts have the same shape (the second boss's buff popup uses control buttons, the
first's menu items, so both bindings are pressed).
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from layoutkit import write_all  # noqa: E402
from campaign_layouts import button, hidden, item, label, menu, node, plain, pos, prop, size, sprite  # noqa: E402


def layout(root, sequences=(), auto=None):
    return {"nodeGraph": root, "sequences": [
        {"name": name, "length": float(length), "autoPlay": name == auto, "sequenceId": i, "chainedSequenceId": -1}
        for i, (name, length) in enumerate(sequences)]}


def screen(children, w=320, h=480):
    return node("Node", None, [size(w, h)], [sprite("", w / 2, h / 2, w, h)] + list(children))


def boss_panel():
    """Buttons stay between the main scene's command bar (y below 60) and its role header (above
    400), which the panel shows under."""
    active = plain("m_pNodeActive", 0, 60, 320, 240, [
        label("m_pNowTotalDamage", 80, 225), label("m_pNowRank", 240, 225),
        plain("m_pNodeAddBuff", 20, 170, 100, 40),
        plain("m_pNodeAddBuffYuanJun", 200, 170, 100, 40, [
            sprite("m_pWillDoYuanJun", 20, 20, 30, 30), sprite("m_pDoneYuanJun", 20, 20, 30, 30, shown=False),
            label("m_pBuffNumYuanJun", 55, 20, "+0%"),
            menu([item("onYuanJunAddBuffClick", 85, 20, 30, 30)], "m_pBuffMenuYuanJun")]),
        plain("m_pNodeDie", 0, 110, 320, 40, [
            label("m_pAutoRellifeTime", 70, 20), label("m_pRelifeCost", 160, 20, "10"),
            menu([item("onRelifeClick", 260, 20, 80, 30)])], shown=False),
        plain("m_pNodeLife", 0, 60, 320, 40, [
            menu([item("onBattleClick", 70, 20, 90, 34), item("onAutoBattleClick", 180, 20, 90, 34, "m_pAutoFight")])]),
        plain("m_pAutoVip", 0, 10, 320, 40, [
            label("m_pOfflineCost", 150, 20, "20"),
            menu([item("onOfflineClick", 260, 20, 80, 30, "m_pAutoOffLineBt")])]),
    ], shown=False)
    return layout(screen([
        label("m_pChapterTile", 120, 462, " ", 16), label("m_pBossLevel", 230, 462), label("m_pReward", 160, 445),
        plain("m_pNodeBoss", 100, 300, 100, 50), plain("damagezone", 20, 330, 280, 60),
        sprite("m_pBloodBar", 160, 322, 200, 8), label("m_pBossBlood", 160, 310),
        plain("m_pNotAcive", 0, 240, 320, 20, [label("m_pTimeStart", 160, 10)]),
        plain("m_pActveAuto", 0, 255, 320, 10, shown=False),
        active,
        plain("m_pNodeNowReport", 0, 355, 100, 30, [menu([item("onReportClick", 50, 15, 80, 26)])], shown=False),
        menu([item("downinfoClose", 290, 385, 40, 26), item("onPreReportClick", 140, 370, 80, 26),
              item("onReportClick2", 225, 370, 70, 26)]),
        plain("m_pBackScore", 0, 330, 320, 40, [menu([item("onScoreBackClicked", 160, 20, 90, 30)])], shown=False),
    ]))


def boss_node():
    return layout(node("Node", None, [size(120, 120)], [sprite("m_pBossSprite", 60, 60, 100, 100)]),
                  [("beattack", 0.3)])


def buff_node():
    return layout(node("Node", None, [size(100, 40)], [
        sprite("m_pWillDo", 20, 20, 30, 30), sprite("m_pDone", 20, 20, 30, 30, shown=False),
        label("m_pBuffNum", 55, 20, "+0%"), menu([item("onAddBuffClick", 85, 20, 30, 30)], "m_pBuffMenu")]),
        [("add", 0.3)])


def buff_popup(controls):
    kinds = [("onBufferOneClick", 70), ("onBufferTowClick", 160), ("onBufferThreeClick", 250)]
    if controls:
        buys = [button(sel, x, 285, "鼓舞") for sel, x in kinds]
    else:
        buys = [menu([item(sel, x, 285, 80, 30) for sel, x in kinds])]
    return layout(node("Node", None, [size(320, 480)], [sprite("", 160, 290, 300, 80)] + buys +
                       [menu([item("onDetailCloseClick", 300, 320, 30, 26)])]))


def reinforcement_popup():
    return layout(node("Node", None, [size(320, 480)], [
        sprite("", 160, 290, 300, 80), button("onYuanJunBufferClick", 160, 285, "托管"),
        menu([item("onYuanJunDetailCloseClick", 300, 320, 30, 26)])]))


def rank_popup():
    rows = []
    for i in range(10):
        y = 400 - 32 * i
        rows += [node("Scale9Sprite", "m_pSprite%d" % i, [pos(160, y), size(280, 28)]),
                 label("m_pUserName%d" % i, 90, y), label("m_pAttack%d" % i, 220, y)]
    return layout(node("Node", None, [size(320, 480)], rows))


def score_have():
    rows = [plain("m_pNodeWinSub", 0, -300, 300, 300)]
    for i in range(11):
        y = -15 - 26 * i
        rows += [label("m_pUserName%d" % i, 80, y), label("m_pAttack%d" % i, 210, y)]
    rows.append(plain("NodeLuckyPlayer", 0, -330, 300, 30))
    return layout(node("Node", None, [size(300, 0)], rows))


def score_lab():
    return layout(node("Node", None, [size(300, 120)], [label("", 150, 60, "敌将未被击败，没有幸运玩家")]))


def score_screen():
    return layout(screen([
        label("m_pBossLevel", 160, 455, " ", 16), label("m_pLevelTime", 160, 430),
        plain("m_pNodeWin", 10, 90, 300, 320),
        plain("m_pNodeLose", 10, 90, 300, 320, [plain("m_pNodeFailScroll", 0, 0, 300, 320)], shown=False),
        button("onBackClick", 160, 45, "返回"),
    ]))


def changban():
    children = [label("m_pTitle", 120, 462, " ", 16), label("m_pBossLevel", 260, 462), label("m_pTimes", 60, 442),
                label("m_pMoney", 220, 442), label("m_pItem1", 60, 420), label("m_pItem2", 160, 420),
                label("m_pItem3", 260, 420), label("m_pUpNum", 160, 170)]
    for i in range(6):
        x = 60 + 100 * (i % 3)
        y = 350 if i < 3 else 245
        n = i + 1
        children += [plain("m_pNodeGer%d" % n, x, y, 60, 60), label("m_pGerName%d" % n, x, y - 40),
                     sprite("m_p%dUp" % n, x + 22, y + 22, 16, 16, shown=False), label("m_pNotice%d" % n, x, y - 55, "保护", 10)]
    children += [
        plain("m_pFightNode", 0, 70, 320, 40, [sprite("goBattle", 160, 20, 60, 20)]),
        plain("m_pRectifyArmy", 0, 70, 320, 40, [sprite("goReset", 160, 20, 60, 20)], shown=False),
        sprite("m_pToAid", 50, 130, 40, 16), sprite("m_pHasAid", 50, 130, 40, 16, shown=False),
        menu([item("onAddBuffClick", 50, 90, 80, 36), item("onBattleClick", 160, 90, 100, 36, "m_pAutoFight"),
              item("onOneBattleClick", 270, 90, 80, 36, "m_pOneAutoFight")]),
        sprite("m_pEffect", 160, 300, 200, 200, shown=False),
    ]
    return layout(screen(children), [("Default Timeline", 0.5)])


def changban_reward(slots):
    children = [button("onCommitClicked", 160, 110, "确定")]
    for k in range(1, slots + 1):
        x = 60 + 66 * ((k - 1) % 4)
        y = 300 - 90 * ((k - 1) // 4)
        children.append(plain("node%d" % k, x, y, 60, 80, [plain("icon%d" % k, 0, 10, 50, 50), label("name%d" % k, 0, -25, " ", 10)]))
    return layout(screen(children))


def layouts():
    out = {}
    for boss in ("hulao", "nanman"):
        out["gui_main_" + boss] = boss_panel()
        out["obj_%s_boss" % boss] = boss_node()
        out["obj_%s_addbuff" % boss] = buff_node()
        out["gui_%s_addbuff" % boss] = buff_popup(boss == "nanman")
        out["gui_%s_rank" % boss] = rank_popup()
        out["obj_%s_scorehave" % boss] = score_have()
        out["obj_%s_scoreLab" % boss] = score_lab()
        out["gui_%s_score" % boss] = score_screen()
    out["gui_nanman_addbuffreinforcements"] = reinforcement_popup()
    out["obj_boss_scorelucky"] = layout(node("Node", None, [size(150, 30)], [label("name", 75, 15)]))
    out["obj_hulao_damage"] = layout(node("Node", None, [size(100, 40)], [
        plain("m_pNumber", 50, 25), label("m_pAttackName", 50, 5, " ", 10)]), [("show", 1.0)], auto="show")
    out["gui_result_hulao"] = layout(screen([
        label("m_pAttack", 160, 330, " ", 16), label("text_coin", 160, 300), label("text_rep", 160, 270),
        menu([item("onCallGerClick", 160, 100, 120, 40)])]), [("win", 1.0), ("lose", 1.0)])
    out["gui_main_longboard"] = changban()
    out["gui_longboard_passward"] = changban_reward(4)
    out["gui_longboard_passward02"] = changban_reward(8)
    return out


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, "..", "..", "resources", "ccbfiles"))
    write_all(layouts(), folder)


if __name__ == "__main__":
    main()
