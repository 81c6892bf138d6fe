#!/usr/bin/env python3
"""Writes the sample layouts of the general growth screens into resources/ccbfiles/.

  python3 tools/layouts/general_growth.py [OUTPUT_FOLDER]

The rank-up screen (a general fed a copy of its own kind), the breakthrough screen (a general
fed items), the level-up screen (a general fed up to eight others) and its auto level-up popup,
the star-up screen and its step-count dialog, and the sale screen. Each layout carries the members, selectors and timelines its class binds; positions
are on the 320 x 480 design, pictures are left out. The helpers are those of item_views.py.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from item_views import button, item, label, layout, menu, node, plain, popup, sequence, size, sprite, write  # noqa: E402
from item_screens import fx_label, particle  # noqa: E402


def screen(children):
    """A screen of the 320 x 480 design from the window's origin: in the main scene's screen area
    (above the command bar, below the role header) its buttons stay between y 60 and 390."""
    return node("Node", None, [size(320, 480)], list(children))


def head():
    """The general's name, eight stars, card, rank bar and the three forecast lines."""
    return [
        sprite(None, 160, 240, 320, 480),
        fx_label("m_pGerName", 160, 392, font_size=16),
    ] + [sprite("m_pStar%d" % i, 62 + 28 * (i - 1), 415, 20, 20) for i in range(1, 9)] + [
        plain("m_pCard", 100, 250),
        sprite("m_pExpBar", 60, 235, 207, 10),
        label("m_pTextLevel", 160, 215, font_size=12),
        label("m_pTextAttack", 160, 197, font_size=12),
        label("m_pTextLife", 160, 179, font_size=12),
    ]


def routes(rank_children):
    """The five route nodes: the normal rank-up, the top-rank tip and the three breakthroughs."""
    return [
        plain("m_pNodeRank", 0, 0, children=rank_children),
        label("m_pNodeRankMaxTip", 160, 80, "top rank", shown=False),
        plain("m_pNodeGod", 0, 0, shown=False, children=[button("onGodClicked", 160, 80, "god")]),
        plain("m_pNodeSaint", 0, 0, shown=False, children=[button("onSaintClicked", 160, 80, "saint")]),
        plain("m_pNodeEmperor", 0, 0, shown=False, children=[button("onEmperorClicked", 160, 80, "emperor")]),
        sprite("m_pEffect", 160, 330, 150, 150, shown=False),
        sprite("m_pEffect1", 160, 330, 150, 150, shown=False),
    ]


