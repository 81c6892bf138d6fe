#!/usr/bin/env python3
"""Writes the sample layouts of the shop main view, its goods lists and goods cells.

  python3 tools/layouts/shop_layouts.py [OUTPUT_FOLDER]

Positions are on the 320 x 480 design: the view's page buttons and labels along the top, the page
windows below them (they never cover the view's buttons). The batch popup reads the bag's count
chooser ("gui_item_choose", item_views.py).
"""
import os
import sys

import plistlib

from layoutkit import at, control, group, item, menu, node, picture, prop, row, screen, text, write_all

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


def pay_page():
    return screen([
        top(text("m_pVipInfo", 120, 405, " ")),
        menu([item("onVipClicked", 250, 80, 80, 22)]),
        group("m_pContainer", 10, 100, 300, 300),
    ])


def pay_unit():
    return row([
        group("cellSize", -150, -37.5, 300, 75),
        text("gold", -60, 20, "0"),
        text("bonus", -60, 0, " ", 10),
        text("price", 40, -20, "0.00"),
        text("rmb", 90, -20, " "),
        group("firstPay", -130, 20, 20, 20),
        menu([item("onBuyClicked", 110, 5, 60, 30, member="buyButton")], member="scrollmenu"),
    ])


def pay_banner():
    return row([picture("", 0, 0, 300, 75)])


def first_recharge():
    children = [picture("", 160, 240, 280, 300), text("m_pTitle", 160, 360, "first recharge")]
    for n in range(1, 5):
        x = 40 + 60 * (n - 1) + 30
        children += [picture("m_pIconFrame%d" % n, x, 260, 50, 50), picture("m_pItemIcon%d" % n, x, 260, 44, 44),
                     text("m_pItemName%d" % n, x, 225, "reward", 10)]
    children.append(menu([item("OnClickRecharge", 160, 140, 90, 34), item("onCloseClick", 270, 360, 30, 30)]))
    return screen(children)


def vip_page():
    return screen([
        group("m_pVipContainer", 10, 100, 300, 300),
        group("cellSize", 0, 0, 300, 1050, shown=False),
        menu([item("onCloseClicked", 160, 80, 60, 26)]),
    ])


def vip_description():
    """One block per level; the highlight of each level ("0" to "20") starts hidden."""
    children = []
    for level in range(21):
        y = 1050 - 25 - 50 * level
        children.append(text("", 150, y, "VIP %d" % level))
        children.append(group(str(level), 0, y - 25, 300, 50, shown=False))
    return row(children)


# The box shop: the carousel's area and its two side pictures; one card layout per box.
def box_page():
    return screen([
        group("scrollsize", 10, 40, 300, 300),
        picture("spriteLeft", 20, 360, 30, 30, frame=("pic_divine.plist", "pic_biaoshi_qun.png")),
        picture("spriteRight", 300, 360, 30, 30, frame=("pic_divine.plist", "pic_biaoshi_qun.png")),
    ])


BOX_TIMELINES = [("danchou", 0.5), ("shichou", 0.5), ("starequip", 0.1)]


def box_card(with_guide):
    children = [
        group("cellSize", -100, -120, 200, 240),
        text("name", 0, 105, "box"),
        group("icon1", -60, -40, 30, 30),
        group("icon2", 20, -40, 30, 30),
        text("money1", -60, -70, "0"),
        text("money10", 40, -70, "0"),
        group("m_pCutNode", 0, 60, 160, 20, children=[text("m_pCutTime", 80, 10, "00:00:00")]),
        group("m_pNodeCut", 0, 40, 160, 10),
        group("m_pCutOne", -80, -70, 20, 10),
        group("m_pCutTem", 20, -70, 20, 10),
        text("m_pOneTime", -50, 80, "20/20", 10),
        text("m_pTenTime", 50, 80, "20/20", 10),
        menu([item("onCommit1Clicked", -50, -100, 80, 30, member="buy1")], member="scrollmenu1"),
        menu([item("onCommit10Clicked", 50, -100, 80, 30, member="buy2")], member="scrollmenu2"),
    ]
    if with_guide:
        children.append(node("Node", "tutorial", [at(-50, -100), prop("tag", "Integer", 1003)]))
    doc = row(children)
    doc["sequences"] = [{"name": name, "length": float(length), "autoPlay": False, "sequenceId": i,
                         "chainedSequenceId": -1} for i, (name, length) in enumerate(BOX_TIMELINES)]
    return doc


