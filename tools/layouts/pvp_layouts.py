#!/usr/bin/env python3
"""Writes the sample layouts of the PvP entrance and the ladder (the PvP container, the command
panel and its list, the ranking table, the ladder screen and its rows, the first-eight reports and
their row, the ladder result) into resources/ccbfiles/.

  python3 tools/layouts/pvp_layouts.py [OUTPUT_FOLDER]

Each layout carries the members, selectors and timelines its screen binds; positions are on the
320 x 480 design. Rows are centred on their own origin (root anchor 0.5, 0.5), as their lists place
them at the centre of a cell. The files are property lists in the project's layout format
(docs/architecture.md, "Layout files").
"""
import os
import plistlib
import sys

# The node helpers are the campaign generator's; rows add their centring anchor and the labels
# their custom class.
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from campaign_layouts import button, item, layout, menu, node, plain, prop, size, sprite  # noqa: E402
from campaign_layouts import label as plain_label  # noqa: E402


def centred():
    return prop("anchorPoint", "Point", [0.5, 0.5])


def label(member, x, y, text=" ", font_size=12.0, shown=True, custom=""):
    made = plain_label(member, x, y, text, font_size, shown)
    made["customClass"] = custom
    return made


def screen(children, sequences=()):
    return layout(node("Node", None, [size(320, 480)], children), sequences)


# The command list's columns: selector, title, tip, notice node, number label.
ENTRIES = [
    ("onPvpClick", "排位", "m_pPvpTip", "m_pNodePvp", "m_pPvpNumber"),
    ("onPlunderClick", "夺宝", "m_pPlunderTip", "m_pNodePlunder", "m_pPlunderNumber"),
    ("onTVTClick", "三对三", "m_pTvtTip", "m_pNodeTvt", "m_pTvtNumber"),
    ("onArenaClick", "竞技场", "m_pArenaTip", "m_pNodeArena", "m_pArenaNumber"),
    ("onKingClick", "王者", "m_pKingTip", "m_pNodeKing", "m_pKingNumber"),
    ("onEmperorClick", "皇帝", "m_pEmperorTip", "m_pNodeEmperor", None),
    ("onOnesClick", "跨服", "m_pOnesTip", "m_pNodeOnes", "m_pOnesNumber"),
    ("onMiningClick", "矿山", "m_pMiningTip", "m_pNodeMining", "m_pMiningNumber"),
    ("onWorldWarClick", "世界大战", "m_pWorldWarTip", None, None),
    ("onBattleshipClick", "赤壁", "m_pLabelShip", "m_pNodeShip", None),
    ("onExtremeClick", "极限挑战", "m_pLabelExtremeTip", "m_pNodeExtremeWarn", None),
    ("onBloodWarClick", "血战", "m_bloodWarTip", "m_pNodeBwWarn", None),
    ("onCityBattleClicked", "城战", "m_pCityBattleTip", None, None),
    ("onQZWarClick", "国战", None, None, None),
    ("onAidClick", "援助", None, None, None),
]
COLUMN = 80


def command_list():
    items, marks = [], []
    for k, (selector, title, tip, notice, number) in enumerate(ENTRIES):
        x = COLUMN * k + COLUMN / 2
        items.append(item(selector, x, 62, 70, 70))
        marks.append(label("", x, 62, title, 12))
        if tip:
            marks.append(label(tip, x, 14, " ", 10))
        if notice:
            marks.append(sprite(notice, x + 26, 96, 14, 14))
        if number:
            marks.append(label(number, x - 26, 96, " ", 10))
    width = COLUMN * len(ENTRIES)
    return layout(node("Node", None, [size(width, 110)],
                       [plain("scrollsize", 0, 0, width, 110), menu(items, "scroller")] + marks))


