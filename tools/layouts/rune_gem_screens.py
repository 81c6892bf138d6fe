#!/usr/bin/env python3
"""Writes the sample layouts of the rune screen and its help, the rune and treasure rank-up screens
and their auto popups, the treasure forge and reset screens, the gem screen, its lists and its
recast screen into resources/ccbfiles/.

  python3 tools/layouts/rune_gem_screens.py [OUTPUT_FOLDER]

Each layout carries the members, selectors and timelines its screen binds; positions are on the
320 x 480 design. The node helpers are the item views' generator's.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from layoutkit import write_all  # noqa: E402
from item_views import button, item, label, layout, menu, node, plain, pos, prop, sequence, size, sprite  # noqa: E402


def screen(children, sequences=()):
    return layout(node("Node", None, [size(320, 480)], children), sequences)


def layouts():
    out = {}

    # --- the treasure reset screen: the table area and the close button
    out["gui_main_itemsale2"] = screen([
        plain("scrollsize", 10, 60, 300, 360),
        menu([item("onCloseClicked", 270, 445, 80, 30)]),
    ])

    # --- the treasure forge screen: card, name, stars, two attribute lines, four cost slots
    out["gui_enhance_itemforge2"] = screen([
        label("m_pTextName", 160, 440, font_size=16),
        plain("m_pCardPosition", 90, 320),
    ] + [sprite("m_pStar%d" % i, 170 + 18 * (i - 1), 415, 14, 14) for i in range(1, 8)] + [
        plain("m_pNodeForge", 220, 330, children=[label("", 0, 0, "->")]),
        plain("m_pNodeForgeNo", 220, 330, shown=False, children=[label("", 0, 0, "max")]),
        label("m_pTextAttr1", 220, 300),
        label("m_pTextAttr2", 220, 280),
        label("m_pTextAttrGuide", 160, 230, font_size=10),
        plain("m_pEffect1", 90, 320, shown=False),
        plain("m_pEffect2", 220, 320, shown=False),
    ] + [sprite("m_pCostIcon%d" % i, 45 + 75 * (i - 1), 170, 50, 50) for i in range(1, 5)] + [
        label("m_pTextCostName%d" % i, 45 + 75 * (i - 1), 135, font_size=10) for i in range(1, 5)] + [
        plain("m_pNodeCover%d" % i, 45 + 75 * (i - 1), 170, 50, 50, shown=False) for i in range(1, 5)] + [
        menu([item("onDetail%dClick" % i, 45 + 75 * (i - 1), 170, 50, 50) for i in range(1, 5)] +
             [item("onCloseClicked", 275, 455, 70, 30)]),
        button("onForgeClicked", 160, 70, "forge"),
    ], [sequence(0, "forge", 0.5)])

    # --- the rune screen: the strip on top, the radar with its six labels, six slots below
    axes = ["m_pPhyDef", "m_pHPMax", "m_pAttack", "m_pPhyDefBite", "m_pMagDefBite", "m_pMagDef"]
    slots = [(40 + 48 * (i - 1), 90) for i in range(1, 7)]
    out["gui_main_fuwen"] = screen([
        plain("m_pScroll", 10, 370, 300, 70),
        node("Scale9Sprite", "m_pRadarBG", [pos(160, 240), size(140, 140)]),
    ] + [label(n, 160 + 95 * [1, 0.5, -0.5, -1, -0.5, 0.5][i], 240 + 80 * [0, 1, 1, 0, -1, -1][i], "+0",
               font_size=10) for i, n in enumerate(axes)] + [
        plain("m_pPicIcon%d" % i, x - 20, y - 20, 40, 40) for i, (x, y) in enumerate(slots, 1)] + [
        plain("m_pNodeWarn%d" % i, x + 16, y + 16, 8, 8, shown=False) for i, (x, y) in enumerate(slots, 1)] + [
        menu([item("onRune%dClick" % i, x, y, 44, 44) for i, (x, y) in enumerate(slots, 1)] +
             [item("onCloseClick", 285, 455, 60, 30), item("onHelpClick", 35, 455, 60, 30)]),
    ])
    out["gui_main_fuwen_help"] = screen([
        sprite(None, 160, 240, 280, 360),
        label(None, 160, 300, "rune help"),
        menu([item("onCloseClick", 160, 90, 80, 30)]),
    ])

    # --- the gem screen: view buttons on top; the inlay view (equipment in the middle, five holes
    # around it, the hole actions below); the compose view (five slots on top, the material panel
    # below), hidden until its button is pressed
    holes = [(50, 330), (110, 380), (210, 380), (270, 330), (160, 230)]
    hole_parts = []
    for i, (x, y) in enumerate(holes, 1):
        hole_parts += [
            plain("m_pNodeInlayIcon%d" % i, x, y),
            sprite("m_pSpriteFrameBackground%d" % i, x, y, 40, 40, shown=False),
            sprite("m_pSpritePrecious%d" % i, x, y, 30, 30, shown=False),
            sprite("m_pSpriteLock%d" % i, x, y, 20, 20, shown=False),
            sprite("m_pSpriteChooseRemove%d" % i, x, y, 44, 44, shown=False),
            sprite("m_pSpriteChooseUnlock%d" % i, x, y, 44, 44, shown=False),
            label("m_pLabelInlayAttr%d" % i, x, y - 28, font_size=9, shown=False),
            label("m_pLabellockIntro%d" % i, x, y + 26, "open next", font_size=9, shown=False),
            plain("m_pColorLockIntro%d" % i, x, y, 40, 40, shown=False),
            plain("m_pNodeUnlockEffect%d" % i, x, y, shown=False),
            plain("m_pNodeRecastEffect%d" % i, x, y, shown=False),
            plain("m_pNodeInlayEffect%d" % i, x, y, shown=False),
            label("m_pLabelRecastCost%d" % i, x + 24, y - 20, font_size=8, shown=False),
            label("m_pLabelRecast%d" % i, x + 24, y - 10, font_size=8, shown=False),
        ]
    hole_items = [item("onClickInlayIcon%d" % i, x, y, 40, 40, member="m_pItemInlayIcon%d" % i)
                  for i, (x, y) in enumerate(holes, 1)]
    recast_items = [item("onClickRecast%d" % i, x + 24, y + 20, 16, 16, member="m_pItemRecast%d" % i)
                    for i, (x, y) in enumerate(holes, 1)]
    for it in recast_items:
        it["properties"].append(prop("visible", "Check", False))
    inlay = plain("m_pNodeInlay", children=hole_parts + [
        plain("m_pNodeEquip", 160, 330),
        menu(hole_items + recast_items + [item("onClickChooseEquip", 160, 330, 60, 60)]),
        label("m_pLabelIntro", 160, 190, "choose equipment", font_size=10),
    ])
    inlay_buttons = plain("m_pNodeInlayButton", children=[
        label("m_pLabelCostItem", 100, 160, font_size=10, shown=False),
        label("m_pLabelItemNum", 220, 160, font_size=10, shown=False),
        label("m_pLabelNeedIntro", 40, 160, "need", font_size=10, shown=False),
        label("m_pLabelHasIntro", 170, 160, "have", font_size=10, shown=False),
        menu([item("onClickPunch", 70, 120, 70, 30, member="m_pItemPunch"),
              item("onClickInlay", 160, 120, 70, 30, member="m_pItemInlay"),
              item("onClickRemove", 250, 120, 70, 30, member="m_pItemRemove")]),
        label("m_pLabelPunch", 70, 120, "open", shown=False),
        label("m_pLabelInlay", 160, 120, "recast", shown=False),
        label("m_pLabelRemove", 250, 120, "remove", shown=False),
    ])
    for it in inlay_buttons["children"][4]["children"]:
        it["properties"].append(prop("visible", "Check", False))
    slots = [(50, 360), (105, 390), (160, 400), (215, 390), (270, 360), (160, 310)]
    compose_slots = plain("m_pNodeAddButton", shown=False, children=[
        plain("m_pNodeComposeIcon%d" % i, x, y) for i, (x, y) in enumerate(slots, 1)] + [
        label("m_pLabelComposeAttr%d" % i, x, y - 26, font_size=8, shown=False) for i, (x, y) in enumerate(slots, 1)] + [
        menu([item("onClickComposeIcon%d" % i, x, y, 40, 40) for i, (x, y) in enumerate(slots[:5], 1)] +
             [item("onClickOneKey", 60, 270, 70, 26, member="m_pItemOnekey"),
              item("onClickCompose", 260, 270, 70, 26)]),
        label("m_pLabelOneKeyChoice", 60, 250, "auto", font_size=10),
        label("m_pLabelChoiceAgain", 60, 250, "again", font_size=10, shown=False),
        label("m_pLabelComposeCostIntro", 140, 250, "cost", font_size=9, shown=False),
        label("m_pLabelComposeCostProp", 180, 250, font_size=9, shown=False),
        label("m_pLabelComposeCostMoney", 230, 250, font_size=9, shown=False),
    ])
    material = plain("m_pNodeComposeNew", shown=False, children=[
        plain("m_pNodeStuff", 60, 190), plain("m_pNodeProduct", 260, 190),
        button("onChooseStuff", 60, 190, "material", w=60, h=60),
        button("onClickNewPrecious", 260, 190, "product", w=60, h=60),
        label("m_pLabelStuff", 60, 150, font_size=10), label("m_pLabelStuffIntro", 60, 138, font_size=8),
        label("m_pLabelProduct", 260, 150, font_size=10), label("m_pLabelProductIntro", 260, 138, font_size=8),
        label("m_pLabelComposeMaterial", 160, 205, font_size=9), label("m_pLabelComposeRate", 160, 190, font_size=9),
        label("m_pLabelComposeOneNeed", 90, 95, font_size=9), label("m_pLabelComposeAllNeed", 230, 95, font_size=9),
        menu([item("onClickComposeOne", 90, 70, 80, 30, member="m_pItemComposeOne"),
              item("onClickComposeAll", 230, 70, 80, 30, member="m_pItemComposeAll")]),
    ])
    out["gui_main_precious"] = screen([
        menu([item("onCloseClick", 290, 460, 50, 30), item("onInlaySystemClick", 50, 430, 70, 30),
              item("onComposeSystemClick", 130, 430, 70, 30), item("onPieceClick", 210, 430, 70, 30),
              item("OnClickInlayHelp", 285, 425, 40, 30, member="m_pItemInlayHelp"),
              item("OnClickComposeHelp", 285, 425, 40, 30, member="m_pItemComposeHelp"),
              item("onClickBag", 35, 35, 60, 30)]),
        plain("m_pNodeTip", 235, 440, 8, 8, shown=False),
        inlay, inlay_buttons, compose_slots, material,
        plain("m_pNodeCompose"), plain("m_pNodeComposeButton"),
        plain("m_pNodeComposeEffect", 160, 360, shown=False),
    ], [sequence(0, "hecheng", 0.5), sequence(1, "xiangqian", 0.5), sequence(2, "jiesuo", 0.5)])
    # the help button of the compose view stays hidden
    out["gui_main_precious"]["nodeGraph"]["children"][0]["children"][5]["properties"].append(prop("visible", "Check", False))

    # --- the gem lists: two titles, the table area, the close button
    out["gui_enhance_preciouslist"] = screen([
        label("m_pLabelPre", 160, 440, "gems", font_size=14),
        label("m_pLabelEq", 160, 440, "equipment", font_size=14),
        plain("m_pListSize", 10, 60, 300, 360),
        menu([item("onCloseClick", 275, 455, 70, 30)]),
    ])

    # --- the gem recast screen: five hole units, the price and the two owned amounts
    units = []
    for i in range(1, 6):
        y = 420 - 60 * (i - 1)
        units.append(plain("m_pNodeUnit%d" % i, 0, y, children=[
            plain("m_pNodeHole%d" % i, 40, 0),
            label("m_pLabelHoleName%d" % i, 120, 10, font_size=11),
            label("m_pLabelHoleIntro%d" % i, 150, -10, font_size=9),
            plain("m_pNodeRecastEffect%d" % i, 40, 0, shown=False),
            plain("m_pNodeLock%d" % i, 270, 0, children=[
                menu([item("onLockSpecialClick%d" % i, 0, 0, 40, 40, member="m_pLock%d" % i)]),
                menu([item(None, -45, 0, 20, 20, member="m_pSpLock%d" % i)]),
            ]),
        ]))
    out["obj_precious_cast"] = screen(units + [
        label("m_pLabelEquipName", 160, 465, font_size=14),
        label("m_pLabelCost", 160, 100, font_size=10),
        label("m_pLabelPropIntro", 70, 80, font_size=9), label("m_pLabelPropNum", 130, 80, font_size=9),
        label("m_pLabelMoneyIntro", 190, 80, font_size=9), label("m_pLabelMoneyNum", 250, 80, font_size=9),
        menu([item("onRefreshClick", 100, 40, 80, 30)]),
        button("onBackClick", 230, 40, "back", w=80),
    ], [sequence(0, "Default Timeline", 0.6)])

    # --- the rune and treasure rank-up screen: the card and its name on top, the experience lines,
    # four material slots, the buttons (the one-key popup only from the enhance level on)
    slots4 = [(50, 150), (120, 150), (200, 150), (270, 150)]
    out["gui_enhance_teasurerank"] = screen([
        label("m_pTitle", 160, 465, "rank up", font_size=14),
        plain("m_pCard", 90, 340),
        label("m_pGerName", 220, 420, font_size=14),
        label("m_pRank", 220, 395, font_size=11),
        label("m_pExp", 220, 375, font_size=10),
        sprite("m_pExpBar", 220, 360, 120, 8),
        label("m_pTextExp", 220, 340, font_size=10),
        label("m_pTextNextExp", 220, 325, font_size=10),
    ] + [label("m_pDiscrible%d" % i, 220, 305 - 16 * (i - 1), font_size=9) for i in range(1, 5)] + [
        plain("par%d" % i, x, y, shown=False) for i, (x, y) in enumerate(slots4, 1)] + [
        plain("m_pGer%d" % i, x, y) for i, (x, y) in enumerate(slots4, 1)] + [
        label("m_pItemName%d" % i, x, y - 36, font_size=9) for i, (x, y) in enumerate(slots4, 1)] + [
        node("ParticleSystem", "parLevelUp0"), node("ParticleSystem", "parLevelUp1"),
        node("ParticleSystem", "parLevelUp2"), node("ParticleSystem", "m_pRankParticle"),
        node("Menu", "m_pMenu", [pos(0, 0)], [item("onChangeGer", 90, 340, 100, 140)] +
             [item("onListClick", x, y, 56, 56) for x, y in slots4] + [item("onCloseClicked", 285, 465, 50, 30)]),
        plain("m_pLowLevelNode", children=[menu([item("onAutoUpdateClick", 70, 80, 80, 30)])]),
        plain("m_pHeightLevelNode", children=[menu([item("onOneUpdateClick", 70, 80, 80, 30)])]),
        button("onUpdateClick", 250, 80, "rank up", member="m_pUpdateBt", w=80),
        button("onAutoUpdateClick", 160, 80, "fill", member="m_pCollect", w=70),
        menu([item("onUpdateClick", 250, 40, 60, 24), item("onAutoUpdateClick", 160, 40, 60, 24)]),
        plain("m_pNodeForge", shown=False, children=[button("onForgeClick", 250, 120, "forge", w=80)]),
        plain("m_pNodeRankMaxTip", 160, 120, shown=False, children=[label("m_pTextRankMaxTip", 0, 0, "top", font_size=10)]),
        button("onCloseClick", 40, 465, "back", w=60),
    ], [sequence(0, "par1", 0.4)])
    out["efc_itemrankup_2"] = layout(node("Node", None, [size(120, 170)], [plain("", 60, 85, 120, 170)]))
    out["gui_enhance_teasurerank2"] = screen([
        sprite(None, 160, 240, 280, 300),
        plain("m_pItemNode", 80, 320),
        label("m_pItemName", 190, 340, font_size=12),
        label("m_pItemRank", 190, 320, font_size=11),
        label("m_pRankCount", 160, 270, font_size=12),
        label("m_pExperience", 160, 245, font_size=10),
        label("m_pEatItem", 160, 228, font_size=10),
        label("m_pDiscrible1", 160, 210, font_size=9),
        label("m_pDiscrible2", 160, 195, font_size=9),
        label("m_pTip", 160, 175, font_size=9),
        menu([item("onDec1Click", 110, 270, 36, 30), item("onAdd1Click", 210, 270, 36, 30)]),
        button("onAutoUpdateClick", 110, 130, "auto", member="m_pButton", w=80),
        button("onCloseClick", 220, 130, "close", w=80),
    ])
    return out


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "ccbfiles")
    write_all(layouts(), folder)


if __name__ == "__main__":
    main()
