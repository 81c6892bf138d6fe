#!/usr/bin/env python3
"""Writes the sample layouts of the item bags, the sale list and the equipment upgrade screens into
resources/ccbfiles/.

  python3 tools/layouts/item_screens.py [OUTPUT_FOLDER]

The equipment, treasure and other-items bags, the sale list, and the level-up, rank-up and forge
screens. Each layout carries the members, selectors and timelines its class binds; positions are
on the 320 x 480 design (the bags sit between the role header and the command bar), pictures are
left out. The files are property lists in the project's layout format (docs/architecture.md); the
helpers are those of item_views.py.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from item_views import (button, item, label, layout, menu, node, plain, pos, prop, screen, sequence,  # noqa: E402
                        sprite, write)


def tab(member, selector, x, y):
    """A tab button: a menu item of its own member."""
    return item(selector, x, y, 70, 30, member=member)


def hidden_menu(items, member):
    m = menu(items, member=member)
    m["properties"].append(prop("visible", "Check", False))
    return m


def particle(member, x, y, seconds):
    return node("ParticleSystem", member, [pos(x, y), prop("duration", "Float", float(seconds))])


def fx_label(member, x, y, text="", font_size=14):
    return label(member, x, y, text, font_size=font_size, custom="LabelFX")


def layouts():
    out = {}

    # --- the equipment bag: two tabs over one table; the fragment tab's area is lower, under the
    # universal fragments' counts and the compose-all switch
    out["gui_main_itemlist1"] = layout(screen([
        menu([tab("btEquip", "onEquipClicked", 50, 400), tab("btPiece", "onPieceClicked", 125, 400),
              item("onSaleClicked", 275, 400, 70, 30, member="btSale")]),
        label("ItemCount", 200, 400, "0/800"),
        plain("m_pNodeItem", 155, 413, 12, 12, shown=False, children=[label("m_pItemNumber", 6, 6, font_size=9)]),
        plain("scrollsize", 10, 60, 300, 280),
        plain("scrollsize2", 10, 60, 300, 230),
        plain("m_pNodePiece", 0, 0, shown=False, children=[
            label("nodePiece3", 40, 358, "0"), label("nodePiece4", 100, 358, "0"), label("nodePiece5", 160, 358, "0"),
        ]),
        plain("m_pSelectAllNode", 0, 0, shown=False, children=[
            menu([item("onSelectAllClick", 260, 358, 40, 26, member="m_pSelectAllMenuItem")]),
            label("", 215, 358, "all", font_size=11),
        ]),
    ]))

    # --- the treasure bag: the treasure tab's table, the fragment tab's panel with the robbing button
    out["gui_main_itemlist2"] = layout(screen([
        menu([tab("btTreasure", "onTreasureClicked", 50, 400), tab("btPiece", "onPieceClicked", 125, 400)]),
        label("ItemCount", 250, 400, "0/800"),
        plain("SubItemPositionSign", 10, 60, 300, 280),
        plain("nodePiece", 0, 0, shown=False, children=[
            label(None, 160, 250, "treasure pieces", font_size=14),
            menu([item("onPVPTreasureClicked", 160, 200, 120, 36)]),
        ]),
    ]))

    # --- the other-items bag
    out["gui_main_itemlist3"] = layout(screen([
        label("ItemCount", 250, 400, "0"),
        plain("scrollsize", 10, 60, 300, 280),
    ]))

    # --- the sale list: the table, the marked count, the quick selection and the sale
    out["gui_main_itemsale"] = layout(screen([
        sprite(None, 160, 240, 320, 480),
        plain("scrollsize", 10, 90, 300, 260),
        label("SelectCount", 60, 25, "0"),
        menu([item("onAutoClicked", 60, 430, 70, 30)], member="m_pAutoSelectMenu"),
        plain("m_pSelectAllNode", 0, 0, children=[menu([item("onSelectAllMenuClicked", 60, 430, 70, 30)])]),
        hidden_menu([item("onSelectThreeStarClicked", 60, 400, 70, 26)], "m_pSelectThreeStarMenu"),
        hidden_menu([item("onSelectFourStarClicked", 150, 400, 70, 26)], "m_pSelectFourStarMenu"),
        label("m_pThreeStarLabel", 60, 400, "3 stars", font_size=11, shown=False),
        label("m_pFourStarLabel", 150, 400, "4 stars", font_size=11, shown=False),
        button("onCloseClicked", 270, 440, "close", w=70),
        button("onCommitClicked", 230, 25, "sell", w=100),
    ]))

    # --- the level-up screen: the card, the attributes before and after, the cost and the two
    # buttons; "EnhanceAnimation" shows the level-gain mark the screen chose
    gain_marks = [sprite("n%d" % i, 160, 330, 40, 20, shown=False) for i in range(1, 6)]
    out["gui_enhance_itemlevel"] = layout(screen([
        sprite(None, 160, 240, 320, 480),
        menu([item("onSelectItem", 160, 330, 120, 170)]),
        plain("PositionSign", 100, 245),
        fx_label("ItemName", 160, 430, font_size=16),
        label("level", 160, 225, "1"),
        sprite("EffetType1", 70, 195, 14, 14, shown=False),
        label("atrrdes1", 170, 195, font_size=12, shown=False),
        sprite("EffetType2", 70, 175, 14, 14, shown=False),
        label("atrrdes2", 170, 175, font_size=12, shown=False),
        label("cost", 160, 145, "0"),
        particle("preAnim0", 160, 330, 0.5), particle("preAnim1", 140, 330, 0.5), particle("preAnim2", 180, 330, 0.5),
    ] + gain_marks + [
        button("onAutoUpdateClick", 90, 90, "auto", member="AutoEnhance"),
        button("onUpdateClick", 230, 90, "level up", member="Enhance"),
        menu([item("onCloseClick", 285, 455, 50, 30)]),
    ]), [sequence(0, "EnhanceAnimation", 0.4)])

    # --- the rank-up screen: the piece, its "+n" bar, the material and its cost
    out["gui_enhance_itemrank"] = layout(screen([
        sprite(None, 160, 240, 320, 480),
        fx_label("m_pItemName", 160, 440, font_size=16),
    ] + [sprite("m_pStar%d" % i, 90 + 28 * (i - 1), 415, 20, 20) for i in range(1, 7)] + [
        plain("m_pCard", 100, 240),
        sprite("m_pExpBar", 60, 225, 207, 10),
        label("m_pTextLevel", 160, 205, font_size=12),
        label("m_pTextDetail1", 160, 185, font_size=12),
        label("m_pTextDetail2", 160, 167, font_size=12),
        plain("m_pCostIcon", 30, 100),
        label("m_pTextCostName", 150, 135, font_size=12),
        label("m_pTextCostCoin", 150, 115, font_size=12),
        button("onChangeCostClicked", 250, 125, "material", member="m_pButtonChangeCost", w=80),
        plain("nodeCover", 30, 100, 60, 70, shown=False),
        plain("m_pNodeEnhance", 0, 0, children=[
            button("onCommitClicked", 160, 60, "rank up", member="m_pButtonCommit"),
        ]),
        plain("m_pNodeForge", 0, 0, shown=False, children=[
            menu([item("onForgeClick", 160, 60, 100, 32)]),
        ]),
        label("m_pNodeRankMaxTip", 160, 60, "top rank", shown=False),
        sprite("m_pEffect", 160, 330, 150, 150, shown=False),
        sprite("m_pEffect2", 160, 330, 150, 150, shown=False),
        menu([item("onCloseClicked", 285, 455, 50, 30)]),
    ]), [sequence(0, "rankup", 0.6)])

    # --- the forge screen: the piece, the new item's attributes and up to four materials
    slots = []
    for n in range(1, 5):
        x = 45 + 75 * (n - 1)
        slots += [plain("m_pCostIcon%d" % n, x - 28, 95), label("m_pTextCostName%d" % n, x, 80, font_size=10),
                  plain("m_pNodeCover%d" % n, x - 28, 95, 56, 56, shown=False)]
    out["gui_enhance_itemforge"] = layout(screen([
        sprite(None, 160, 240, 320, 480),
        label("m_pTitle", 160, 455, "forge", font_size=16),
        fx_label("m_pTextName", 160, 430, font_size=15),
        label("m_pTextLevel", 160, 410, font_size=12),
    ] + [sprite("m_pStar%d" % i, 76 + 28 * (i - 1), 390, 20, 20) for i in range(1, 8)] + [
        plain("m_pCardPosition", 20, 205),
        plain("m_pNodeForge", 0, 0, children=[label("m_pTextAttr%d" % i, 230, 350 - 25 * (i - 1), font_size=11)
                                              for i in range(1, 5)]),
        label("m_pNodeForgeNo", 230, 300, "no forge", shown=False),
    ] + slots + [
        button("onForgeClicked", 160, 35, "forge", member="m_pButtonForge"),
        sprite("m_pEffect1", 160, 300, 150, 150, shown=False),
        sprite("m_pEffect", 160, 300, 150, 150, shown=False),
        menu([item("onCloseClicked", 285, 455, 50, 30)]),
    ]), [sequence(0, "forge", 0.8)])
    return out


def main():
    write(layouts())


if __name__ == "__main__":
    main()
