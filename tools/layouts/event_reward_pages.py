#!/usr/bin/env python3
"""Writes the sample layouts of the prayer and ranking pages of the all-events hub, with their
popups and rows, into resources/ccbfiles/.

  python3 tools/layouts/event_reward_pages.py [OUTPUT_FOLDER]

Each layout carries the members and selectors its class binds; positions are on the 320 x 480
design, buttons kept above the main scene's command bar and out of the top-right corner.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from layoutkit import at, control, group, item, menu, node, picture, prop, row, screen, text, write_all  # noqa: E402


def limit_time_god():
    tiers = []
    for i in range(1, 4):
        x = 60 + (i - 1) * 100
        tiers += [text("count_%d" % i, x, 420, "0"), text("discount_%d" % i, x, 405, "0"),
                  group("open%d" % i, x, 390, shown=False)]
    board = [text("m_pLabelLB%d" % i, 240, 380 - 14 * i, " ", size=10, shown=False) for i in range(1, 9)]
    counters = [
        text("m_pLabelTotlePray", 60, 250, "0"), text("m_pLabelReturn", 60, 235, "0"),
        text("m_pLabelTodayPayTimes", 60, 220, "0"), text("m_pLabelNowRank", 60, 205, "?"),
        text("m_pLabelTime", 160, 190, " "), text("m_pLabelTimeDesc", 60, 190, " "),
    ]
    prize = [
        group("m_pNodeGerCard", 80, 320), picture("m_pSpriteGerPic", 80, 320, 40, 40),
        text("m_pLabelGerName", 80, 290, " "), text("m_pLabelShowTitle", 80, 370, " "),
        menu([item("onCardClick", 80, 320, 60, 60)]),
    ]
    prices = [
        text("m_pLabelOrgPriceOne", 80, 175, "0"), text("m_pLabelOrgPriceTen", 240, 175, "0"),
        group("m_pNodeSaleOne", 80, 160, children=[text("m_pLabelSalePriceOne", 0, 0, "0")]),
        group("m_pNodeSaleTen", 240, 160, children=[text("m_pLabelSalePriceTen", 0, 0, "0")]),
    ]
    pay = group("m_pNodePay", 0, 0, 320, 480, [menu([item("onPrayOneClick", 80, 120, 90, 34),
                                                     item("onPrayTenClick", 240, 120, 90, 34)])])
    free = group("m_pNodeFree", 0, 0, 320, 480, [text("m_pLabelFreeTimes", 80, 150, " "),
                                                 menu([item("onFreePrayClick", 160, 120, 90, 34)])])
    buttons = [
        control("onRewardClick", 270, 250, "排行奖励", w=80, h=30),
        control("onDetailClick", 270, 215, "说明", w=80, h=30),
        group("m_pNodeGetReward", 0, 0, 320, 480, [
            control("onGetRewardClicked", 160, 80, "领取", member="m_pGetRewardBtn", w=90, h=30)]),
    ]
    return screen(tiers + board + counters + prize + prices + [pay, free] + buttons)


def limit_help():
    return screen([text("", 160, 300, "祈福说明"), control("onCloseClick", 160, 120, "关闭", w=90, h=30)])


def limit_reward():
    return screen([group("m_pScroll", 20, 110, 280, 280), control("onCloseClick", 160, 80, "关闭", w=90, h=30)])


def rank_page():
    name = node("LabelTTF", "m_pEventName", [at(160, 420), prop("string", "Text", " "),
                                              prop("fontName", "FontTTF", "Helvetica"),
                                              prop("fontSize", "FloatScale", 16.0)], custom="LabelFX")
    return screen([picture("m_pNode", 160, 420, 300, 50), name, text("m_pTimeCount", 160, 390, " "),
                   group("m_pNodeScroller", 10, 80, 300, 290)])


def rank_row():
    slots = []
    for k in range(1, 3):
        x = 40 + (k - 1) * 70
        slots += [picture("reward_frame%d" % k, x, 0, 30, 30), picture("itemIcon%d" % k, x, 0, 26, 26),
                  text("itemname%d" % k, x, -22, " ", size=9)]
    return row([group("m_pNodeSize", -150, -35, 300, 70), group("m_pNodeReward1", 40, 0),
                group("m_pNodeReward2", 110, 0), text("ranknum", -130, 0, "0"),
                text("rolename", -80, 12, " "), text("mark", -80, -12, " ")] + slots)


def seven_consume():
    days = []
    for i in range(1, 8):
        x = 25 + (i - 1) * 45
        days += [item("OnMenuDay%dClick" % i, x, 380, 40, 30, member="m_pMenuItemDay%d" % i),
                 picture("m_pNotifyDay%d" % i, x + 15, 392, 10, 10, shown=False),
                 text("m_pNotifyDayNumber%d" % i, x, 380, str(i), size=10)]
    tabs = []
    for i in range(1, 5):
        x = 40 + (i - 1) * 80
        tabs += [menu([item("OnDownMenu%dClick" % i, x, 340, 70, 28, member="m_pDownMenuItem%d" % i)], member="m_pDownMenu%d" % i),
                 text("m_pDownMenuLabel%d" % i, x, 340, " ", size=10)]
    return screen([text("m_pCountDown", 160, 420, " "), menu([d for d in days if d["baseClass"] == "MenuItemImage"])]
                  + [d for d in days if d["baseClass"] != "MenuItemImage"] + tabs
                  + [picture("m_pDownNodeBg", 160, 200, 300, 240), group("m_pNodeScroller", 10, 80, 300, 240)])


def seven_consume_sell():
    slots = []
    for i in range(1, 5):
        x = 40 + (i - 1) * 70
        slots += [group("", x, 180, children=[picture("m_pDisountItemIcon%d" % i, 0, 0, 40, 40)]),
                  text("m_pDisountItemName%d" % i, x, 150, " ", size=10)]
    return screen([group("m_pNodeSellSize", 0, 0, 300, 240)] + slots + [
        text("m_pDisountCurPrice", 150, 110, " "), text("m_pDisountOriPrice", 150, 95, " "),
        text("m_pDisountInfo", 150, 80, " "), control("OnBuyClick", 150, 40, "购买", w=90, h=30)])


def seven_consume_days():
    slots = []
    for i in range(1, 4):
        x = -110 + (i - 1) * 60
        slots += [picture("m_pItemIconSample%d" % i, x, -5, 40, 40), picture("m_pItemIcon%d" % i, x, -5, 40, 40),
                  text("m_pItemName%d" % i, x, -30, " ", size=9)]
    # The cell centres the row by m_pNodeSize's position: the row is drawn around its origin.
    return row([group("m_pNodeSize", 0, 0, 300, 80, shown=True), picture("m_pBg", 0, 0, 300, 80),
                text("m_pTitleText", -40, 28, " ")] + slots + [
        control("OnRechargeClick", 105, 0, "充值", member="m_pButtonRecharge", w=70, h=30),
        control("OnGetRewardClick", 105, 0, "领取", member="m_pButtonGetReward", w=70, h=30, shown=False),
        group("m_pButtonRewardAlreadyGet", 105, 0, shown=False, children=[text("", 0, 0, "已领取")])])


def layouts():
    docs = {
        "obj_event_limittimegod": limit_time_god(),
        "gui_limit_help": limit_help(),
        "gui_limit_reward": limit_reward(),
    }
    for i in range(1, 5):
        docs["obj_lvmatch_unit0%d" % i] = rank_row()
        docs["obj_zdlmatch_unit0%d" % i] = rank_row()
    docs["obj_event_sevenconsume"] = seven_consume()
    docs["obj_sevenconsume_sell"] = seven_consume_sell()
    docs["obj_sevenconsume_days"] = seven_consume_days()
    docs["obj_event_lvmatch"] = rank_page()
    docs["obj_event_zdlmatch"] = rank_page()
    return docs


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, "..", "..", "resources", "ccbfiles"))
    write_all(layouts(), folder)


if __name__ == "__main__":
    main()
