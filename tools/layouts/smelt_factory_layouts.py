#!/usr/bin/env python3
"""Writes the sample layouts of the armament factory (list, tile, production popup), the smelter
(home, smelting screen, item cell, level-up popup) and the workshop (home, workshop screen) into
resources/ccbfiles/.

  python3 tools/layouts/smelt_factory_layouts.py [OUTPUT_FOLDER]

Each layout carries the members and selectors its class binds; positions are on the 320 x 480
design. The node helpers are the item views' generator's.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from layoutkit import write_all  # noqa: E402
from item_views import button, item, label, layout, menu, node, plain, popup, sprite  # noqa: E402
from item_views import screen as centred  # noqa: E402


def screen(children):
    return layout(node("Node", None, [prop_size(320, 480)], children))


def prop_size(w, h):
    return {"name": "contentSize", "type": "Size", "value": [float(w), float(h), 0]}


def row(children):
    return layout(node("Node", None, [], children))


def stocks(y=440):
    return [label("m_pMineralNum", 60, y, "0", 10), label("m_pWoodNum", 130, y, "0", 10),
            label("m_pAdhesiveNum", 200, y, "0", 10)]


def energy(y=410):
    return [label("m_pCurEnergy", 60, y, "0", 10), label("m_pMaxEnergy", 110, y, "0", 10),
            sprite("m_pEnergyRecoveryProgress", 200, y, 100, 8),
            label("m_pEnergyRecoveryTime", 200, y - 14, "", 9)]


def layouts():
    out = {}

    # --- the armament factory: three tab items on top, the tile list below (centred: on a taller
    # window the list grows into the margins above and below)
    out["gui_main_produce"] = layout(centred([
        menu([item("onGerClicked", 60, 420, 80, 30, member="btGer"),
              item("onEquipClicked", 150, 420, 80, 30, member="btEquip"),
              item("onDaojvClicked", 240, 420, 80, 30, member="btDaoju"),
              item("onCloseClicked", 270, 455, 60, 26)]),
        plain("m_pContainer", 10, 40, 300, 320),
    ]))
    out["obj_produce_unit"] = row([
        plain("cellSize", -37, -55, 75, 110),
        plain("m_pIcon", 0, 10),
        sprite("m_pVipBack1", 0, 10, 60, 60, shown=False),
        sprite("m_pVipBack2", 0, 10, 60, 60, shown=False),
        sprite("m_pIconVip", 0, 10, 20, 20, shown=False),
        sprite("m_pIconVip2", 0, 10, 20, 20, shown=False),
        label("m_pName", 0, -30, "", 10),
        label("m_pTime", 0, -44, "", 9, shown=False),
        label("m_pLimitvip", 0, 40, "", 9, shown=False),
        menu([item("onItemClicked", 0, 10, 70, 70)]),
    ])
    out["gui_main_produce01"] = layout(popup([
        plain("m_pNodeIcon", 160, 330),
        label("m_pLabelName", 160, 260, "", 14),
        plain("m_pNodeBegin", children=[
            label(None, 100, 220, "time", 10), label("m_pLabelTimeNeed", 190, 220, "", 10),
            label(None, 100, 200, "gold", 10), label("m_pLabelGoldNeed", 190, 200, "", 10),
            button("onBeginClicked", 160, 140, "start")]),
        plain("m_pTxtBegin", 160, 240, children=[label(None, 0, 0, "not begun", 9)]),
        plain("m_pNodeHasBegin", shown=False, children=[
            label("m_pLabelTime", 160, 220, "", 12),
            button("onAccelateClicked", 100, 140, "speed up", w=90),
            button("onCancelClicked", 220, 140, "cancel", w=90)]),
        plain("m_pTxtHasBegin", 160, 240, shown=False, children=[label(None, 0, 0, "under way", 9)]),
        label("m_pLabelAccelLeft", 160, 110, "", 9, shown=False),
        menu([item("onCloseClick", 260, 420, 50, 30), item("onDetailClicked", 160, 330, 60, 60)]),
    ]))

    # --- the smelter: home, smelting screen, item cell, level-up popup
    out["gui_main_smelt"] = screen(stocks() + energy() + [
        label("m_pUpgradeTime", 160, 300, "", 12, shown=False),
        menu([item("onCloseClick", 270, 455, 60, 26), item("onUpgradeClick", 90, 200, 90, 36),
              item("onSmeltStoveClick", 230, 200, 90, 36)]),
    ])
    out["gui_main_smelt2"] = screen(stocks(455) + energy(430) + [
        label("m_pSmeltLevel", 280, 430, "0", 10),
        plain("m_pScrollNode", 10, 180, 300, 220),
        plain("m_pEquipIcon", 50, 120),
        label("m_pCurItemName", 150, 145, "", 12),
        label("m_pItemNum", 150, 120, "0", 12),
        label("m_pNeedEnergy", 150, 95, "", 10),
        sprite("m_pMineralSprite", 230, 145, 16, 16, shown=False),
        sprite("m_pWoodSprite", 255, 145, 16, 16, shown=False),
        sprite("m_pAdhesiveSprite", 280, 145, 16, 16, shown=False),
        menu([item("onSubOneClick", 110, 120, 30, 26), item("onAddOneClick", 190, 120, 30, 26),
              item("onMaxClick", 240, 120, 40, 26), item("onSmeltClick", 160, 40, 90, 36),
              item("onHelpClick", 40, 40, 50, 30), item("onCloseClick", 250, 410, 50, 20),
              item("onUpgradeClick", 280, 40, 60, 30)]),
        menu([item("onQuickenUpgradeClick", 60, 80, 60, 24), item("onCancelUpgradeClick", 260, 80, 60, 24)],
             member="m_pUpgradeMenu"),
    ])
    out["obj_smelt_item"] = row([
        plain("cellSize", -35, -45, 70, 90),
        sprite("IconFrame", 0, 8, 56, 56),
        sprite("ItemIcon", 0, 8, 50, 50),
        plain("piece", -20, 28, 12, 12, shown=False),
        label("m_pItemName", 0, -32, "", 9, shown=False),
        label("ItemLevel", 20, -12, "", 8),
        label("ItemNum", 20, 24, "", 8),
        label("ItemRank", -20, -12, "", 8),
        plain("moreinfo", 20, 30, 10, 10, shown=False),
        sprite("time", -22, -22, 10, 10, shown=False),
        sprite("m_pActive", 0, 8, 60, 60, shown=False),
        menu([item("onDetailClicked", 0, 8, 56, 56), item(None, 24, 32, 14, 14, member="m_pLock")],
             member="scrollmenu"),
    ])
    out["gui_main_smelt_lvup"] = layout(popup([
        label("m_pCurLevel", 100, 400, "", 12), label("m_pNextLevel", 220, 400, "", 12),
        label("m_pNeedTime", 160, 370, "", 10),
        label("m_pNeedMineral", 80, 345, "", 10), label("m_pNeedWood", 160, 345, "", 10),
        label("m_pNeedAdhesive", 240, 345, "", 10),
        plain("m_pMaxLevel1", 100, 400, shown=False), plain("m_pMaxLevel2", 220, 400, shown=False),
        plain("m_pItemNode", 20, 160, 280, 160),
        menu([item("onUpgradeClick", 110, 100, 80, 32), item("onCloseClick", 220, 100, 80, 32)]),
    ]))

    # --- the workshop: home with three positions, workshop screen with three panels
    out["gui_main_smelt_produce"] = screen(stocks() + [
        plain("m_itemND%d" % p, 60 + 100 * (p - 1), 320) for p in range(1, 4)] + [
        label("m_forgeTime%d" % p, 60 + 100 * (p - 1), 280, "", 10) for p in range(1, 4)] + [
        label("m_pUpgradeTime", 160, 380, "", 10, shown=False),
        menu([item("onCloseClick", 270, 455, 60, 26), item("onUpgradeClick", 90, 180, 90, 36),
              item("onForgeStoveClick", 230, 180, 90, 36)]),
    ])
    panels = []
    for p, suffix in ((1, ""), (2, "1"), (3, "2")):
        x = 55 + 105 * (p - 1)
        panels += [
            plain("m_pItemNode" + suffix, x, 400),
            label("m_pProduceItemName" + suffix, x, 370, "", 9),
            label("m_pCurLevel" + suffix, x, 358, "0", 8),
            label("m_pNeedTime" + suffix, x, 346, "", 8),
            label("m_pNeedMineral" + suffix, x - 25, 334, "0", 8),
            label("m_pNeedWood" + suffix, x, 334, "0", 8),
            label("m_pNeedAdhesive" + suffix, x + 25, 334, "0", 8),
            sprite("m_pForgeProgressBack" + suffix, x, 320, 80, 8, shown=False),
            sprite("m_pForgeProgress" + suffix, x, 320, 80, 8, shown=False),
            label("m_pSurplusTime" + suffix, x, 308, "", 8, shown=False),
            sprite("m_pActive%d" % p, x, 380, 96, 110, shown=False),
        ]
    forge = ["onForgeClick", "onForgeClick2", "onForgeClick3"]
    cancel = ["onCancelForgeClick", "onCancelForgeClick2", "onCancelForgeClick3"]
    out["gui_main_smelt_produce2"] = screen(stocks(455) + panels + [
        plain("m_pScrollNode", 10, 50, 300, 200),
        menu([item("onSelectPosClick%d" % p, 55 + 105 * (p - 1), 410, 40, 30) for p in range(1, 4)] +
             [item(forge[p], 40 + 105 * p, 280, 44, 22) for p in range(3)] +
             [item(cancel[p], 75 + 105 * p, 280, 30, 22) for p in range(3)] +
             [item("onHelpClick", 40, 25, 50, 26), item("onCloseClick", 270, 25, 60, 26)]),
    ])
    return out


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "ccbfiles")
    write_all(layouts(), folder)


if __name__ == "__main__":
    main()
