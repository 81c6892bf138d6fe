#!/usr/bin/env python3
"""Writes the sample layout of one rebate (gift money) row into resources/ccbfiles/: its name,
status, claim button and three rebate lines ("obj_event_unit_6"). The page and its header read the
money-event page's layouts (activity_layouts.py).

  python3 tools/layouts/rebate_layouts.py [OUTPUT_FOLDER]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from layoutkit import group, item, menu, picture, row, text, write_all  # noqa: E402


def rebate_row():
    lines = [group("item%d" % k, -120 + (k - 1) * 80, -15, 70, 40, [
        group("m_pIcon%d" % k, 15, 20, 30, 30),
        text("name%d" % k, 45, 5, size=9),
    ]) for k in range(1, 4)]
    return row([
        group("size", -150, -50, 300, 100),
        picture("", 0, 0, 300, 96),
        text("activity_name", -60, 32, size=12),
        text("status", 60, 32, size=10),
    ] + lines + [
        menu([item("onClickCollect", 115, -15, 60, 30, "get_gift_btn")]),
    ])


def layouts():
    return {"obj_event_unit_6": rebate_row()}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, "..", "..", "resources", "ccbfiles"))
    write_all(layouts(), folder)


if __name__ == "__main__":
    main()
