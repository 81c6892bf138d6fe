#!/usr/bin/env python3
"""Writes the sample layouts of the anniversary event into resources/ccbfiles/: the screen with
its button row and page strip, the four activity buttons, the red-packet page and its level cell,
the wish tree, the wish exchange page and cell, the wish welfare page and cell.

Pages are drawn from their lower left (the screen lays them side by side in its strip); buttons
and cells around their origin.

  python3 tools/layouts/anniversary_layouts.py [OUTPUT_FOLDER]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from layoutkit import control, group, item, menu, picture, row, screen, text, write_all  # noqa: E402

PAGE_W, PAGE_H = 300, 300
BUTTON_W, BUTTON_H = 70, 40
CELL_W = 290


def anniversary():
    return screen([
        picture("", 160, 240, 320, 480),
        text("m_pCoin", 60, 450, "0"),
        text("m_pGold", 140, 450, "0"),
        text("m_pReputation", 220, 450, "0"),
        menu([item("onTeamClick", 270, 445, 50, 30)]),
        group("m_pNodeNaveigation", 10, 385, PAGE_W, 50),
        group("m_pNodeShow", 10, 80, PAGE_W, PAGE_H, shown=False),
        group("m_pNodeScroller", 10, 80, PAGE_W, PAGE_H),
    ])


def button(title):
    return row([
        group("size", 0, 0, BUTTON_W, BUTTON_H),
        menu([item("onEventClick", 0, 0, BUTTON_W - 4, BUTTON_H - 4)], member="menu"),
        text("", 0, 0, title, size=10),
    ])


def countdown():
    return text("m_pLabelTime", PAGE_W / 2, PAGE_H - 12, "0", size=10)


def red_packet_page():
    return row([countdown(), group("m_pNodeScroll", 0, 0, PAGE_W, PAGE_H - 30)])


def red_packet_cell():
    return row([
        group("size", 0, 0, CELL_W, 60),
        text("m_pName", -90, 12, "level"),
        text("m_pLabelPacketUnOpen", -90, -12, "left", size=10),
        text("m_pLabelOpenTime", 0, 0, "0/0", size=10),
        menu([item("onChargeClick", 55, 0, 50, 30), item("onOpenClick", 115, 0, 50, 30)]),
    ])


def wish_tree():
    return row([
        countdown(),
        text("m_pPayGold", PAGE_W / 2, PAGE_H - 40, "0元"),
        picture("", PAGE_W / 2, 180, 120, 120),
        text("m_pFreeWish", 80, 110, "free"),
        text("m_pWishOne", 80, 110, "cost", shown=False),
        text("m_pWishTen", 220, 110, "cost"),
        control("onWishOneClicked", 80, 80, "许愿一次", w=90),
        control("onWishTenClicked", 220, 80, "许愿十次", w=90),
    ])


def list_page(counter):
    return row([
        countdown(),
        text(counter, PAGE_W / 2, PAGE_H - 36, "0"),
        group("m_pNodeScroll", 0, 0, PAGE_W, PAGE_H - 50),
    ])


def exchange_cell():
    return row([
        group("size", 0, 0, CELL_W, 70),
        group("m_pItemNode", -115, 0, 40, 40),
        text("m_pItemName", -50, 20, "item", size=10),
        text("m_pNeedPoints", -50, 0, "0", size=10),
        text("m_pCanExchangetime", -50, -20, "0", size=10),
        text("m_pNeedPayGold", 30, 20, "0/0", size=10),
        menu([item("onExchangeClick", 110, 0, 60, 30, member="m_pMenuItemExchage")]),
        text("m_pStatus", 110, 0, "兑换", size=10),
    ])


def welfare_cell():
    slots = []
    for i in range(3):
        slots += [group("m_pIcon%d" % i, -40 + 45 * i, 5, 36, 36),
                  text("m_pMoney%d" % i, -40 + 45 * i, -25, "", size=8, shown=False)]
    return row([
        group("size", 0, 0, CELL_W, 70),
        text("m_pCondition", -105, 12, "0", size=10),
        text("m_pCanDrawTime", -105, -12, "0/0", size=10),
    ] + slots + [
        menu([item("onClickCollect", 115, 0, 50, 30, member="m_pCollectBt")]),
        text("m_pStatus", 115, 0, "领取", size=10),
    ])


LAYOUTS = {
    "gui_main_event_1": anniversary(),
    "obj_event_btn_22": button("红包"),
    "obj_event_btn_19": button("许愿树"),
    "obj_event_btn_20": button("兑换"),
    "obj_event_btn_21": button("福利"),
    "obj_event_red2": red_packet_page(),
    "obj_event_unit_11": red_packet_cell(),
    "obj_event_xys": wish_tree(),
    "obj_event_xys_1": list_page("m_pCurPoint"),
    "obj_event_unit_13": exchange_cell(),
    "obj_event_xys_2": list_page("m_pWishTime"),
    "obj_event_unit_12": welfare_cell(),
}


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "ccbfiles")
    write_all(LAYOUTS, root)


if __name__ == "__main__":
    main()
