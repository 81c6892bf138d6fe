#!/usr/bin/env python3
"""Writes the sample layouts of the shop main view, its goods lists and goods cells.

  python3 tools/layouts/shop_layouts.py [OUTPUT_FOLDER]

Positions are on the 320 x 480 design: the view's page buttons and labels along the top, the page
windows below them (they never cover the view's buttons). The batch popup reads the bag's count
chooser ("gui_item_choose", item_views.py).
"""
import os
import sys

from layoutkit import at, group, item, menu, picture, row, screen, text, write_all

def top(n):
    """The node kept at its distance from the top (taller screens grow the lists below)."""
    for p in n["properties"]:
        if p["name"] == "position":
            x, y = p["value"][0], p["value"][1]
            p["value"] = [x, 480.0 - y, 1]
    return n


def top_menu(items):
    """A menu at the top edge whose items keep their design distance from it."""
    for it in items:
        for p in it["properties"]:
            if p["name"] == "position":
                p["value"] = [p["value"][0], p["value"][1] - 480.0, 0]
    m = menu(items)
    m["properties"] = [at(0, 0, 1)]
    return m


PAGES = ["clickcallgeneral", "clickingots", "clickpoints", "clickpay", "clickbox"]


def main_view():
    buttons = [item(sel, 32 + 64 * i, 455, 60, 30, member="shop%d" % (i + 1)) for i, sel in enumerate(PAGES)]
    buttons.append(item("onMonthClick", 290, 420, 50, 24))
    return screen([
        top_menu(buttons),
        top(group("payDouble", 224, 470, 10, 10)),
        top(group("m_pNodeNum", 160, 470, 16, 16, children=[text("Num", 8, 8, "0", 10)])),
        top(text("m_pVip", 40, 425, "会员-0")),
        top(text("m_pCoin", 120, 425, "0")),
        top(text("m_pGold", 200, 425, "0")),
        group("m_pNodeGer", 0, 0),
    ])


def goods_list(with_bonus):
    children = [group("panel", 10, 20, 300, 360), top_menu([item("onBackClicked", 290, 395, 50, 24)])]
    if with_bonus:
        children.append(top(text("bonus", 60, 395, "0")))
    return screen(children)


def goods_cell():
    return row([
        group("size", -150, -45, 300, 90),
        text("itemname", -40, 25, "goods"),
        text("num", -40, 5, " "),
        text("money", -40, -15, "gold:0"),
        picture("moneyicon", -90, -15, 16, 16),
        text("canbuynum", 40, 5, "0"),
        group("PositionSign", -120, 0, 50, 50),
        text("m_pDiscribe", -40, -35, " ", 10),
        menu([item("onDetailClicked", -120, 0, 50, 50), item("clickbuy", 110, 0, 60, 30, member="buy")],
             member="scrollmenu"),
    ])


LAYOUTS = {
    "gui_main_shop_0": main_view(),
    "gui_main_shop_2": goods_list(False),
    "gui_main_shop_3": goods_list(True),
    "obj_item_shopunit": goods_cell(),
    "obj_item_shopunit_2": goods_cell(),
}


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "ccbfiles")
    write_all(LAYOUTS, root)


if __name__ == "__main__":
    main()