def ladder_row():
    return layout(node("Node", None, [size(300, 80), centred()], [
        plain("cellSize", 0, 0, 300, 80),
        sprite("", 150, 40, 300, 76),
        menu([item("onCompareClick", 40, 40, 56, 56)], "scrollmenu"),
        sprite("roleIcon", 40, 40, 50, 50),
        sprite("m_pSpriteRebornTag", 40, 40, 56, 56, shown=False),
        label("roleRank", 90, 60, " ", 14), label("roleName", 150, 60), label("roleLevel", 90, 36),
        label("fightPower", 150, 36), label("m_pUnion", 150, 14, " ", 10),
        label("m_pIsEmper", 220, 60, "帝", 12, shown=False),
        sprite("nodeFriend", 200, 14, 14, 14, shown=False), sprite("nodeEnemy", 200, 14, 14, 14, shown=False),
        plain("nodeBattle", 230, 20, 60, 40, [menu([item("onFightClicked", 30, 20, 60, 36)])], shown=False),
        plain("nodeCheck", 230, 20, 60, 40, [menu([item("onCheckClicked", 30, 20, 60, 36)])], shown=False),
    ]))


def report_row():
    return layout(node("Node", None, [size(300, 90), centred()], [
        plain("size", 0, 0, 300, 90),
        sprite("", 150, 45, 300, 86),
        plain("RichBoxPosition", 10, 28, 210, 56),
        label("Time", 260, 78, " ", 10),
        menu([item("OnClickBeatBack", 250, 20, 60, 30)], "BeatBack"),
        menu([item("OnClickReplay", 250, 45, 60, 30)], "Replay"),
    ]))


def layouts():
    out = {}
    out["gui_main_pvp_0"] = screen([])
    out["gui_main_command_3"] = screen([plain("m_pNode", 0, 62, 320, 110)], [("open", 0.2), ("close", 0.2)])
    out["obj_command_list_3"] = command_list()
    out["gui_main_pvprp_1"] = screen([
        menu([item("OnClickScramble", 60, 378, 100, 34, "Scramble"), item("OnClickReport", 160, 378, 100, 34, "Report"),
              item("OnClickReportTop8", 260, 378, 100, 34, "ReportTop8")]),
        label("", 60, 378, "排位", 14), label("", 160, 378, "战报", 14), label("", 260, 378, "前八战报", 14),
        plain("m_pNodeMailNum", 195, 388, 18, 18, [label("MailNum", 9, 9, "0", 10, custom="LabelFX")], shown=False),
        label("rest_count", 90, 350, " ", 12, custom="LabelFX"),
        label("rest_recovery", 230, 350, " ", 12, custom="LabelFX"),
        plain("m_pContainer", 0, 55, 320, 285),
    ])
    out["gui_main_pvp_1"] = layout(node("Node", None, [size(320, 285)], [
        label("description", 160, 277, "挑战排名在你之前的玩家", 10),
        plain("SubItemPositionSign", 10, 5, 300, 265),
    ]))
    out["obj_role_unit"] = ladder_row()
    for i in range(1, 5):
        out["obj_role_unit_top%d" % i] = ladder_row()
    out["gui_main_pvprc_1"] = layout(node("Node", None, [size(320, 285)], [plain("layout", 10, 5, 300, 275)]))
    out["obj_battlemail_type_1"] = report_row()
    out["gui_result_pvp1"] = screen([
        sprite("", 160, 240, 320, 480),
        label("", 160, 400, "排位赛", 18),
        label("rank_old", 100, 300, " ", 18), label("rank_to", 160, 300, "→", 18), label("rank_new", 220, 300, " ", 18),
        label("", 110, 250, "声望", 14), label("reputation", 190, 250, " ", 14),
        sprite("fail", 160, 350, 120, 30), sprite("fail1", 160, 200, 200, 20),
    ], [("win", 1.0), ("lose", 1.0)])
    out["gui_result_pvp0"] = screen([
        button("onFightClicked", 60, 90, "再战", "button_fight"),
        button("onCompareClicked", 160, 90, "对比"),
        button("onBackClicked", 260, 90, "返回"),
        menu([item("onGerEntranceClick", 100, 150, 80, 30), item("onEquiEntranceClick", 220, 150, 80, 30)]),
    ])
    return out


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    resources = os.path.normpath(os.path.join(here, "..", "..", "resources"))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(resources, "ccbfiles")
    os.makedirs(folder, exist_ok=True)
    for name, doc in sorted(layouts().items()):
        path = os.path.join(folder, name + ".ccbi")
        with open(path + ".tmp", "wb") as f:
            plistlib.dump(doc, f, sort_keys=False)
        os.replace(path + ".tmp", path)
        print(path)


if __name__ == "__main__":
    main()