def layouts():
    out = {}
    out["gui_enhance_gerrank"] = layout(screen(head() + [
        plain("m_pCostIcon", 30, 110),
        label("m_pTextCostName", 150, 140, font_size=12),
        label("m_pTextCostCoin", 150, 120, font_size=12),
        button("onChangeCostClicked", 250, 130, "material", member="m_pButtonChange", w=80),
        plain("nodeCover", 30, 110, 60, 70, shown=False),
        menu([item("onChangeGerClicked", 220, 300, 80, 30)]),
    ] + routes([button("onCommitClicked", 160, 80, "rank up", member="m_pButtonCommit")]) + [
        button("onCloseClicked", 285, 375, "close", w=50, h=30),
    ]), [sequence(0, "rankup", 0.6)])

    slots = []
    for n in range(1, 5):
        x = 45 + 75 * (n - 1)
        slots += [plain("m_pCostIcon%d" % n, x - 28, 110), label("m_pTextCostName%d" % n, x, 95, font_size=10),
                  plain("nodeCover%d" % n, x - 28, 110, 56, 56, shown=False)]
    details = [item("on%dDetailClick" % k, 45 + 75 * k, 138, 56, 56) for k in range(4)]
    out["gui_enhance_gerrank2"] = layout(screen(head() + slots + [
        menu(details + [item("onCloseClicked", 285, 375, 50, 30)]),
    ] + routes([button("onRankClicked", 160, 80, "rank")])), [sequence(0, "rankup", 0.6)])

    food = []
    for n in range(1, 9):
        x, y = 40 + 60 * ((n - 1) % 4), 170 - 60 * ((n - 1) // 4)
        food += [plain("m_pGer%d" % n, x - 25, y - 25, 50, 50), sprite("par%d" % n, x, y, 56, 56, shown=False)]
    out["gui_enhance_gerlevel"] = layout(screen([
        sprite(None, 160, 240, 320, 480),
        fx_label("m_pGerName", 160, 392, font_size=16),
        plain("m_pCard", 90, 330),
        sprite("m_pExpBar", 160, 250, 207, 10),
        label("m_pTextLevel", 230, 380, font_size=12),
        label("m_pTextAttack", 230, 360, font_size=12),
        label("m_pTextLife", 230, 340, font_size=12),
        label("m_pTextNextExp", 230, 320, font_size=12),
        label("m_pTextExp", 230, 300, font_size=12),
        particle("m_pParticleLevelUp0", 90, 330, 0.5), particle("m_pParticleLevelUp1", 70, 330, 0.5),
        particle("m_pParticleLevelUp2", 110, 330, 0.5),
    ] + food + [
        menu([item("onListClick", 160, 230, 280, 30, member="m_pItem"), item("onChangeGer", 250, 345, 70, 30)],
             member="m_pMenu"),
        plain("m_pLowLevelNode", 0, 0, children=[
            button("onUpdateClick", 100, 80, "level up", member="m_pUpdateBt"),
            button("onAutoUpdateClick", 220, 80, "fill", member="m_pCollect")]),
        plain("m_pHeightLevelNode", 0, 0, shown=False, children=[menu([
            item("onUpdateClick", 60, 80, 80, 32), item("onAutoUpdateClick", 160, 80, 80, 32),
            item("onOneUpdateClick", 260, 80, 80, 32)])]),
        button("onCloseClick", 285, 375, "close", w=50, h=30),
    ]), [sequence(0, "par1", 0.6)])

    out["gui_enhance_gerlevel2"] = layout(popup([
        plain("m_pGerNode", 40, 330),
        fx_label("m_pGerName", 180, 380, font_size=14),
        label("m_pLevel", 180, 350), label("m_pAttrack", 180, 330), label("m_pBlood", 180, 310),
        label("m_pExperience", 180, 290), label("m_pEatGer", 180, 270), label("m_pLevelCount", 160, 220),
        menu([item("onDec10Click", 50, 220, 40, 30), item("onDec1Click", 100, 220, 40, 30),
              item("onAdd1Click", 220, 220, 40, 30), item("onAdd10Click", 270, 220, 40, 30)]),
        button("onAutoUpdateClick", 110, 120, "level up", member="m_pButton", w=90),
        button("onCloseClick", 210, 120, "cancel", w=90),
    ]))

    bonuses = ["m_pCritic", "m_pCriticRed", "m_pDoom", "m_pMiss", "m_pPDAdd", "m_pPDRed", "m_pMDAdd", "m_pMDRed"]
    out["gui_main_superstar"] = layout(screen([
        sprite(None, 160, 240, 320, 480),
        fx_label("m_pGerName", 160, 392, font_size=16),
        plain("m_pNodeIcon", 30, 380),
        label("m_pStarNum", 260, 410), label("m_pFloor", 160, 410),
        label("m_pGetStar", 160, 395, "star"), label("m_pLabelName", 100, 395, "name"),
        label("m_pAttack", 80, 340), label("m_pHp", 240, 340),
    ] + [label(m, 80 + 160 * (i % 2), 320 - 18 * (i // 2)) for i, m in enumerate(bonuses)] + [
        sprite("m_pSpriteBack", 160, 220, 260, 60),
        sprite("m_pIcon1", 100, 230, 40, 40), sprite("m_pIcon2", 160, 230, 40, 40), sprite("m_pIcon3", 220, 230, 40, 40),
        label("m_pGetStarName", 160, 205), label("m_pGetStarAttri", 160, 190),
        label("m_pCostDetail", 100, 150), label("m_pCostReDetail", 220, 150),
        button("onBtClicked", 160, 90, "star up"),
        button("onDetailClicked", 40, 375, "help", w=60, h=30),
        button("onCloseClick", 285, 375, "close", w=50, h=30),
    ]), [sequence(0, "noactive", 1.0), sequence(1, "active", 0.6)])

    out["gui_xingjiang_lvup"] = layout(popup([
        label("m_pStarGerLevel", 160, 380, font_size=14),
        label("m_pLevelLabel", 160, 350),
        label("m_pNeedFragment", 110, 310), label("m_pHaveFragment", 220, 310),
        label("m_pNeedReputation", 110, 290), label("m_pHaveReputation", 220, 290),
        label("m_pLevelCount", 160, 240),
        menu([item("onDec10Click", 50, 240, 40, 30), item("onDec1Click", 100, 240, 40, 30),
              item("onAdd1Click", 220, 240, 40, 30), item("onAdd10Click", 270, 240, 40, 30)]),
        button("onConfirmClick", 110, 120, "confirm", w=90),
        button("onCloseClick", 210, 120, "cancel", w=90),
    ]))

    out["gui_main_generalsale"] = layout(screen([
        sprite(None, 160, 240, 320, 480),
        label("m_pText_ger", 250, 80, "0", font_size=14),
        plain("scrollsize", 10, 100, 300, 220),
        plain("m_pSelectAllNode", 0, 0, children=[menu([item("onSelectAllMenuClicked", 60, 375, 90, 30)])]),
        menu([item("onSelectThreeStarClicked", 60, 340, 90, 30)], member="m_pSelectThreeStarMenu"),
        menu([item("onSelectFourStarClicked", 160, 340, 90, 30)], member="m_pSelectFourStarMenu"),
        label("m_pThreeStarLabel", 60, 340, "3 stars"), label("m_pFourStarLabel", 160, 340, "4 stars"),
        menu([item("onAutoClicked", 60, 375, 90, 30)], member="m_pAutoSelectMenu"),
        menu([item("onCommitClicked", 110, 80, 90, 32), item("onBackClicked", 285, 375, 50, 30)]),
    ]))
    return out


def main():
    write(layouts())


if __name__ == "__main__":
    main()