def wealth_popup():
    """The mammon popup: price, maximum, times and time left, five wheel holders (ten-thousands
    first), the draw button and the all-used note."""
    children = [picture("", 160, 240, 280, 320), text("m_pLabelTime", 160, 370, "00:00:00"),
                group("m_pNodeReward", 0, 0, 320, 480, children=[
                    text("", 90, 330, "花费", 11), text("m_pNeedGold", 140, 330, "0"),
                    text("", 190, 330, "最多", 11), text("m_pMaxGold", 240, 330, "0")]),
                group("m_pAllReward", 0, 0, 320, 480, shown=False, children=[text("", 160, 330, "已领完")]),
                text("", 120, 160, "次数", 11), text("m_pTimes", 170, 160, "0"),
                control("onCommitClicked", 160, 120, "求财", member="m_pCommitButton"),
                control("onCloseClick", 250, 370, "关闭", w=50)]
    for n in range(1, 6):
        children.append(group("m_pPosition%d" % n, 60 + 50 * (n - 1), 250, 40, 50))
    return screen(children)


WHEEL_TIMELINES = ["Change", "Num0", "Num1", "Num2", "Nmu3", "Num4", "Num5", "Num6", "Num7", "Num8", "Num9"]


def wealth_wheel():
    doc = row([picture("", 0, 0, 36, 46), text("", 0, 0, "0")])
    doc["sequences"] = [{"name": name, "length": 0.5, "autoPlay": False, "sequenceId": i, "chainedSequenceId": -1}
                        for i, name in enumerate(WHEEL_TIMELINES)]
    return doc


SIDE_PICTURES = ["pic_biaoshi_qun.png", "pic_biaoshi_shu.png", "pic_biaoshi_wei.png", "pic_biaoshi_wu.png"]


def divine_sheet():
    frames = {}
    for i, name in enumerate(SIDE_PICTURES):
        frames[name] = {"frame": "{{%d,0},{30,30}}" % (30 * i), "offset": "{0,0}", "rotated": False,
                        "sourceSize": "{30,30}"}
    return {"frames": frames, "metadata": {"format": 2, "textureFileName": "pic_divine.png", "size": "{120,30}"}}


LAYOUTS = {
    "gui_main_shop_0": main_view(),
    "gui_main_shop_2": goods_list(False),
    "gui_main_shop_3": goods_list(True),
    "obj_item_shopunit": goods_cell(),
    "obj_item_shopunit_2": goods_cell(),
    "gui_main_shop_pay": pay_page(),
    "obj_pay_unit": pay_unit(),
    "obj_pay_bonus": pay_banner(),
    "gui_pay_bonus": first_recharge(),
    "gui_main_vip": vip_page(),
    "obj_vip_des": vip_description(),
    "gui_main_shop_4": box_page(),
    "obj_buyger_unit01": box_card(True),
    "obj_buyger_unit02": box_card(False),
    "obj_buyger_unit03": box_card(False),
    "obj_buyger_unit04": box_card(False),
    "gui_main_wealth": wealth_popup(),
    "obj_wealth_unit_1": wealth_wheel(),
}


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "ccbfiles")
    write_all(LAYOUTS, root)
    sheet = os.path.join(root, "..", "pic_divine.plist")
    with open(sheet + ".tmp", "wb") as f:
        plistlib.dump(divine_sheet(), f, sort_keys=False)
    os.replace(sheet + ".tmp", sheet)
    print(sheet)


if __name__ == "__main__":
    main()
