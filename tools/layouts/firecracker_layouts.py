#!/usr/bin/env python3
"""Writes the sample layouts of the firecracker event into resources/ccbfiles/: its page in the
all-events hub ("obj_event_fire1"), the rank popup with its numbered member "1" ("gui_fire_rank"),
the rules ("gui_fire_help"), the ten-blessings popup ("gui_reward_ten4") and its row
("obj_reward_fire").

  python3 tools/layouts/firecracker_layouts.py [OUTPUT_FOLDER]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from layoutkit import control, group, item, menu, node, picture, row, screen, text, write_all, at, sized  # noqa: E402


def page():
    # A page of the hub: 320 x 480 around its lower left, buttons above the command bar.
    tiers = []
    for k in range(1, 4):
        x = 60 + (k - 1) * 100
        tiers += [text("discount_%d" % k, x, 300, size=10), text("count_%d" % k, x, 285, size=9),
                  group("open%d" % k, x, 320, 16, 16, [picture("", 0, 0, 16, 16)], shown=False),
                  group("close%d" % k, x, 320, 16, 16, [picture("", 0, 0, 16, 16)])]
    return {"nodeGraph": node("Node", "", [sized(320, 480)], [
        text("time_desc", 90, 430, size=10), text("label_time_left", 220, 430, "0", size=10),
        text("label_server_setoff_times", 90, 400, "0"), text("self_setoff_times", 220, 400, "0"),
        text("return_gold", 160, 375, "0"),
        picture("progress_bar", 160, 345, 300, 12),
    ] + tiers + [
        group("sprite_firecracker", 160, 230, 60, 60, [picture("", 0, 0, 60, 60)]),
        group("price_cost_node", 160, 180, 200, 20, [
            group("node_original_price", 40, 0, 80, 20, [text("label_original_price", 0, 0, "0", size=10)]),
            picture("price_underline", 40, 0, 60, 2),
            group("node_current_price", 130, 0, 80, 20, [text("label_current_price", 0, 0, "0", size=10)]),
        ]),
        menu([item("onSetOffClicked", 60, 140, 80, 30), item("onSetOffTenTimesClicked", 160, 140, 80, 30),
              item("onSetOffHundredTimesClicked", 260, 140, 80, 30)]),
        control("onRankbarClick", 60, 100, "Rank", w=80),
        control("onRuleViewClick", 160, 100, "Rules", w=80),
        group("node_get_reward", 260, 100, 80, 30, [control("onGetRewardClicked", 0, 0, "Take", "ger_reward_btn", w=80)],
              shown=False),
    ]), "sequences": []}


def rank_popup():
    return screen([
        picture("", 160, 250, 300, 400),
        group("1", 20, 120, 280, 300),
        menu([item("onCloseClick", 270, 430, 40, 30)]),
    ])


def rules():
    return screen([picture("", 160, 250, 300, 360), text("", 160, 300, "Rules", size=14),
                   menu([item("onCloseClick", 270, 410, 40, 30)])])


def ten_blessings():
    return screen([
        picture("", 160, 250, 300, 400),
        group("node_scrollview", 20, 130, 280, 300),
        group("NodeClickOk", 160, 100, 100, 30, [menu([item("onOverClick", 0, 0, 100, 30)])]),
    ])


def bless_row():
    slots = []
    for k in range(1, 5):
        x = -90 + (k - 1) * 60
        slots.append(group("node%d_root" % k, x, 0, 50, 50, [
            group("node%d" % k, 0, 5, 36, 36),
            picture("suipian%d" % k, 14, 20, 10, 10, shown=False),
            text("text%d" % k, 0, -20, size=8),
        ]))
    return row([group("size", -140, -30, 280, 60), text("bless_times", -120, 0, size=10)] + slots)


def layouts():
    return {"obj_event_fire1": page(), "gui_fire_rank": rank_popup(), "gui_fire_help": rules(),
            "gui_reward_ten4": ten_blessings(), "obj_reward_fire": bless_row()}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, "..", "..", "resources", "ccbfiles"))
    write_all(layouts(), folder)


if __name__ == "__main__":
    main()
