#!/usr/bin/env python3
"""Writes the sample layouts of the gold auction screen and its list row into resources/ccbfiles/.

  python3 tools/layouts/auction_layouts.py [OUTPUT_FOLDER]

Each layout carries the members and selectors its class binds; positions are on the 320 x 480
design, buttons kept out of the top-right corner.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from layoutkit import control, edit, group, picture, text, row, screen, write_all  # noqa: E402


def auction_main():
    header = [text("m_pMoney", 60, 455, "0"), text("m_pFreezeMoney", 160, 455, " "),
              text("m_pCurMyBidMoney", 250, 440, " ")]
    item = [group("m_pCurItemIcon", 180, 400), text("m_pCurItemName", 250, 410, " "),
            text("m_pStartPrice", 250, 395, "0"), text("m_pStartTime", 250, 380, " "),
            text("m_pEndTime", 250, 365, " "), text("m_pHammerTime", 250, 350, " "),
            text("m_pCurPrice", 250, 335, "0"), text("m_pCurBidder", 250, 320, " ")]
    lists = [group("m_pItemScroll", 5, 80, 110, 340), group("m_pMsgScroll", 125, 220, 185, 90),
             picture("m_pMsgIndDown", 300, 225, 10, 10), picture("m_pMsgIndUp", 300, 305, 10, 10)]
    bid = [edit("m_pEditPrice", 180, 195, 110, 24), control("onBiddingClick", 270, 195, "出价", w=70, h=24),
           edit("m_pEditMaxPrice", 180, 165, 110, 24), edit("m_pEditIncPrice", 180, 135, 110, 24),
           control("onStartAutoBidding", 270, 150, "自动", member="m_pButtonStartAutoBidding", w=70, h=24),
           control("onStopAutoBidding", 270, 120, "停止", member="m_pButtonStopAutoBidding", w=70, h=24),
           control("", 180, 150, " ", member="m_pButtonAutoBiddingMask", w=110, h=54),
           text("m_pAutoBidTip", 215, 105, "自动竞拍中")]
    buttons = [control("onRefreshClick", 160, 80, "刷新", member="m_pButtonRefresh", w=70, h=26),
               control("onDetailShow", 240, 80, "说明", w=70, h=26),
               control("onCloseClick", 40, 455, "关闭", w=60, h=26)]
    detail = group("m_pNodeDetail", 0, 0, 320, 480, [text("", 160, 300, "拍卖说明"),
                                                     control("onDetailClose", 160, 250, "关闭", w=70, h=26)])
    return screen(header + item + lists + bid + buttons + [detail])


def auction_row():
    return row([group("m_pNodeSize", -55, -25, 110, 50), picture("m_pActive", 0, 0, 108, 48, shown=False),
                group("m_pIcon", -30, 0), text("m_pName", 20, 0, " ", size=10)])


def layouts():
    return {"gui_auction_main": auction_main(), "obj_auction_list": auction_row()}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, "..", "..", "resources", "ccbfiles"))
    write_all(layouts(), folder)


if __name__ == "__main__":
    main()
