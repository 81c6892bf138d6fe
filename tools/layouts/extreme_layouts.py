#!/usr/bin/env python3
"""Writes the sample layouts of the extreme challenge's screens into resources/ccbfiles/.

  python3 tools/layouts/extreme_layouts.py [OUTPUT_FOLDER]

Each layout carries the members and selectors its screen binds; positions are on the 320 x 480
design. The files are property lists in the project's layout format (docs/architecture.md, "Layout
files").
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from campaign_layouts import item, menu, sprite  # noqa: E402
from layoutkit import write_all  # noqa: E402
from pvp_layouts import label, screen  # noqa: E402


def help_screen():
    return screen([
        sprite("", 160, 240, 300, 400),
        label("", 160, 410, "极限挑战规则", 16),
        label("", 160, 330, "匹配对手进行战斗，胜利获得积分与胜利宝箱。", 12),
        label("", 160, 300, "积分决定段位，赛季结束按段位发放奖励。", 12),
        label("", 160, 270, "胜利宝箱需先解锁，解锁完成后可开启。", 12),
        menu([item("onCloseClick", 280, 410, 40, 26)]),
        label("", 280, 410, "关闭", 12),
    ])


def layouts():
    return {
        "gui_legionbattle_help": help_screen(),
    }


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, "..", "..", "resources", "ccbfiles"))
    write_all(layouts(), folder)


if __name__ == "__main__":
    main()
