#!/usr/bin/env python3
"""Writes the sample layouts of the king treasure house into resources/ccbfiles/: the event page
("obj_event_storehouse", a ring of 16 card places), its card ("obj_treasurehouse_effect") and runner
light ("obj_treasurehouse_effect2"), the base box's contents ("gui_kingstroe_boxinfo", six slots),
the rank popup ("gui_main_Kingstorehouse") and the rank rows of ranks 1 to 3 and of the others
("obj_kingstore_order01" to "04").

  python3 tools/layouts/treasure_house_layouts.py [OUTPUT_FOLDER]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from layoutkit import group, item, menu, picture, row, screen, text, write_all  # noqa: E402


def ring_cell(pos):
    """Column and row (from the bottom) of board position 1 to 16, clockwise from the top left."""
    k = pos - 1
    if k < 5:
        return k, 4
    if k < 8:
        return 4, 4 - (k - 4)
    if k < 13:
        return 4 - (k - 8), 0
    return 0, k - 12


def page():
    cells = []
    for pos in range(1, 17):
        c, r = ring_cell(pos)
        cells.append(group("box%d" % pos, 48 + 56 * c, 200 + 56 * r))
    bar = [picture("", 160, 180, 230, 10), picture("prograss_bar", 45, 175, 230, 10)]
    marks = []
    for k in range(1, 7):
        x = 45 + (k - 1) * 46
        marks += [picture("opennode%d" % k, x, 180, 8, 8), picture("closenode%d" % k, x, 180, 8, 8)]
    boxes, values = [], []
    for k in range(1, 6):
        x = 48 + (k - 1) * 56
        boxes.append(item("onTreasureBox%dClicked" % k, x, 150, 40, 28, children=[
            picture("openbox%d" % k, 20, 14, 36, 24), picture("closebox%d" % k, 20, 14, 36, 24),
            picture("openedbox%d" % k, 20, 14, 36, 24)]))
        values.append(text("box%dvalue" % k, x, 128, "0", size=9))
    return screen(cells + bar + marks + values + [
        text("currentRank", 60, 455, "0", size=11), text("SearchValue", 150, 455, "0", size=11),
        text("stopTime", 150, 438, size=10), picture("m_pParticle", 160, 310, 10, 10),
        menu(boxes),
        menu([item("onRankBarClicked", 160, 370, 90, 26, "rank_bar"),
              item("onRefreshCliecked", 160, 335, 90, 26, "refresh_menu")]),
        text("refresh_needCoin", 160, 312, "0", size=9),
        group("HonoreeNode", 0, 0, children=[menu([item("onGetRewardClicked", 160, 285, 90, 26, "reward_get")])]),
        group("pass_node", 0, 0, children=[menu([item("onPassAnimationClick", 160, 250, 90, 26)])]),
        group("FreeNode", 0, 0, children=[
            text("free_times", 160, 115, "0", size=10),
            menu([item("onFreeTimesClicked", 160, 92, 90, 28, "explore_free")])]),
        group("ExpendNode", 0, 0, children=[
            text("oneTime_needGold", 60, 115, "0", size=9), text("tenTimes_needGold", 160, 115, "0", size=9),
            text("hundredTime_needGold", 260, 115, "0", size=9),
            menu([item("onSearchOneTimeClicked", 60, 92, 80, 28, "explore_one"),
                  item("onSearchTenTimesClicked", 160, 92, 80, 28, "explore_ten"),
                  item("onSearchHundredTimesClicked", 260, 92, 80, 28)])]),
    ])


def card():
    return row([
        group("normal_box", -26, -26, 52, 52, [picture("", 26, 26, 52, 52)]),
        group("special_box", -26, -26, 52, 52, [picture("", 26, 26, 52, 52)]),
        picture("sprite_quality", 0, 0, 46, 46),
        group("box1", -20, -20, 40, 40),
        text("num", 14, -18, "0", size=9),
        picture("piece", -18, 18, 12, 12), picture("price_sprite", 0, 0, 40, 40, shown=False),
        group("changePropEffectNode", 0, 0), picture("BlinkEffectNode", 0, 0, 54, 54),
        menu([item("onCheckClicked", 0, 0, 50, 50)]),
    ])


def light():
    return row([picture("", 0, 0, 54, 54)])


def box_info():
    slots = []
    for k in range(1, 7):
        x, y = 70 + ((k - 1) % 3) * 90, 320 - ((k - 1) // 3) * 80
        slots += [picture("sprite_quality%d" % k, x, y, 44, 44), picture("sprite_face%d" % k, x, y, 40, 40),
                  text("name%d" % k, x, y - 30, size=9), text("num%d" % k, x, y - 42, size=9)]
    return screen([picture("", 160, 270, 300, 260)] + slots + [
        menu([item("onGetRewardClicked", 160, 170, 100, 32, "GetBtn"),
              item("onOkClicked", 160, 170, 100, 32, "OkBtn")]),
    ])


def rank_popup():
    return screen([
        picture("", 160, 250, 300, 400),
        group("m_pScoller", 20, 130, 280, 290),
        group("selfranknode", 160, 100),
        menu([item("onCloseClick", 270, 420, 40, 30)]),
    ])


def rank_row(rank):
    slots = []
    for k in range(1, 4):
        x = 30 + (k - 1) * 45
        slots += [picture("reward_frame%d" % k, x, 0, 36, 36), picture("itemIcon%d" % k, x, 0, 32, 32),
                  text("itemname%d" % k, x, -20, size=8)]
    medal = [picture("", -115, 0, 24, 24)] if rank < 4 else []
    return row([group("m_pNodeSize", -140, -24, 280, 48), text("ranknum", -115, 0, "0", size=12)] + medal + [
        text("rolename", -70, 8, size=11), text("mark", -70, -10, "0", size=10)] + slots)


def layouts():
    docs = {"gui_kingstroe_boxinfo": box_info(), "gui_main_Kingstorehouse": rank_popup(), "obj_event_storehouse": page(),
            "obj_treasurehouse_effect": card(), "obj_treasurehouse_effect2": light()}
    for rank in range(1, 5):
        docs["obj_kingstore_order0%d" % rank] = rank_row(rank)
    return docs


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, "..", "..", "resources", "ccbfiles"))
    write_all(layouts(), folder)


if __name__ == "__main__":
    main()
