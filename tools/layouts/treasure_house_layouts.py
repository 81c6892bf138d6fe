#!/usr/bin/env python3
"""Writes the sample layouts of the king treasure house's popups into resources/ccbfiles/: the base
box's contents ("gui_kingstroe_boxinfo", six slots), the rank popup ("gui_main_Kingstorehouse")
and the rank rows of ranks 1 to 3 and of the others ("obj_kingstore_order01" to "04").

  python3 tools/layouts/treasure_house_layouts.py [OUTPUT_FOLDER]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from layoutkit import group, item, menu, picture, row, screen, text, write_all  # noqa: E402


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
    docs = {"gui_kingstroe_boxinfo": box_info(), "gui_main_Kingstorehouse": rank_popup()}
    for rank in range(1, 5):
        docs["obj_kingstore_order0%d" % rank] = rank_row(rank)
    return docs


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, "..", "..", "resources", "ccbfiles"))
    write_all(layouts(), folder)


if __name__ == "__main__":
    main()
