#!/usr/bin/env python3
"""Writes the sample layouts of the city battle's screens into resources/ccbfiles/.

  python3 tools/layouts/citybattle_layouts.py [OUTPUT_FOLDER]

Each layout carries the members and selectors its screen binds; positions are on the 320 x 480
design. The files are property lists in the project's layout format (docs/architecture.md, "Layout
files").
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from campaign_layouts import button, plain, sprite  # noqa: E402
from layoutkit import write_all  # noqa: E402
from pvp_layouts import label, screen  # noqa: E402


def worship_reward():
    slots = []
    for i in range(1, 5):
        x = 55 + (i - 1) * 70
        slots.append(plain("node%d" % i, x, 250, 60, 80, [
            plain("icon%d" % i, 30, 45, 50, 50),
            label("name%d" % i, 30, 5, " ", 10),
        ]))
    return screen([
        sprite("", 160, 240, 300, 260),
        label("m_pTitle", 160, 350, "膜拜奖励", 16),
        label("", 130, 320, "膜拜城池数:", 12),
        label("m_pCityNumber", 200, 320, "0", 12),
        *slots,
        button("onCommitClicked", 160, 150, "确定"),
    ])


def layouts():
    return {
        "gui_citybattle_reward": worship_reward(),
    }


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, "..", "..", "resources", "ccbfiles"))
    write_all(layouts(), folder)


if __name__ == "__main__":
    main()
