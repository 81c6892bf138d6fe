#!/usr/bin/env python3
"""Writes the sample layouts of the all-events hub's own pages (the month card) into
resources/ccbfiles/.

  python3 tools/layouts/event_page_layouts.py [OUTPUT_FOLDER]

Each layout carries the members and selectors its page binds; positions are on the 320 x 480
design, buttons kept above the main scene's command bar. The files are property lists in the
project's layout format (docs/architecture.md, "Layout files").
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from layoutkit import control, group, item, menu, screen, text, write_all  # noqa: E402


def month_card():
    # The buy part: the card's price tips, the gold recharged, the days left and the two buy
    # buttons (before and while the card runs), as menu items.
    buy = group("", 0, 300, 320, 130, [
        text("m_pTextBuyTip1", 160, 115, "0"), text("m_pTextBuyTip2", 160, 98, "0"),
        text("m_pTextHasBuy1", 80, 80, "0"), text("m_pTextHasBuy2", 240, 80, "0"),
        text("m_pTextDayLeft", 160, 62, "0"),
        group("m_pNodeBuy", 0, 0, 320, 50, [
            text("m_pTextBuy", 200, 25, "0"),
            menu([item("onClickBuy", 160, 25, 90, 34)]),
        ]),
        group("m_pNodeBuyOn", 0, 0, 320, 50, [
            text("m_pTextBuyOn", 200, 25, "0"),
            menu([item("onClickBuyOn", 160, 25, 90, 34)]),
        ]),
    ])
    # The daily gift: its marker, name and number, the detail and the claim as controls.
    gift = group("", 0, 200, 320, 90, [
        group("m_pPosisionGet", 50, 45), text("m_pGetNumber", 50, 15, "0"),
        text("m_pTextGetName", 140, 60, " "),
        control("onGetDetailClicked", 140, 25, "详情", w=60, h=30),
        group("m_pNodeGet", 0, 0, 320, 90, [control("onGetClicked", 250, 45, "领取", w=80, h=34)]),
        group("m_pNodeHasGet", 0, 0, 320, 90, [text("", 250, 45, "已领取")]),
    ])
    bag = group("", 0, 100, 320, 90, [
        group("m_pPositionBuy", 50, 45), text("m_pBagNumber", 50, 15, "0"),
        text("m_pTextBagName", 140, 60, " "), text("m_pTextBagBuy", 140, 40, "0"),
        menu([item("onBagDetailClicked", 140, 15, 60, 24)]),
        group("m_pNodeBag", 0, 0, 320, 90, [menu([item("onBagBuyClicked", 250, 45, 80, 34)])]),
        group("m_pNodeHasBuy", 0, 0, 320, 90, [text("", 250, 45, "已购买")]),
    ])
    return screen([buy, gift, bag])


def layouts():
    return {"obj_event_mcard": month_card()}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, "..", "..", "resources", "ccbfiles"))
    write_all(layouts(), folder)


if __name__ == "__main__":
    main()
