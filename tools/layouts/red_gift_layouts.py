#!/usr/bin/env python3
"""Writes the sample layouts of the red-packet gifting screens into resources/ccbfiles/: the hub's
page, the send list, the received list, the send log, the rules popup and the reward popup.

  python3 tools/layouts/red_gift_layouts.py [OUTPUT_FOLDER]

Each layout carries the members and selectors its screen binds; positions are on the 320 x 480
design. The page and the lists pushed on it keep inside the hub's page area (below its button row,
above the main scene's command bar). The files are property lists in the project's layout format
(docs/architecture.md, "Layout files").
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from layoutkit import control, group, item, menu, screen, shade, text, write_all  # noqa: E402


def event_page():
    return screen([
        text("m_pLabelTime", 130, 345, " "),
        control("onDetailClick", 260, 345, "规则", w=60, h=26),
        text("", 90, 320, "今日消费"), text("", 230, 320, "今日充值"),
        text("m_pCost", 90, 300, "0"), text("m_pCharge", 230, 300, "0"),
        text("m_pOneGettingOnCost", 90, 278, "0"), text("m_pOneGettingOnCharge", 230, 278, "0"),
        group("m_pCostComplete", 90, 278, children=[text("", 0, 0, "已完成")]),
        group("m_pChargeComplete", 230, 278, children=[text("", 0, 0, "已完成")]),
        text("m_pSendingLeft", 90, 245, "0"), text("m_pTodayTimesLeft", 230, 245, "0"),
        text("m_pUnopenGiftNum", 160, 215, "0"),
        control("OnGiftClick", 160, 165, "拆红包", w=110, h=44),
        control("OnOpenedClick", 70, 100, "已拆", w=80, h=34),
        menu([item("OnSendClick", 160, 100, 80, 34), item("OnRecordClick", 250, 100, 80, 34)]),
    ])


def list_screen(times):
    children = [shade(30, 10, 10), group("m_pScroll", 20, 90, 280, 240)]
    if times:
        children.append(text("m_pTimes", 160, 345, "0"))
    children.append(menu([item("onCloseClick", 270, 345, 50, 30)]))
    return screen(children)


def rules():
    return screen([
        shade(30, 10, 10),
        text("m_pCondition", 160, 320, " "), text("m_pCostDetail", 160, 290, " "),
        text("m_pExtRewardTotalTimes", 160, 260, "0"), text("m_pTotalTimes", 160, 235, "0"),
        text("m_pLabelExtReward", 160, 205, " "),
        menu([item("onCloseClick", 270, 345, 50, 30)]),
    ])


def reward():
    return screen([
        shade(30, 10, 10),
        group("m_pScroll", 40, 140, 240, 220, [
            group("m_pGerIcon", 40, 180, 44, 44), text("m_pGerName", 140, 190, " "),
            group("m_pReward", 120, 100), text("m_pCoin", 120, 30, " "),
        ]),
        control("onSendBackClick", 110, 110, "回赠", w=90, h=34),
        control("onCloseClick", 210, 110, "关闭", w=90, h=34),
    ])


def layouts():
    return {"obj_event_red": event_page(), "obj_red_unit01": list_screen(False), "obj_red_unit02": list_screen(True),
            "obj_red_unit03": list_screen(True), "obj_red_unit04": rules(), "obj_red_unit08": reward()}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, "..", "..", "resources", "ccbfiles"))
    write_all(layouts(), folder)


if __name__ == "__main__":
    main()
