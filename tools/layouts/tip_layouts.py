#!/usr/bin/env python3
"""Writes the sample layouts of the new-feature tips: one per sample unlock level and the
divining tip.

  python3 tools/layouts/tip_layouts.py [OUTPUT_FOLDER]
"""
import os
import sys

from layoutkit import control, picture, screen, text, write_all

SAMPLE_LEVELS = [5, 10, 12, 15, 18, 20, 25, 30, 35, 40]


def tip(title):
    """The feature's picture and wording, the go button and the close button."""
    return screen([picture("", 160, 260, 260, 200), text("", 160, 320, title, 14),
                   control("onGoIndexClick", 120, 180, "前往"),
                   control("onCloseClick", 220, 180, "关闭", w=70)])


LAYOUTS = {"gui_tutorial_lv%02d" % level: tip("%d级开启新功能" % level) for level in SAMPLE_LEVELS}
LAYOUTS["gui_tutorial_rank10"] = tip("占卜开启")


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources", "ccbfiles")
    write_all(LAYOUTS, root)


if __name__ == "__main__":
    main()
