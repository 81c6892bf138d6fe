#!/usr/bin/env python3
"""Writes the sample layouts of the campaign's stand-alone views into resources/ccbfiles/: the
events view and its event place, the navigation list and its row (seven day-share timelines),
and the chapter story panel.

  python3 tools/layouts/campaign_views_layouts.py [OUTPUT_FOLDER]
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from campaign_layouts import button, item, label, layout, menu, node, place_node, plain, size, sprite  # noqa: E402
from layoutkit import write_all  # noqa: E402

SHARES = ("100", "87", "75", "62", "50", "37", "25")


def events_view():
    holders = [plain("chapter%d" % i, 40 + ((i - 1) % 3) * 100, 120 + ((i - 1) // 3) * 110, 80, 80)
               for i in range(1, 10)]
    return layout(node("Node", None, [size(320, 480)], holders))


def navigation_list():
    return layout(node("Node", None, [size(120, 300)], [
        plain("m_pScoller", 0, 20, 120, 260),
        sprite("m_pSpriteUp", 60, 290, 20, 10),
        sprite("m_pSpriteDown", 60, 10, 20, 10),
    ]))


def navigation_row():
    return layout(node("Node", None, [], [
        menu([item("clickGo", 0, 0, 110, 46)]),
        label("num", 0, 12),
        plain("m_pAdvernture", -50, -20, 100, 40),
        plain("m_pCampaign", -50, -20, 100, 40),
        plain("m_pLeftone", -50, -20, 100, 6),
    ]), [("adventure_lefttime_" + share, 0.1) for share in SHARES])


def story_panel():
    story = label("text_story", 160, 240, " ", 12.0)
    story["customClass"] = "LabelFX"
    return layout(node("Node", None, [size(320, 480)], [story, button("playStory", 160, 120, "Share")]))


def layouts():
    return {"gui_main_chapter_3": events_view(), "obj_dungeon_coordinate_y": place_node("clickGo"),
            "obj_dungeon_navigation_bg": navigation_list(), "obj_dungeon_navigation": navigation_row(),
            "obj_dungeon_description": story_panel()}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(os.path.join(here, "..", "..", "resources", "ccbfiles"))
    write_all(layouts(), folder)

if __name__ == "__main__":
    main()
